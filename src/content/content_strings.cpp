#include "content/content_strings.h"

#include "content/app_dir.h"
#include "content/text_readers.h"

namespace {

QString loadScrambled(const QString& relativePath)
{
    return Descramble(LoadUnicodeText(AppDir() + relativePath));
}

} // namespace

ContentStrings& contentStrings()
{
    static ContentStrings tables;
    return tables;
}

void LoadContentStrings()
{
    ContentStrings& tables = contentStrings();
    tables.PinyinTable = loadScrambled(QStringLiteral("data\\py\\py.txt"));
    tables.WordTable = loadScrambled(QStringLiteral("data\\py\\ws.txt"));
    tables.CharacterNotes = loadScrambled(QStringLiteral("data\\py\\hzjm.txt"));
    tables.HskTable = loadScrambled(QStringLiteral("data\\hsk\\cs.txt"));
    // The list of common characters is stored plain.
    tables.CommonCharacters = LoadUnicodeText(AppDir() + QStringLiteral("data\\xxnr\\3500.txt"));
    tables.CharacterReadings = loadScrambled(QStringLiteral("data\\py\\dzjm.txt"));
}
