#include "audio/audio_device.h"
#include "audio/sound_channel.h"
#include "content/app_dir.h"
#include "pinyin/speak_pinyin.h"
#include "support/sound_files.h"
#include "support/temp_app_dir.h"
#include "support/qt_printers.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>

// --- NumberedSyllable -------------------------------------------------------

struct NumberedCase {
    QString syllable;
    std::optional<QString> stem;
    friend void PrintTo(const NumberedCase& c, std::ostream* out)
    {
        *out << c.syllable.toStdString() << " -> " << (c.stem ? c.stem->toStdString() : "none");
    }
};

class NumberedSyllableTest : public testing::TestWithParam<NumberedCase> {};

TEST_P(NumberedSyllableTest, GivesTheStemOfItsRecording)
{
    EXPECT_EQ(NumberedSyllable(GetParam().syllable), GetParam().stem);
}

INSTANTIATE_TEST_SUITE_P(
    Syllables, NumberedSyllableTest,
    testing::Values(
        // The longest marked ending is the final.
        NumberedCase{"zhuāng", "zhuang1"}, NumberedCase{"bāng", "bang1"}, NumberedCase{"hǎo", "hao3"},
        NumberedCase{"lüè", "lve4"}, NumberedCase{"nüè", "nve4"}, NumberedCase{"xuě", "xue3"},
        // The whole syllable is a final.
        NumberedCase{"ér", "er2"}, NumberedCase{"āi", "ai1"}, NumberedCase{"è", "e4"},
        NumberedCase{"ǖ", "v1"},
        // ü is written v.
        NumberedCase{"nǚ", "nv3"}, NumberedCase{"lǜ", "lv4"}, NumberedCase{"lǘn", "lvn2"},
        // Finals the table lacks are found by their last vowel.
        NumberedCase{"liú", "liu2"}, NumberedCase{"xué", "xue2"}, NumberedCase{"duì", "dui4"},
        // Letters before the final stay as written.
        NumberedCase{"Nǐ", "Ni3"},
        // Neutral tone: the syllable exactly as written, then 0.
        NumberedCase{"ma", "ma0"}, NumberedCase{"lü", "lü0"}, NumberedCase{"lüe", "lüe0"},
        NumberedCase{"Ma", "Ma0"},
        // Erhua: the syllable's stem with "r" before the digit; "er" itself
        // stays a final.
        NumberedCase{"nǎr", "nar3"}, NumberedCase{"diǎnr", "dianr3"}, NumberedCase{"huìr", "huir4"},
        NumberedCase{"wánr", "wanr2"}, NumberedCase{"zhèr", "zher4"}, NumberedCase{"nar", "nar0"},
        NumberedCase{"ěr", "er3"}, NumberedCase{"r", std::nullopt},
        // No marked ending: nothing to read.
        NumberedCase{"n", std::nullopt}, NumberedCase{"hm", std::nullopt}, NumberedCase{"hǎo,", std::nullopt},
        NumberedCase{"Ā", std::nullopt}, NumberedCase{"", std::nullopt}));

// --- SpeakPinyin ------------------------------------------------------------

namespace {

const QStringList AllStems = {"ni3", "hao3", "ma1", "ma0", "ji1", "e4", "gao1", "ba1", "pa1", "fa1",
                              "da1", "ta1", "na1", "la1", "ga1", "ka1", "ha1", "jia1"};

QString recordingPath(const QString& stem)
{
    return AppDir() + "data\\mp3\\" + stem + ".mp3";
}

} // namespace

class SpeakPinyinTest : public testing::Test {
protected:
    static void SetUpTestSuite() { audioReady = openSoundOutput(); }
    static void TearDownTestSuite() { closeAudio(); }

    void SetUp() override
    {
        ASSERT_TRUE(audioReady) << "the audio layer did not start on the dummy driver";
        CurrentSound().free();
        PendingPinyin() = "left before";
    }

    void TearDown() override
    {
        CurrentSound().free();
        PendingPinyin().clear();
    }

    void writeRecordings(const QStringList& stems) const
    {
        // A second long, so the last one read is still sounding when checked.
        static const QByteArray recording = toneBytes(Tone{.seconds = 1.0}, SoundFormat::Mp3);
        for (const QString& stem : stems)
            app.write("data/mp3/" + stem + ".mp3", recording);
    }

    // Reads the text without pausing; answers the paths opened, in order.
    QStringList speak(const QString& text)
    {
        QStringList opened;
        SpeakPinyin(text, SpeakPacing{[] {}, [&](const QString& path) { opened.append(path); }});
        return opened;
    }

    bool currentSoundPlays() const { return CurrentSound().isPlaying(); }

    TempAppDir app;
    static inline bool audioReady = false;
};

struct ReadingCase {
    const char* name;
    QString text;
    QStringList stemsRead;
    QString pendingAfter;
    QStringList missingStems = {};
    friend void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.name; }
};

class SpeakPinyinReadingTest : public SpeakPinyinTest, public testing::WithParamInterface<ReadingCase> {};

TEST_P(SpeakPinyinReadingTest, OpensTheRecordingsInOrderAndLeavesTheRestPending)
{
    const ReadingCase& reading = GetParam();
    QStringList present = AllStems;
    for (const QString& missing : reading.missingStems)
        present.removeAll(missing);
    writeRecordings(present);

    QStringList expected;
    for (const QString& stem : reading.stemsRead)
        expected.append(recordingPath(stem));

    EXPECT_EQ(speak(reading.text), expected);
    EXPECT_EQ(PendingPinyin(), reading.pendingAfter);
    // A recording that failed to open took the place of the last one; else
    // nothing is freed at the end and the last syllable read plays on.
    if (!reading.missingStems.isEmpty()) {
        EXPECT_FALSE(CurrentSound().isOpen());
    } else if (!reading.stemsRead.isEmpty()) {
        EXPECT_TRUE(currentSoundPlays());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SpeakPinyinReadingTest,
    testing::Values(
        ReadingCase{"TwoSyllables", "nǐ hǎo", {"ni3", "hao3"}, ""},
        ReadingCase{"NeutralTone", "mā ma", {"ma1", "ma0"}, ""},
        ReadingCase{"OneLetterSyllableLast", "jī è", {"ji1", "e4"}, ""},
        ReadingCase{"TrailingBlank", "jī è ", {"ji1", "e4"}, ""},
        ReadingCase{"ScriptG", "ɡāo", {"gao1"}, ""},
        ReadingCase{"TenOfTwelve", "bā pā mā fā dā tā nā lā gā kā hā jiā",
                    {"ba1", "pa1", "ma1", "fa1", "da1", "ta1", "na1", "la1", "ga1", "ka1"}, "hā jiā "},
        // Syllables without a stem are skipped but use up passes.
        ReadingCase{"SkippedSyllable", "hǎo, nǐ", {"ni3"}, ""},
        ReadingCase{"NineSkippedThenRead", "n n n n n n n n n nǐ hǎo", {"ni3"}, "hǎo "},
        ReadingCase{"TenSkipped", "n n n n n n n n n n nǐ", {}, "nǐ "},
        ReadingCase{"DoubleBlankStops", "mā  ma", {"ma1"}, " ma "},
        ReadingCase{"MissingRecordingStops", "nǐ hǎo ma", {"ni3"}, "ma ", {"hao3"}},
        // No first syllable: nothing read, the pending text untouched.
        ReadingCase{"LeadingBlank", " nǐ", {}, "left before"},
        ReadingCase{"Empty", "", {}, "left before"}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

// Each pass opens its recording, lets pending events run once while it is
// still silent, starts it and then pauses.
TEST_F(SpeakPinyinTest, EventsRunBetweenOpeningAndPlaying)
{
    writeRecordings(AllStems);
    QStringList log;
    const auto state = [&] { return currentSoundPlays() ? QString(" playing") : QString(" silent"); };
    SpeakPacing pacing;
    pacing.opened = [&](const QString& path) {
        log.append("open " + path.section('\\', -1));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { log.append("events" + state()); }, Qt::QueuedConnection);
    };
    pacing.pause = [&] { log.append("pause" + state()); };

    SpeakPinyin("nǐ hǎo", pacing);

    EXPECT_EQ(log, QStringList({"open ni3.mp3", "events silent", "pause playing", "open hao3.mp3",
                                "events silent", "pause playing"}));
}
