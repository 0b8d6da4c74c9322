#include "characters/pinyin_conversion_page.h"

#include "characters/character_records.h"
#include "characters/pinyin_conversion_words.h"
#include "content/content_strings.h"
#include "content/text_readers.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/dialogs/message_box.h"
#include "platform/errors/guard.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/memo_text.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>

namespace {

// The memos fill the page's left side; the buttons stand in a column to
// their right, the convert button level with the mode strip between them.
constexpr int MemoLeft = 8;
constexpr int ColumnGap = 10;
constexpr int ColumnWidth = 105;
constexpr int ButtonHeight = 32;

} // namespace

PinyinConversionPage::PinyinConversionPage(QWidget* parent) : Page(QStringLiteral("pyzh"), QStringLiteral("img6"), parent)
{
    buildControls();
    connectHandlers();
}

void PinyinConversionPage::buildControls()
{
    // Sizes as for the designed window; resizeEvent follows the window.
    TntMemo9 = createMemo(QStringLiteral("TntMemo9"), this, designFont(QStringLiteral("MS Song"), 16),
                          {MemoLeft, 10, 653, 150});
    TntMemo9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    TntPanel10 = createPanel(QStringLiteral("TntPanel10"), this, {MemoLeft, 166, 653, 34});
    const QFont song = designFont(QStringLiteral("MS Song"), 14);
    radio_pyzh1 = createOption<QRadioButton>(QStringLiteral("radio_pyzh1"), QStringLiteral("全拼"), TntPanel10, song,
                                             {24, 6, 120, 22}, true);
    radio_pyzh2 = createOption<QRadioButton>(QStringLiteral("radio_pyzh2"), QStringLiteral("汉拼对照"), TntPanel10,
                                             song, {150, 6, 160, 22});
    TntProgressBar1 = named(new QProgressBar(this), "TntProgressBar1");
    TntProgressBar1->setGeometry(TntPanel10->geometry());
    TntProgressBar1->setTextVisible(false);
    TntProgressBar1->setStyleSheet(QStringLiteral("QProgressBar { background: #fffdf8; border: 1px solid #d6c8ad; }"
                                                  "QProgressBar::chunk { background: #5a9e95; }"));
    TntProgressBar1->hide();

    TntMemo10 = createMemo(QStringLiteral("TntMemo10"), this, designFont(QStringLiteral("Times New Roman"), 19),
                           {MemoLeft, 206, 653, 374});
    TntMemo10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // The buttons' column; placeColumn moves it beside the memos.
    const auto columnButton = [&](const char* name, const char* caption, int top) {
        return createButton(QLatin1String(name), QString::fromUtf8(caption), this, song,
                            {0, top, ColumnWidth, ButtonHeight});
    };
    button_pyzh3 = columnButton("button_pyzh3", "打开", 10);
    button_pyzh2 = columnButton("button_pyzh2", "清除", 50);
    button_pyzh1 = columnButton("button_pyzh1", "转换", 167);
    button_pyzh5 = columnButton("button_pyzh5", "取消", 167);
    button_pyzh5->hide();
    button_pyzh4 = columnButton("button_pyzh4", "保存", 206);

    // The font options, in a panel of their own: checking a radio button
    // unchecks the others anywhere under its parent, so the two pairs of
    // options must not share one.
    TntPanel13 = createPanel(QStringLiteral("TntPanel13"), this, {0, 519, ColumnWidth, 61});
    const QFont small = designFont(QStringLiteral("Arial"), 12);
    TntRadioButton2 = createOption<QRadioButton>(QStringLiteral("TntRadioButton2"), QStringLiteral("Chinese Font"),
                                                 TntPanel13, small, {8, 8, ColumnWidth - 10, 22});
    TntRadioButton1 = createOption<QRadioButton>(QStringLiteral("TntRadioButton1"), QStringLiteral("English Font"),
                                                 TntPanel13, small, {8, 37, ColumnWidth - 10, 22}, true);
    placeColumn(MemoLeft + 653 + ColumnGap);
}

void PinyinConversionPage::placeColumn(int left)
{
    for (QWidget* control : std::initializer_list<QWidget*>{button_pyzh3, button_pyzh2, button_pyzh1, button_pyzh5,
                                                            button_pyzh4, TntPanel13})
        control->move(left, control->y());
}

// The English caption of the first mode needs the panel's left margin.
// Japanese keeps the button where it is.
void PinyinConversionPage::languageSwitched(Language language)
{
    if (language == Language::Japanese)
        return;
    radio_pyzh1->move(language == Language::English ? 2 : 24, radio_pyzh1->y());
}

void PinyinConversionPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    const int w = window()->width();
    const int h = window()->height();
    TntMemo9->resize(w - 363, TntMemo9->height());
    for (QWidget* control : std::initializer_list<QWidget*>{TntProgressBar1, TntPanel10})
        control->resize(TntMemo9->width(), control->height());
    TntMemo10->resize(TntMemo9->width(), h - 335);
    TntPanel13->move(TntPanel13->x(), h - 190);
    placeColumn(TntMemo9->geometry().right() + 1 + ColumnGap);
}

void PinyinConversionPage::connectHandlers()
{
    connect(button_pyzh1, &QPushButton::clicked, this, guarded(this, [this] { button_pyzh1Click(); }));
    connect(button_pyzh5, &QPushButton::clicked, this, guarded(this, [this] { button_pyzh5Click(); }));
    connect(button_pyzh2, &QPushButton::clicked, this, guarded(this, [this] { button_pyzh2Click(); }));
    connect(button_pyzh3, &QPushButton::clicked, this, guarded(this, [this] { button_pyzh3Click(); }));
    connect(button_pyzh4, &QPushButton::clicked, this, guarded(this, [this] { button_pyzh4Click(); }));
    connect(TntRadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            TntRadioButton1Click();
    });
    connect(TntRadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            TntRadioButton2Click();
    });
}

ConversionMode PinyinConversionPage::mode() const
{
    return radio_pyzh1->isChecked() ? ConversionMode::PinyinOnly : ConversionMode::CharacterAndPinyin;
}

void PinyinConversionPage::button_pyzh1Click()
{
    // Read on the first conversion rather than at start-up; a word list that
    // cannot be read stops the conversion before the page changes.
    const ConversionWords& words = conversionWords();
    button_pyzh5->show();
    button_pyzh1->hide();
    ConversionCancelled = false;
    const int conversion = ++conversionsStarted_;
    TntMemo10->clear();
    QString result;
    TextConversion converter(contentStrings().PinyinTable, words);

    // The length is fixed here; the text itself is read anew for every
    // character, so edits made meanwhile count for the characters not yet
    // reached.
    const int length = int(memoText(TntMemo9).size());
    TntProgressBar1->setRange(0, length);
    TntProgressBar1->show();
    TntProgressBar1->raise();
    for (int i = 1; i <= length; ++i) {
        if (conversion != conversionsStarted_)
            return;
        if (ConversionCancelled) {
            TntProgressBar1->hide();
            setMemoText(TntMemo10, result);
            return;
        }
        QCoreApplication::processEvents();
        TntProgressBar1->setValue(i);
        const QString text = memoText(TntMemo9);
        // Text cleared or shortened meanwhile: nothing left at this place.
        if (i <= text.size())
            result += converter.convertedUnit(text, i - 1, mode());
    }
    if (conversion != conversionsStarted_)
        return;
    setMemoText(TntMemo10, withPlainG(result));
    TntProgressBar1->hide();
    button_pyzh5->hide();
    button_pyzh1->show();
}

void PinyinConversionPage::button_pyzh5Click()
{
    ConversionCancelled = true;
    button_pyzh1->show();
    button_pyzh5->hide();
}

void PinyinConversionPage::button_pyzh2Click()
{
    TntMemo9->clear();
    TntMemo10->clear();
}

void PinyinConversionPage::button_pyzh3Click()
{
    const QString path = runOpenDialog(this);
    if (path.isEmpty())
        return;
    QStringList lines;
    try {
        lines = LoadLineList(path);
    } catch (const AppError&) {
        showErrorBox(this, QStringLiteral("Can not open ") + path + QStringLiteral(" file!"));
        return;
    }
    setMemoText(TntMemo9, lines.join(QStringLiteral("\r\n")));
}

void PinyinConversionPage::button_pyzh4Click()
{
    const QString path = runSaveDialog(this);
    if (path.isEmpty())
        return;
    const QByteArray bytes = savedLinesBytes(splitLines(memoText(TntMemo10)));
    // Written aside and put in place whole: a failed save leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        showErrorBox(this, QStringLiteral("Can not save ") + path + QStringLiteral(" file!"));
}

void PinyinConversionPage::setOutputFont(const QString& family, int pointSize)
{
    // A new font from scratch: every attribute back to its default first.
    TntMemo10->setFont(designPointFont(family, pointSize));
}

void PinyinConversionPage::TntRadioButton1Click()
{
    setOutputFont(QStringLiteral("Times New Roman"), 14);
}

void PinyinConversionPage::TntRadioButton2Click()
{
    setOutputFont(QStringLiteral("Ms Song"), 12);
}
