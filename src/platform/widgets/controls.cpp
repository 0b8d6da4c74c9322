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

namespace {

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
    if (!bounds.isNull())
        label->setGeometry(bounds);
    return label;
}

QFrame* createPanel(const QString& name, QWidget* parent, QRect bounds, PanelLook look)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    // An unnamed tile is styled by its kind; it has no children to pass the style on to.
    const QString selector = name.isEmpty() ? QStringLiteral("QFrame") : u'#' + name;
    const QString colours = look == PanelLook::Cream ? QStringLiteral("background: #fffdf8; border: 1px solid #d6c8ad;")
                                                     : QStringLiteral("background: white; border: 1px solid #e2d5bd;");
    panel->setStyleSheet(selector + QStringLiteral(" { ") + colours + QStringLiteral(" }"));
    panel->setGeometry(bounds);
    return panel;
}

QGroupBox* createGroup(const QString& name, const QString& title, QWidget* parent, QRect bounds)
{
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
    list->setUniformItemSizes(true);
    return list;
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
