#include "app/audio_setup.h"
#include "audio/audio_device.h"
#include "audio/level_meter.h"
#include "audio/sound_channel.h"
#include "widgets/level_strip.h"
#include "widgets/recording_panel.h"
#include "platform/widgets/picture.h"
#include "support/message_boxes.h"
#include "support/sound_files.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

constexpr double BytesPerSecond = 176400;

class RecordingPanelTest : public testing::Test {
protected:
    // Opens the audio layer on the disk driver, with capture reading a
    // long tone unless told otherwise. The driver runs about ten times
    // faster than real time unless it is asked to keep time.
    enum class Pace { Fast, RealTime };
    void open(bool withInput = true, Pace pace = Pace::Fast)
    {
        disk = std::make_unique<DiskAudio>(pace == Pace::Fast ? 2 : -1);
        if (withInput)
            disk->setInput(toneSamples({.seconds = 30.0, .channels = 2, .amplitude = 0.5}));
        ASSERT_TRUE(openSoundOutput());
        openSoundInput();
        panel = new RecordingPanel(&window);
        panel->fillInputList();
    }
    void TearDown() override
    {
        if (panel)
            CloseAudio(panel);
    }

    template <typename T>
    T* control(const char* name) const
    {
        return panel->findChild<T*>(QLatin1String(name));
    }
    void clickRecord() const { QTest::mouseClick(control<Picture>("imgRecord"), Qt::LeftButton); }
    bool playReady() const { return control<Picture>("imgPlay")->isEnabled(); }
    int voiceColumns() const { return control<LevelStrip>("PaintBox2")->picture().width(); }

    std::unique_ptr<DiskAudio> disk;
    QWidget window;
    RecordingPanel* panel = nullptr;
};

TEST_F(RecordingPanelTest, StoppedRecordingIsACompleteWavWithItsStrip)
{
    open();
    clickRecord();
    ASSERT_TRUE(panel->isRecording());
    EXPECT_FALSE(playReady());
    EXPECT_EQ(control<QLabel>("lblRecord")->text(), QStringLiteral("Recording,Please read out loud."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->recordBuffer().size() > 44 + BytesPerSecond / 2; }, 10000));
    clickRecord();

    EXPECT_FALSE(panel->isRecording());
    EXPECT_TRUE(playReady());
    EXPECT_EQ(control<QLabel>("lblRecord")->text(), QStringLiteral("Record"));
    const QByteArray wav = panel->recordBuffer().snapshot();
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
    EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 40), quint32(wav.size() - 44));
    EXPECT_NE(soundExtent(rawSamples(wav.mid(44))).first, -1) << "the capture's tone is in the buffer";
    EXPECT_EQ(voiceColumns(), levelCountFor((wav.size() - 44) / BytesPerSecond, LevelCount::Whole));
}

TEST_F(RecordingPanelTest, LiveStripAndSizeLabelFollowTheRecording)
{
    open(true, Pace::RealTime);
    clickRecord();
    auto* size = control<QLabel>("lPos");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !size->text().isEmpty(); }, 5000));
    const qsizetype shown = size->text().toLongLong();
    const qsizetype now = panel->recordBuffer().size();
    EXPECT_GE(shown, 44);
    // The strip was measured from the buffer between the label and now.
    EXPECT_GE(voiceColumns(), levelCountFor((shown - 44) / BytesPerSecond, LevelCount::Live));
    EXPECT_LE(voiceColumns(), levelCountFor((now - 44) / BytesPerSecond, LevelCount::Live));
    EXPECT_GT(voiceColumns(), 0);
}

TEST_F(RecordingPanelTest, RecordingLeftRunningStopsItselfPastTheCap)
{
    open();
    clickRecord();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isRecording(); }, 20000));
    EXPECT_GT(panel->recordBuffer().size(), RecordingPanel::SizeCap);
    EXPECT_TRUE(playReady());
    EXPECT_EQ(control<QLabel>("lPos")->text().toLongLong(), panel->recordBuffer().size());

    // A new recording discards it and the play button waits again.
    clickRecord();
    EXPECT_FALSE(playReady());
    EXPECT_LT(panel->recordBuffer().size(), RecordingPanel::SizeCap);

    // Stopped at once, it holds next to nothing and still draws its strip.
    MessageBoxAnswerer answerer;
    clickRecord();
    EXPECT_TRUE(answerer.shown().isEmpty());
    EXPECT_TRUE(playReady());
    EXPECT_GE(voiceColumns(), 1);
}

TEST_F(RecordingPanelTest, TheModelStripShowsWhatPlaysAndOutlivesNoPanel)
{
    open();
    QTemporaryDir folder;
    const QString model = writeTone(folder.filePath(QStringLiteral("model.wav")), {.seconds = 1.0});
    PlaySoundFile(model);
    EXPECT_EQ(control<LevelStrip>("PaintBox1")->picture().size(), QSize(51, 57));

    // A panel that is gone is told nothing.
    CloseAudio(panel);
    delete panel;
    panel = nullptr;
    DrawModelWaveform();
    StopCurrentSound();
    ModelPath().clear();
}

TEST_F(RecordingPanelTest, RecordingThatCannotStartIsReportedAndLeavesNothing)
{
    open(false); // the disk driver has nothing to capture from
    MessageBoxAnswerer answerer;
    clickRecord();

    ASSERT_EQ(answerer.shown().size(), 1);
    EXPECT_EQ(answerer.shown()[0].text, QStringLiteral("Can not start recording!"));
    EXPECT_TRUE(panel->recordBuffer().isEmpty());
    EXPECT_FALSE(playReady());
    EXPECT_FALSE(panel->isRecording());
}

TEST(InputTypeCaption, EachTypeHasItsNameAndOthersAreUndefined)
{
    struct Case {
        int type;
        const char* caption;
    };
    const Case cases[] = {{1, "digital"}, {3, "microphone"}, {10, "analog"}, {0, "undefined"}, {11, "undefined"},
                          {255, "undefined"}};
    for (const Case& c : cases)
        EXPECT_EQ(inputTypeCaption(c.type), QLatin1String(c.caption)) << c.type;
}

} // namespace
