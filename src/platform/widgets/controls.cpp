#include "platform/widgets/controls.h"

#include <QLabel>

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

void setTextColour(QWidget* widget, const QColor& colour, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
