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
