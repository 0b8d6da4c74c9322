#pragma once

#include "shell/page.h"

// The pronunciation exercises page: contrast pairs, discrimination, polyphonic characters.
class ExercisesPage : public Page {
    Q_OBJECT
public:
    explicit ExercisesPage(QWidget* parent) : Page(QStringLiteral("pylx"), QStringLiteral("Img10"), parent) {}
};
