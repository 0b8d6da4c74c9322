#include "i18n/apply_language.h"

#include "content/app_dir.h"
#include "content/text_readers.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>

namespace {

const char* const LoadedTextProperty = "memlang";

// Sets the caption of a component of a handled kind. A caption comes from a
// file, so a label shows it as written, never as markup.
void setCaption(QObject* component, const QString& caption)
{
    if (auto* button = qobject_cast<QAbstractButton*>(component))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(component)) {
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
    }
    else if (auto* group = qobject_cast<QGroupBox*>(component))
        group->setTitle(caption);
    else if (auto* action = qobject_cast<QAction*>(component))
        action->setText(caption);
}

bool hasCaption(QObject* component, MenuItems menuItems)
{
    return qobject_cast<QAbstractButton*>(component) || qobject_cast<QLabel*>(component)
        || qobject_cast<QGroupBox*>(component)
        || (menuItems == MenuItems::Include && qobject_cast<QAction*>(component));
}

} // namespace

std::optional<QString> captionFor(const QString& languageText, const QString& componentName)
{
    const QString key = componentName + QStringLiteral(".Caption =");
    const qsizetype found = languageText.indexOf(key);
    if (found < 0)
        return std::nullopt;
    const qsizetype start = found + key.size();
    const qsizetype end = languageText.indexOf(QStringLiteral("\r\n"), start);
    return languageText.mid(start, end < 0 ? -1 : end - start);
}

QString languageFilePath(const QString& name)
{
    return AppDir() + QStringLiteral("language\\") + name + QStringLiteral(".ini");
}

void ApplyLanguage(QObject* window, const QString& name, MenuItems menuItems)
{
    const QString text = LoadMemoText(languageFilePath(name));
    window->setProperty(LoadedTextProperty, text);

    // Components without a name are those created at run time (and the
    // toolkit's own helpers); no entry can be meant for them.
    const QList<QObject*> components = window->findChildren<QObject*>();
    for (QObject* component : components) {
        const QString componentName = component->objectName();
        if (componentName.isEmpty() || !hasCaption(component, menuItems))
            continue;
        if (const std::optional<QString> caption = captionFor(text, componentName))
            setCaption(component, *caption);
    }
}

QString loadedLanguageText(const QObject* window)
{
    return window->property(LoadedTextProperty).toString();
}
