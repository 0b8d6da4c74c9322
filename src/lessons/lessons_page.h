#pragma once

#include "widgets/page.h"

// The lessons page: the course of lessons, sentence by sentence.
class LessonsPage : public Page {
    Q_OBJECT
public:
    explicit LessonsPage(QWidget* parent) : Page(QStringLiteral("kecheng"), QStringLiteral("img12"), parent) {}
};
