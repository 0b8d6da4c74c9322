/*
 * Tests how written paths become files on disk and how a locale name picks the program's language.
 * resolvePath is run against real files made in a TempAppDir, which is also the folder AppDir
 * reports while it exists. languageIdForLocale is checked against a table of locale names.
 */
#include "content/app_dir.h"
#include "platform/locale/system_language.h"
#include "platform/paths/path_resolver.h"
#include "support/qt_printers.h"
#include "support/temp_app_dir.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

// --- resolvePath ------------------------------------------------------------

TEST(ResolvePath, MapsWrittenPathsToTheFilesOnDisk)
{
    TempAppDir app;
    const QString root = app.path();
    // write makes the file under the temporary folder and returns its full path, which is the
    // answer resolvePath should reach.
    const QString table = app.write(QStringLiteral("Data/Py/Py.txt"), "x");
    // The Language folder exists but holds no english.ini, so that case maps the folder and keeps
    // the file name as written.
    QDir().mkpath(root + QStringLiteral("Language"));

    // Letter case, backslashes and doubled separators all fold to the one file on disk, e.g.
    // "DATA\\\\PY//PY.TXT" reaches Data/Py/Py.txt; a trailing separator is kept.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Data/Py/Py.txt"), table},
        {QStringLiteral("data\\py\\py.txt"), table},
        {QStringLiteral("DATA\\\\PY//PY.TXT"), table},
        {QStringLiteral("data/py/"), root + QStringLiteral("Data/Py/")},
        {QStringLiteral("language\\english.ini"), root + QStringLiteral("Language/english.ini")},
        // What matches nothing is kept as written, the rest still mapped.
        {QStringLiteral("data\\py\\missing.txt"), root + QStringLiteral("Data/Py/missing.txt")},
        {QStringLiteral("data\\NoSuch\\py.txt"), root + QStringLiteral("Data/NoSuch/py.txt")},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(resolvePath(root + written), expected) << written.toStdString();
    // The folder of the test's files itself, written with backslashes.
    EXPECT_EQ(resolvePath(QString(root).replace(QLatin1Char('/'), QLatin1Char('\\')) + QStringLiteral("data\\py\\py.txt")),
              table);
}

TEST(ResolvePath, ExactLetterCaseWinsOverAnotherMatch)
{
    TempAppDir app;
    const QString upper = app.write(QStringLiteral("words/Words.txt"), "upper");
    const QString lower = app.write(QStringLiteral("words/words.txt"), "lower");
    EXPECT_EQ(resolvePath(app.path() + QStringLiteral("words\\Words.txt")), upper);
    EXPECT_EQ(resolvePath(app.path() + QStringLiteral("words\\words.txt")), lower);
    // This spelling matches both files when case is ignored, and either answer is accepted.
    const QString other = resolvePath(app.path() + QStringLiteral("WORDS\\WORDS.TXT"));
    EXPECT_TRUE(other == upper || other == lower) << other.toStdString();
}

TEST(ContentPath, IsTheProgramFolderPlusTheWrittenPath)
{
    {
        // While the TempAppDir exists AppDir is its path, ending in a slash, and contentPath
        // appends the resolved written path to it.
        TempAppDir app;
        const QString table = app.write(QStringLiteral("data/HSK/Cs.txt"), "x");
        EXPECT_EQ(AppDir(), app.path());
        EXPECT_EQ(contentPath(QStringLiteral("data\\hsk\\cs.txt")), table);
    }
    // Without a folder of its own, AppDir is the executable's.
    EXPECT_EQ(AppDir(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

// --- languageIdForLocale ----------------------------------------------------

TEST(LanguageIdForLocale, Table)
{
    // Only zh and ja names pick a language other than English: zh with TW, HK or MO is Traditional
    // and any other zh is Simplified. Text after the dot is ignored, and the other names here, the
    // empty one included, give English.
    const std::pair<const char*, int> cases[] = {
        {"zh_TW", LanguageId::TraditionalChinese},
        {"zh_HK", LanguageId::TraditionalChinese},
        {"zh_MO", LanguageId::TraditionalChinese},
        {"zh_TW.UTF-8", LanguageId::TraditionalChinese},
        {"zh_HK.Big5HKSCS", LanguageId::TraditionalChinese},
        {"zh_CN", LanguageId::SimplifiedChinese},
        {"zh_SG", LanguageId::SimplifiedChinese},
        {"zh_CN.GB18030", LanguageId::SimplifiedChinese},
        {"zh", LanguageId::SimplifiedChinese},
        {"ja_JP", LanguageId::Japanese},
        {"ja_JP.eucJP", LanguageId::Japanese},
        {"ja", LanguageId::Japanese},
        {"en_US", LanguageId::English},
        {"ko_KR", LanguageId::English},
        {"de_DE@euro", LanguageId::English},
        {"C", LanguageId::English},
        {"", LanguageId::English},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(languageIdForLocale(QString::fromLatin1(name)), expected) << '"' << name << '"';
}
