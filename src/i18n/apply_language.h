#pragma once

#include <QString>

#include <optional>

class QObject;

// The caption a language text gives a component: the text after the first
// occurrence of name + ".Caption =" anywhere in the text (case-sensitive,
// not tied to a line start) up to the next CR LF or the end of the text.
std::optional<QString> captionFor(const QString& languageText, const QString& componentName);

// AppDir + "language\" + name + ".ini".
QString languageFilePath(const QString& name);

enum class MenuItems { Skip, Include };

// Applies the named language file to the captions of every button, label,
// check box, radio button and group box the window owns (and its menu
// actions when asked). A component the file does not name keeps its caption.
// A missing file raises an error naming it and changes nothing.
void ApplyLanguage(QObject* window, const QString& name, MenuItems menuItems);

// The language text the window last loaded (its memlang).
QString loadedLanguageText(const QObject* window);
