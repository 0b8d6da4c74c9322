/*
 * Creates the pages' standard controls, each named, given a font and placed at a fixed rectangle,
 * and fits label text to its label. fitText and fitTextTogether step down one pixel size at a time
 * until shiftIntoLabel reports that the text's ink fits. applyFit then sets that font and uses
 * contents margins to nudge the ink inside the label. connectListChoice routes both clicks and
 * keyboard row changes to one guarded handler.
 */
#include "platform/widgets/controls.h"

#include "platform/errors/guard.h"
#include "platform/fonts/font_substitutions.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {

// Shared tail of the create helpers: sets the name, font and geometry, and returns the same
// pointer with its own type so callers can go on configuring it.
template <typename Control>
Control* placed(Control* control, const QString& name, const QFont& font, QRect bounds)
{
    control->setObjectName(name);
    control->setFont(font);
    control->setGeometry(bounds);
    return control;
}

} // namespace

QLabel* createLabel(const QString& name, const QString& text, QWidget* parent, const QFont& font, QRect bounds,
                    Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setFont(font);
    // A null rectangle, the default, leaves the geometry alone.
    if (!bounds.isNull())
        label->setGeometry(bounds);
    return label;
}

namespace {

// Where the glyphs of a label's text land when laid out in `room` as the
// label aligns them; the font's line box may be taller than the label while
// the ink still fits.
QRect inkRect(const QLabel* label, const QFont& font, const QRect& room)
{
    const QFontMetrics metrics(font);
    const QString& text = label->text();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect lineBox = metrics.boundingRect(room, flags, text);
    const QRect tight = metrics.tightBoundingRect(text);
    // The baseline lies at the line box top plus the ascent, and tight.top() is negative above it:
    // a line box top of 2, ascent 12 and tight top of -10 put the ink top at 4.
    const int top = lineBox.top() + metrics.ascent() + tight.top();
    const int bottom = lineBox.top() + lineBox.height() - metrics.descent() + tight.bottom();
    // When the text is laid out on more than one line, the tight rectangle's horizontal ends
    // describe the text as one line, so the line box's width is used instead.
    if (lineBox.height() > metrics.height() || text.contains(QLatin1Char('\n')))
        return QRect(QPoint(lineBox.left(), top), QPoint(lineBox.right(), bottom));
    return QRect(QPoint(lineBox.left() + tight.left(), top), QPoint(lineBox.left() + tight.right(), bottom));
}

constexpr int SmallestFittingPixelSize = 8;

// How far the ink must move down (up when negative) to lie inside the
// label, or nothing when it is too wide or too tall for it.
std::optional<int> shiftIntoLabel(const QLabel* label, const QFont& font)
{
    const QRect bounds = label->rect();
    const QRect ink = inkRect(label, font, bounds);
    // Width and height are tested first, because no vertical shift can help ink that is too wide
    // or taller than the label.
    if (ink.left() < bounds.left() || ink.right() > bounds.right() || ink.height() > bounds.height())
        return std::nullopt;
    // For example, ink whose top is at -3 in a label whose top is 0 gives +3, which moves the text
    // down three pixels.
    if (ink.top() < bounds.top())
        return bounds.top() - ink.top();
    if (ink.bottom() > bounds.bottom())
        return bounds.bottom() - ink.bottom();
    return 0;
}

// The largest pixel size, from the designed one down, at which the label's
// text fits it, moved up or down if need be.
int fittingPixelSize(const QLabel* label, const QFont& designed)
{
    QFont font = designed;
    // Converting the designed size to pixels first lets the loop step by whole pixels even when
    // the font was given in points.
    font.setPixelSize(QFontInfo(designed).pixelSize());
    // The loop stops at 8 pixels even if the text still does not fit; applyFit then shows it at 8
    // pixels with no shift.
    while (font.pixelSize() > SmallestFittingPixelSize && !shiftIntoLabel(label, font))
        font.setPixelSize(font.pixelSize() - 1);
    return font.pixelSize();
}

// Shows the text at the pixel size, moved by margins that push the laid
// out line the way its alignment lets them.
void applyFit(QLabel* label, const QFont& designed, int pixelSize)
{
    QFont font = designed;
    // When no shrinking was needed, the designed font is kept exactly as given.
    if (pixelSize != QFontInfo(designed).pixelSize())
        font.setPixelSize(pixelSize);
    label->setFont(font);
    // The shift is measured against the label's full rectangle, not its contents rectangle, so
    // margins left by an earlier fit do not skew it.
    const int shift = shiftIntoLabel(label, font).value_or(0);
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    // A centred label moves its text by only half of a one-sided margin, so the margin is doubled:
    // a shift of 3 gives a top margin of 6, which moves the text down 3 pixels.
    const int factor = vertical == Qt::AlignVCenter ? 2 : 1;
    // A top margin only pushes text down, and is never used on bottom-aligned text; a bottom
    // margin only pushes text up, and is never used on top-aligned text.
    const int top = vertical == Qt::AlignBottom ? 0 : std::max(0, shift) * factor;
    const int bottom = vertical == Qt::AlignTop ? 0 : std::max(0, -shift) * factor;
    label->setContentsMargins(0, top, 0, bottom);
}

} // namespace

void fitText(QLabel* label, const QFont& designed)
{
    applyFit(label, designed, fittingPixelSize(label, designed));
}

void fitTextTogether(const QList<QLabel*>& labels, const QFont& designed)
{
    // Takes the smallest size any label needs, so all the labels share it; each label still gets
    // its own shift.
    int pixelSize = QFontInfo(designed).pixelSize();
    for (const QLabel* label : labels)
        pixelSize = std::min(pixelSize, fittingPixelSize(label, designed));
    for (QLabel* label : labels)
        applyFit(label, designed, pixelSize);
}

void setFittingText(QLabel* label, const QString& text, const QFont& designed)
{
    label->setText(text);
    fitText(label, designed);
}

QFrame* createPanel(const QString& name, QWidget* parent, QRect bounds, PanelLook look)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    // An unnamed tile is styled by its kind; it has no children to pass the style on to.
    const QString selector = name.isEmpty() ? QStringLiteral("QFrame") : u'#' + name;
    const QString colours = look == PanelLook::Cream ? QStringLiteral("background: #fffdf8; border: 1px solid #d6c8ad;")
                                                     : QStringLiteral("background: white; border: 1px solid #e2d5bd;");
    // Selecting by object name limits the rule to this panel, so labels and other QFrame-derived
    // children inside it do not take on its border and background.
    panel->setStyleSheet(selector + QStringLiteral(" { ") + colours + QStringLiteral(" }"));
    panel->setGeometry(bounds);
    return panel;
}

QGroupBox* createGroup(const QString& name, const QString& title, QWidget* parent, QRect bounds)
{
    // Groups always use 14-size MS Song, while most helpers here take their font from the caller.
    return placed(new QGroupBox(title, parent), name, designFont(QStringLiteral("MS Song"), 14), bounds);
}

QPushButton* createButton(const QString& name, const QString& caption, QWidget* parent, const QFont& font,
                          QRect bounds)
{
    return placed(new QPushButton(caption, parent), name, font, bounds);
}

QPushButton* createSectionButton(const QString& name, const QString& caption, QWidget* parent, QRect bounds)
{
    auto* button = placed(new QPushButton(caption, parent), name, designFont(QStringLiteral("MS Song"), 16), bounds);
    button->setFlat(true);
    // Being checkable lets an exclusive button group keep exactly one section button down.
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QPlainTextEdit* createMemo(const QString& name, QWidget* parent, const QFont& font, QRect bounds)
{
    return placed(new QPlainTextEdit(parent), name, font, bounds);
}

QLineEdit* createEdit(const QString& name, QWidget* parent, const QFont& font, QRect bounds)
{
    return placed(new QLineEdit(parent), name, font, bounds);
}

QListWidget* createList(const QString& name, QWidget* parent, const QFont& font, QRect bounds)
{
    auto* list = placed(new QListWidget(parent), name, font, bounds);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tells the view that every row has the same height, which holds for one-line entries.
    list->setUniformItemSizes(true);
    return list;
}

void setTextColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role)
{
    // Only one role is changed in a copy of the widget's palette, so all other colours stay as
    // they were.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void connectListChoice(QListWidget* list, QWidget* owner, std::function<void()> handler)
{
    // A click always runs the handler, even on the row that is already current.
    QObject::connect(list, &QListWidget::itemClicked, owner, guarded(owner, handler));
    QObject::connect(list, &QListWidget::currentRowChanged, owner, [list, owner, handler] {
        // A mouse press that moves the row also fires currentRowChanged while the button is down;
        // that case is left to itemClicked, so the handler runs once. The focus test ignores rows
        // set by code while the list is unfocused.
        if (QApplication::mouseButtons() == Qt::NoButton && list->hasFocus())
            runGuarded(owner, handler);
    });
}
