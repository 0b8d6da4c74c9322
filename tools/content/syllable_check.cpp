#include "syllable_check.h"

#include "recording_stems.h"

#include "pinyin/speak_pinyin.h"

#include <algorithm>

namespace {

bool isHanCharacter(QChar character)
{
    const char16_t unit = character.unicode();
    return (unit >= 0x4E00 && unit <= 0x9FFF) || (unit >= 0x3400 && unit <= 0x4DBF);
}

} // namespace

SyllableCheck::SyllableCheck(const BuildContext& context) : context_(context) {}

bool SyllableCheck::readable(const QString& syllable) const
{
    // The recordings stage, which runs last, records every stem the texts
    // ask for that can be made, and its check finds any that is missing.
    const std::optional<QString> stem = NumberedSyllable(syllable);
    return stem && recordingJobFor(*stem);
}

QString SyllableCheck::problem(const QString& word, const QString& pinyin) const
{
    if (word.isEmpty() || !std::all_of(word.begin(), word.end(), isHanCharacter))
        return QStringLiteral("\"%1\" is not a word in Chinese characters").arg(word);
    const QStringList syllables = pinyin.split(u' ');
    if (syllables.size() != word.size())
        return QStringLiteral("\"%1\" has %2 characters but \"%3\" has %4 syllables")
            .arg(word)
            .arg(word.size())
            .arg(pinyin)
            .arg(syllables.size());
    for (const QString& syllable : syllables)
        if (!readable(syllable))
            return QStringLiteral("\"%1\" in \"%2\" has no recording").arg(syllable, pinyin);
    return {};
}
