#include "pronunciation/finals_page.h"

#include "audio/sound_channel.h"
#include "content/app_dir.h"
#include "pinyin/pinyin_grid.h"
#include "pinyin/pinyin_tables.h"
#include "platform/widgets/string_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// A character read with each final, its model recording, and whether a
// Flash lesson exists for it.
struct FinalModel {
    char16_t character;
    const char* recording;
    bool lesson;
};

constexpr FinalModel FinalModels[36] = {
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

// Only the simple vowels a, o, e, i and u have a mouth picture.
constexpr int LastWithMouthPicture = 4;
constexpr int FirstRowLength = 3;
constexpr int MaxExamples = 6;

SoundStudyLayout finalsLayout()
{
    return {QStringLiteral("ymxx"),       QStringLiteral("img1"),          QStringLiteral("TntStringGrid2"), 3,
            QStringLiteral("TntPanel2"),  {158, 15, 411, 177},             QStringLiteral("lbl_ymzm"),
            {8, -16, 240, 160},           QStringLiteral("TntLabel7"),     {8, 128, 41, 37},
            QStringLiteral("TntImage15"), {48, 128},                       QStringLiteral("Image6"),
            {96, 128},                    QStringLiteral("TntImage14"),    {251, -8},
            QStringLiteral("scrbox_yunmulizi"), {158, 198, 327, 109},     QStringLiteral("memo_ym"),
            {158, 312, 411, 139},         QStringLiteral("TntBtnYunmu"),   {10, 462, 561, 27},
            QStringLiteral("ProbarYunmu"), {16, 451, 561, 9}};
}

QPoint exampleWordAt(int k, int count)
{
    if (count < FirstRowLength || k < FirstRowLength)
        return {40 + 240 * k, 24};
    return {40 + 240 * (k - FirstRowLength), 66};
}

} // namespace

QString finalModelRecording(int index)
{
    if (index < 0 || index >= int(std::size(FinalModels)))
        return {};
    return QLatin1String(FinalModels[index].recording);
}

FinalsPage::FinalsPage(QWidget* parent) : SoundStudyPage(finalsLayout(), parent)
{
    // As designed, before the first selection.
    bigLabel_->setText(QStringLiteral("a"));
    characterLabel_->setText(QStringLiteral("啊"));
}

// The first final is current but not shown: choosing the page's entry shows
// it. Set quietly now, the grid's first focus has no cell to make current,
// which would show it a second time.
void FinalsPage::startUp()
{
    fillPinyinGrid(grid(), toStringList(FinalsTable), 3);
    const QSignalBlocker quiet(grid());
    grid()->setCurrentCell(0, 0);
}

void FinalsPage::TntStringGrid2Click()
{
    const int index = selectedIndex();
    if (index < 0 || index >= int(FinalsTable.size()))
        return;
    const QString final = FinalsTable[size_t(index)].toString();
    const FinalModel& model = FinalModels[index];

    destroyExamples();
    characterLabel_->setText(QString(QChar(model.character)));
    const SectionContent section = showSection(final);
    bigLabel_->setText(final);
    if (index <= LastWithMouthPicture)
        loadMouthPicture(final);
    else
        clearMouthPicture();
    const int count = std::min(MaxExamples, int(section.examples.size()));
    for (int k = 0; k < count; ++k)
        createExample(section.examples[k], exampleWordAt(k, count));

    recordingPath_ = syllableRecordingPath(finalModelRecording(index));
    ModelPath() = recordingPath_;
    DrawModelWaveform();
    lessonButton_->setText(QStringLiteral("View Lesson About - ") + final);
    lessonButton_->setEnabled(model.lesson);
    TntImage15Click();
}

void FinalsPage::TntImage15Click()
{
    PlaySoundFile(recordingPath_);
}
