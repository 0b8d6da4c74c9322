#include "characters/picture_cards.h"

#include "content/app_dir.h"
#include "platform/errors/app_error.h"
#include "platform/paths/path_resolver.h"

#include <algorithm>

namespace {

QString categoryFolder(const QString& category)
{
    return AppDir() + QStringLiteral("data\\picture\\") + category + u'\\' + category;
}

} // namespace

CardFields cardFields(const QString& line, qsizetype reach)
{
    const qsizetype firstComma = line.indexOf(u',');
    if (firstComma < 0)
        return {line, {}, {}};
    const QString rest = line.mid(firstComma + 1, reach);
    const qsizetype secondComma = rest.indexOf(u',');
    if (secondComma < 0)
        return {line.left(firstComma), rest, {}};
    return {line.left(firstComma), rest.left(secondComma), rest.mid(secondComma + 1, CardPinyinLength)};
}

int cardOnThumbnail(int stripFirst, int thumbnail)
{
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

QString cardListPath(const QString& category)
{
    return categoryFolder(category) + QStringLiteral("-list.txt");
}

QString cardPicturePath(const QString& category, int n)
{
    return categoryFolder(category) + u'-' + QString::number(n) + QStringLiteral(".jpg");
}
