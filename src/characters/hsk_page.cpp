/*
 * Shows one HSK word record at a time in text fields, with option groups choosing order, reading
 * aloud, manual or timed stepping and which fields are visible. Both buttons and the timer end in
 * step(), which moves the shared HskNumber() counter either through hskStepInOrder or to a random
 * number, then showRecord() fills the fields from the content table and may read the pinyin aloud.
 * Two options have no handler and are read only when used: the random order radio in step() and
 * the reading box in showRecord(). The timer runs only after the automatic option is clicked and
 * stops when the manual one is.
 */
#include "characters/hsk_page.h"

#include "characters/hsk_records.h"
#include "content/content_strings.h"
#include "platform/errors/guard.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/controls.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextOption>
#include <QTimer>

namespace {

// Two seconds between automatic steps while the automatic option is on.
constexpr int StepIntervalMs = 2000;

} // namespace

HskPage::HskPage(QWidget* parent) : Page(QStringLiteral("hsk"), QStringLiteral("img8"), parent)
{
    buildControls();
    connectHandlers();
}

QPlainTextEdit* HskPage::createReadOnlyMemo(const char* name, const QString& text, const QFont& font, QRect bounds)
{
    QPlainTextEdit* memo = createMemo(QLatin1String(name), this, font, bounds);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setPlainText(text);
    return memo;
}

QLineEdit* HskPage::createField(const char* name, const QString& text, const QFont& font, QRect bounds)
{
    QLineEdit* field = createEdit(QLatin1String(name), this, font, bounds);
    field->setText(text);
    // Cursor at 0 so a text longer than the field shows its beginning, not its end.
    field->setCursorPosition(0);
    return field;
}

void HskPage::buildControls()
{
    const QFont song = designFont(QStringLiteral("MS Song"), 14);
    const QFont fieldFont = designFont(QStringLiteral("Times New Roman"), 16);

    // The word, large and centred, then its fields with their captions. The
    // fields' left edges and widths change with the interface language.
    hsk_nr = createReadOnlyMemo("hsk_nr", QStringLiteral("学习"), designFont(QStringLiteral("MS Song"), 56),
                                {8, 16, 297, 110});
    // Centring goes on the document's default text option so it applies to every text showRecord
    // sets later, not only the design text.
    QTextOption centred = hsk_nr->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    hsk_nr->document()->setDefaultTextOption(centred);

    label_hsk1 = createLabel(QStringLiteral("label_hsk1"), QStringLiteral("序号"), this, song, {8, 144, 110, 24});
    hsk_xh = createField("hsk_xh", QStringLiteral("1"), fieldFont, {60, 142, 245, 28});
    hsk_xh->setReadOnly(true);
    label_hsk2 = createLabel(QStringLiteral("label_hsk2"), QStringLiteral("拼音"), this, song, {8, 184, 110, 24});
    hsk_py = createField("hsk_py", QStringLiteral("xué xí"), fieldFont, {60, 182, 245, 28});
    label_hsk3 = createLabel(QStringLiteral("label_hsk3"), QStringLiteral("词性"), this, song, {8, 224, 110, 24});
    hsk_cx = createField("hsk_cx", QStringLiteral("动、名 ( v. 、n. )"), song, {60, 222, 245, 28});
    label_hsk4 = createLabel(QStringLiteral("label_hsk4"), QStringLiteral("英文"), this, song, {8, 264, 110, 24});
    hsk_english = createReadOnlyMemo("hsk_english", QStringLiteral("learn; study"), fieldFont, {60, 262, 245, 110});

    hsk_pre = named(new QPushButton(QStringLiteral("上一个"), this), "hsk_pre");
    hsk_pre->setFont(song);
    hsk_pre->setGeometry(60, 392, 110, 32);
    // Disabled at start since HskNumber() is still 0; from then on step() sets it from the step's
    // backOpen.
    hsk_pre->setEnabled(false);
    hsk_next = named(new QPushButton(QStringLiteral("下一个"), this), "hsk_next");
    hsk_next->setFont(song);
    hsk_next->setGeometry(195, 392, 110, 32);

    // The options, in a panel to the right that widens with the window.
    TntShape3 = createPanel(QStringLiteral("TntShape3"), this, {320, 13, 456, 412});

    group_hsk1 = createGroup(QStringLiteral("group_hsk1"), QStringLiteral("学习顺序"), this, {329, 24, 438, 84});
    radio_hsk1 = createOption<QRadioButton>(QStringLiteral("radio_hsk1"), QStringLiteral("顺序显示"), group_hsk1, song,
                                            {16, 26, 0, 0}, true);
    radio_hsk2 = createOption<QRadioButton>(QStringLiteral("radio_hsk2"), QStringLiteral("随机显示"), group_hsk1, song,
                                            {16, 52, 0, 0}, false);

    group_hsk2 = createGroup(QStringLiteral("group_hsk2"), QStringLiteral("朗读"), this, {329, 116, 438, 58});
    check_hsk1 = createOption<QCheckBox>(QStringLiteral("check_hsk1"), QStringLiteral("自动朗读"), group_hsk2, song,
                                         {16, 26, 0, 0}, true);

    group_hsk3 = createGroup(QStringLiteral("group_hsk3"), QStringLiteral("学习方式"), this, {329, 182, 438, 84});
    radio_hsk3 = createOption<QRadioButton>(QStringLiteral("radio_hsk3"), QStringLiteral("手动"), group_hsk3, song,
                                            {16, 26, 0, 0}, true);
    radio_hsk4 = createOption<QRadioButton>(QStringLiteral("radio_hsk4"), QStringLiteral("自动"), group_hsk3, song,
                                            {16, 52, 0, 0}, false);

    group_hsk4 = createGroup(QStringLiteral("group_hsk4"), QStringLiteral("显示"), this, {329, 274, 438, 138});
    check_hsk2 = createOption<QCheckBox>(QStringLiteral("check_hsk2"), QStringLiteral("序号"), group_hsk4, song,
                                         {16, 26, 0, 0}, true);
    check_hsk3 = createOption<QCheckBox>(QStringLiteral("check_hsk3"), QStringLiteral("拼音"), group_hsk4, song,
                                         {16, 52, 0, 0}, true);
    check_hsk4 = createOption<QCheckBox>(QStringLiteral("check_hsk4"), QStringLiteral("词性"), group_hsk4, song,
                                         {16, 78, 0, 0}, true);
    check_hsk5 = createOption<QCheckBox>(QStringLiteral("check_hsk5"), QStringLiteral("英文"), group_hsk4, song,
                                         {16, 104, 0, 0}, true);

    Timer5 = named(new QTimer(this), "Timer5");
    Timer5->setInterval(StepIntervalMs);

    // Holds the pinyin of the word shown, for reading it aloud.
    TntLabel16 = createLabel(QStringLiteral("TntLabel16"), QString(), this, fieldFont, {60, 440, 245, 24});
    TntLabel16->hide();
}

// English captions are longer: the fields start further right and are
// narrower. Japanese keeps the fields where they are. The option groups are
// wide: each option takes the width its caption needs.
void HskPage::languageSwitched(Language language)
{
    for (QAbstractButton* option : std::initializer_list<QAbstractButton*>{
             radio_hsk1, radio_hsk2, radio_hsk3, radio_hsk4, check_hsk1, check_hsk2, check_hsk3, check_hsk4, check_hsk5})
        option->adjustSize();
    // The early return leaves the fields at whatever geometry the previous language set, so
    // switching from English to Japanese keeps the English layout.
    if (language == Language::Japanese)
        return;
    const bool english = language == Language::English;
    for (QWidget* field : std::initializer_list<QWidget*>{hsk_xh, hsk_py, hsk_cx, hsk_english})
        field->setGeometry(english ? 128 : 60, field->y(), english ? 176 : 245, field->height());
}

void HskPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // The panel leaves 560 pixels of window width beside it; a 1016-wide window gives the designed
    // 456-wide panel and 438-wide groups.
    TntShape3->resize(window()->width() - 560, TntShape3->height());
    const int groupWidth = TntShape3->width() - 18;
    for (QGroupBox* group : {group_hsk1, group_hsk2, group_hsk3, group_hsk4})
        group->resize(groupWidth, group->height());
}

void HskPage::connectHandlers()
{
    connect(hsk_next, &QPushButton::clicked, this, guarded(this, [this] { hsk_nextClick(); }));
    connect(hsk_pre, &QPushButton::clicked, this, guarded(this, [this] { hsk_preClick(); }));
    connect(Timer5, &QTimer::timeout, this, guarded(this, [this] { Timer5Timer(); }));
    connect(radio_hsk1, &QRadioButton::clicked, this, guarded(this, [this] { radio_hsk1Click(); }));
    connect(radio_hsk3, &QRadioButton::clicked, this, guarded(this, [this] { radio_hsk3Click(); }));
    connect(radio_hsk4, &QRadioButton::clicked, this, guarded(this, [this] { radio_hsk4Click(); }));
    // The boxes use toggled, so a programmatic check change updates visibility too; the radios use
    // clicked and react only to the user.
    connect(check_hsk2, &QCheckBox::toggled, this, guarded(this, [this] { check_hsk2Click(); }));
    connect(check_hsk3, &QCheckBox::toggled, this, guarded(this, [this] { check_hsk3Click(); }));
    connect(check_hsk4, &QCheckBox::toggled, this, guarded(this, [this] { check_hsk4Click(); }));
    connect(check_hsk5, &QCheckBox::toggled, this, guarded(this, [this] { check_hsk5Click(); }));
}

void HskPage::hsk_nextClick()
{
    step(Direction::Forward);
}

void HskPage::hsk_preClick()
{
    step(Direction::Back);
}

void HskPage::step(Direction direction)
{
    int& n = HskNumber();
    // Random order keeps both buttons enabled; in order, hskStepInOrder decides. At 1033 going
    // forward the number stays and the next button disables; at 1 going back it stays and the
    // previous button disables.
    HskStep next{n, true, true};
    if (radio_hsk1->isChecked())
        next = hskStepInOrder(n, direction == Direction::Forward);
    n = next.number;
    hsk_pre->setEnabled(next.backOpen);
    hsk_next->setEnabled(next.forwardOpen);
    // In random order the stored number is replaced by a draw, so the direction of the step has no
    // effect there.
    if (radio_hsk2->isChecked())
        n = randomHskNumber();
    showRecord(n);
}

void HskPage::showRecord(int n)
{
    // A number the table lacks gives an empty record, which blanks every field.
    const HskRecord record = hskRecord(contentStrings().HskTable, n);
    hsk_xh->setText(record.number);
    hsk_nr->setPlainText(record.word);
    hsk_cx->setText(record.partOfSpeech);
    // Cursors go back to 0 after each text change so long entries show from their start.
    hsk_cx->setCursorPosition(0);
    TntLabel16->setText(record.pinyin);
    hsk_py->setText(record.pinyin);
    hsk_py->setCursorPosition(0);
    hsk_english->setPlainText(record.english);
    // Shown first: the reading holds the thread until its last syllable.
    if (check_hsk1->isChecked())
        SpeakPinyin(TntLabel16->text(), pacing_);
}

void HskPage::Timer5Timer()
{
    // A tick during a reading waits for it; the next button's step runs even
    // while that button is disabled.
    if (!PendingPinyin().isEmpty())
        return;
    hsk_nextClick();
}

void HskPage::radio_hsk1Click()
{
    // Restarts the ordered walk: the next forward step shows word 2, and the buttons keep their
    // states until that step.
    HskNumber() = 1;
}

void HskPage::radio_hsk3Click()
{
    Timer5->stop();
}

void HskPage::radio_hsk4Click()
{
    // start() restarts a running timer, so clicking the automatic option again delays the next
    // step by a full interval.
    Timer5->start();
}

void HskPage::check_hsk2Click()
{
    // Each box shows or hides a field together with its caption.
    label_hsk1->setVisible(check_hsk2->isChecked());
    hsk_xh->setVisible(check_hsk2->isChecked());
}

void HskPage::check_hsk3Click()
{
    hsk_py->setVisible(check_hsk3->isChecked());
    label_hsk2->setVisible(check_hsk3->isChecked());
}

void HskPage::check_hsk4Click()
{
    label_hsk3->setVisible(check_hsk4->isChecked());
    hsk_cx->setVisible(check_hsk4->isChecked());
}

void HskPage::check_hsk5Click()
{
    label_hsk4->setVisible(check_hsk5->isChecked());
    hsk_english->setVisible(check_hsk5->isChecked());
}
