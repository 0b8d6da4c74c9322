/*
 * Drives a shown HskPage to test HSK word stepping. Buttons step through the table in order or at
 * random, automatic mode steps on each Timer5 tick, and check boxes hide fields or turn reading
 * aloud off. Each test swaps a generated word table into contentStrings and resets the shared
 * HskNumber and PendingPinyin before building the page, then restores them once the page is
 * destroyed. Controls are found by object name. The reading subclass also opens sound output and
 * writes the syllable recordings the generated words need, so the pacing hooks can check the
 * reading.
 */
#include "audio/audio_device.h"
#include "audio/sound_channel.h"
#include "characters/hsk_page.h"
#include "characters/hsk_records.h"
#include "content/content_strings.h"
#include "pinyin/speak_pinyin.h"
#include "support/numbered_text.h"
#include "support/sound_files.h"
#include "support/temp_app_dir.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The whole list, each word spelling its number in letters; every word
// reads "xué xí yě".
QString wordList()
{
    // Record n is the number, its letters as the word, "/名 /", the pinyin, "/word/", the note " n.
    // )", then a backslash and CRLF.
    QString table;
    for (int n = 1; n <= HskWordCount; ++n)
        table += QString::number(n) + lettersOf(n) + QStringLiteral("/名 /xué xí yě/word/ n. )\\\r\n");
    return table;
}

class HskPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The original table is kept so TearDown can put it back for the tests that follow.
        savedTable = contentStrings().HskTable;
        contentStrings().HskTable = wordList();
        HskNumber() = 0;
        PendingPinyin().clear();
        page = std::make_unique<HskPage>(nullptr);
        page->resize(780, 590);
        page->show();
    }

    void TearDown() override
    {
        page.reset();
        contentStrings().HskTable = savedTable;
        HskNumber() = 0;
        PendingPinyin().clear();
    }

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QLatin1String(name));
        // A missing control fails the test and prints its name, but null is still returned to the
        // caller.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name) const { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    QString shownNumber() const { return control<QLineEdit>("hsk_xh")->text(); }
    QString shownWord() const { return control<QPlainTextEdit>("hsk_nr")->toPlainText(); }
    // The word n as the page shows it.
    void expectShows(int n) const
    {
        EXPECT_EQ(shownNumber(), QString::number(n));
        EXPECT_EQ(shownWord(), lettersOf(n));
    }
    // Steps without reading aloud.
    void silence() const { click("check_hsk1"); }

    QString savedTable;
    std::unique_ptr<HskPage> page;
};

TEST_F(HskPageTest, StartsWithItsDesignedWordAndFirstStepShowsWordOne)
{
    // Before any step the page shows the word its form was designed with, while HskNumber is still
    // 0.
    EXPECT_EQ(shownWord(), QStringLiteral("学习"));
    EXPECT_EQ(shownNumber(), QStringLiteral("1"));
    EXPECT_EQ(control<QLineEdit>("hsk_py")->text(), QStringLiteral("xué xí"));
    EXPECT_EQ(control<QLineEdit>("hsk_cx")->text(), QStringLiteral("动、名 ( v. 、n. )"));
    EXPECT_EQ(control<QPlainTextEdit>("hsk_english")->toPlainText(), QStringLiteral("learn; study"));
    EXPECT_FALSE(control<QPushButton>("hsk_pre")->isEnabled());
    // radio_hsk1 and radio_hsk3 are both checked because they sit in separate groups, as the later
    // tests use them: in order versus random (radio_hsk2), and by hand versus timed (radio_hsk4).
    EXPECT_TRUE(control<QRadioButton>("radio_hsk1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("radio_hsk3")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("check_hsk1")->isChecked());
    EXPECT_FALSE(control<QTimer>("Timer5")->isActive());
    EXPECT_EQ(control<QTimer>("Timer5")->interval(), 2000);

    silence();
    // The first in-order step goes from 0 to word 1 and fills every field from its record; the
    // note " n. )" is bracketed onto the part of speech.
    click("hsk_next");
    expectShows(1);
    EXPECT_EQ(HskNumber(), 1);
    EXPECT_EQ(control<QLineEdit>("hsk_py")->text(), QStringLiteral("xué xí yě"));
    EXPECT_EQ(control<QLineEdit>("hsk_cx")->text(), QStringLiteral("名 ( n. )"));
    EXPECT_EQ(control<QPlainTextEdit>("hsk_english")->toPlainText(), QStringLiteral("word"));
    EXPECT_TRUE(control<QPushButton>("hsk_pre")->isEnabled());
}

TEST_F(HskPageTest, AtEitherEndTheWordStaysAndThatButtonIsDisabled)
{
    silence();
    auto* pre = control<QPushButton>("hsk_pre");
    auto* next = control<QPushButton>("hsk_next");

    // Before the first step the button is disabled; its handler, run
    // anyway, does not count down from 0.
    page->hsk_preClick();
    EXPECT_EQ(HskNumber(), 0);
    EXPECT_FALSE(pre->isEnabled());

    // From 2, a step back lands on 1 and keeps back enabled; only the next click, which cannot go
    // lower, disables it.
    HskNumber() = 2;
    page->hsk_preClick();
    expectShows(1);
    EXPECT_TRUE(pre->isEnabled());
    click("hsk_pre");
    expectShows(1);
    EXPECT_FALSE(pre->isEnabled());
    click("hsk_next");
    expectShows(2);
    EXPECT_TRUE(pre->isEnabled());

    // The forward end mirrors this: reaching the last word keeps next enabled, and one more click
    // keeps the word and disables next.
    HskNumber() = HskWordCount - 1;
    click("hsk_next");
    expectShows(HskWordCount);
    EXPECT_TRUE(next->isEnabled());
    click("hsk_next");
    expectShows(HskWordCount);
    EXPECT_FALSE(next->isEnabled());
    click("hsk_pre");
    expectShows(HskWordCount - 1);
    EXPECT_TRUE(next->isEnabled());
}

TEST_F(HskPageTest, ChoosingOrderAgainRestartsTheCountButKeepsTheWord)
{
    silence();
    HskNumber() = 499;
    click("hsk_next");
    expectShows(500);

    // Choosing in-order again resets HskNumber to 1 without redrawing, so word 500 stays on screen
    // until the next step, which shows 2.
    click("radio_hsk2");
    click("radio_hsk1");
    EXPECT_EQ(HskNumber(), 1);
    expectShows(500);
    click("hsk_next");
    expectShows(2);
    click("radio_hsk1");
    click("hsk_pre");
    expectShows(1);
}

TEST_F(HskPageTest, RandomOrderShowsTheWordItDraws)
{
    silence();
    click("radio_hsk2");
    // Alternates the buttons in random order; every draw lands between 1 and HskWordCount, and
    // both buttons stay enabled.
    for (int step = 0; step < 5; ++step) {
        click(step % 2 ? "hsk_pre" : "hsk_next");
        ASSERT_GE(HskNumber(), 1);
        ASSERT_LE(HskNumber(), HskWordCount);
        expectShows(HskNumber());
        EXPECT_TRUE(control<QPushButton>("hsk_pre")->isEnabled());
        EXPECT_TRUE(control<QPushButton>("hsk_next")->isEnabled());
    }
}

TEST_F(HskPageTest, EachDisplayBoxHidesItsFieldAndCaption)
{
    struct Case {
        const char* box;
        const char* field;
        const char* caption;
    };
    const Case cases[] = {
        {"check_hsk2", "hsk_xh", "label_hsk1"},
        {"check_hsk3", "hsk_py", "label_hsk2"},
        {"check_hsk4", "hsk_cx", "label_hsk3"},
        {"check_hsk5", "hsk_english", "label_hsk4"},
    };
    // Each box hides only its own field and caption, and clicking it again restores them; the word
    // itself never hides.
    for (const Case& c : cases) {
        click(c.box);
        for (const Case& other : cases) {
            const bool hidden = &other == &c;
            EXPECT_EQ(control(other.field)->isHidden(), hidden) << c.box << " " << other.field;
            EXPECT_EQ(control(other.caption)->isHidden(), hidden) << c.box << " " << other.caption;
        }
        click(c.box);
        EXPECT_FALSE(control(c.field)->isHidden()) << c.box;
        EXPECT_FALSE(control(c.caption)->isHidden()) << c.box;
    }
    EXPECT_FALSE(control(("hsk_nr"))->isHidden());
}

TEST_F(HskPageTest, AutomaticStepsWaitForTheReadingAndRunPastADisabledButton)
{
    silence();
    auto* timer = control<QTimer>("Timer5");
    // radio_hsk4 starts the timer; the ticks below are called directly rather than waited for.
    click("radio_hsk4");
    EXPECT_TRUE(timer->isActive());

    // While pinyin is still waiting to be read, a tick does nothing, so the shown word stays.
    PendingPinyin() = QStringLiteral("xí yě ");
    page->Timer5Timer();
    EXPECT_EQ(HskNumber(), 0);
    EXPECT_EQ(shownWord(), QStringLiteral("学习"));

    PendingPinyin().clear();
    page->Timer5Timer();
    expectShows(1);

    // In order, the last word is shown again on every tick.
    HskNumber() = HskWordCount;
    click("hsk_next");
    ASSERT_FALSE(control<QPushButton>("hsk_next")->isEnabled());
    page->Timer5Timer();
    expectShows(HskWordCount);
    EXPECT_EQ(HskNumber(), HskWordCount);

    click("radio_hsk3");
    EXPECT_FALSE(timer->isActive());
}

// Reading aloud, with recordings to read and without the pauses.
class HskPageReadingTest : public HskPageTest {
protected:
    static void SetUpTestSuite() { audioReady = openSoundOutput(); }
    static void TearDownTestSuite() { closeAudio(); }

    void SetUp() override
    {
        // Sound output is opened once for the suite; each test stops early if it did not start.
        ASSERT_TRUE(audioReady) << "the audio layer did not start on the dummy driver";
        HskPageTest::SetUp();
        // One short recording is written for each syllable of "xué xí yě", under the stems the
        // reading is expected to open.
        const QByteArray recording = toneBytes(Tone{.seconds = 0.2}, SoundFormat::Mp3);
        for (const char* stem : {"xue2", "xi2", "ye3"})
            folder.write(QStringLiteral("data/mp3/%1.mp3").arg(QLatin1String(stem)), recording);
    }

    void TearDown() override
    {
        HskPageTest::TearDown();
        CurrentSound().free();
    }

    static inline bool audioReady = false;
    TempAppDir folder;
};

TEST_F(HskPageReadingTest, AWordIsReadWholeBeforeATickStepsOn)
{
    QStringList opened;
    QList<int> numbersDuringReading;
    int pauses = 0;
    // The first hook runs at each pause between syllables; the second records the file name after
    // the last backslash of each recording opened.
    page->setSpeakPacing({[&] {
                              // Ticks while syllables are left; a tick after the
                              // last one would start the next word.
                              if (++pauses < 3) {
                                  page->Timer5Timer();
                                  numbersDuringReading.append(HskNumber());
                              }
                          },
                          [&](const QString& path) { opened.append(path.section(u'\\', -1)); }});
    // Reading goes on with the pinyin hidden.
    click("check_hsk3");
    click("radio_hsk4");

    // This tick steps to word 1 and reads it through its pauses before returning, so both inner
    // ticks see 1 and nothing is left pending.
    page->Timer5Timer();

    expectShows(1);
    EXPECT_EQ(opened, QStringList({"xue2.mp3", "xi2.mp3", "ye3.mp3"}));
    EXPECT_EQ(numbersDuringReading, QList<int>({1, 1}));
    EXPECT_TRUE(PendingPinyin().isEmpty());
    click("radio_hsk3");
}

} // namespace
