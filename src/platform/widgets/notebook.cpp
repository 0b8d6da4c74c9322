/*
 * Keeps captions_ parallel to the stacked pages, index for index, so pages can be found and shown
 * by caption. Pages added other than through addPage would break that pairing.
 */
#include "platform/widgets/notebook.h"

Notebook::Notebook(const QString& name, QWidget* parent) : QStackedWidget(parent)
{
    setObjectName(name);
}

void Notebook::addPage(QWidget* page, const QString& caption)
{
    addWidget(page);
    captions_.append(caption);
}

void Notebook::setActivePage(const QString& caption)
{
    if (QWidget* target = page(caption))
        setCurrentWidget(target);
}

QString Notebook::activePage() const
{
    const int index = currentIndex();
    return index >= 0 ? captions_.value(index) : QString();
}

QWidget* Notebook::page(const QString& caption) const
{
    // With duplicate captions, the first page wins.
    const qsizetype index = captions_.indexOf(caption);
    return index >= 0 ? widget(int(index)) : nullptr;
}
