/*
 * Holds, for each initial and final by its index, a character read with it, the stem of its model
 * recording and whether a lesson exists, and answers them as SoundModel values, with nothing for
 * an index outside the tables. It also decides which finals have a mouth picture and where each
 * example word stands: fixed offsets inside the examples area, two rows of four for initials and
 * first three, then the rest below, for finals. The pages call these after reading the grid's
 * selected index.
 */
#include "pronunciation/sound_models.h"


namespace {

// One row per sound, in the same order as the pages' InitialsTable and FinalsTable.
struct SoundModelEntry {
    char16_t character;
    const char* recording;
    bool lesson;
};

// The Flash lessons of the initials arrive with the lessons' download.
constexpr SoundModelEntry InitialModels[21] = {
    {u'波', "bo1", false}, {u'坡', "po1", false}, {u'摸', "mo1", false}, {u'佛', "fo1", false},
    {u'得', "de1", false}, {u'特', "te1", false}, {u'讷', "ne1", false}, {u'勒', "le1", false},
    {u'哥', "ge1", false}, {u'科', "ke1", false}, {u'喝', "he1", false}, {u'基', "ji1", false},
    {u'欺', "qi1", false}, {u'希', "xi1", false}, {u'知', "zhi1", false}, {u'蚩', "chi1", false},
    {u'诗', "shi1", false}, {u'日', "ri1", false}, {u'资', "zi1", false}, {u'雌', "ci1", false},
    {u'思', "si1", false},
};

// Lessons are marked only for some finals; most of the y- and w- forms have none, so the finals
// page disables its lesson button for them.
constexpr SoundModelEntry FinalModels[36] = {
    {u'啊', "a1", true},    {u'喔', "o1", true},     {u'鹅', "e1", true},     {u'衣', "yi1", true},
    {u'乌', "wu1", true},   {u'迂', "yu1", true},    {u'儿', "er2", true},    {u'哀', "ai1", true},
    {u'欸', "ei1", true},   {u'熬', "ao1", true},    {u'欧', "ou1", true},    {u'安', "an1", true},
    {u'恩', "en1", true},   {u'呀', "ya1", false},   {u'耶', "ye1", true},    {u'因', "yin1", true},
    {u'蛙', "wa1", false},  {u'窝', "wo1", false},   {u'约', "yue1", true},   {u'晕', "yun1", true},
    {u'昂', "ang1", true},  {u'亨', "eng1", true},   {u'轰', "ong1", true},   {u'腰', "yao1", false},
    {u'优', "you1", false}, {u'烟', "yan1", false},  {u'英', "ying1", true},  {u'歪', "wai1", false},
    {u'威', "wei1", false}, {u'弯', "wan1", false},  {u'温', "wen1", false},  {u'冤', "yuan1", false},
    {u'央', "yang1", false}, {u'雍', "yong1", false}, {u'汪', "wang1", false}, {u'翁', "weng1", false},
};

// Indexes 0 through 4 are the simple vowels a, o, e, i and u.
constexpr int LastWithMouthPicture = 4;
constexpr int InitialsPerRow = 4;
constexpr int FinalsFirstRow = 3;
// Tops of the two example rows inside the examples area, in pixels.
constexpr int FirstRowTop = 24;
constexpr int SecondRowTop = 66;
constexpr int ExamplesLeft = 40;

// N is taken from the array, so the same check serves both the 21 and the 36 entries.
template <std::size_t N>
std::optional<SoundModel> modelAt(const SoundModelEntry (&table)[N], int index)
{
    if (index < 0 || index >= int(N))
        return std::nullopt;
    const SoundModelEntry& entry = table[index];
    // The recording stems are plain ASCII, so Latin-1 converts them exactly.
    return SoundModel{QChar(entry.character), QLatin1String(entry.recording), entry.lesson};
}

} // namespace

std::optional<SoundModel> initialModel(int index)
{
    return modelAt(InitialModels, index);
}

std::optional<SoundModel> finalModel(int index)
{
    return modelAt(FinalModels, index);
}

bool finalHasMouthPicture(int index)
{
    return index >= 0 && index <= LastWithMouthPicture;
}

QPoint initialExampleAt(int k)
{
    // Examples 0 to 3 sit at y 24 and x 40, 240, 440, 640; examples 4 to 7 repeat those x values
    // at y 66.
    return {ExamplesLeft + 200 * (k % InitialsPerRow), k < InitialsPerRow ? FirstRowTop : SecondRowTop};
}

QPoint finalExampleAt(int k, int count)
{
    // With count 5, examples 0 to 2 go at x 40, 280, 520 in the first row; example 3 at x 40 and
    // example 4 at x 280 in the second.
    if (count < FinalsFirstRow || k < FinalsFirstRow)
        return {ExamplesLeft + 240 * k, FirstRowTop};
    return {ExamplesLeft + 240 * (k - FinalsFirstRow), SecondRowTop};
}
