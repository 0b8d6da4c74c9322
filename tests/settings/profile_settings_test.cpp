/*
 * Checks the INI reader and writer and the settings built on them against real files in temporary
 * program folders. Reads must fall back to the caller's default whenever a file, section or key is
 * missing or unreadable, and must see the file as it is at each call. Writes must change one entry
 * and keep everything else (comments, odd lines, encoding, mark, line breaks, mode, owner and
 * symbolic links), and on any failure raise an AppError naming the file while leaving the old
 * bytes whole. The settings tests then show option.ini in the program folder being used whatever
 * its letter case, and settingToInt accepting only whole numbers within int range.
 */
#include "content/app_dir.h"
#include "platform/errors/app_error.h"
#include "platform/profile/profile_file.h"
#include "support/qt_printers.h"
#include "settings/settings.h"
#include "support/temp_app_dir.h"
#include "support/full_filesystem.h"
#include "support/unreadable_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

QByteArray contentsOf(const QString& path)
{
    // A file that cannot be opened gives "<cannot read>" rather than empty bytes, so byte
    // comparisons fail visibly instead of matching an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

// How many lines of the file hold the key (any letter case) before an '='.
int linesWithKey(const QByteArray& text, const QByteArray& key)
{
    int count = 0;
    // Splits on LF only; with CRLF files the CR stays at the end of the value part and does not
    // touch the key. Example: "select = 1\r" → text before '=' is "select ", trimmed to "select".
    // Lines with no '=' or starting with '=' are not counted, and matches in every section are
    // counted.
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            ++count;
    }
    return count;
}

// Holds the shapes the writer must keep: CRLF breaks, a blank line, a comment line, a key with
// blanks around '=', and three sections.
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
    // The same default must come back for a missing file, a missing section, and a missing key in
    // a section that exists; the present key read last has blanks around its '='.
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
    // Either spelling of the section header counts, and there must be just one.
    EXPECT_EQ(text.count("[language]") + text.count("[Language]"), 1) << text.constData();
}

TEST(ProfileFile, WriteCreatesFileSectionAndKey)
{
    TempAppDir app;
    const QString path = app.path() + QStringLiteral("option.ini");
    // The first write creates the file; later writes add a new section and a second key to an
    // existing section without touching "new".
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
    // Writing one existing key and adding a new section must leave every other value and the
    // comment line as they were.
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
    // Rewriting and then deleting the file must each show up on the next read, so nothing read
    // earlier may be reused.
    app.write(QStringLiteral("option.ini"), "[dzxx]\r\nwz=2\r\n");
    EXPECT_EQ(readProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QString()), QStringLiteral("2"));
    QFile::remove(path);
    EXPECT_EQ(readProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QStringLiteral("gone")),
              QStringLiteral("gone"));
}

TEST(ProfileFile, WriteThatCannotHappenRaisesAnErrorNamingTheFile)
{
    TempAppDir app;
    // The missing folders are not created, and the message carries the full path the caller
    // passed.
    const QString inMissingFolder = app.path() + QStringLiteral("no/such/folder/option.ini");
    try {
        writeProfileString(inMissingFolder, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        ADD_FAILURE() << "no error raised";
    } catch (const AppError& error) {
        EXPECT_TRUE(error.message().contains(inMissingFolder)) << error.what();
    }

    // A folder where the file should be stays as it is.
    const QString folder = app.path() + QStringLiteral("option.ini");
    // A folder stands at the file's path; the write must fail and leave it a folder.
    QDir().mkpath(folder);
    EXPECT_THROW(writeProfileString(folder, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")), AppError);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(ProfileFile, BinaryJunkNeverBreaksReadingOrWriting)
{
    TempAppDir app;
    // A fixed seed gives the same junk on every run, so a failure can be repeated.
    QRandomGenerator random(20240601);
    QByteArray junk(8192, Qt::Uninitialized);
    for (char& byte : junk)
        byte = char(random.bounded(256));
    // Pieces of real syntax inside the noise.
    junk.insert(100, "\r\n[dict]\r\nselect=");
    junk.insert(3000, "\n[\n=\n[dzxx\n=wz\n]\n");
    // Besides the seeded noise: all zero bytes, a UTF-16 LE mark followed by a partial section
    // header, a UTF-8 mark alone, and ten thousand '['. The reads only have to return without
    // throwing; the write and the read after it must work on every shape.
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
    // openFolderToAll runs before the file is written; when the process can still read the locked
    // file, the check proves nothing and is skipped.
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
    // Checked after the guard's scope ends, the bytes must be exactly what was written before the
    // failed write.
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
    // Both the first of two equal keys and the first of two sections differing only in case win.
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
    // Blanks around the value go first, then one matching pair of quotes; a lone opening quote
    // stays, so "\"3" reads back with its quote.
    EXPECT_EQ(read("wz"), QStringLiteral("\"3"));
}

TEST(ProfileFile, WriteKeepsLinesItDoesNotUnderstand)
{
    TempAppDir app;
    const QString path = app.write(QStringLiteral("option.ini"), "[dict]\r\n"
                                                                 "select=1\r\n"
                                                                 "learner's note without an equals sign\r\n");
    // A line without '=' in the section being written must survive the rewrite.
    writeProfileString(path, QStringLiteral("dict"), QStringLiteral("select"), QStringLiteral("2"));
    EXPECT_TRUE(contentsOf(path).contains("learner's note without an equals sign")) << contentsOf(path).constData();
}

// A full disk fails the write at its first byte, or part way through when
// some room is left; either way the old file stays whole.
TEST(ProfileFile, FullDiskKeepsTheFileAndRaisesAnErrorNamingIt)
{
    // Bigger than the one page the disk is left with in the second case.
    const QByteArray learnerFile = LearnerOptions + QByteArray("; a long note\r\n").repeated(400);
    for (const off_t room : {0, 4096}) {
        FullFilesystem disk;
        if (!disk.mounted())
            GTEST_SKIP() << disk.whyNot();
        const QString path = disk.write(QStringLiteral("option.ini"), learnerFile);
        ASSERT_TRUE(disk.fill(room));
        try {
            writeProfileString(path, QStringLiteral("language"), QStringLiteral("language"), QStringLiteral("3"));
            ADD_FAILURE() << "no error raised with " << room << " bytes free";
        } catch (const AppError& error) {
            EXPECT_TRUE(error.message().contains(path)) << error.what();
        }
        // Byte-for-byte equal to the old file, and no other file (such as a partly written copy)
        // may be left in the filesystem.
        EXPECT_TRUE(contentsOf(path) == learnerFile) << "the file changed with " << room << " bytes free";
        EXPECT_EQ(disk.files(), QStringList{QStringLiteral("option.ini")}) << room << " bytes free";
    }
}

// Each encoding with its mark and line breaks; a line that ends differently
// from the rest and a last line without a break are kept too.
TEST(ProfileFile, ReadsAndWritesEachFileInItsOwnEncoding)
{
    // Each '|' becomes the case's line break; the LF after the comment line stays LF in every
    // case, and "wz=137" ends the file with no break. In the expected result the new key follows
    // its section's last line, a break is added after "wz=137", then a blank line and the new
    // section.
    const QString before = QStringLiteral(u"[language]|language=2||; 学习者的注释\n[dict]|select = 1|autosearch=0|"
                                          u"[dzxx]|wz=137");
    const QString after = QStringLiteral(u"[language]|language=4||; 学习者的注释\n[dict]|select = 1|autosearch=0|"
                                         u"extra=汉|[dzxx]|wz=137||[Ver]|new=4.52|");
    struct Case {
        const char* name;
        QStringConverter::Encoding encoding;
        QByteArray mark;
        const char* lineBreak;
    };
    const Case cases[] = {
        {"UTF-8", QStringConverter::Utf8, QByteArray(), "\r\n"},
        {"UTF-8 with its mark, LF", QStringConverter::Utf8, QByteArray("\xEF\xBB\xBF"), "\n"},
        {"UTF-16 LE", QStringConverter::Utf16LE, QByteArray("\xFF\xFE"), "\r\n"},
        {"UTF-16 LE, LF", QStringConverter::Utf16LE, QByteArray("\xFF\xFE"), "\n"},
        {"UTF-16 BE", QStringConverter::Utf16BE, QByteArray("\xFE\xFF"), "\r\n"},
    };
    for (const Case& c : cases) {
        // Encodes the text with the case's encoding and puts the case's mark in front; the text is
        // taken by value, so the replacement does not change before or after.
        const auto stored = [&](QString text) {
            QStringEncoder encoder(c.encoding);
            return c.mark + QByteArray(encoder(text.replace(QLatin1Char('|'), QLatin1String(c.lineBreak))));
        };
        TempAppDir app;
        const QString path = app.write(QStringLiteral("option.ini"), stored(before));
        const auto read = [&](const char* section, const char* key) {
            return readProfileString(path, QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("-"));
        };
        EXPECT_EQ(read("LANGUAGE", "language"), QStringLiteral("2")) << c.name;
        EXPECT_EQ(read("dict", "select"), QStringLiteral("1")) << c.name;
        EXPECT_EQ(read("dzxx", "wz"), QStringLiteral("137")) << c.name;

        writeProfileString(path, QStringLiteral("language"), QStringLiteral("language"), QStringLiteral("4"));
        writeProfileString(path, QStringLiteral("dict"), QStringLiteral("extra"), QStringLiteral(u"汉"));
        writeProfileString(path, QStringLiteral("Ver"), QStringLiteral("new"), QStringLiteral("4.52"));
        // Equal bytes prove the writer kept the encoding, the mark, each line's own break, and the
        // missing break it then had to add.
        EXPECT_EQ(contentsOf(path), stored(after)) << c.name;
        EXPECT_EQ(read("dict", "extra"), QStringLiteral(u"汉")) << c.name;
    }
}

TEST(ProfileFile, Utf16FileOfTheMarkAloneGetsItsFirstKeyInUtf16)
{
    TempAppDir app;
    const QString path = app.write(QStringLiteral("option.ini"), "\xFE\xFF");
    writeProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QStringLiteral("42"));
    // The expected bytes are the mark followed by the section and key lines in the same byte order
    // with CRLF breaks; the length 32 is given because the literal holds zero bytes, where a plain
    // C string would end.
    EXPECT_EQ(contentsOf(path), QByteArray("\xFE\xFF\0[\0d\0z\0x\0x\0]\0\r\0\n\0w\0z\0=\0004\0002\0\r\0\n", 32));
}

// As root a rename would put a new file of root's in place of the learner's;
// the replacement keeps mode and owner. A file its owner made read-only is
// refused, as the system refuses everyone else.
TEST(ProfileFile, WritingKeepsPermissionsAndRefusesAReadOnlyFile)
{
    struct Case {
        mode_t mode;
        bool writable;
    };
    // Modes without the owner's write bit (0444, 0400, 0466) must be refused; the others must be
    // written and keep their mode.
    const Case cases[] = {{0600, true}, {0644, true}, {0660, true}, {0444, false}, {0400, false}, {0466, false}};
    for (const Case& c : cases) {
        TempAppDir app;
        const QString path = app.write(QStringLiteral("option.ini"), LearnerOptions);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), c.mode), 0);
        const auto mode = [&] {
            // Masks to permission bits plus setuid, setgid and sticky, the bits chmod set.
            struct stat status {};
            stat(QFile::encodeName(path).constData(), &status);
            return status.st_mode & 07777;
        };
        try {
            writeProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QStringLiteral("1"));
            EXPECT_TRUE(c.writable) << std::oct << c.mode << " was written";
        } catch (const AppError& error) {
            EXPECT_FALSE(c.writable) << std::oct << c.mode << ": " << error.what();
            EXPECT_TRUE(error.message().contains(path)) << error.what();
            EXPECT_EQ(contentsOf(path), LearnerOptions);
        }
        // Checked on both paths: neither a write nor a refusal may change the mode.
        EXPECT_EQ(mode(), c.mode) << std::oct << c.mode;
    }
}

TEST(ProfileFile, WritingAsRootKeepsTheLearnersOwnership)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make a file another user's";
    TempAppDir app;
    const QString path = app.write(QStringLiteral("option.ini"), LearnerOptions);
    // Any user id other than root's serves; it is set as both owner and group.
    const uid_t learner = 65534;
    ASSERT_EQ(chown(QFile::encodeName(path).constData(), learner, learner), 0);
    writeProfileString(path, QStringLiteral("dzxx"), QStringLiteral("wz"), QStringLiteral("1"));
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_uid, learner);
    EXPECT_EQ(status.st_gid, learner);
}

// A learner who keeps the file elsewhere and links to it keeps the link.
TEST(ProfileFile, WriteThroughALinkReplacesTheFileItPointsTo)
{
    TempAppDir app;
    const QString real = app.write(QStringLiteral("kept/option.ini"), LearnerOptions);
    const QString link = app.path() + QStringLiteral("option.ini");
    // QFile::link makes a symbolic link here; after the write the link must still be a link and
    // the file it points to must hold the new value.
    ASSERT_TRUE(QFile::link(real, link));
    writeProfileString(link, QStringLiteral("dzxx"), QStringLiteral("wz"), QStringLiteral("1"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readProfileString(real, QStringLiteral("dzxx"), QStringLiteral("wz"), QString()), QStringLiteral("1"));
}

// --- Settings ---------------------------------------------------------------

TEST(Settings, ReadAndWriteOptionIniBesideTheProgram)
{
    TempAppDir app;
    // TempAppDir's folder serves as the program folder, so option.ini appears there after the
    // first write; an unwritten setting still reads as its default.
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
    // Language and Dictionary come from the existing mixed-case file's [language] and [dict]
    // entries.
    EXPECT_EQ(readSetting(Setting::Language, QStringLiteral("0")), QStringLiteral("2"));
    EXPECT_EQ(readSetting(Setting::Dictionary, QStringLiteral("0")), QStringLiteral("1"));

    writeSetting(Setting::UpdateAtStart, QStringLiteral("0"));
    // The write goes into the existing Option.INI; no second, lower-case file may appear.
    EXPECT_EQ(QDir(app.path()).entryList(QDir::Files), QStringList{QStringLiteral("Option.INI")});
    EXPECT_EQ(readSetting(Setting::UpdateAtStart, QStringLiteral("1")), QStringLiteral("0"));
    EXPECT_EQ(readSetting(Setting::CharacterBookmark, QStringLiteral("0")), QStringLiteral("137"));
}

TEST(Settings, SettingToInt)
{
    // The largest int is accepted; below, empty text, letters, a fraction, one past the largest
    // int and trailing letters must each raise an error whose message quotes the text exactly.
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
