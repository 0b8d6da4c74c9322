/*
 * Shows the initials in a two-column grid and, for each selection, that initial's character,
 * description, up to eight example words, large text and mouth picture. The layout goes to
 * SoundStudyPage; startUp fills the grid and makes its first cell current with signals on, so the
 * first initial is shown at once. Selections arrive through gridClick at TntStringGrid1Click,
 * which either draws the model's waveform, when no model path is set, or plays the recording.
 */
#include "pronunciation/initials_page.h"

#include "audio/sound_channel.h"
#include "content/app_dir.h"
#include "pinyin/pinyin_grid.h"
#include "pinyin/pinyin_tables.h"
#include "pronunciation/sound_models.h"
#include "platform/widgets/string_grid.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Same field order as SoundStudyLayout, with the grid in 2 columns.
SoundStudyLayout initialsLayout()
{
    return {QStringLiteral("smxx"),       QStringLiteral("img0"),           QStringLiteral("TntStringGrid1"), 2,
            QStringLiteral("TntPanel1"),  {158, 15, 412, 177},              QStringLiteral("TntLabel4"),
            {9, 1, 69, 127},              QStringLiteral("TntLabel5"),      {0, 128, 49, 41},
            QStringLiteral("Image5"),     {52, 128},                        QStringLiteral("imgShengmu"),
            {96, 128},                    QStringLiteral("TntImage12"),     {257, -12},
            QStringLiteral("scrbox_shenmulizi"), {158, 196, 327, 109},     QStringLiteral("TntMemo2"),
            {158, 311, 419, 139},         QStringLiteral("TntBtnWeb"),      {13, 456, 561, 27},
            QStringLiteral("ProbarJdt"),  {16, 451, 561, 9}};
}

} // namespace

InitialsPage::InitialsPage(QWidget* parent) : SoundStudyPage(initialsLayout(), parent)
{
    // The Flash lesson of each initial arrives with the lessons' download.
    lessonButton_->setEnabled(false);
}

// The first initial is shown at once, its model prepared but silent.
void InitialsPage::startUp()
{
    fillPinyinGrid(grid(), toStringList(InitialsTable), 2);
    // Unlike the finals page the signal is not blocked: with no mouse button down, the grid's
    // handler runs the selection, which finds no model path yet and draws instead of playing.
    grid()->setCurrentCell(0, 0);
}

void InitialsPage::TntStringGrid1Click()
{
    const int index = selectedIndex();
    const std::optional<SoundModel> model = initialModel(index);
    if (!model)
        return;
    // Safe to index here because a model exists only for the table's 21 indexes.
    const QString initial = InitialsTable[size_t(index)].toString();

    lessonButton_->setText(QStringLiteral("View Lesson About - ") + initial);
    destroyExamples();
    characterLabel_->setText(QString(model->character));
    const SectionContent section = showSection(initial);
    // At most eight; example 5, say, lands at x 40 + 200 × 1 = 240 in the second row, y 66.
    for (int k = 0; k < std::min(MaxInitialExamples, int(section.examples.size())); ++k)
        createExample(section.examples[k], initialExampleAt(k));
    showBigText(initial);
    // Every initial has a picture; a missing file raises the error after the memo and examples are
    // already updated.
    loadMouthPicture(initial);

    const QString path = syllableRecordingPath(model->recording);
    // The selection made at start-up prepares the model without playing it:
    // only its waveform is measured, so the recording is opened once.
    if (!ModelPath().isEmpty()) {
        PlaySoundFile(path);
        return;
    }
    ModelPath() = path;
    DrawModelWaveform();
}

void InitialsPage::Image5Click()
{
    // The speaker reruns the whole selection, so with a model path set it plays the current
    // initial again.
    TntStringGrid1Click();
}
