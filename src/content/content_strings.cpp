/*
 * Keeps the six content tables in one function-local static. LoadContentStrings reads them at
 * once; LoadContentStringsOnFirstUse only raises a pending flag, and the next contentStrings call
 * then reads them. Every table except the common-character list goes through Descramble after it
 * is read.
 */
#include "content/content_strings.h"

#include "content/app_dir.h"
#include "content/text_readers.h"

namespace {

QString loadScrambled(const QString& relativePath)
{
    return Descramble(LoadUnicodeText(AppDir() + relativePath));
}

ContentStrings& tables()
{
    static ContentStrings loaded;
    return loaded;
}

bool& loadPending()
{
    static bool pending = false;
    return pending;
}

} // namespace

ContentStrings& contentStrings()
{
    if (loadPending())
        LoadContentStrings();
    return tables();
}

void LoadContentStrings()
{
    // A table that cannot be read is reported once, not on every use.
    loadPending() = false;
    ContentStrings& loaded = tables();
    loaded.PinyinTable = loadScrambled(QStringLiteral("data\\py\\py.txt"));
    loaded.WordTable = loadScrambled(QStringLiteral("data\\py\\ws.txt"));
    loaded.CharacterNotes = loadScrambled(QStringLiteral("data\\py\\hzjm.txt"));
    loaded.HskTable = loadScrambled(QStringLiteral("data\\hsk\\cs.txt"));
    // The list of common characters is stored plain.
    loaded.CommonCharacters = LoadUnicodeText(AppDir() + QStringLiteral("data\\xxnr\\3500.txt"));
    loaded.CharacterReadings = loadScrambled(QStringLiteral("data\\py\\dzjm.txt"));
}

void LoadContentStringsOnFirstUse()
{
    // Nothing is read here; the tables are loaded only when contentStrings is next called.
    loadPending() = true;
}
