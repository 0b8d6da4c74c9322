#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// A label showing plain text (never rich text) with a designed name, font
// and place.
QLabel* createLabel(const QString& name, const QString& text, QWidget* parent, const QFont& font,
                    QRect bounds = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Sets the colour a widget draws its text in (labels: WindowText; buttons: ButtonText).
void setTextColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::WindowText);
