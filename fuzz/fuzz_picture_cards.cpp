// Card lists on any bytes, read as the picture cards page reads them: each
// line's fields are pieces of the line in their places, whatever stretch of
// it is looked at, and a card's picture lies in its category's folder. Read
// as the category names, the lines give every category four names or an
// error naming the line.

#include "characters/picture_cards.h"
#include "content/app_dir.h"
#include "content/text_readers.h"
#include "platform/errors/app_error.h"
#include "fuzz_support.h"

#include <climits>

namespace {

void checkFields(const QString& line, qsizetype reach)
{
    const CardFields fields = cardFields(line, reach);
    const qsizetype comma = line.indexOf(u',');
    if (comma < 0) {
        FUZZ_CHECK(fields.chinese == line && fields.english.isEmpty() && fields.pinyin.isEmpty());
        return;
    }
    FUZZ_CHECK(fields.chinese == line.left(comma) && !fields.english.contains(u','));
    FUZZ_CHECK(fields.pinyin.size() <= CardPinyinLength);
    const QStringView rest = QStringView(line).mid(comma + 1);
    FUZZ_CHECK(rest.startsWith(fields.english));
    if (!fields.pinyin.isEmpty())
        FUZZ_CHECK(rest.mid(fields.english.size()).startsWith(u',' + fields.pinyin));
    if (reach != WholeRest)
        FUZZ_CHECK(fields.english.size() + (fields.pinyin.isEmpty() ? 0 : 1 + fields.pinyin.size()) <= reach);
}

void checkPicture(const QString& category, int n)
{
    const QString path = cardPicturePath(category, n);
    const QString folder = AppDir() + QStringLiteral("data\\picture\\") + category + u'\\';
    FUZZ_CHECK(path.startsWith(folder) && path.endsWith(u'-' + QString::number(n) + QStringLiteral(".jpg")));
    FUZZ_CHECK(cardListPath(category) == folder + category + QStringLiteral("-list.txt"));
}

void checkNames(const QStringList& lines)
{
    try {
        const QHash<QString, CategoryNames> names = parseCategoryNames(lines, QStringLiteral("names.txt"));
        FUZZ_CHECK(names.size() == lines.size());
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            for (const QString* name : {&it->simplified, &it->traditional, &it->english, &it->japanese})
                FUZZ_CHECK(!name->isEmpty() && !name->contains(u','));
    } catch (const AppError& error) {
        FUZZ_CHECK(QString::fromStdString(error.what()).startsWith(QStringLiteral("\"names.txt\", line ")));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The lines LoadLineList gives for a file of these bytes (fuzz_text_readers
    // holds it to that), without the file: many more runs a second.
    const QStringList lines = splitLines(decodeText(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    for (const QString& line : lines) {
        for (qsizetype reach : {WholeRest, CardButtonReach, qsizetype(0), qsizetype(1)})
            checkFields(line, reach);
    }
    // The card list's lines stand in for category names, as card_list.txt holds them.
    for (const QString& category : lines.mid(0, 4)) {
        for (int n : {1, int(lines.size()), INT_MAX, 0, -1})
            checkPicture(category, n);
    }
    checkNames(lines);
    return 0;
}
