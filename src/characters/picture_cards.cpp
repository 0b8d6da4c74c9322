/*
 * Turns a category name into the paths of its card list and pictures under the application's
 * picture folder, and splits a card line into its Chinese, English and pinyin parts. The strip
 * functions do the arithmetic for moving a window of CardStripLength cards, clamped at card 1 on
 * the way back. Category names are checked before they go into paths, and the category names file
 * is parsed into per-folder names for each interface language, a malformed or repeated line
 * raising an error.
 */
#include "characters/picture_cards.h"

#include "content/app_dir.h"
#include "platform/errors/app_error.h"
#include "platform/paths/path_resolver.h"

#include <algorithm>

namespace {

QString categoryFolder(const QString& category)
{
    // For "fruit" this is the folder's own prefix, ...\fruit\fruit, to which callers append
    // "-list.txt" or "-3.jpg".
    return AppDir() + QStringLiteral("data\\picture\\") + category + u'\\' + category;
}

} // namespace

CardFields cardFields(const QString& line, qsizetype reach)
{
    const qsizetype firstComma = line.indexOf(u',');
    if (firstComma < 0)
        return {line, {}, {}};
    // A reach of WholeRest (-1) makes mid take the whole rest; with reach 30 a second comma beyond
    // 30 units is unseen, so the English gets the cut rest and the pinyin stays empty.
    const QString rest = line.mid(firstComma + 1, reach);
    const qsizetype secondComma = rest.indexOf(u',');
    if (secondComma < 0)
        return {line.left(firstComma), rest, {}};
    // "苹果,Apple,píng guǒ " has its first comma at 2 and, in the rest, its second at 5, giving 苹果,
    // Apple and "píng guǒ ".
    return {line.left(firstComma), rest.left(secondComma), rest.mid(secondComma + 1, CardPinyinLength)};
}

int cardOnThumbnail(int stripFirst, int thumbnail)
{
    // Strip starting at 9, thumbnail 3: card 9 + 3 - 1 = 11.
    return stripFirst + thumbnail - 1;
}

int nextStripFirst(int stripFirst)
{
    return stripFirst + CardStripLength;
}

int previousStripFirst(int stripFirst)
{
    return std::max(1, stripFirst - CardStripLength);
}

bool hasStripBefore(int stripFirst)
{
    return stripFirst > 1;
}

QString categoryListPath()
{
    return AppDir() + QStringLiteral("data\\picture\\card_list.txt");
}

void checkCategoryName(const QString& name, int line)
{
    const bool leadsAway = name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral(".."))
                        || name.contains(u':');
    if (leadsAway)
        throw AppError(QStringLiteral("\"%1\", line %2: the category \"%3\" is not a folder name.")
                           .arg(resolvePath(categoryListPath()), QString::number(line), name));
}

QString categoryNamesPath()
{
    return AppDir() + QStringLiteral("data\\picture\\category_names.txt");
}

const QString& CategoryNames::in(Language language) const
{
    switch (language) {
    case Language::SimplifiedChinese:
        return simplified;
    case Language::TraditionalChinese:
        return traditional;
    case Language::Japanese:
        return japanese;
    case Language::English:
        break;
    }
    return english;
}

QHash<QString, CategoryNames> parseCategoryNames(const QStringList& lines, const QString& source)
{
    QHash<QString, CategoryNames> names;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u',');
        // An empty line splits into one empty field and fails here; so does a field with blanks
        // around it.
        const bool wellFormed = fields.size() == 5 && std::all_of(fields.begin(), fields.end(), [](const QString& field) {
            return !field.isEmpty() && field == field.trimmed();
        });
        if (!wellFormed || names.contains(fields[0]))
            throw AppError(QStringLiteral("\"%1\", line %2: \"%3\" is not one folder and its names "
                                          "\"folder,简体中文,繁體中文,English,日本語\".")
                               .arg(source, QString::number(i + 1), lines[i]));
        names.insert(fields[0], {fields[1], fields[2], fields[3], fields[4]});
    }
    return names;
}

QString cardListPath(const QString& category)
{
    return categoryFolder(category) + QStringLiteral("-list.txt");
}

QString cardPicturePath(const QString& category, int n)
{
    return categoryFolder(category) + u'-' + QString::number(n) + QStringLiteral(".jpg");
}
