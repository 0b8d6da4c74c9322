/*
 * Tests the mouth-pictures build stage. MouthBuild runs mouthPicturesStage into a fresh temporary
 * folder when it is constructed; tests then read each data/bmp/<sound>.bmp as raw bytes or as a
 * QImage and run the stage's validation. Together they check format and size, byte-identical
 * rebuilds, visibly different pictures for contrasting sounds, and the reporting of damaged or
 * missing files.
 */
#include "stages.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Twenty-six sounds; rebuild counts are compared with kSounds.size(), and a clean validation
// reports this same 26.
const QStringList kSounds{"b", "p", "m", "f", "d", "t", "n", "l", "g", "k", "h", "j", "q",
                          "x", "zh", "ch", "sh", "r", "z", "c", "s", "a", "o", "e", "i", "u"};

QString picture(const QString& sound)
{
    return QStringLiteral("data/bmp/%1.bmp").arg(sound);
}

// A build of the mouth pictures into a fresh folder.
struct MouthBuild {
    QTemporaryDir folder;
    // folder is declared before context, and members are initialised in declaration order, so
    // folder.path() is valid when the context is built from it.
    BuildContext context{{folder.path(), {}, {}, false}};
    BuildStage stage = mouthPicturesStage();

    MouthBuild() { stage.build(context); }

    QByteArray bytes(const QString& sound) const
    {
        QFile file(context.outputPath(picture(sound)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QImage image(const QString& sound) const { return QImage(context.outputPath(picture(sound))); }

    Validation validate() const
    {
        Validation validation;
        stage.validate(context, validation);
        return validation;
    }
};

TEST(MouthPictures, EverySoundHasA24BitBmpOfThePictureSize)
{
    const MouthBuild build;
    for (const QString& sound : kSounds) {
        SCOPED_TRACE(sound.toStdString());
        const QByteArray bytes = build.bytes(sound);
        // More than 30 bytes guarantees index 28 exists; in a BMP info header, offset 28 holds
        // bits per pixel.
        ASSERT_GT(bytes.size(), 30);
        EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        EXPECT_EQ(int(uchar(bytes[28])), 24); // bits per pixel
        const QImage image = build.image(sound);
        EXPECT_EQ(image.width(), 165);
        EXPECT_EQ(image.height(), 200);
    }
    const Validation validation = build.validate();
    EXPECT_EQ(validation.failures, QStringList());
    EXPECT_EQ(validation.counts, QStringList{QStringLiteral("mouth pictures: 26")});
}

TEST(MouthPictures, TwoBuildsWriteTheSameBytesAndARebuildWritesNothing)
{
    const MouthBuild first;
    MouthBuild second;
    for (const QString& sound : kSounds)
        EXPECT_EQ(first.bytes(sound), second.bytes(sound)) << sound.toStdString();

    // second has already built once in its constructor, so this is a rebuild into the same folder.
    second.stage.build(second.context);
    // written and unchanged both equal 26: every picture was offered again, and every one matched
    // the bytes already on disk.
    EXPECT_EQ(second.context.written(), kSounds.size());
    EXPECT_EQ(second.context.unchanged(), kSounds.size());
}

TEST(MouthPictures, SoundsMadeDifferentlyLookDifferent)
{
    const MouthBuild build;
    // Pairs that differ in one thing only: lips, tongue, soft palate or air.
    const std::pair<const char*, const char*> pairs[] = {
        {"b", "a"},  {"i", "u"},  {"b", "p"},  {"b", "m"}, {"d", "n"},  {"d", "l"},  {"g", "h"},
        {"d", "g"},  {"j", "zh"}, {"zh", "z"}, {"zh", "r"}, {"z", "s"}, {"o", "e"},  {"b", "f"},
    };
    for (const auto& [one, other] : pairs)
        EXPECT_NE(build.image(one), build.image(other)) << one << " and " << other;
}

TEST(MouthPictures, ValidationReportsADamagedPicture)
{
    const MouthBuild build;
    QFile damaged(build.context.outputPath(picture(QStringLiteral("zh"))));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("BM not a picture");
    damaged.close();
    ASSERT_TRUE(QFile::remove(build.context.outputPath(picture(QStringLiteral("u")))));

    const Validation validation = build.validate();
    // The failures come in kSounds order, zh before u, and the count reports only the 24 pictures
    // that still pass.
    ASSERT_EQ(validation.failures.size(), 2);
    EXPECT_TRUE(validation.failures[0].contains(QStringLiteral("data/bmp/zh.bmp")));
    EXPECT_TRUE(validation.failures[1].contains(QStringLiteral("data/bmp/u.bmp")));
    EXPECT_EQ(validation.counts, QStringList{QStringLiteral("mouth pictures: 24")});
}

} // namespace
