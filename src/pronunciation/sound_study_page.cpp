/*
 * Builds and runs what the initials and finals pages share: the grid of sounds, the panel with
 * large text, character, speaker, record button and mouth picture, the scrolling example words,
 * the description memo, the lesson button and a hidden progress bar. The constructor builds every
 * control from the layout, then connects the handlers. A derived page answers selections through
 * gridClick and speakerClick; from there it calls showSection, destroyExamples and createExample,
 * showBigText and the mouth picture methods. Example controls are owned by the examples widget but
 * also listed in exampleControls_, and each is bound to its example's number so a click reads that
 * pinyin aloud. resizeEvent sizes the grid, memo, panel, examples and bottom controls from the
 * window's size.
 */
#include "pronunciation/sound_study_page.h"

#include "content/app_dir.h"
#include "pinyin/pinyin_grid.h"
#include "pinyin/speak_pinyin.h"
#include "platform/errors/guard.h"
#include "platform/widgets/controls.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/mouse_events.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/string_grid.h"
#include "pronunciation/pronunciation_notes.h"
#include "pronunciation/study_grid.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Size of the panel's speaker and record button.
constexpr QSize PanelButtonSize(40, 40);
constexpr QSize ExampleSpeakerSize(18, 18);

// The same font is used when the label is made and when showBigText fits a sound into it.
QFont bigTextFont()
{
    return designFont(QStringLiteral("Arial"), 113, true);
}

} // namespace

SoundStudyPage::SoundStudyPage(const SoundStudyLayout& layout, QWidget* parent)
    : Page(layout.caption, layout.background, parent)
{
    // Handlers are connected only once every control they touch exists.
    buildControls(layout);
    connectHandlers();
}

void SoundStudyPage::buildControls(const SoundStudyLayout& layout)
{
    grid_ = createStudyGrid(layout.grid, this, layout.gridColumns, {17, 15});
    // Opening the first level focuses the initials page, meaning its grid.
    setFocusProxy(grid_);

    QFrame* panel = createPanel(layout.panel, this, layout.panelBounds);
    panel->setFrameShape(QFrame::Box);
    panel_ = panel;

    // A child of the panel, so its position and the later right-edge move are in panel
    // coordinates.
    mouthPicture_ = new Picture(layout.mouthPicture, panel_);
    mouthPicture_->setGeometry(QRect(layout.mouthPictureAt, QSize(165, 200)));
    bigLabel_ = createLabel(layout.bigLabel, QString(), panel_, bigTextFont(), layout.bigLabelBounds, Qt::AlignCenter);
    characterLabel_ = createLabel(layout.characterLabel, QString(), panel_, designFont(QStringLiteral("MS Song"), 32),
                                  layout.characterBounds, Qt::AlignCenter);
    speaker_ = createPictureButton(layout.speaker, QStringLiteral("ld_model"), panel_,
                                   QRect(layout.speakerAt, PanelButtonSize));
    recordButton_ = createPictureButton(layout.recordButton, QStringLiteral("ld_record"), panel_,
                                        QRect(layout.recordButtonAt, PanelButtonSize));

    // The example controls live in examples_, inside this scroll area.
    examplesArea_ = new QScrollArea(this);
    examplesArea_->setObjectName(layout.examplesArea);
    examplesArea_->setFrameShape(QFrame::NoFrame);
    // In a window narrower than the examples' rows, the last examples are
    // reached by scrolling rather than cut off.
    examplesArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    examplesArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    examplesArea_->setGeometry(layout.examplesBounds);
    // Transparent like the viewport below, so the page background shows behind the examples.
    examples_ = new QWidget;
    examples_->setAutoFillBackground(false);
    examplesArea_->setWidget(examples_);
    // With a resizable widget, the minimum size set by createExample is what makes the content
    // wider than the view and brings up the scroll bar.
    examplesArea_->setWidgetResizable(true);
    examplesArea_->viewport()->setAutoFillBackground(false);

    memo_ = createMemo(layout.memo, this, designFont(QStringLiteral("MS Song"), 16), layout.memoBounds);
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    lessonButton_ = createButton(layout.lessonButton, QString(), this, designFont(QStringLiteral("MS Song"), 16),
                                 layout.lessonButtonBounds);
    lessonButton_->setFlat(true);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(layout.progressBar);
    progressBar_->setGeometry(layout.progressBounds);
    progressBar_->setTextVisible(false);
    // Hidden from the start; nothing here shows it.
    progressBar_->hide();
}

void SoundStudyPage::connectHandlers()
{
    // A click, or a move by keyboard; a press that moves the current cell
    // is handled once, by its click.
    connect(grid_, &StringGrid::cellClicked, this, guarded(this, [this] { gridClick(); }));
    // With no button down the change came from the keyboard or from code such as startUp; a mouse
    // press also emits cellClicked, so skipping it here runs the selection only once.
    connect(grid_, &StringGrid::currentCellChanged, this, [this] {
        if (QApplication::mouseButtons() == Qt::NoButton)
            runGuarded(this, [this] { gridClick(); });
    });
    connect(MouseEvents::of(speaker_), &MouseEvents::clicked, this, guarded(this, [this] { speakerClick(); }));
    // Forwarded as the page's own signal rather than handled here.
    connect(MouseEvents::of(recordButton_), &MouseEvents::clicked, this, &SoundStudyPage::recordButtonClicked);
}

void SoundStudyPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int w = window()->width();
    const int h = window()->height();
    // In an 800 × 600 window the grid is 432 high, the memo 400 × 135, the lesson button at y 452
    // and the progress bar at y 444, both 543 wide.
    grid_->resize(grid_->width(), h - 168);
    memo_->resize(w - 400, h - 465);
    panel_->resize(memo_->width(), panel_->height());
    // The whole mouth picture stays inside the panel's right edge.
    mouthPicture_->move(panel_->width() - mouthPicture_->width() - 5, mouthPicture_->y());
    examplesArea_->resize(panel_->width(), examplesArea_->height());
    lessonButton_->setGeometry(lessonButton_->x(), grid_->height() + 20, w - 257, lessonButton_->height());
    progressBar_->setGeometry(progressBar_->x(), grid_->height() + 12, lessonButton_->width(),
                              progressBar_->height());
}

void SoundStudyPage::showBigText(const QString& sound)
{
    setFittingText(bigLabel_, sound, bigTextFont());
}

void SoundStudyPage::entryChosen(const QString&)
{
    // Focus first, so the handler runs with the grid as the focused control.
    grid_->setFocus();
    gridClick();
}

int SoundStudyPage::selectedIndex() const
{
    return pinyinGridIndex(grid_->currentColumn(), grid_->currentRow());
}

void SoundStudyPage::destroyExamples()
{
    // Deleting each widget removes it from examples_, so nothing is left to show.
    while (!exampleControls_.isEmpty())
        delete exampleControls_.takeLast();
    // These labels were already deleted through exampleControls_; the list only drops its
    // pointers.
    examplePinyin_.clear();
}

void SoundStudyPage::createExample(const ExampleWord& example, QPoint wordAt)
{
    // The number is this example's place in examplePinyin_, captured by each click handler so any
    // of the three controls reads the same pinyin.
    const int number = int(examplePinyin_.size());
    auto* word = createLabel(QString(), example.word, examples_, designPointFont(QStringLiteral("MS Song"), 14));
    word->adjustSize();
    word->move(wordAt);
    auto* pinyin =
        createLabel(QString(), example.pinyin, examples_, designPointFont(QStringLiteral("Times New Roman"), 14));
    pinyin->adjustSize();
    // The pinyin starts 2 pixels right of the word; the speaker sits 20 pixels left of it and 2
    // lower.
    pinyin->move(word->x() + word->width() + 2, wordAt.y());
    Picture* speaker = createPicture(QString(), QStringLiteral("ld_model"), examples_,
                                     QRect(QPoint(word->x() - 20, wordAt.y() + 2), ExampleSpeakerSize));

    for (QWidget* control : std::initializer_list<QWidget*>{word, pinyin, speaker}) {
        control->setCursor(Qt::PointingHandCursor);
        control->show();
        connect(MouseEvents::of(control), &MouseEvents::clicked, this,
                [this, number] { readExampleAloud(number); });
        exampleControls_.append(control);
    }
    examplePinyin_.append(pinyin);
    // One past the bottom-right corner of all children, so the scroll area knows how far the
    // examples reach.
    examples_->setMinimumSize(examples_->childrenRect().bottomRight().x() + 1,
                              examples_->childrenRect().bottomRight().y() + 1);
}

void SoundStudyPage::readExampleAloud(int example) const
{
    SpeakPinyin(examplePinyin_.at(example)->text());
}

SectionContent SoundStudyPage::showSection(const QString& key)
{
    // A key with no section gives an empty description and no examples.
    const SectionContent content = splitSection(noteSection(PronunciationNotes(), key));
    memo_->setPlainText(content.description);
    return content;
}

void SoundStudyPage::loadMouthPicture(const QString& sound)
{
    // The picture's file is named after the sound itself.
    const QString path = contentPath(QStringLiteral("data\\bmp\\") + sound + QStringLiteral(".bmp"));
    QPixmap picture;
    if (!picture.load(path))
        throw fileOpenError(path, QStringLiteral("The picture cannot be loaded."));
    mouthPicture_->setPicture(picture);
}

void SoundStudyPage::clearMouthPicture()
{
    // An empty pixmap leaves the picture blank.
    mouthPicture_->setPicture(QPixmap());
}
