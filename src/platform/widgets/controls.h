#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// Gives a control its designed name (the key the language files use) and
// returns it, so that creation and naming read as one step.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A label showing plain text (never rich text) with a designed name, font
// and place.
QLabel* createLabel(const QString& name, const QString& text, QWidget* parent, const QFont& font,
                    QRect bounds = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Shows a label's text in the designed font, or in the largest smaller pixel
// size whose ink fits the label whole: a label cuts what it cannot hold.
// Run again after the text changes.
void setFittingText(QLabel* label, const QString& text, const QFont& designed);
void fitText(QLabel* label, const QFont& designed);
// Labels that read as a set share the size the tightest of them needs.
void fitTextTogether(const QList<QLabel*>& labels, const QFont& designed);

// Sets the colour a widget draws its text in (labels: WindowText; buttons: ButtonText).
void setTextColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::WindowText);

class QListWidget;

// Runs a list's choice handler when the learner picks an entry: by a click,
// or by moving the current row with the keyboard. A press that moves the
// current row is handled once, by its click. Errors the handler raises go
// to the standard error box.
void connectListChoice(QListWidget* list, QWidget* owner, std::function<void()> handler);
