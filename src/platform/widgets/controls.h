#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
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

// The pages' controls, each named, in its font and place; what sets one
// control apart from its kind is left to the page.

// How a panel looks: the pages' cream panel with a thin border, or a white
// tile (the picture cards' thumbnails).
enum class PanelLook { Cream, Tile };
QFrame* createPanel(const QString& name, QWidget* parent, QRect bounds, PanelLook look = PanelLook::Cream);

// A group of options with its title in the designed font.
QGroupBox* createGroup(const QString& name, const QString& title, QWidget* parent, QRect bounds);

// A radio button or check box. With an empty size in `bounds` it takes the
// size its caption needs at the bounds' top-left corner.
template <typename Button>
Button* createOption(const QString& name, const QString& caption, QWidget* parent, const QFont& font, QRect bounds,
                     bool checked = false)
{
    auto* option = new Button(caption, parent);
    option->setObjectName(name);
    option->setFont(font);
    if (bounds.size().isEmpty()) {
        option->move(bounds.topLeft());
        option->adjustSize();
    } else {
        option->setGeometry(bounds);
    }
    option->setChecked(checked);
    return option;
}

QPushButton* createButton(const QString& name, const QString& caption, QWidget* parent, const QFont& font,
                          QRect bounds);

// A flat button that stays down while its section is shown.
QPushButton* createSectionButton(const QString& name, const QString& caption, QWidget* parent, QRect bounds);

QPlainTextEdit* createMemo(const QString& name, QWidget* parent, const QFont& font, QRect bounds);
QLineEdit* createEdit(const QString& name, QWidget* parent, const QFont& font, QRect bounds);
// A list of one-line entries of which one at a time is chosen.
QListWidget* createList(const QString& name, QWidget* parent, const QFont& font, QRect bounds);

// Sets the colour a widget draws its text in (labels: WindowText; buttons: ButtonText).
void setTextColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::WindowText);

// Runs a list's choice handler when the learner picks an entry: by a click,
// or by moving the current row with the keyboard. A press that moves the
// current row is handled once, by its click. Errors the handler raises go
// to the standard error box.
void connectListChoice(QListWidget* list, QWidget* owner, std::function<void()> handler);
