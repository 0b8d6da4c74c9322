/*
 * Drives the pinyin conversion page through its widgets: text goes into the input memo, the
 * convert button runs a conversion that pauses at each character while a progress bar counts, and
 * the result lands in the output memo. A fixture puts a small pinyin table into contentStrings and
 * restores the saved strings after destroying the page. Hooks on the progress bar run cancels,
 * edits and new conversions inside those pauses, and answerer objects reply to file dialogs and
 * record message boxes, so opening, saving and their failures can be checked. Fonts and the layout
 * at two window sizes are checked too.
 */
#include "characters/pinyin_conversion_page.h"
#include "content/content_strings.h"
#include "platform/widgets/memo_text.h"
#include "support/file_dialogs.h"
#include "support/message_boxes.h"
#include "support/qt_printers.h"
#include "support/temp_app_dir.h"

#include <QFile>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Records as the real table lays them out, with 国 written with script g,
// and a record that starts with a space: a conversion that looked spaces up
// would turn every space into "kòng ".
const QString Table = " 中zhōng " + CRLF + " 国ɡuó " + CRLF + " 你nǐ " + CRLF + " 好hǎo " + CRLF + " 文wén " + CRLF
    + "  kòng " + CRLF;

// A missing or unreadable file gives empty bytes, the same as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PinyinConversionPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        saved = contentStrings();
        contentStrings().PinyinTable = Table;
        page = std::make_unique<PinyinConversionPage>(nullptr);
        // 784 by 596 is the page size the layout test gives a 1016 by 709 window (1016 - 232, 709
        // - 113); showing the page lets the visibility checks mean something.
        page->resize(784, 596);
        page->show();
    }
    void TearDown() override
    {
        page.reset();
        contentStrings() = saved;
    }

    QString convert(const QString& input)
    {
        setMemoText(page->TntMemo9, input);
        // The click returns only when the conversion ends, pauses included, so the output can be
        // read at once; actions queued by duringPauseBefore run inside those pauses.
        QTest::mouseClick(page->button_pyzh1, Qt::LeftButton);
        return output();
    }
    QString output() const { return memoText(page->TntMemo10); }
    void open(const QString& path) const
    {
        // The answerer gives path to the dialog the click opens; an empty path acts as a cancelled
        // dialog.
        FileDialogAnswerer answer(path);
        page->button_pyzh3->click();
    }
    void save(const QString& path) const
    {
        FileDialogAnswerer answer(path);
        page->button_pyzh4->click();
    }
    QString input() const { return memoText(page->TntMemo9); }

    // Runs the action at the start of the pause before the given character:
    // the progress bar has just reached the one before it.
    // Once only: a conversion started by the action passes there again.
    void duringPauseBefore(int character, std::function<void()> action)
    {
        // The flag is shared so every copy of the lambda sees one state, and the action fires once
        // even when it starts a second conversion that passes the same value.
        auto done = std::make_shared<bool>(false);
        QObject::connect(page->TntProgressBar1, &QProgressBar::valueChanged, page.get(),
                         [this, character, action, done](int value) {
                             if (value != character - 1 || *done)
                                 return;
                             *done = true;
                             // Queued, the action runs when the paused conversion next processes
                             // events, not inside the progress bar's setValue.
                             QMetaObject::invokeMethod(page.get(), action, Qt::QueuedConnection);
                         });
    }

    void expectIdle() const
    {
        EXPECT_FALSE(page->TntProgressBar1->isVisible());
        EXPECT_TRUE(page->button_pyzh1->isVisible());
        // The convert and cancel buttons share one place and take turns being visible.
        EXPECT_FALSE(page->button_pyzh5->isVisible());
    }

    ContentStrings saved;
    std::unique_ptr<PinyinConversionPage> page;
};

TEST_F(PinyinConversionPageTest, ConvertsEveryCharacterAndCopiesEverythingElse)
{
    struct Case {
        const char* what;
        QString input;
        bool withCharacters;
        QString output;
    };
    const Case cases[] = {
        {"pinyin only, script g made plain", "中国", false, "zhōng guó "},
        {"characters with their pinyin", "中国", true, "中zhōng 国guó "},
        {"two lines keep their break", "中国" + CRLF + "你好", false, "zhōng guó " + CRLF + "nǐ hǎo "},
        {"spaces, letters and punctuation stay", "Hi, 你好", false, "Hi, nǐ hǎo "},
        {"characters the table lacks stay", "中和国", true, "中zhōng 和国guó "},
        {"empty input", "", false, ""},
    };
    for (const Case& item : cases) {
        (item.withCharacters ? page->radio_pyzh2 : page->radio_pyzh1)->setChecked(true);
        EXPECT_EQ(convert(item.input), item.output) << item.what;
        EXPECT_EQ(input(), item.input) << item.what;
        expectIdle();
    }
}

TEST_F(PinyinConversionPageTest, CancelInThePauseKeepsTheOutputSoFarWithScriptG)
{
    bool showedProgress = false;
    // Thirty characters of input set the maximum to 30; at the first step the bar and cancel
    // button show and the convert button hides.
    QObject::connect(page->TntProgressBar1, &QProgressBar::valueChanged, page.get(), [&](int value) {
        if (value == 1)
            showedProgress = page->TntProgressBar1->isVisible() && page->TntProgressBar1->maximum() == 30
                && page->button_pyzh5->isVisible() && !page->button_pyzh1->isVisible();
    });
    duringPauseBefore(10, [this] { page->button_pyzh5->click(); });

    // The tenth character is still converted; the eleventh finds the flag.
    EXPECT_EQ(convert(QStringLiteral("中国").repeated(15)), QStringLiteral("zhōng ɡuó ").repeated(5));
    EXPECT_TRUE(showedProgress);
    expectIdle();
    EXPECT_TRUE(page->ConversionCancelled);
}

TEST_F(PinyinConversionPageTest, ReadsTheInputAnewForEveryCharacterWithinItsFirstLength)
{
    struct Case {
        const char* what;
        std::function<void()> edit;
        QString output;
    };
    const Case cases[] = {
        {"changed text counts from the next character; the added one is past the end",
         [this] { setMemoText(page->TntMemo9, QStringLiteral("中文国")); }, "zhōng wén "},
        {"cleared text leaves nothing more to convert",
         [this] { page->button_pyzh2->click(); }, "zhōng "},
    };
    for (const Case& item : cases) {
        duringPauseBefore(2, item.edit);
        EXPECT_EQ(convert(QStringLiteral("中国")), item.output) << item.what;
        expectIdle();
    }
}

TEST_F(PinyinConversionPageTest, ConvertingAgainRightAfterCancelLeavesTheLaterResult)
{
    // Both clicks land in one pause: the first conversion must not write
    // over the second's result when it resumes.
    duringPauseBefore(2, [this] {
        page->button_pyzh5->click();
        setMemoText(page->TntMemo9, QStringLiteral("你好"));
        page->button_pyzh1->click();
    });
    // The second conversion runs to its end inside the first one's pause, and the cancelled first
    // one must then leave nǐ hǎo in place.
    EXPECT_EQ(convert(QStringLiteral("中国中国")), QStringLiteral("nǐ hǎo "));
    expectIdle();
}

TEST_F(PinyinConversionPageTest, ClearEmptiesBothMemos)
{
    convert(QStringLiteral("中国"));
    page->button_pyzh2->click();
    EXPECT_EQ(input(), QString());
    EXPECT_EQ(output(), QString());
}

TEST_F(PinyinConversionPageTest, SavedResultOpensAgainAsTheInput)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("source.txt"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The source is UTF-16 with a final line break, which opening leaves out of the input memo.
    file.write(utf16File("你好" + CRLF + "中国" + CRLF));
    file.close();

    open(source);
    EXPECT_EQ(input(), "你好" + CRLF + "中国");

    page->radio_pyzh2->setChecked(true);
    page->button_pyzh1->click();
    const QString saved = folder.filePath(QStringLiteral("pinyin.txt"));
    save(saved);
    const QString converted = "你nǐ 好hǎo " + CRLF + "中zhōng 国guó ";
    // The save is UTF-8 with no byte order mark, and every line, the last included, ends in CRLF.
    EXPECT_EQ(fileBytes(saved), (converted + CRLF).toUtf8());

    open(saved);
    EXPECT_EQ(input(), converted);

    // Saving again replaces the file.
    page->button_pyzh2->click();
    save(saved);
    // An empty output saves as a file of no bytes.
    EXPECT_EQ(fileBytes(saved), QByteArray());
}

TEST_F(PinyinConversionPageTest, DialogsHaveNoFileTypeFilter)
{
    FileDialogAnswerer answer{QString()};
    page->button_pyzh3->click();
    page->button_pyzh4->click();
    ASSERT_EQ(answer.shown().size(), 2);
    EXPECT_EQ(answer.shown()[0].mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(answer.shown()[1].mode, QFileDialog::AcceptSave);
    // The toolkit's own choice when no filter is set: every file.
    for (const ShownFileDialog& dialog : answer.shown())
        EXPECT_EQ(dialog.nameFilters, QStringList{QStringLiteral("All Files (*)")});
}

TEST_F(PinyinConversionPageTest, FilesThatFailAreNamedAndChangeNothing)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.txt"));
    const QString noFolder = folder.filePath(QStringLiteral("no folder/pinyin.txt"));
    convert(QStringLiteral("中国"));
    setMemoText(page->TntMemo9, QStringLiteral("你好"));

    MessageBoxAnswerer boxes;
    // The missing file and the file in a folder that does not exist each bring a message naming
    // the path; neither memo changes and no folder is made.
    open(missing);
    save(noFolder);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, "Can not open " + missing + " file!");
    EXPECT_EQ(boxes.shown()[1].text, "Can not save " + noFolder + " file!");
    EXPECT_EQ(input(), QStringLiteral("你好"));
    EXPECT_EQ(output(), QStringLiteral("zhōng guó "));
    EXPECT_FALSE(QFile::exists(noFolder));

    // A cancelled dialog does nothing at all.
    open(QString());
    save(QString());
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(input(), QStringLiteral("你好"));
}

TEST_F(PinyinConversionPageTest, FontOptionsSetAFreshFontOfTheirFamilyAndSize)
{
    const QFont designed = page->TntMemo10->font();
    // QFontInfo reports the family actually resolved, so these checks depend on the fonts
    // installed.
    EXPECT_EQ(QFontInfo(designed).family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(designed.pixelSize(), 19);

    QFont bold = designed;
    bold.setBold(true);
    page->TntMemo10->setFont(bold);
    // Each font option sets a new font from family and size, so the bold set just before is lost.
    page->TntRadioButton2->click();
    // The two pairs of options choose independently.
    EXPECT_TRUE(page->radio_pyzh1->isChecked());
    EXPECT_FALSE(page->TntRadioButton1->isChecked());
    EXPECT_EQ(QFontInfo(page->TntMemo10->font()).family(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_EQ(page->TntMemo10->font().pointSize(), 12);
    EXPECT_FALSE(page->TntMemo10->font().bold());

    page->TntRadioButton1->click();
    EXPECT_EQ(QFontInfo(page->TntMemo10->font()).family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(page->TntMemo10->font().pointSize(), 14);
}

TEST(PinyinConversionPageLayout, FollowsTheWindowSize)
{
    for (const QSize size : {QSize(1016, 709), QSize(1280, 900)}) {
        QWidget window;
        window.resize(size);
        auto* page = new PinyinConversionPage(&window);
        // The page sits at (207, 55) and fills the window less 232 by 113; at 1016 wide the memos
        // and the progress bar are 1016 - 363 = 653 wide.
        page->setGeometry(207, 55, size.width() - 232, size.height() - 113);
        window.show();
        const int w = size.width();
        const int h = size.height();
        EXPECT_EQ(page->TntMemo9->width(), w - 363);
        for (QWidget* control : std::initializer_list<QWidget*>{page->TntPanel10, page->TntProgressBar1, page->TntMemo10})
            EXPECT_EQ(control->width(), w - 363) << control->objectName().toStdString();
        EXPECT_EQ(page->TntProgressBar1->geometry(), page->TntPanel10->geometry());
        EXPECT_EQ(page->TntMemo10->height(), h - 335);
        EXPECT_EQ(page->TntPanel13->y(), h - 190);
        EXPECT_EQ(page->TntRadioButton2->mapTo(page, QPoint()).y(), h - 182);
        EXPECT_EQ(page->TntRadioButton1->mapTo(page, QPoint()).y(), h - 153);
        // The button column stays clear of the memos and on the page.
        for (QWidget* control : std::initializer_list<QWidget*>{page->button_pyzh1, page->button_pyzh5, page->TntPanel13}) {
            EXPECT_GT(control->x(), page->TntMemo9->geometry().right());
            EXPECT_LE(control->geometry().right(), page->width());
        }
        EXPECT_EQ(page->button_pyzh1->geometry(), page->button_pyzh5->geometry());
    }
}

TEST_F(PinyinConversionPageTest, ReadsWordsFromTheWordListOfItsFolder)
{
    const TempAppDir folder;
    // The word list sits at data/py/words.txt in the TempAppDir folder: word, count and syllables
    // separated by tabs.
    folder.write(QStringLiteral("data/py/words.txt"), QStringLiteral("银行\t9\tyín háng\r\n").toUtf8());
    contentStrings().PinyinTable = " 银yín " + CRLF + " 行xíng " + CRLF;
    page->radio_pyzh2->setChecked(true);
    // 银行 takes háng from the word list, while 行 alone after the line break takes the table's xíng.
    EXPECT_EQ(convert(QStringLiteral("银行" "\r\n" "行")), QStringLiteral("银yín 行háng " "\r\n" "行xíng "));
    expectIdle();
}

} // namespace
