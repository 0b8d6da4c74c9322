/*
 * Fills a combo box with the sixteen entries of StandardColours in table order. Each item carries
 * a framed swatch icon, the colour's name as its text, and its QColor as item data. selected()
 * reads that data back. setColourNames changes only the item texts, so renaming never alters which
 * colour an item returns.
 */
#include "platform/widgets/colour_box.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

struct StandardColour {
    QRgb rgb;
    const char* name;
};

// Sized by ColourCount, so the table and the declared count must stay equal; an item's index is
// its table index.
constexpr std::array<StandardColour, ColourBox::ColourCount> StandardColours{{
    {0x000000, "Black"},  {0x800000, "Maroon"}, {0x008000, "Green"}, {0x808000, "Olive"},
    {0x000080, "Navy"},   {0x800080, "Purple"}, {0x008080, "Teal"},  {0x808080, "Gray"},
    {0xC0C0C0, "Silver"}, {0xFF0000, "Red"},    {0x00FF00, "Lime"},  {0xFFFF00, "Yellow"},
    {0x0000FF, "Blue"},   {0xFF00FF, "Fuchsia"}, {0x00FFFF, "Aqua"}, {0xFFFFFF, "White"},
}};

constexpr QSize SwatchSize{22, 14};

// A framed swatch, so that white shows on a white list.
QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(SwatchSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(colour);
    // Trimming one pixel from the right and bottom keeps the grey outline inside the 22 by 14
    // pixmap.
    painter.drawRect(QRect(QPoint(), SwatchSize).adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

ColourBox::ColourBox(QWidget* parent) : QComboBox(parent)
{
    setIconSize(SwatchSize);
    for (const StandardColour& colour : StandardColours)
        addItem(swatch(QColor::fromRgb(colour.rgb)), QLatin1String(colour.name), QColor::fromRgb(colour.rgb));
    setCurrentIndex(0);
}

QColor ColourBox::selected() const
{
    return currentData().value<QColor>();
}

void ColourBox::setColourNames(const QStringList& names)
{
    if (names.size() != count())
        return;
    for (int item = 0; item < count(); ++item)
        setItemText(item, names[item]);
}
