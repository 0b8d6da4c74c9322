/*
 * Turns 1-based positions and table texts into character data. Positions step by two code units,
 * one character and one separator, and are guarded against overflow and the list's ends. Each
 * table is searched for the first occurrence of a character, and a field is cut from the text that
 * follows it, up to a space or a CR LF.
 */
#include "characters/character_records.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

// The text after the first occurrence of a character up to the next space,
// which must lie less than `window` code units after the character's start.
QString textUpToSpace(const QString& table, const QString& character,
                      qsizetype window = std::numeric_limits<qsizetype>::max())
{
    if (character.isEmpty())
        return {};
    const qsizetype found = table.indexOf(character);
    if (found < 0)
        return {};
    const qsizetype start = found + character.size();
    const qsizetype space = table.indexOf(QLatin1Char(' '), start);
    // With a window of 4, "水shui3 " matches, since the space lies 5 − 0 = 5 code units from the
    // character, and 5 ≥ 4 gives empty.
    if (space < 0 || space - found >= window)
        return {};
    return table.mid(start, space - start);
}

// Takes the text before the next space off the front of a record; empty
// (and the record unchanged) when no space is left.
QString takeField(QString& record)
{
    const qsizetype space = record.indexOf(QLatin1Char(' '));
    if (space < 0)
        return {};
    const QString field = record.left(space);
    // Drops the field together with its trailing space, so the next call starts on the following
    // field.
    record.remove(0, space + 1);
    return field;
}

} // namespace

int& CharacterPosition()
{
    static int position = 1;
    return position;
}

int steppedPosition(int position, int step)
{
    // Widened to 64 bits so that stepping from INT_MIN by −2 stays at INT_MIN instead of wrapping.
    const qint64 stepped = qint64(position) + step;
    return int(std::clamp<qint64>(stepped, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int previousCharacterPosition(int position)
{
    // Position 5 goes back to 3; positions 1 and 2 both give 1.
    return std::max(1, steppedPosition(position, -2));
}

bool hasCharacterBefore(int position)
{
    return position > 2;
}

int bookmarkedPosition(int saved, qsizetype listLength)
{
    // With a list of 10, a saved 5 gives 5 (the next step is 7), while a saved 9 gives −1 (11 lies
    // past the end).
    const qint64 next = qint64(saved) + 2;
    if (saved == 0 || next < 1 || next > listLength)
        return -1;
    return saved;
}

QString characterAt(const QString& list, int position)
{
    // Positions outside 1 to size give empty rather than letting mid clamp.
    if (position < 1 || position > list.size())
        return {};
    return list.mid(position - 1, 1);
}

QString characterReadings(const QString& readingsTable, const QString& character)
{
    if (character.isEmpty())
        return {};
    const qsizetype found = readingsTable.indexOf(character);
    if (found < 0)
        return {};
    // Only 30 code units are taken, so a readings line longer than that has no CR LF in view and
    // yields empty.
    const QString window = readingsTable.mid(found + character.size(), 30);
    const qsizetype lineEnd = window.indexOf(LineBreak);
    return lineEnd < 0 ? QString() : window.left(lineEnd);
}

CharacterNote characterNote(const QString& notesTable, const QString& character)
{
    if (character.isEmpty())
        return {};
    // Searching for CR LF plus the character matches only at a line start, so an occurrence inside
    // another record is skipped.
    const qsizetype found = notesTable.indexOf(LineBreak + character);
    if (found < 0)
        return {};
    // Past the line break, the character and its one separator.
    QString record = notesTable.mid(found + LineBreak.size() + character.size() + 1, 200);

    CharacterNote note;
    note.radical = takeField(record);
    note.strokes = takeField(record);
    note.structure = takeField(record);

    const qsizetype lineEnd = record.indexOf(LineBreak);
    // The bracket is searched for only within the current line, so one on a later record is
    // ignored.
    const qsizetype bracket = record.left(lineEnd < 0 ? record.size() : lineEnd).indexOf(QLatin1Char('['));
    if (bracket >= 0)
        note.meaning = record.left(std::max<qsizetype>(bracket - 1, 0));
    const qsizetype compoundsStart = bracket + 1; // the meaning's start when there is no bracket
    if (lineEnd >= 0)
        note.compounds = record.mid(compoundsStart, lineEnd - compoundsStart);
    return note;
}

QString recordingStem(const QString& wordTable, const QString& character, qsizetype window)
{
    return textUpToSpace(wordTable, character, window);
}

QString tonePinyin(const QString& pinyinTable, const QString& character)
{
    return textUpToSpace(pinyinTable, character);
}

QString withPlainG(QString text)
{
    return text.replace(QChar(0x0261), QLatin1Char('g'));
}

QString trimmedOfControls(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // Anything at or below U+0020 counts as space or control, including tab, CR and LF.
    while (start < end && text.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(start, end - start);
}

int randomCharacterPosition(int listLength)
{
    // A list of 100 gives highest 99 and even draws 0 to 98, so odd positions 1 to 99. A list of 1
    // always gives 1.
    const int highest = std::min(6997, listLength - 1);
    if (highest < 0)
        return 0;
    int drawn = 1;
    // Redraws until the draw is even, so the result always points at a character rather than a
    // separator.
    while (drawn % 2 != 0) {
        std::mt19937 generator(
            static_cast<std::mt19937::result_type>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        drawn = std::uniform_int_distribution<int>(0, highest)(generator);
    }
    return drawn + 1;
}
