#include "characters/picture_cards.h"

#include "content/app_dir.h"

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

QString cardListPath(const QString& category)
{
    return categoryFolder(category) + QStringLiteral("-list.txt");
}

QString cardPicturePath(const QString& category, int n)
{
    return categoryFolder(category) + u'-' + QString::number(n) + QStringLiteral(".jpg");
}
