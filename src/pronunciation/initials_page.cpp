#include "pronunciation/initials_page.h"

#include "audio/sound_channel.h"
#include "content/app_dir.h"
#include "pinyin/pinyin_tables.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A character read with each initial, and the initial's model recording.
struct InitialModel {
    char16_t character;
    const char* recording;
};

constexpr InitialModel InitialModels[21] = {
    {u'波', "bo1"}, {u'坡', "po1"}, {u'摸', "mo1"}, {u'佛', "fo1"},   {u'得', "de1"},  {u'特', "te1"},  {u'讷', "ne1"},
    {u'勒', "le1"}, {u'哥', "ge1"}, {u'科', "ke1"}, {u'喝', "he1"},   {u'基', "ji1"},  {u'欺', "qi1"},  {u'希', "xi1"},
    {u'知', "zhi1"}, {u'蚩', "chi1"}, {u'诗', "shi1"}, {u'日', "ri1"}, {u'资', "zi1"}, {u'雌', "ci1"}, {u'思', "si1"},
};

constexpr int ExamplesPerRow = 4;
constexpr int MaxExamples = 8;

SoundStudyLayout initialsLayout()
{
    return {QStringLiteral("smxx"),       QStringLiteral("img0"),           QStringLiteral("TntStringGrid1"), 2,
            QStringLiteral("TntPanel1"),  {158, 15, 412, 177},              QStringLiteral("TntLabel4"),
            {9, 1, 69, 130},              QStringLiteral("TntLabel5"),      {0, 128, 49, 41},
            QStringLiteral("Image5"),     {52, 128},                        QStringLiteral("imgShengmu"),
            {96, 128},                    QStringLiteral("TntImage12"),     {257, -12},
            QStringLiteral("scrbox_shenmulizi"), {158, 196, 327, 109},     QStringLiteral("TntMemo2"),
            {158, 311, 419, 139},         QStringLiteral("TntBtnWeb"),      {13, 456, 561, 27},
            QStringLiteral("ProbarJdt"),  {16, 451, 561, 9}};
}

} // namespace

QString initialModelRecording(int index)
{
    if (index < 0 || index >= int(std::size(InitialModels)))
        return {};
    return QLatin1String(InitialModels[index].recording);
}

InitialsPage::InitialsPage(QWidget* parent) : SoundStudyPage(initialsLayout(), parent)
{
    // The Flash lesson of each initial arrives with the lessons' download.
    lessonButton_->setEnabled(false);
}

void InitialsPage::TntStringGrid1Click()
{
    const int index = selectedIndex();
    if (index < 0 || index >= int(InitialsTable.size()))
        return;
    const QString initial = InitialsTable[size_t(index)].toString();
    const InitialModel& model = InitialModels[index];

    closeFlashLesson();
    lessonButton_->setText(QStringLiteral("View Lesson About - ") + initial);
    destroyExamples();
    characterLabel_->setText(QString(QChar(model.character)));
    const SectionContent section = showSection(initial);
    for (int k = 0; k < std::min(MaxExamples, int(section.examples.size())); ++k)
        createExample(section.examples[k], {40 + 200 * (k % ExamplesPerRow), k < ExamplesPerRow ? 24 : 66});
    bigLabel_->setText(initial);
    loadMouthPicture(initial);

    const QString path = AppDir() + QStringLiteral("data\\mp3\\") + initialModelRecording(index) + QStringLiteral(".mp3");
    if (!CurrentSound().openFile(path))
        return;
    // The selection made at start-up prepares the model without playing it.
    if (!ModelPath().isEmpty())
        CurrentSound().play(true);
    ModelPath() = path;
    DrawModelWaveform();
}

void InitialsPage::Image5Click()
{
    TntStringGrid1Click();
}
