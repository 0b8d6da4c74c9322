#pragma once

#include "i18n/languages.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Picture cards: categories listed in data\picture\card_list.txt, each with a
// folder of its own name holding "<category>-list.txt", one line per card in
// card order ("苹果,Apple,píng guǒ "), and "<category>-<n>.jpg", the picture
// of card n counted from 1.

// The thumbnail strip shows CardStripLength consecutive cards; the first
// strip starts at card 1 and each turn moves a whole strip.
inline constexpr int CardStripLength = 8;

// The card under a thumbnail (counted from 1) of the strip starting at `stripFirst`.
int cardOnThumbnail(int stripFirst, int thumbnail);
int nextStripFirst(int stripFirst);
// Never before the first strip.
int previousStripFirst(int stripFirst);
bool hasStripBefore(int stripFirst);

// The fields of one card line.
struct CardFields {
    QString chinese;
    QString english;
    QString pinyin;
};

// How much of a line after its first "," the card buttons look at; the
// thumbnails look at all of it.
inline constexpr qsizetype CardButtonReach = 30;
// How much of a line after its second "," is the pinyin.
inline constexpr qsizetype CardPinyinLength = 20;
inline constexpr qsizetype WholeRest = -1;

// The fields of a card line: the Chinese name before the first ",", the
// English name from there to the next ",", and at most CardPinyinLength
// code units after that as the pinyin. Only `reach` code units after the
// first "," are looked at (all of them for WholeRest); a line without a ","
// is all name.
CardFields cardFields(const QString& line, qsizetype reach = WholeRest);

// The full path of the category list, card_list.txt.
QString categoryListPath();

// A category name is a folder name and a file prefix: a name that could
// lead out of the picture folder (a separator of either kind, "..", or a
// drive's ":") raises an error naming the category list and the name's
// 1-based line in it.
void checkCategoryName(const QString& name, int line);

// The categories' names as learners read them, in
// data\picture\category_names.txt: one line per category folder,
// "folder,简体中文,繁體中文,English,日本語".
QString categoryNamesPath();

struct CategoryNames {
    QString simplified;
    QString traditional;
    QString english;
    QString japanese;

    const QString& in(Language language) const;
};

// Folder → names. A line that is not a folder and four names, each
// without surrounding blanks, raises an error naming `source` and the line.
QHash<QString, CategoryNames> parseCategoryNames(const QStringList& lines, const QString& source);

// The written paths of a category's card list and of its card n's picture.
QString cardListPath(const QString& category);
QString cardPicturePath(const QString& category, int n);
