#include "pinyin/pinyin_tables.h"
#include "pinyin/speak_pinyin.h"
#include "pronunciation/pronunciation_notes.h"
#include "support/qt_printers.h"

#include <QHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Every key the pages look up, in the order the text holds them, and how many
// example words its section lists (0: no list line).
struct ExpectedSection {
    QStringView key;
    int examples;
};

const ExpectedSection ExpectedSections[] = {
    {u"a", 6},    {u"o", 6},   {u"e", 6},    {u"i", 6},    {u"p", 8},    {u"u", 6},    {u"ü", 6},
    {u"b", 8},    {u"m", 8},   {u"f", 8},    {u"d", 8},    {u"t", 8},    {u"n", 8},    {u"l", 8},
    {u"g", 8},    {u"k", 8},   {u"h", 8},    {u"j", 8},    {u"q", 8},    {u"x", 8},    {u"z", 8},
    {u"c", 8},    {u"s", 8},   {u"zh", 8},   {u"ch", 8},   {u"sh", 8},   {u"r", 8},    {u"y", 0},
    {u"w", 0},    {u"ai", 6},  {u"ao", 6},   {u"an", 6},   {u"ang", 6},  {u"ou", 6},   {u"ong", 6},
    {u"ei", 5},   {u"en", 6},  {u"er", 3},   {u"eng", 6},  {u"ie", 6},   {u"iu", 6},   {u"in", 3},
    {u"ing", 6},  {u"ui", 6},  {u"un", 6},   {u"üe", 6},   {u"ün", 5},   {u"ia", 5},   {u"ua", 6},
    {u"uo", 6},   {u"uai", 2}, {u"uan", 6},  {u"uang", 5}, {u"iao", 6},  {u"iou", 6},  {u"iang", 6},
    {u"iong", 4}, {u"üan", 6}, {u"uei", 6},  {u"uen", 6},  {u"ueng", 1},
};

const QString CrLf = QStringLiteral("\r\n");

// One section: its key and the lines between its "|" line and the next one.
struct Section {
    QString key;
    QStringList lines;
};

// The sections in order; the closing lone "|" comes last, as a section with
// an empty key.
std::vector<Section> sectionsOf(const QString& text)
{
    std::vector<Section> sections;
    for (const QString& line : text.split(CrLf)) {
        if (line.startsWith(u'|'))
            sections.push_back({line.mid(1), {}});
        else if (!sections.empty())
            sections.back().lines.append(line);
    }
    return sections;
}

const std::vector<Section>& notesSections()
{
    static const std::vector<Section> sections = sectionsOf(PronunciationNotes());
    return sections;
}

const Section* sectionWithKey(QStringView key)
{
    for (const Section& section : notesSections()) {
        if (section.key == key)
            return &section;
    }
    return nullptr;
}

// The lines with the empty ones at the end left off.
QStringList withoutTrailingEmptyLines(QStringList lines)
{
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The entries of a section's list line; none when it has no list line.
QStringList entriesOf(const Section& section)
{
    if (section.lines.size() < 4 || !section.lines[3].startsWith(u'['))
        return {};
    const QString& list = section.lines[3];
    return list.mid(1, list.size() - 2).split(u',');
}

// The entries of the section with this key; none when there is no such
// section (the order test reports that).
QStringList entriesOfKey(QStringView key)
{
    const Section* section = sectionWithKey(key);
    return section ? entriesOf(*section) : QStringList();
}

bool isChineseCharacter(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
}

bool holdsChinese(const QString& line)
{
    return std::any_of(line.begin(), line.end(), isChineseCharacter);
}

// A tone-marked syllable in plain letters (ü kept as ü), taken from the
// recording stem it reads with; none when it has no stem.
std::optional<QString> plainSyllable(const QString& marked)
{
    const std::optional<QString> stem = NumberedSyllable(marked);
    if (!stem || stem->isEmpty() || !stem->back().isDigit())
        return std::nullopt;
    QString plain = stem->chopped(1);
    plain.replace(u'v', u'ü');
    return plain;
}

// The initial and the final a plain syllable is made of, the final named as
// the tables name it: y and w spellings undone ("you" → "iou"), ü restored
// after j, q and x ("jun" → "ün") and the short forms after an initial
// written out ("gui" → "uei").
struct SyllableParts {
    QString initial;
    QString final;
};

QString fullFinal(const QString& final)
{
    static const QHash<QString, QString> shortened = {
        {QStringLiteral("iu"), QStringLiteral("iou")},
        {QStringLiteral("ui"), QStringLiteral("uei")},
        {QStringLiteral("un"), QStringLiteral("uen")},
    };
    return shortened.value(final, final);
}

SyllableParts partsOf(const QString& plain)
{
    static const QHash<QString, QString> spelled = {
        {u"yi"_qs, u"i"_qs},       {u"ya"_qs, u"ia"_qs},     {u"ye"_qs, u"ie"_qs},    {u"yao"_qs, u"iao"_qs},
        {u"you"_qs, u"iou"_qs},    {u"yan"_qs, u"ian"_qs},   {u"yang"_qs, u"iang"_qs}, {u"yin"_qs, u"in"_qs},
        {u"ying"_qs, u"ing"_qs},   {u"yong"_qs, u"iong"_qs}, {u"yo"_qs, u"io"_qs},    {u"yu"_qs, u"ü"_qs},
        {u"yue"_qs, u"üe"_qs},     {u"yuan"_qs, u"üan"_qs},  {u"yun"_qs, u"ün"_qs},   {u"wu"_qs, u"u"_qs},
        {u"wa"_qs, u"ua"_qs},      {u"wo"_qs, u"uo"_qs},     {u"wai"_qs, u"uai"_qs},  {u"wei"_qs, u"uei"_qs},
        {u"wan"_qs, u"uan"_qs},    {u"wen"_qs, u"uen"_qs},   {u"wang"_qs, u"uang"_qs}, {u"weng"_qs, u"ueng"_qs},
    };
    QString initial;
    for (const QStringView candidate : InitialsTable) {
        if (plain.startsWith(candidate) && candidate.size() > initial.size())
            initial = candidate.toString();
    }
    QString final = plain.mid(initial.size());
    if (initial.isEmpty())
        final = spelled.value(plain, plain);
    else if ((initial == u"j" || initial == u"q" || initial == u"x") && final.startsWith(u'u'))
        final = u'ü' + final.mid(1);
    return {initial, fullFinal(final)};
}

bool isInitial(QStringView key)
{
    return std::find(InitialsTable.begin(), InitialsTable.end(), key) != InitialsTable.end();
}

} // namespace

// --- The text as a whole ----------------------------------------------------

TEST(PronunciationNotesText, BreaksEveryLineWithCrLfOnly)
{
    const QString text = PronunciationNotes();
    ASSERT_FALSE(text.isEmpty()) << "the notes were not built into the program";
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == u'\r') << "bare LF at " << i;
        }
        if (text[i] == u'\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == u'\n') << "bare CR at " << i;
        }
    }
    EXPECT_FALSE(text.startsWith(QChar(0xFEFF)));
}

TEST(PronunciationNotesText, StartsWithTheFirstSectionAndEndsWithALoneBar)
{
    const QString text = PronunciationNotes();
    EXPECT_TRUE(text.startsWith(u"|a\r\n"));
    const QStringList lines = withoutTrailingEmptyLines(text.split(CrLf));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), u"|");
    EXPECT_TRUE(text.endsWith(u"\r\n|") || text.endsWith(u"\r\n|\r\n"));
}

TEST(PronunciationNotesText, HoldsTheKeysInOrderWithTheirExampleCounts)
{
    const std::vector<Section>& sections = notesSections();
    ASSERT_FALSE(sections.empty());
    EXPECT_TRUE(sections.back().key.isEmpty()) << "the text does not close with a lone |";

    QStringList keys;
    for (size_t i = 0; i + 1 < sections.size(); ++i)
        keys.append(sections[i].key);
    QStringList expectedKeys;
    for (const ExpectedSection& expected : ExpectedSections)
        expectedKeys.append(expected.key.toString());
    ASSERT_EQ(keys, expectedKeys);

    for (const ExpectedSection& expected : ExpectedSections)
        EXPECT_EQ(entriesOfKey(expected.key).size(), expected.examples) << expected.key.toString().toStdString();
}

TEST(PronunciationNotesText, LaysOutEverySectionAsDescriptionsThenList)
{
    for (const ExpectedSection& expected : ExpectedSections) {
        SCOPED_TRACE(expected.key.toString().toStdString());
        const Section* section = sectionWithKey(expected.key);
        ASSERT_NE(section, nullptr);
        const QStringList lines = withoutTrailingEmptyLines(section->lines);
        ASSERT_EQ(lines.size(), expected.examples > 0 ? 4 : 3);
        EXPECT_EQ(lines[0], u"");
        EXPECT_TRUE(holdsChinese(lines[1])) << "Chinese line: " << lines[1].toStdString();
        EXPECT_FALSE(lines[2].trimmed().isEmpty());
        EXPECT_FALSE(holdsChinese(lines[2])) << "English line: " << lines[2].toStdString();
        if (expected.examples > 0) {
            EXPECT_TRUE(lines[3].startsWith(u'[') && lines[3].endsWith(u']')) << lines[3].toStdString();
            EXPECT_FALSE(lines[3].contains(u' ')) << lines[3].toStdString();
        }
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains(u'|')) << line.toStdString();
    }
}

TEST(PronunciationNotesText, HoldsTheBAndASectionsWordForWord)
{
    struct Fixed {
        QStringView key;
        QStringList lines;
    };
    const Fixed fixedSections[] = {
        {u"b",
         {u""_qs,
          u"发音时，双唇紧闭，口腔蓄气，然后气流冲破双唇阻碍，在口腔发生共鸣而发声。  "_qs,
          u"Close tightly your lips with air in your mouth; then the breath break through your lips and make "
          u"resonance inside the oral cavity.  "_qs,
          u"[奔波bēn_bō,摆布bǎi_bù,宝贝bǎo_bèi,包办bāo_bàn,标兵biāo_bīng,白布bái_bù,辨别biàn_bié,卑鄙bēi_bǐ]"_qs}},
        {u"a",
         {u""_qs,
          u"发音时，口大开，舌位低、舌头居中央，唇形呈自然张开状。  "_qs,
          u"Open your mouth wide, with your tongue in the middle in a low position; the lips are naturally "
          u"opened.  "_qs,
          u"[妈妈mā_ma,大厦dà_shà,砝码fǎ_mǎ,发达fā_dá,打靶dǎ_bǎ,麻辣má_là]"_qs}},
    };
    for (const Fixed& fixed : fixedSections) {
        const Section* section = sectionWithKey(fixed.key);
        ASSERT_NE(section, nullptr) << fixed.key.toString().toStdString();
        EXPECT_EQ(withoutTrailingEmptyLines(section->lines), fixed.lines) << fixed.key.toString().toStdString();
    }
}

// The pages take the first "|" + key anywhere in the text, so that place must
// be the key's own section line and not a longer key that begins with it.
TEST(PronunciationNotesText, FindsEveryKeyAtItsOwnSection)
{
    const QString text = PronunciationNotes();
    for (const ExpectedSection& expected : ExpectedSections) {
        const QString needle = u'|' + expected.key.toString();
        const qsizetype at = text.indexOf(needle);
        ASSERT_GE(at, 0) << needle.toStdString();
        EXPECT_TRUE(at == 0 || text[at - 1] == u'\n') << needle.toStdString();
        EXPECT_EQ(text.mid(at + needle.size(), 2), CrLf) << needle.toStdString() << " lands on a longer key";
    }
}

// --- The example words --------------------------------------------------------

TEST(PronunciationNotesExamples, AreTwoCharactersWithAReadableSyllableEach)
{
    for (const ExpectedSection& expected : ExpectedSections) {
        for (const QString& entry : entriesOfKey(expected.key)) {
            SCOPED_TRACE((expected.key.toString() + QStringLiteral(": ") + entry).toStdString());
            ASSERT_GE(entry.size(), 3);
            EXPECT_TRUE(isChineseCharacter(entry[0]) && isChineseCharacter(entry[1]));
            const QStringList syllables = entry.mid(2).split(u'_');
            ASSERT_EQ(syllables.size(), 2) << "one syllable for each character";
            for (const QString& syllable : syllables) {
                EXPECT_FALSE(syllable.contains(u' '));
                const std::optional<QString> plain = plainSyllable(syllable);
                ASSERT_TRUE(plain.has_value()) << syllable.toStdString() << " has no recording stem";
                // SyllableCharacters holds every syllable of SyllableGroups and
                // the few no group offers.
                EXPECT_TRUE(syllableCharacterOf(*plain).has_value())
                    << syllable.toStdString() << " reads as " << plain->toStdString() << ", not a pinyin syllable";
            }
        }
    }
}

// An initial's words start a syllable with that initial; a final's words hold
// a syllable with that final, however it is spelled there.
TEST(PronunciationNotesExamples, HoldTheSoundOfTheirSection)
{
    for (const ExpectedSection& expected : ExpectedSections) {
        const bool initial = isInitial(expected.key);
        const QString sound = initial ? expected.key.toString() : fullFinal(expected.key.toString());
        for (const QString& entry : entriesOfKey(expected.key)) {
            bool found = false;
            for (const QString& syllable : entry.mid(2).split(u'_')) {
                const std::optional<QString> plain = plainSyllable(syllable);
                if (!plain)
                    continue;
                const SyllableParts parts = partsOf(*plain);
                found = found || (initial ? parts.initial : parts.final) == sound;
            }
            EXPECT_TRUE(found) << expected.key.toString().toStdString() << ": " << entry.toStdString();
        }
    }
}

// The splitting the check above relies on, on the spellings that differ from
// the table names.
TEST(PronunciationNotesExamples, SplitSyllablesAsTheTablesNameTheirParts)
{
    struct Case {
        const char16_t* plain;
        const char16_t* initial;
        const char16_t* final;
    };
    const Case cases[] = {
        {u"zhuang", u"zh", u"uang"}, {u"zi", u"z", u"i"},     {u"you", u"", u"iou"},  {u"yuan", u"", u"üan"},
        {u"wei", u"", u"uei"},       {u"weng", u"", u"ueng"}, {u"liu", u"l", u"iou"}, {u"gui", u"g", u"uei"},
        {u"chun", u"ch", u"uen"},    {u"jun", u"j", u"ün"},   {u"que", u"q", u"üe"},  {u"lüe", u"l", u"üe"},
        {u"xu", u"x", u"ü"},         {u"er", u"", u"er"},     {u"ou", u"", u"ou"},    {u"lu", u"l", u"u"},
    };
    for (const Case& c : cases) {
        const SyllableParts parts = partsOf(QString::fromUtf16(c.plain));
        EXPECT_EQ(parts.initial, QString::fromUtf16(c.initial)) << QString::fromUtf16(c.plain).toStdString();
        EXPECT_EQ(parts.final, QString::fromUtf16(c.final)) << QString::fromUtf16(c.plain).toStdString();
    }
}
