#include "characters/single_characters_page.h"

#include "audio/sound_channel.h"
#include "characters/character_records.h"
#include "content/app_dir.h"
#include "content/content_strings.h"
#include "platform/errors/guard.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/controls.h"
#include "settings/settings.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

QFont captionFont()
{
    return designFont(QStringLiteral("MS Song"), 14);
}

// The explanation panel: a column of captions, the fields beside them up
// to the same right edge.
constexpr int CaptionCount = 6;
constexpr int CaptionLeft = 12;
constexpr int DesignedCaptionWidth = 48;
constexpr int WidestCaptionColumn = 80;
constexpr int FieldGap = 4;
constexpr int FieldRight = 320;
constexpr int RowHeight = 26;
constexpr int DesignedFieldLeft = CaptionLeft + DesignedCaptionWidth + FieldGap;

int rowTop(int row)
{
    return 14 + row * 38;
}

// A long entry shows its start, and whole as a tooltip.
void showField(QLineEdit* field, const QString& text)
{
    field->setText(text);
    field->setCursorPosition(0);
    field->setToolTip(text);
}

} // namespace

SingleCharactersPage::SingleCharactersPage(QWidget* parent) : Page(QStringLiteral("dzxx"), QStringLiteral("img4"), parent)
{
    buildControls();
    connectHandlers();
}

QLineEdit* SingleCharactersPage::createField(const char* name, const char* caption, int row)
{
    createLabel(QStringLiteral("label_dzxx%1").arg(row + 1), QString::fromUtf8(caption), panel_, captionFont(),
                {CaptionLeft, rowTop(row), DesignedCaptionWidth, RowHeight});
    QLineEdit* edit = createEdit(QLatin1String(name), panel_, designFont(QStringLiteral("Times New Roman"), 15),
                                 {DesignedFieldLeft, rowTop(row), FieldRight - DesignedFieldLeft, RowHeight});
    edit->setReadOnly(true);
    return edit;
}

void SingleCharactersPage::buildControls()
{
    // The character in large type, its pinyin above it.
    lbl_py = createLabel(QStringLiteral("lbl_py"), QStringLiteral("yī"), this,
                         designFont(QStringLiteral("Times New Roman"), 43), {30, 16, 380, 60}, Qt::AlignCenter);
    lbl_hz = createLabel(QStringLiteral("lbl_hz"), QStringLiteral("一"), this,
                         designFont(QStringLiteral("MS Song"), 200), {70, 84, 300, 250}, Qt::AlignCenter);

    const QFont song = designFont(QStringLiteral("MS Song"), 14);
    dzxx_pre = createButton(QStringLiteral("dzxx_pre"), QStringLiteral("上一个"), this, song, {95, 352, 105, 32});
    dzxx_pre->setEnabled(false);
    dzxx_next = createButton(QStringLiteral("dzxx_next"), QStringLiteral("下一个"), this, song, {240, 352, 105, 32});

    // The explanation panel.
    panel_ = createPanel(QStringLiteral("panel_dzxx"), this, {430, 16, 332, 370});
    xx_py = createField("xx_py", "拼音", 0);
    xx_bs = createField("xx_bs", "部首", 1);
    xx_bh = createField("xx_bh", "笔画", 2);
    xx_jg = createField("xx_jg", "结构", 3);
    xx_yy = createField("xx_yy", "英语", 4);
    createLabel(QStringLiteral("label_dzxx6"), QStringLiteral("组词"), panel_, captionFont(),
                {CaptionLeft, rowTop(5), DesignedCaptionWidth, RowHeight});
    xx_zc = createMemo(QStringLiteral("xx_zc"), panel_, designFont(QStringLiteral("MS Song"), 15),
                       {DesignedFieldLeft, rowTop(5), FieldRight - DesignedFieldLeft, 150});
    xx_zc->setReadOnly(true);

    // As designed, before the first step.
    xx_py->setText(QStringLiteral("yī"));
    xx_bs->setText(QStringLiteral("一"));
    xx_bh->setText(QStringLiteral("1"));
    xx_jg->setText(QStringLiteral("独体"));
    xx_yy->setText(QStringLiteral("一 one"));

    // The options.
    auto* order = createGroup(QStringLiteral("group_dzxx1"), QStringLiteral("学习顺序"), this, {20, 410, 180, 110});
    radio_dzxx1 = createOption<QRadioButton>(QStringLiteral("radio_dzxx1"), QStringLiteral("按顺序学习"), order, song,
                                             {16, 30, 150, 26}, true);
    radio_dzxx2 = createOption<QRadioButton>(QStringLiteral("radio_dzxx2"), QStringLiteral("随机学习"), order, song,
                                             {16, 64, 150, 26});

    auto* mode = createGroup(QStringLiteral("group_dzxx2"), QStringLiteral("学习方式"), this, {212, 410, 170, 110});
    radio_dzxx3 = createOption<QRadioButton>(QStringLiteral("radio_dzxx3"), QStringLiteral("手动"), mode, song,
                                             {16, 30, 140, 26}, true);
    radio_dzxx4 = createOption<QRadioButton>(QStringLiteral("radio_dzxx4"), QStringLiteral("自动"), mode, song,
                                             {16, 64, 140, 26});

    auto* other = createGroup(QStringLiteral("group_dzxx3"), QStringLiteral("其他选项"), this, {394, 410, 180, 110});
    check_dzxx1 = createOption<QCheckBox>(QStringLiteral("check_dzxx1"), QStringLiteral("显示拼音"), other, song,
                                          {16, 30, 150, 26}, true);
    check_dzxx2 = createOption<QCheckBox>(QStringLiteral("check_dzxx2"), QStringLiteral("自动朗读"), other, song,
                                          {16, 64, 150, 26}, true);

    auto* bookmark = createGroup(QStringLiteral("group_dzxx4"), QStringLiteral("学习书签"), this, {586, 410, 176, 110});
    button_dzxx1 =
        createButton(QStringLiteral("button_dzxx1"), QStringLiteral("保存"), bookmark, song, {16, 30, 144, 28});
    button_dzxx2 =
        createButton(QStringLiteral("button_dzxx2"), QStringLiteral("打开"), bookmark, song, {16, 66, 144, 28});

    Timer4 = named(new QTimer(this), "Timer4");
    Timer4->setInterval(2000);
}

void SingleCharactersPage::connectHandlers()
{
    connect(dzxx_next, &QPushButton::clicked, this, guarded(this, [this] { dzxx_nextClick(); }));
    connect(dzxx_pre, &QPushButton::clicked, this, guarded(this, [this] { dzxx_preClick(); }));
    connect(Timer4, &QTimer::timeout, this, guarded(this, [this] { Timer4Timer(); }));
    connect(radio_dzxx3, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            radio_dzxx3Click();
    });
    connect(radio_dzxx4, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            radio_dzxx4Click();
    });
    connect(check_dzxx1, &QCheckBox::toggled, this, [this] { check_dzxx1Click(); });
    connect(button_dzxx1, &QPushButton::clicked, this, guarded(this, [this] { button_dzxx1Click(); }));
    connect(button_dzxx2, &QPushButton::clicked, this, guarded(this, [this] { button_dzxx2Click(); }));
}

// The captions' column widens, up to a limit, for the longest caption of
// the language and the fields give way; a caption longer still takes a
// smaller size.
void SingleCharactersPage::languageSwitched(Language)
{
    QList<QLabel*> captions;
    int widest = DesignedCaptionWidth;
    for (int row = 1; row <= CaptionCount; ++row) {
        captions.append(findChild<QLabel*>(QStringLiteral("label_dzxx%1").arg(row)));
        widest = std::max(widest, QFontMetrics(captionFont()).horizontalAdvance(captions.last()->text()) + 2);
    }
    const int column = std::min(widest, WidestCaptionColumn);
    const int fieldLeft = CaptionLeft + column + FieldGap;
    for (int row = 0; row < CaptionCount; ++row) {
        captions[row]->resize(column, RowHeight);
        fitText(captions[row], captionFont());
    }
    for (QWidget* field : std::initializer_list<QWidget*>{xx_py, xx_bs, xx_bh, xx_jg, xx_yy, xx_zc})
        field->setGeometry(fieldLeft, field->y(), FieldRight - fieldLeft, field->height());
}

void SingleCharactersPage::showCharacter(const QString& character)
{
    const ContentStrings& tables = contentStrings();
    lbl_hz->setText(character);
    showField(xx_py, characterReadings(tables.CharacterReadings, character));
    const CharacterNote note = characterNote(tables.CharacterNotes, character);
    showField(xx_bs, note.radical);
    showField(xx_bh, note.strokes);
    showField(xx_jg, note.structure);
    showField(xx_yy, note.meaning);
    xx_zc->setPlainText(note.compounds);
}

// Past the list's last character there is nothing to step to: automatic
// stepping ends there and the page goes back to stepping by hand.
void SingleCharactersPage::stopAtListEnd()
{
    dzxx_next->setEnabled(false);
    Timer4->stop();
    radio_dzxx3->setChecked(true);
}

void SingleCharactersPage::dzxx_nextClick()
{
    const QString& list = contentStrings().CommonCharacters;
    int& position = CharacterPosition();

    // At random the draw never passes the list's end, so only list order
    // can run out of characters.
    const int next =
        radio_dzxx1->isChecked() ? steppedPosition(position, 2) : randomCharacterPosition(static_cast<int>(list.size()));
    const QString character = characterAt(list, next);
    if (character.isEmpty()) {
        dzxx_pre->setEnabled(hasCharacterBefore(position));
        stopAtListEnd();
        return;
    }
    position = next;
    dzxx_pre->setEnabled(hasCharacterBefore(position));

    showCharacter(character);
    dzxx_next->setEnabled(position < 6998);

    const QString stem = trimmedOfControls(withPlainG(recordingStem(contentStrings().WordTable, character)));
    lbl_py->setText(stem);
    // PlaySoundFile reports nothing: a recording that does not open plays nothing.
    if (check_dzxx2->isChecked())
        PlaySoundFile(syllableRecordingPath(stem));
    lbl_py->setText(withPlainG(tonePinyin(contentStrings().PinyinTable, character)));
    if (xx_py->text().isEmpty())
        xx_py->setText(lbl_py->text());
}

void SingleCharactersPage::dzxx_preClick()
{
    const QString& list = contentStrings().CommonCharacters;
    int& position = CharacterPosition();

    dzxx_next->setEnabled(true);
    position = radio_dzxx1->isChecked() ? previousCharacterPosition(position)
                                        : randomCharacterPosition(static_cast<int>(list.size()));
    dzxx_pre->setEnabled(hasCharacterBefore(position));

    const QString character = characterAt(list, position);
    showCharacter(character);

    // On this path the stem and the pinyin are used as stored.
    const QString stem = recordingStem(contentStrings().WordTable, character);
    if (check_dzxx2->isChecked())
        PlaySoundFile(syllableRecordingPath(stem));
    lbl_py->setText(tonePinyin(contentStrings().PinyinTable, character));
    if (xx_py->text().isEmpty())
        xx_py->setText(lbl_py->text());
}

void SingleCharactersPage::Timer4Timer()
{
    dzxx_nextClick();
}

void SingleCharactersPage::radio_dzxx3Click()
{
    Timer4->stop();
}

void SingleCharactersPage::radio_dzxx4Click()
{
    Timer4->start();
}

void SingleCharactersPage::check_dzxx1Click()
{
    lbl_py->setVisible(check_dzxx1->isChecked());
}

void SingleCharactersPage::button_dzxx1Click()
{
    writeSetting(Setting::CharacterBookmark, QString::number(steppedPosition(CharacterPosition(), -2)));
}

void SingleCharactersPage::button_dzxx2Click()
{
    const int saved = settingToInt(readSetting(Setting::CharacterBookmark, QStringLiteral("0")));
    CharacterPosition() = bookmarkedPosition(saved, contentStrings().CommonCharacters.size());
    dzxx_nextClick();
}
