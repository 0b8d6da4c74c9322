/*
 * Tests how language files set captions. captionFor finds one component's caption in a language
 * file's text. ApplyLanguage loads language/<name>.ini from the program folder, sets the caption
 * of each named widget, and keeps the loaded text on the window, where loadedLanguageText reads it
 * back. The tests use that text to check how the file was decoded and that a failed load leaves
 * everything as it was. mainWindowLanguageForSetting turns a stored setting and a system language
 * id into a Language, or into none.
 */
#include "i18n/apply_language.h"
#include "i18n/languages.h"
#include "platform/errors/app_error.h"
#include "platform/locale/system_language.h"
#include "support/qt_printers.h"
#include "support/temp_app_dir.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

// --- captionFor -------------------------------------------------------------

struct CaptionCase {
    const char* name;
    // UTF-16 literal, so cases can hold Chinese captions directly.
    const char16_t* text;
    const char* component;
    // nullopt when no entry matches, which is distinct from an entry whose caption is empty.
    std::optional<QString> expected;
    friend void PrintTo(const CaptionCase& entry, std::ostream* out) { *out << entry.name; }
};

class CaptionForTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionForTest, FindsTheCaption)
{
    const CaptionCase& entry = GetParam();
    EXPECT_EQ(captionFor(QString::fromUtf16(entry.text), QString::fromLatin1(entry.component)), entry.expected);
}

INSTANTIATE_TEST_SUITE_P(
    LanguageTexts, CaptionForTest,
    testing::Values(
        CaptionCase{"UpToTheLineBreak", u"[Form1]\r\nButton1.Caption =Start\r\nButton2.Caption =Stop\r\n", "Button1",
                    QStringLiteral("Start")},
        CaptionCase{"LeadingSpaceKept", u"Button1.Caption = Start\r\n", "Button1", QStringLiteral(" Start")},
        CaptionCase{"TrailingSpaceKept", u"Button1.Caption =Start  \r\n", "Button1", QStringLiteral("Start  ")},
        CaptionCase{"LastLineWithoutBreak", u"x\r\nLabel1.Caption =\u7248\u672C", "Label1", QStringLiteral(u"版本")},
        CaptionCase{"EmptyCaption", u"Label1.Caption =\r\nLabel2.Caption =b", "Label1", QString()},
        CaptionCase{"EqualsSignInsideTheCaption", u"Label1.Caption =a = b\r\n", "Label1", QStringLiteral("a = b")},
        CaptionCase{"LoneLineFeedIsNotTheEnd", u"Label1.Caption =a\nb\r\nc", "Label1", QStringLiteral("a\nb")},
        // A name is found inside a longer one: Label2 takes TntLabel2's caption
        // when that entry comes first.
        CaptionCase{"InsideALongerNameThatComesFirst", u"TntLabel2.Caption =Tnt\r\nLabel2.Caption =Plain\r\n", "Label2",
                    QStringLiteral("Tnt")},
        CaptionCase{"OwnEntryBeforeTheLongerName", u"Label2.Caption =Plain\r\nTntLabel2.Caption =Tnt\r\n", "Label2",
                    QStringLiteral("Plain")},
        CaptionCase{"LongerNameFindsItsOwn", u"Label2.Caption =Plain\r\nTntLabel2.Caption =Tnt\r\n", "TntLabel2",
                    QStringLiteral("Tnt")},
        CaptionCase{"ShorterNameIsNotAMatch", u"Label10.Caption =Ten\r\nLabel1.Caption =One\r\n", "Label1",
                    QStringLiteral("One")},
        CaptionCase{"FirstOccurrenceWins", u"[Form1]\r\nLabel1.Caption =First\r\n[Form2]\r\nLabel1.Caption =Second\r\n",
                    "Label1", QStringLiteral("First")},
        CaptionCase{"NameIsCaseSensitive", u"label1.Caption =x\r\n", "Label1", std::nullopt},
        CaptionCase{"PropertyIsCaseSensitive", u"Label1.caption =x\r\n", "Label1", std::nullopt},
        CaptionCase{"SpaceBeforeEqualsNeeded", u"Label1.Caption=x\r\n", "Label1", std::nullopt},
        CaptionCase{"OtherPropertyIsNotACaption", u"Label1.Hint =x\r\n", "Label1", std::nullopt},
        CaptionCase{"EmptyText", u"", "Label1", std::nullopt}),
    [](const testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

// --- ApplyLanguage ----------------------------------------------------------

namespace {

// A window with one component of every kind that has a caption, and some
// that have none.
struct TestWindow {
    // Declared first because members are built in declaration order, and the children below need
    // it as their parent; as their parent it also deletes them.
    QWidget window;
    QLabel* label2 = named(new QLabel(QStringLiteral("old label2"), &window), "Label2");
    QLabel* tntLabel2 = named(new QLabel(QStringLiteral("old tnt"), &window), "TntLabel2");
    QPushButton* button = named(new QPushButton(QStringLiteral("old button"), &window), "Button1");
    QCheckBox* check = named(new QCheckBox(QStringLiteral("old check"), &window), "CheckBox1");
    QRadioButton* radio = named(new QRadioButton(QStringLiteral("old radio"), &window), "RadioButton1");
    QGroupBox* group = named(new QGroupBox(QStringLiteral("old group"), &window), "GroupBox1");
    // Named, but the file has no entry for it, so its text must stay.
    QLabel* unlisted = named(new QLabel(QStringLiteral("old unlisted"), &window), "Label9");
    // It has no object name, so the file's ".Caption =" line, with an empty name, must not reach
    // it.
    QLabel* unnamed = new QLabel(QStringLiteral("old unnamed"), &window);
    // The file has entries for Edit1 and MenuFile; the line edit must keep its text, and the
    // action changes only when menu items are included.
    QLineEdit* edit = named(new QLineEdit(QStringLiteral("old edit"), &window), "Edit1");
    QAction* menuItem = named(new QAction(QStringLiteral("old menu"), &window), "MenuFile");

    template <typename T>
    static T* named(T* object, const char* name)
    {
        // Returns the same pointer, so creation, naming and storing in the member can happen in
        // one initializer.
        object->setObjectName(QString::fromLatin1(name));
        return object;
    }
};

// Written the way older language files are: UTF-8 with a mark, LF breaks.
const QByteArray TestLanguage = "\xEF\xBB\xBF[Form1]\n"
                                "TntLabel2.Caption =Tnt caption\n"
                                "Label2.Caption =Label caption\n"
                                "Button1.Caption = Start\n"
                                "CheckBox1.Caption =\xE8\x87\xAA\xE5\x8A\xA8\n"
                                "RadioButton1.Caption =Radio\r"
                                "GroupBox1.Caption =Group\n"
                                "Edit1.Caption =Edit\n"
                                "MenuFile.Caption =&File\n"
                                ".Caption =for nameless components\n";

} // namespace

TEST(ApplyLanguage, SetsTheCaptionOfEveryNamedComponent)
{
    TempAppDir app;
    app.write(QStringLiteral("language/Test.ini"), TestLanguage);
    TestWindow w;
    // MenuItems::Skip leaves the QAction alone; the second call further down, with Include, is
    // what sets it.
    ApplyLanguage(&w.window, QStringLiteral("Test"), MenuItems::Skip);

    EXPECT_EQ(w.tntLabel2->text(), QStringLiteral("Tnt caption"));
    EXPECT_EQ(w.tntLabel2->textFormat(), Qt::PlainText) << "a caption is never markup";
    // The substring rule of captionFor carries into ApplyLanguage: TntLabel2's line comes first in
    // the file.
    EXPECT_EQ(w.label2->text(), QStringLiteral("Tnt caption")) << "Label2 matches inside TntLabel2's entry";
    EXPECT_EQ(w.button->text(), QStringLiteral(" Start"));
    EXPECT_EQ(w.check->text(), QStringLiteral(u"自动"));
    // The UTF-8 mark is dropped and the bytes after it decode to this caption.
    EXPECT_EQ(w.radio->text(), QStringLiteral("Radio"));
    // RadioButton1's line ends in a lone CR, yet its caption stops there and GroupBox1 gets its
    // own; the loaded text has every break turned into CR LF before captions are looked up.
    EXPECT_EQ(w.group->title(), QStringLiteral("Group"));
    EXPECT_EQ(w.unlisted->text(), QStringLiteral("old unlisted"));
    EXPECT_EQ(w.unnamed->text(), QStringLiteral("old unnamed"));
    // Edit1 has an entry, but the text of a line edit is not a caption, so it stays.
    EXPECT_EQ(w.edit->text(), QStringLiteral("old edit"));
    EXPECT_EQ(w.menuItem->text(), QStringLiteral("old menu"));
    // The window keeps the text as loaded, every break as CR LF.
    EXPECT_TRUE(loadedLanguageText(&w.window).startsWith(QStringLiteral("[Form1]\r\nTntLabel2.Caption =Tnt caption\r\n")));
    EXPECT_FALSE(loadedLanguageText(&w.window).contains(QStringLiteral("\n\r")));

    ApplyLanguage(&w.window, QStringLiteral("Test"), MenuItems::Include);
    EXPECT_EQ(w.menuItem->text(), QStringLiteral("&File"));
}

TEST(ApplyLanguage, MissingFileRaisesAnErrorAndChangesNothing)
{
    TempAppDir app;
    app.write(QStringLiteral("language/Test.ini"), TestLanguage);
    TestWindow w;
    ApplyLanguage(&w.window, QStringLiteral("Test"), MenuItems::Include);
    const QString loaded = loadedLanguageText(&w.window);
    try {
        // Klingon.ini does not exist. The error must name it, and the captions and stored text
        // from the earlier Include call must all stay.
        ApplyLanguage(&w.window, QStringLiteral("Klingon"), MenuItems::Include);
        // Reached only when no AppError was thrown.
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Klingon.ini"))) << error.what();
    }
    EXPECT_EQ(w.button->text(), QStringLiteral(" Start"));
    EXPECT_EQ(w.menuItem->text(), QStringLiteral("&File"));
    EXPECT_EQ(loadedLanguageText(&w.window), loaded);
}

TEST(ApplyLanguage, FindsTheCourseFilesByTheNamesTheProgramUses)
{
    TempAppDir app;
    // With the files that installLanguageFiles writes, each main-window and dialog file that
    // languageInfo names must load and give lbl_hint a new, non-empty caption.
    app.installLanguageFiles();
    for (const Language language :
         {Language::English, Language::SimplifiedChinese, Language::TraditionalChinese, Language::Japanese}) {
        const LanguageInfo& info = languageInfo(language);
        for (const QString& file : {info.mainWindowFile, info.dialogFile}) {
            QWidget window;
            QLabel* hint = TestWindow::named(new QLabel(QStringLiteral("old"), &window), "lbl_hint");
            ASSERT_NO_THROW(ApplyLanguage(&window, file, MenuItems::Skip)) << file.toStdString();
            EXPECT_NE(hint->text(), QStringLiteral("old")) << file.toStdString();
            EXPECT_FALSE(hint->text().isEmpty()) << file.toStdString();
        }
    }
}

// --- The language a setting chooses -------------------------------------------

TEST(MainWindowLanguage, ForEverySettingValue)
{
    struct Case {
        int setting;
        int system;
        std::optional<Language> expected;
    };
    // Setting 0 follows the system language, but only for the two Chinese ones; any other system
    // id, 0 included, gives English. Settings 1 to 4 pick a fixed language whatever the system is,
    // and values outside 0 to 4 give none.
    const Case cases[] = {
        {0, LanguageId::TraditionalChinese, Language::TraditionalChinese},
        {0, LanguageId::SimplifiedChinese, Language::SimplifiedChinese},
        {0, LanguageId::Japanese, Language::English}, // only the Chinese systems are followed
        {0, LanguageId::English, Language::English},
        {0, 0, Language::English},
        {1, LanguageId::SimplifiedChinese, Language::Japanese},
        {2, LanguageId::English, Language::SimplifiedChinese},
        {3, LanguageId::TraditionalChinese, Language::English},
        {4, LanguageId::English, Language::TraditionalChinese},
        {5, LanguageId::English, std::nullopt},
        {-1, LanguageId::SimplifiedChinese, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mainWindowLanguageForSetting(c.setting, c.system), c.expected) << c.setting << " on " << c.system;
}

TEST(MainWindowLanguage, SettingValuesRoundTrip)
{
    for (const Language language :
         {Language::English, Language::SimplifiedChinese, Language::TraditionalChinese, Language::Japanese})
        EXPECT_EQ(mainWindowLanguageForSetting(languageInfo(language).settingValue.toInt(), LanguageId::English),
                  language);
}
