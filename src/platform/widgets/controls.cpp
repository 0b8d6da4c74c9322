#include "platform/widgets/controls.h"

#include "platform/errors/guard.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

QLabel* createLabel(const QString& name, const QString& text, QWidget* parent, const QFont& font, QRect bounds,
                    Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setFont(font);
    if (!bounds.isNull())
        label->setGeometry(bounds);
    return label;
}

namespace {

// Where the glyphs of a label's text land, as the label aligns them; the
// font's line box may be taller than the label while the ink still fits.
QRect inkRect(const QLabel* label, const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString& text = label->text();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect lineBox = metrics.boundingRect(label->contentsRect(), flags, text);
    const QRect tight = metrics.tightBoundingRect(text);
    const int top = lineBox.top() + metrics.ascent() + tight.top();
    const int bottom = lineBox.top() + lineBox.height() - metrics.descent() + tight.bottom();
    if (lineBox.height() > metrics.height() || text.contains(QLatin1Char('\n')))
        return QRect(QPoint(lineBox.left(), top), QPoint(lineBox.right(), bottom));
    return QRect(QPoint(lineBox.left() + tight.left(), top), QPoint(lineBox.left() + tight.right(), bottom));
}

constexpr int SmallestFittingPixelSize = 8;

} // namespace

void fitText(QLabel* label, const QFont& designed)
{
    QFont font = designed;
    font.setPixelSize(QFontInfo(designed).pixelSize());
    while (font.pixelSize() > SmallestFittingPixelSize && !label->contentsRect().contains(inkRect(label, font)))
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font.pixelSize() == QFontInfo(designed).pixelSize() ? designed : font);
}

void setFittingText(QLabel* label, const QString& text, const QFont& designed)
{
    label->setText(text);
    fitText(label, designed);
}

void setTextColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void connectListChoice(QListWidget* list, QWidget* owner, std::function<void()> handler)
{
    QObject::connect(list, &QListWidget::itemClicked, owner, guarded(owner, handler));
    QObject::connect(list, &QListWidget::currentRowChanged, owner, [list, owner, handler] {
        if (QApplication::mouseButtons() == Qt::NoButton && list->hasFocus())
            runGuarded(owner, handler);
    });
}
