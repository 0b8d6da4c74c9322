#include "content/app_dir.h"
#include "platform/errors/app_error.h"
#include "platform/profile/profile_file.h"
#include "support/qt_printers.h"
#include "settings/settings.h"
#include "support/temp_app_dir.h"
#include "unreadable_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

// How many lines of the file hold the key (any letter case) before an '='.
int linesWithKey(const QByteArray& text, const QByteArray& key)
{
    int count = 0;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

const QByteArray LearnerOptions = "[language]\r\n"
                                  "language=2\r\n"
                                  "\r\n"
                                  "; kept by the learner\r\n"
                                  "[dict]\r\n"
                                  "select = 1\r\n"
                                  "autosearch=0\r\n"
                                  "[dzxx]\r\n"
                                  "wz=137\r\n";

} // namespace

// --- readProfileString / writeProfileString ---------------------------------

TEST(ProfileFile, MissingFileSectionOrKeyReadsAsTheDefault)
{
    TempAppDir app;
    const QString missing = app.path() + QStringLiteral("none.ini");
    EXPECT_EQ(readProfileString(missing, QStringLiteral("language"), QStringLiteral("language"), QStringLiteral("0")),
              QStringLiteral("0"));
    EXPECT_FALSE(QFile::exists(missing)) << "a read creates nothing";

    const QString path = app.write(QStringLiteral("option.ini"), LearnerOptions);
    EXPECT_EQ(readProfileString(path, QStringLiteral("start"), QStringLiteral("update"), QStringLiteral("1")),
              QStringLiteral("1"));
    EXPECT_EQ(readProfileString(path, QStringLiteral("dict"), QStringLiteral("missing"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(readProfileString(path, QStringLiteral("dict"), QStringLiteral("select"), QStringLiteral("d")),
              QStringLiteral("1"));
}

TEST(ProfileFile, SectionsAndKeysMatchWithoutRegardToCase)
{
    TempAppDir app;
    const QString path = app.write(QStringLiteral("option.ini"), LearnerOptions);
    EXPECT_EQ(readProfileString(path, QStringLiteral("LANGUAGE"), QStringLiteral("Language"), QString()),
              QStringLiteral("2"));
    EXPECT_EQ(readProfileString(path, QStringLiteral("Dict"), QStringLiteral("AUTOSEARCH"), QString()),
              QStringLiteral("0"));

    // A write in other letters updates the entry that is there rather than
    // adding a second one.
    writeProfileString(path, QStringLiteral("Language"), QStringLiteral("LANGUAGE"), QStringLiteral("4"));
    EXPECT_EQ(readProfileString(path, QStringLiteral("language"), QStringLiteral("language"), QString()),
              QStringLiteral("4"));
    const QByteArray text = contentsOf(path);
    EXPECT_EQ(linesWithKey(text, "language"), 1) << text.constData();
    EXPECT_EQ(text.count("[language]") + text.count("[Language]"), 1) << text.constData();
}

TEST(ProfileFile, WriteCreatesFileSectionAndKey)
{
    TempAppDir app;
    const QString path = app.path() + QStringLiteral("option.ini");
    writeProfileString(path, QStringLiteral("Ver"), QStringLiteral("new"), QStringLiteral("4.52"));
    EXPECT_EQ(readProfileString(path, QStringLiteral("Ver"), QStringLiteral("new"), QString()), QStringLiteral("4.52"));

    writeProfileString(path, QStringLiteral("start"), QStringLiteral("update"), QStringLiteral("0"));
    writeProfileString(path, QStringLiteral("Ver"), QStringLiteral("old"), QStringLiteral(u"四"));
    EXPECT_EQ(readProfileString(path, QStringLiteral("Ver"), QStringLiteral("new"), QString()), QStringLiteral("4.52"));
    EXPECT_EQ(readProfileString(path, QStringLiteral("start"), QStringLiteral("update"), QString()), QStringLiteral("0"));
    EXPECT_EQ(readProfileString(path, QStringLiteral("ver"), QStringLiteral("OLD"), QString()), QStringLiteral(u"四"));
}

TEST(ProfileFile, WritingOneKeyKeepsEverythingElse)
{
    TempAppDir app;
    const QString path = app.write(QStringLiteral("option.ini"), LearnerOptions);
    writeProfileString(path, QStringLiteral("dict"), QStringLiteral("select"), QStringLiteral("3"));
    writeProfileString(path, QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("4.51"));

    const auto read = [&](const char* section, const char* key) {
        return readProfileString(path, QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<none>"));
    };
    EXPECT_EQ(read("dict", "select"), QStringLiteral("3"));
    EXPECT_EQ(read("Version", "Version"), QStringLiteral("4.51"));
    EXPECT_EQ(read("language", "language"), QStringLiteral("2"));
    EXPECT_EQ(read("dict", "autosearch"), QStringLiteral("0"));
    EXPECT_EQ(read("dzxx", "wz"), QStringLiteral("137"));
    EXPECT_TRUE(contentsOf(path).contains("; kept by the learner")) << contentsOf(path).constData();
}

TEST(ProfileFile, EveryReadSeesTheFileAsItIsNow)
{
    TempAppDir app;
    const QString path = app.write(QStringLiteral("option.ini"), "[dzxx]\r\nwz=1\r\n");
    EXPECT_EQ(readProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QString()), QStringLiteral("1"));
    app.write(QStringLiteral("option.ini"), "[dzxx]\r\nwz=2\r\n");
    EXPECT_EQ(readProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QString()), QStringLiteral("2"));
    QFile::remove(path);
    EXPECT_EQ(readProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QStringLiteral("gone")),
              QStringLiteral("gone"));
}

TEST(ProfileFile, WriteThatCannotHappenRaisesAnErrorNamingTheFile)
{
    TempAppDir app;
    const QString inMissingFolder = app.path() + QStringLiteral("no/such/folder/option.ini");
    try {
        writeProfileString(inMissingFolder, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.message().contains(inMissingFolder)) << error.what();
    }

    // A folder where the file should be stays as it is.
    const QString folder = app.path() + QStringLiteral("option.ini");
    QDir().mkpath(folder);
    EXPECT_THROW(writeProfileString(folder, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")), AppError);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(ProfileFile, BinaryJunkNeverBreaksReadingOrWriting)
{
    TempAppDir app;
    QRandomGenerator random(20240601);
    QByteArray junk(8192, Qt::Uninitialized);
    for (char& byte : junk)
        byte = char(random.bounded(256));
    // Pieces of real syntax inside the noise.
    junk.insert(100, "\r\n[dict]\r\nselect=");
    junk.insert(3000, "\n[\n=\n[dzxx\n=wz\n]\n");
    const QByteArray shapes[] = {junk, QByteArray(4096, '\0'), QByteArrayLiteral("\xFF\xFE[\0d\0i\0c\0t\0]\0"),
                                 QByteArray("\xEF\xBB\xBF"), QByteArray(10000, '[')};
    for (const QByteArray& bytes : shapes) {
        const QString path = app.write(QStringLiteral("option.ini"), bytes);
        for (const char* key : {"select", "autosearch", "wz", "language"})
            readProfileString(path, QStringLiteral("dict"), QString::fromLatin1(key), QStringLiteral("x"));
        writeProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QStringLiteral("42"));
        EXPECT_EQ(readProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QString()), QStringLiteral("42"));
    }
}

TEST(ProfileFile, FileThatCannotBeReadReadsAsTheDefault)
{
    TempAppDir app;
    openFolderToAll(app.path());
    const QString path = app.write(QStringLiteral("option.ini"), LearnerOptions);
    NoReadPermission locked(path);
    NoReadPermission::Guard asUser;
    if (!locked.holds())
        GTEST_SKIP() << "this process can read a file without read permission";
    EXPECT_EQ(readProfileString(path, QStringLiteral("language"), QStringLiteral("language"), QStringLiteral("0")),
              QStringLiteral("0"));
}

// A write reads the file first: when that read fails, replacing the file
// would lose every other setting in it.
TEST(ProfileFile, WriteToAFileThatCannotBeReadLeavesItAlone)
{
    TempAppDir app;
    // Everyone may create files in the folder, so only the read can fail.
    QFile::setPermissions(app.path(), QFileDevice::Permissions(0x7777));
    const QString path = app.write(QStringLiteral("option.ini"), LearnerOptions);
    {
        NoReadPermission locked(path);
        NoReadPermission::Guard asUser;
        if (!locked.holds())
            GTEST_SKIP() << "this process can read a file without read permission";
        EXPECT_THROW(writeProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QStringLiteral("1")),
                     AppError);
    }
    EXPECT_EQ(contentsOf(path), LearnerOptions);
}

TEST(ProfileFile, FirstOfRepeatedSectionsAndKeysWins)
{
    TempAppDir app;
    const QString path = app.write(QStringLiteral("option.ini"), "[dict]\r\n"
                                                                 "select=1\r\n"
                                                                 "select=2\r\n"
                                                                 "[Dict]\r\n"
                                                                 "select=3\r\n");
    EXPECT_EQ(readProfileString(path, QStringLiteral("dict"), QStringLiteral("select"), QString()), QStringLiteral("1"));
}

TEST(ProfileFile, ValuesLoseSurroundingBlanksAndOnePairOfQuotes)
{
    TempAppDir app;
    const QString path = app.write(QStringLiteral("option.ini"), "[dict]\r\n"
                                                                 "select = \"2\" \r\n"
                                                                 "autosearch='1'\r\n"
                                                                 "wz=\"3\r\n");
    const auto read = [&](const char* key) {
        return readProfileString(path, QStringLiteral("dict"), QString::fromLatin1(key), QString());
    };
    EXPECT_EQ(read("select"), QStringLiteral("2"));
    EXPECT_EQ(read("autosearch"), QStringLiteral("1"));
    EXPECT_EQ(read("wz"), QStringLiteral("\"3"));
}

TEST(ProfileFile, WriteKeepsLinesItDoesNotUnderstand)
{
    TempAppDir app;
    const QString path = app.write(QStringLiteral("option.ini"), "[dict]\r\n"
                                                                 "select=1\r\n"
                                                                 "learner's note without an equals sign\r\n");
    writeProfileString(path, QStringLiteral("dict"), QStringLiteral("select"), QStringLiteral("2"));
    EXPECT_TRUE(contentsOf(path).contains("learner's note without an equals sign")) << contentsOf(path).constData();
}

// --- Settings ---------------------------------------------------------------

TEST(Settings, ReadAndWriteOptionIniBesideTheProgram)
{
    TempAppDir app;
    EXPECT_EQ(readSetting(Setting::Language, QStringLiteral("0")), QStringLiteral("0"));
    writeSetting(Setting::Language, QStringLiteral("3"));
    writeSetting(Setting::CharacterBookmark, QStringLiteral("12"));
    EXPECT_TRUE(QFile::exists(app.path() + QStringLiteral("option.ini")));
    EXPECT_EQ(readSetting(Setting::Language, QStringLiteral("0")), QStringLiteral("3"));
    EXPECT_EQ(readSetting(Setting::CharacterBookmark, QStringLiteral("0")), QStringLiteral("12"));
    EXPECT_EQ(readSetting(Setting::AutoSearch, QStringLiteral("1")), QStringLiteral("1"));
}

TEST(Settings, UseTheOptionFileWhateverItsLetterCase)
{
    TempAppDir app;
    app.write(QStringLiteral("Option.INI"), LearnerOptions);
    EXPECT_EQ(readSetting(Setting::Language, QStringLiteral("0")), QStringLiteral("2"));
    EXPECT_EQ(readSetting(Setting::Dictionary, QStringLiteral("0")), QStringLiteral("1"));

    writeSetting(Setting::UpdateAtStart, QStringLiteral("0"));
    EXPECT_EQ(QDir(app.path()).entryList(QDir::Files), QStringList{QStringLiteral("Option.INI")});
    EXPECT_EQ(readSetting(Setting::UpdateAtStart, QStringLiteral("1")), QStringLiteral("0"));
    EXPECT_EQ(readSetting(Setting::CharacterBookmark, QStringLiteral("0")), QStringLiteral("137"));
}

TEST(Settings, SettingToInt)
{
    const std::pair<const char*, int> numbers[] = {{"0", 0}, {"4", 4}, {"-12", -12}, {"2147483647", 2147483647}};
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(settingToInt(QString::fromLatin1(text)), value) << text;

    for (const char* text : {"", "abc", "1.5", "2147483648", "3x"}) {
        try {
            settingToInt(QString::fromLatin1(text));
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(text)));
        }
    }
}
