// The single-character tables' lookups on any table and any character: each
// answer is a piece of the table found right after the character, cut where
// its record says, and never reaches past the table's end.

#include "characters/character_records.h"
#include "fuzz_support.h"

#include <climits>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

void checkPosition(const QString& list, int position)
{
    const QString found = characterAt(list, position);
    if (position >= 1 && position <= list.size())
        FUZZ_CHECK(found == list.at(position - 1));
    else
        FUZZ_CHECK(found.isEmpty());
}

// A lookup that answers the text after the character up to an end mark.
void checkUpTo(const QString& table, const QString& character, const QString& found, const QString& end)
{
    if (found.isEmpty())
        return;
    FUZZ_CHECK(!found.contains(end));
    FUZZ_CHECK(table.contains(character + found + end));
}

void checkNote(const QString& table, const QString& character)
{
    const CharacterNote note = characterNote(table, character);
    const qsizetype record = table.indexOf(LineBreak + character);
    if (record < 0) {
        FUZZ_CHECK(note.radical.isEmpty() && note.strokes.isEmpty() && note.structure.isEmpty()
                   && note.meaning.isEmpty() && note.compounds.isEmpty());
        return;
    }
    // The fields come from the 200 code units after the character and its separator.
    const QString after = table.mid(record + LineBreak.size() + character.size() + 1, 200);
    for (const QString& field : {note.radical, note.strokes, note.structure})
        FUZZ_CHECK(!field.contains(u' ') && after.contains(field));
    FUZZ_CHECK(after.contains(note.meaning) && after.contains(note.compounds));
    FUZZ_CHECK(!note.compounds.contains(LineBreak));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first code unit is the character looked up; all of it is the table.
    const QString table = codeUnitsOf(data, size);
    const QString character = table.left(1);

    for (int position : {1, 2, int(table.size()), int(table.size()) + 1, 0, -1, INT_MAX, INT_MIN})
        checkPosition(table, position);

    const QString readings = characterReadings(table, character);
    FUZZ_CHECK(readings.size() < 30);
    checkUpTo(table, character, readings, LineBreak);
    checkUpTo(table, character, recordingStem(table, character), QStringLiteral(" "));
    checkUpTo(table, character, tonePinyin(table, character), QStringLiteral(" "));
    checkNote(table, character);

    const QString trimmed = trimmedOfControls(table);
    FUZZ_CHECK(table.contains(trimmed));
    FUZZ_CHECK(trimmed.isEmpty() || (trimmed.front().unicode() > 0x20 && trimmed.back().unicode() > 0x20));
    const QString plain = withPlainG(table);
    FUZZ_CHECK(plain.size() == table.size() && !plain.contains(QChar(0x0261)));
    return 0;
}
