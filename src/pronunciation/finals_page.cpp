/*
 * Shows the finals in a three-column grid and, for each selection, that final's character,
 * description, large text, mouth picture where one exists, up to six example words and model
 * waveform, then plays its recording. The layout goes to SoundStudyPage, which builds the
 * controls; startUp then fills the grid and makes its first cell current without signalling. Every
 * selection by the learner arrives through gridClick at TntStringGrid2Click, which ends by calling
 * TntImage15Click, so each selection is heard at once. recordingPath_ is shared state: set by a
 * selection, replayed by the speaker.
 */
#include "pronunciation/finals_page.h"

#include "audio/sound_channel.h"
#include "content/app_dir.h"
#include "pinyin/pinyin_grid.h"
#include "pinyin/pinyin_tables.h"
#include "pronunciation/sound_models.h"
#include "platform/widgets/string_grid.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The values follow SoundStudyLayout's field order: caption, background, grid name and its 3
// columns, then each control's name followed by its bounds or position.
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

} // namespace

FinalsPage::FinalsPage(QWidget* parent) : SoundStudyPage(finalsLayout(), parent)
{
    // As designed, before the first selection.
    showBigText(QStringLiteral("a"));
    // Matches the first finals model, 啊 read as "a1", so the panel agrees with the "a" shown
    // above.
    characterLabel_->setText(QStringLiteral("啊"));
}

// The first final is current but not shown: choosing the page's entry shows
// it. Set quietly now, the grid's first focus has no cell to make current,
// which would show it a second time.
void FinalsPage::startUp()
{
    fillPinyinGrid(grid(), toStringList(FinalsTable), 3);
    // The blocker lives to the end of the function, so only this setCurrentCell is silenced.
    const QSignalBlocker quiet(grid());
    grid()->setCurrentCell(0, 0);
}

void FinalsPage::TntStringGrid2Click()
{
    const int index = selectedIndex();
    // An index outside the 36 finals leaves the page exactly as it was.
    const std::optional<SoundModel> model = finalModel(index);
    if (!model)
        return;
    const QString final = FinalsTable[size_t(index)].toString();

    // Old examples go first: createExample numbers each new one by the count of pinyin labels, so
    // leftovers would shift the numbers the speakers read.
    destroyExamples();
    characterLabel_->setText(QString(model->character));
    const SectionContent section = showSection(final);
    showBigText(final);
    // Only indexes 0 to 4 have a picture; for the rest it is cleared so the last vowel's mouth
    // does not stay on screen.
    if (finalHasMouthPicture(index))
        loadMouthPicture(final);
    else
        clearMouthPicture();
    // The count also decides the rows: with 2 examples both stand in the first row, with 5 the
    // fourth and fifth go under the first two.
    const int count = std::min(MaxFinalExamples, int(section.examples.size()));
    for (int k = 0; k < count; ++k)
        createExample(section.examples[k], finalExampleAt(k, count));

    // The path is kept for the speaker, which replays it without a new selection.
    recordingPath_ = syllableRecordingPath(model->recording);
    ModelPath() = recordingPath_;
    DrawModelWaveform();
    lessonButton_->setText(QStringLiteral("View Lesson About - ") + final);
    // Follows the model's flag, so for 呀 ("ya1", no lesson) the button is disabled.
    lessonButton_->setEnabled(model->lesson);
    TntImage15Click();
}

void FinalsPage::TntImage15Click()
{
    PlaySoundFile(recordingPath_);
}
