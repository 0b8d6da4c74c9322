#pragma once

#include <QRect>
#include <QString>

class Picture;
class QWidget;

// A picture control showing a named bitmap stretched to its bounds.
Picture* createPicture(const QString& name, const QString& bitmap, QWidget* parent, QRect bounds);

// The same, clicked like a button: the pointing hand, and its tip if any.
Picture* createPictureButton(const QString& name, const QString& bitmap, QWidget* parent, QRect bounds,
                             const QString& tip = QString());
