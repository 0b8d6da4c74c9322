/*
 * Builds the pronunciation exercise page. Three section buttons choose a kind, each kind has its
 * own list, and 28 pinyin and word labels with 14 speaker pictures show the chosen exercise. A
 * choice passes from a button or list handler to loadExercise, which reads the file into
 * ExerciseLines, then to pairLayout or polyphonicLayout, and finally to showLayout. Clicking a
 * speaker reads the pinyin labels back and passes speakerReading's text to SpeakPinyin. chooseKind
 * sets the list row with signals blocked, so its callers run the list handler themselves.
 */
#include "pronunciation/exercises_page.h"

#include "content/app_dir.h"
#include "content/text_readers.h"
#include "platform/dialogs/message_box.h"
#include "platform/widgets/controls.h"
#include "platform/errors/guard.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/mouse_events.h"
#include "platform/widgets/picture.h"
#include "pronunciation/exercise_files.h"
#include "widgets/named_bitmaps.h"

#include <QButtonGroup>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString MissingFileMessage = QStringLiteral("文件不存在，建议你重新安装一次！");

// The height here holds only until resizeEvent sizes the lists to the window.
constexpr QRect ListBounds(12, 64, 93, 393);
constexpr int KindButtonLefts[] = {11, 164, 317};
constexpr QSize KindButtonSize(150, 43);
constexpr int KindButtonTop = 11;

// Each slot's text keeps clear of the next slot, of the speaker beside it
// and of the word below its pinyin.
constexpr int SlotLefts[] = {155, 248, 365, 470};
// Slot i takes column i % 4 of these lefts and widths.
constexpr int SlotWidths[] = {93, 92, 105, 90};
// Row r's pinyin sits at 70 + 56r and its word at 93 + 56r; row 2, for example, is at 182 and 205.
constexpr int RowStep = 56;
constexpr int PinyinTop = 70;
constexpr int PinyinHeight = 23;
constexpr int WordTop = 93;
constexpr int WordHeight = 21;

constexpr int SpeakerLefts[] = {120, 340};
constexpr int SpeakerTop = 75;
constexpr QSize SpeakerSize(24, 24);
// Speaker j's object name is entry j; j is the speaker number used in layouts and readings.
const char* const SpeakerNames[ExerciseSpeakerCount] = {"Image7",  "Image8",  "Image10", "Image11", "Image12",
                                                        "Image13", "Image14", "Image15", "Image16", "Image17",
                                                        "Image18", "Image19", "Image20", "Image21"};

constexpr int RuleLeft = 119;
constexpr int RuleRight = 560;
// Eight rules bound the seven rows; rules with even indexes are drawn dark and the others light.
constexpr int RuleTops[] = {65, 120, 176, 232, 289, 343, 399, 455};

QListWidget* createExerciseList(const QString& name, const QStringList& items, QWidget* parent)
{
    QListWidget* list = createList(name, parent, designFont(QStringLiteral("MS Song"), 16), ListBounds);
    list->addItems(items);
    return list;
}

QRect kindButtonBounds(int left)
{
    return {QPoint(left, KindButtonTop), KindButtonSize};
}

QFont pinyinFont()
{
    return designPointFont(QStringLiteral("Times New Roman"), 14);
}

QFont wordFont()
{
    return designPointFont(QStringLiteral("MS Song"), 16);
}

} // namespace

void ExercisesPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // Every list, shown or hidden, keeps its width and takes the window height less 185 pixels; a
    // 600-pixel window gives 415.
    for (QListWidget* list : {TntListBox7, TntListBox9, TntListBox10})
        list->resize(list->width(), window()->height() - 185);
}

ExercisesPage::ExercisesPage(QWidget* parent) : Page(QStringLiteral("pylx"), QStringLiteral("Img10"), parent)
{
    buildControls();
    connectHandlers();
}

void ExercisesPage::buildControls()
{
    btn_lx1 = createSectionButton(QStringLiteral("btn_lx1"), QStringLiteral("对比练习"), this,
                                  kindButtonBounds(KindButtonLefts[0]));
    btn_lx2 = createSectionButton(QStringLiteral("btn_lx2"), QStringLiteral("辨音练习"), this,
                                  kindButtonBounds(KindButtonLefts[1]));
    btn_lx3 = createSectionButton(QStringLiteral("btn_lx3"), QStringLiteral("多音字"), this,
                                  kindButtonBounds(KindButtonLefts[2]));
    kindButtons_ = new QButtonGroup(this);
    kindButtons_->setExclusive(true);
    for (QPushButton* button : {btn_lx1, btn_lx2, btn_lx3})
        kindButtons_->addButton(button);
    btn_lx1->setChecked(true);

    TntListBox7 = createExerciseList(QStringLiteral("TntListBox7"), contrastExercises(), this);
    TntListBox9 = createExerciseList(QStringLiteral("TntListBox9"), discriminationExercises(), this);
    TntListBox10 = createExerciseList(QStringLiteral("TntListBox10"), polyphonicCharacters(), this);
    TntListBox9->hide();
    TntListBox10->hide();

    for (int r = 0; r < int(std::size(RuleTops)); ++r) {
        auto* rule = new QWidget(this);
        rule->setObjectName(QStringLiteral("ExerciseRule%1").arg(r));
        rule->setAutoFillBackground(true);
        QPalette palette = rule->palette();
        palette.setColor(QPalette::Window, r % 2 == 0 ? QColor(0x40, 0x40, 0x40) : QColor(0xc0, 0xc0, 0xc0));
        rule->setPalette(palette);
        rule->setGeometry(RuleLeft, RuleTops[r], RuleRight - RuleLeft, 1);
    }

    for (int i = 0; i < ExerciseSlotCount; ++i) {
        // Slot 13, for example, is row 3 and column 1, so its pinyin label is at (248, 238) and
        // its word label at (248, 261).
        const int row = i / 4;
        const int left = SlotLefts[i % 4];
        const int width = SlotWidths[i % 4];
        pinyinLabels_.append(createLabel(QStringLiteral("ExercisePinyin%1").arg(i), QString(), this, pinyinFont(),
                                         {left, PinyinTop + RowStep * row, width, PinyinHeight}, Qt::AlignCenter));
        QLabel* word = createLabel(QStringLiteral("ExerciseWord%1").arg(i), QString(), this, wordFont(),
                                   {left, WordTop + RowStep * row, width, WordHeight}, Qt::AlignCenter);
        setTextColour(word, Qt::blue);
        wordLabels_.append(word);
    }

    for (int j = 0; j < ExerciseSpeakerCount; ++j) {
        auto* speaker = new Picture(QLatin1String(SpeakerNames[j]), this, true);
        speaker->setPicture(NamedBitmap(QStringLiteral("ld_model")));
        // Speaker j is in column j % 2 and row j / 2; speaker 5 sits at (340, 187).
        speaker->setGeometry(QRect(QPoint(SpeakerLefts[j % 2], SpeakerTop + RowStep * (j / 2)), SpeakerSize));
        speaker->setCursor(Qt::PointingHandCursor);
        // Speakers stay hidden until a layout lists them.
        speaker->hide();
        speakers_.append(speaker);
    }
    // Its row change is silent and no file is loaded here, so the slots stay empty until a choice
    // or img_pylxClick.
    chooseKind(btn_lx1, TntListBox7);
}

void ExercisesPage::connectHandlers()
{
    connect(btn_lx1, &QPushButton::clicked, this, guarded(this, [this] { btn_lx1Click(); }));
    connect(btn_lx2, &QPushButton::clicked, this, guarded(this, [this] { btn_lx2Click(); }));
    connect(btn_lx3, &QPushButton::clicked, this, guarded(this, [this] { btn_lx3Click(); }));

    connectListChoice(TntListBox7, this, [this] { TntListBox7Click(); });
    connectListChoice(TntListBox9, this, [this] { TntListBox9Click(); });
    connectListChoice(TntListBox10, this, [this] { TntListBox10Click(); });

    // Each speaker gets its own watcher, whose clicked signal fires on a left-button release
    // inside the picture.
    for (int j = 0; j < ExerciseSpeakerCount; ++j)
        connect(MouseEvents::of(speakers_[j]), &MouseEvents::clicked, this,
                guarded(this, [this, j] { speakerClick(j); }));
}

// Loads the first contrast exercise and shows it as pairs whatever kind is checked; the list's
// first row is marked only when the contrast kind is the checked one.
void ExercisesPage::img_pylxClick()
{
    for (QPushButton* button : {btn_lx1, btn_lx2, btn_lx3})
        button->update();
    if (!QFile::exists(contentPath(QString::fromUtf16(FirstExerciseFile)))) {
        showPlainMessage(this, MissingFileMessage);
        return;
    }
    ExerciseLines = LoadLineList(AppDir() + QString::fromUtf16(FirstExerciseFile));
    showPairs();
    if (btn_lx1->isChecked()) {
        // Marked, not chosen: the exercise is already showing.
        const QSignalBlocker quiet(TntListBox7);
        TntListBox7->setCurrentRow(0);
        TntListBox7->setFocus();
    }
}

// chooseKind sets row 0 silently, so the list handler is called here to load that row.
void ExercisesPage::btn_lx1Click()
{
    chooseKind(btn_lx1, TntListBox7);
    TntListBox7Click();
}

void ExercisesPage::btn_lx2Click()
{
    chooseKind(btn_lx2, TntListBox9);
    TntListBox9Click();
}

void ExercisesPage::btn_lx3Click()
{
    chooseKind(btn_lx3, TntListBox10);
    TntListBox10Click();
}

void ExercisesPage::chooseKind(QPushButton* button, QListWidget* list)
{
    // The exclusive group unchecks the other kinds, which matters when this is called from code
    // rather than by a click.
    button->setChecked(true);
    for (QPushButton* kind : {btn_lx1, btn_lx2, btn_lx3})
        setTextColour(kind, kind == button ? Qt::red : Qt::black, QPalette::ButtonText);
    for (QListWidget* other : {TntListBox7, TntListBox9, TntListBox10})
        other->setVisible(other == list);
    // Blocking signals keeps setting row 0 from running the list handler through
    // connectListChoice.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(0);
}

void ExercisesPage::TntListBox7Click()
{
    pairListClick(TntListBox7, false);
}

void ExercisesPage::TntListBox9Click()
{
    pairListClick(TntListBox9, true);
}

void ExercisesPage::pairListClick(QListWidget* list, bool discrimination)
{
    // With no current item, nothing is loaded and the lines already in ExerciseLines are shown
    // again as pairs.
    if (const QListWidgetItem* item = list->currentItem()) {
        const ExerciseKind kind = discrimination ? ExerciseKind::Discrimination : ExerciseKind::Contrast;
        // If the file is missing, the message is shown and the page keeps its current texts.
        if (!loadExercise(pairExerciseFile(kind, item->text())))
            return;
    }
    showPairs();
}

void ExercisesPage::TntListBox10Click()
{
    // The shared file is read again on every choice; list row n shows line n. A row past the
    // file's end gives an empty line, which blanks all slots and hides every speaker.
    if (!loadExercise(QString::fromUtf16(PolyphonicFile)))
        return;
    const int item = TntListBox10->currentRow();
    showLayout(polyphonicLayout(item >= 0 && item < ExerciseLines.size() ? ExerciseLines[item] : QString()));
}

bool ExercisesPage::loadExercise(const QString& relativePath)
{
    if (!QFile::exists(contentPath(relativePath))) {
        showPlainMessage(this, MissingFileMessage);
        return false;
    }
    // ExerciseLines is the state shared with showPairs and TntListBox10Click, and it is replaced
    // only when the file exists.
    ExerciseLines = LoadLineList(AppDir() + relativePath);
    return true;
}

void ExercisesPage::showPairs()
{
    showLayout(pairLayout(ExerciseLines));
}

void ExercisesPage::showLayout(const ExerciseLayout& layout)
{
    for (int i = 0; i < ExerciseSlotCount; ++i) {
        // Each label is fitted in its own kind's designed font, and every text change runs the fit
        // again.
        setFittingText(wordLabels_[i], layout.texts[i].word, wordFont());
        setFittingText(pinyinLabels_[i], layout.texts[i].pinyin, pinyinFont());
    }
    for (int j = 0; j < ExerciseSpeakerCount; ++j)
        speakers_[j]->setVisible(layout.speakers.contains(j));
}

void ExercisesPage::speakerClick(int speaker)
{
    QStringList pinyin;
    // The texts are read from the labels on screen, in slot order, so list index equals slot
    // number.
    for (const QLabel* label : pinyinLabels_)
        pinyin.append(label->text());
    // Whether the polyphonic reading is used depends only on whether the third kind button is
    // checked.
    SpeakPinyin(speakerReading(pinyin, speaker, btn_lx3->isChecked()), pacing_);
}
