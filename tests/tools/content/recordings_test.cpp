#include "pitch_check.h"
#include "recording_audio.h"
#include "recording_stems.h"
#include "stages.h"

#include "pinyin/pinyin_tables.h"
#include "pinyin/speak_pinyin.h"
#include "content/text_readers.h"
#include "platform/bass/bass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

// ---------------------------------------------------------------- helpers

BuildContext tinyContext(const QString& folder)
{
    BuildContext::Options options;
    options.outputFolder = folder;
    options.courseFolder = QStringLiteral(TONAVO_LANGUAGE_DIR "/..");
    options.sourcesFolder = QStringLiteral(TONAVO_FIXTURES_DIR "/content");
    options.tiny = true;
    return BuildContext(options);
}

// The whole tiny pack: the recordings read the texts the other stages write.
void buildTinyPack(BuildContext& context)
{
    for (const BuildStage& stage : allStages())
        stage.build(context);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file under data/mp3/ by name, with its bytes.
QMap<QString, QByteArray> packFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder + QStringLiteral("/data/mp3"));
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, fileBytes(dir.filePath(name)));
    return files;
}

// Seconds of a file as the audio layer decodes it; -1 when it does not open.
double decodedSeconds(const QString& path)
{
    const HSTREAM stream = BASS_StreamCreateFile(false, QFile::encodeName(path).constData(), 0, 0, BASS_STREAM_DECODE);
    if (stream == 0)
        return -1;
    const double seconds = BASS_ChannelBytes2Seconds(stream, BASS_ChannelGetLength(stream, BASS_POS_BYTE));
    BASS_StreamFree(stream);
    return seconds;
}

struct Decoded {
    int rate = 0;
    std::vector<double> samples; // mono, -1 to 1
};

Decoded decode(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file == nullptr)
        return {};
    std::vector<double> frames(std::size_t(info.frames * info.channels));
    frames.resize(std::size_t(sf_readf_double(file, frames.data(), info.frames) * info.channels));
    sf_close(file);
    Decoded decoded{info.samplerate, {}};
    for (std::size_t i = 0; i < frames.size(); i += std::size_t(info.channels))
        decoded.samples.push_back(frames[i]);
    return decoded;
}

// The pitch of each voiced 10 ms step, in semitones above 100 Hz, by
// normalised autocorrelation over 40 ms windows (60 to 400 Hz).
std::vector<double> pitchContour(const Decoded& sound)
{
    const int window = sound.rate * 40 / 1000;
    const int hop = sound.rate / 100;
    const int shortest = sound.rate / 400;
    const int longest = sound.rate / 60;
    std::vector<double> contour;
    for (std::size_t start = 0; start + std::size_t(window + longest) <= sound.samples.size(); start += std::size_t(hop)) {
        const double* x = sound.samples.data() + start;
        double energy = 0;
        for (int i = 0; i < window; ++i)
            energy += x[i] * x[i];
        if (std::sqrt(energy / window) < 0.02)
            continue;
        std::vector<double> correlations;
        for (int lag = shortest; lag <= longest; ++lag) {
            double product = 0;
            double shifted = 0;
            for (int i = 0; i < window; ++i) {
                product += x[i] * x[i + lag];
                shifted += x[i + lag] * x[i + lag];
            }
            correlations.push_back(product / std::sqrt(energy * shifted + 1e-12));
        }
        const double best = *std::max_element(correlations.begin(), correlations.end());
        if (best < 0.6)
            continue;
        // The shortest lag nearly as good as the best: a lag of two periods
        // correlates as well as one.
        std::size_t at = 0;
        while (correlations[at] < 0.9 * best
               || (at + 1 < correlations.size() && correlations[at + 1] > correlations[at]))
            ++at;
        contour.push_back(12.0 * std::log2(double(sound.rate) / double(shortest + int(at)) / 100.0));
    }
    return contour;
}

double meanOf(const std::vector<double>& values, std::size_t from, std::size_t to)
{
    return std::accumulate(values.begin() + qsizetype(from), values.begin() + qsizetype(to), 0.0) / double(to - from);
}

// Where a contour starts, how low it goes, and where it ends, in semitones.
struct ToneShape {
    double start = 0;
    double lowest = 0;
    double end = 0;
};

ToneShape toneShape(const std::vector<double>& contour)
{
    // The first and last few steps are the consonant and the release.
    const std::size_t n = contour.size();
    const std::size_t edge = n / 10;
    const std::size_t part = std::max<std::size_t>(1, n / 5);
    ToneShape shape;
    shape.start = meanOf(contour, edge, edge + part);
    shape.end = meanOf(contour, n - edge - part, n - edge);
    shape.lowest = *std::min_element(contour.begin() + qsizetype(edge), contour.end() - qsizetype(edge));
    return shape;
}

} // namespace


// ------------------------------------------------------------ stem list

// The tone-marked form of a plain syllable ("zhuang", 3 → "zhuǎng"): its
// longest ending that is a final of the tone table, marked.
std::optional<QString> markedSyllable(const QString& syllable, int tone)
{
    for (qsizetype length = syllable.size(); length > 0; --length) {
        const QString ending = syllable.right(length);
        const auto unmarked = std::find_if(ToneTable.begin(), ToneTable.end(),
                                           [&](const ToneForm& form) { return form.tone == 0 && form.marked == ending; });
        if (unmarked == ToneTable.end())
            continue;
        for (const ToneForm& form : ToneTable) {
            if (form.plain == unmarked->plain && form.tone == tone)
                return syllable.left(syllable.size() - length) + form.marked.toString();
        }
    }
    return std::nullopt;
}

TEST(RecordingStemsTest, CoverEveryStemTheReaderAsksFor)
{
    QSet<QString> stems;
    for (const RecordingJob& job : recordingJobs(false)) {
        EXPECT_FALSE(stems.contains(job.stem)) << job.stem.toStdString() << " twice";
        stems.insert(job.stem);
    }

    // Every syllable, in every tone it has a marked form for, read the way
    // the program reads it.
    int asked = 0;
    for (const SyllableCharacter& entry : SyllableCharacters) {
        for (int tone = 0; tone <= 4; ++tone) {
            const std::optional<QString> marked = markedSyllable(entry.syllable.toString(), tone);
            if (!marked)
                continue;
            const std::optional<QString> stem = NumberedSyllable(*marked);
            ASSERT_TRUE(stem) << marked->toStdString();
            EXPECT_TRUE(stems.contains(*stem)) << marked->toStdString() << " asks for " << stem->toStdString();
            ++asked;
        }
    }
    EXPECT_GT(asked, 1900);

    // What other pages ask for by name, and the syllables without marked forms.
    for (const char* stem : {"lv1", "lv0", "lve4", "lue4", "nv3", "lü0", "nü0", "lüe0", "nüe0", "bo1", "zhi1",
                             "ri1", "er2", "yi1", "wu1", "yu1", "ong1", "ei1", "ng2", "m4", "n3", "hm1", "eh1", "kei0", "lo0"})
        EXPECT_TRUE(stems.contains(QString::fromUtf8(stem))) << stem;
}

TEST(RecordingStemsTest, AskedStemsAreMadeAsTheVoiceUnderstandsThem)
{
    struct Case {
        const char16_t* stem;
        const char16_t* file;   // nullptr: no recording can be made
        const char16_t* spoken;
        bool erhua;
    };
    const Case cases[] = {
        {u"ma0", u"ma0", u"ma5", false},       {u"zhuang3", u"zhuang3", u"zhuang3", false},
        {u"lv4", u"lv4", u"lv4", false},       {u"lü0", u"lü0", u"lv5", false},
        {u"nüe0", u"nüe0", u"nve5", false},    {u"lue4", u"lue4", u"lve4", false},
        {u"eh2", u"eh2", u"ê2", false},        {u"e2", u"e2", u"e2", false},
        // The lone nasals are drawn out so the voice gives them a tone.
        {u"m2", u"m2", u"mmm2", false},        {u"hm0", u"hm0", u"hmmm5", false},
        // Letters as some texts capitalise them; the file is lower case.
        {u"Ni3", u"ni3", u"ni3", false},       {u"ei1", u"ei1", u"ei1", false},
        // Erhua: the syllable without its "r", marked to get one.
        {u"nar3", u"nar3", u"na3", true},      {u"dianr3", u"dianr3", u"dian3", true},
        {u"zher4", u"zher4", u"zhe4", true},   {u"er3", u"er3", u"er3", false},
        // Not syllables, or no tone digit the program uses.
        {u"xyz3", nullptr, nullptr, false},    {u"ma5", nullptr, nullptr, false},
        {u"err3", nullptr, nullptr, false},    {u"ma", nullptr, nullptr, false},
        {u"fǐang0", nullptr, nullptr, false},  {u"3", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        const QString stem = QString::fromUtf16(c.stem);
        SCOPED_TRACE(stem.toStdString());
        const std::optional<RecordingJob> job = recordingJobFor(stem);
        ASSERT_EQ(job.has_value(), c.file != nullptr);
        if (!job)
            continue;
        EXPECT_EQ(job->stem, QString::fromUtf16(c.file));
        EXPECT_EQ(job->spoken, QString::fromUtf16(c.spoken));
        EXPECT_EQ(job->tone, stem.back().digitValue());
        EXPECT_EQ(job->erhua, c.erhua);
    }
}

// ------------------------------------------------------------ tone rules

// A contour through the points (share of its span, semitones), one value
// per 5 ms step.
std::vector<double> contourThrough(const std::vector<std::pair<double, double>>& points, int steps = 100)
{
    std::vector<double> values;
    for (int i = 0; i < steps; ++i) {
        const double t = i / double(steps - 1);
        std::size_t k = 1;
        while (k + 1 < points.size() && points[k].first < t)
            ++k;
        const double share = (t - points[k - 1].first) / (points[k].first - points[k - 1].first);
        values.push_back(points[k - 1].second + share * (points[k].second - points[k - 1].second));
    }
    return values;
}

TEST(ToneShapeTest, EachToneContourHasItsOwnShapeOnly)
{
    const std::vector<double> contours[5] = {
        contourThrough({{0, 4}, {1, 3}}),                    // neutral: mid-low, nearly level
        contourThrough({{0, 12}, {1, 11.6}}),                // 1: high, level
        contourThrough({{0, 5}, {0.2, 4.6}, {1, 12}}),       // 2: rising to the top
        contourThrough({{0, 3.6}, {0.3, 0}, {0.45, 0}, {1, 9}}), // 3: dip, then up
        contourThrough({{0, 12}, {1, 0}}),                   // 4: falling
    };
    for (int made = 0; made <= 4; ++made) {
        const std::optional<ToneMeasure> measure = measureTone(contours[made], 0.5);
        ASSERT_TRUE(measure);
        for (int judged = 0; judged <= 4; ++judged)
            EXPECT_EQ(hasToneShape(judged, *measure), made == judged) << "contour of tone " << made << ", rule of tone " << judged;
    }
    // A level contour in the middle of the range is no tone 1, one at the
    // very bottom no neutral tone.
    EXPECT_FALSE(hasToneShape(1, *measureTone(contourThrough({{0, 6}, {1, 6}}), 0.5)));
    EXPECT_FALSE(hasToneShape(0, *measureTone(contourThrough({{0, 0.8}, {1, 0.4}}), 0.3)));
    EXPECT_FALSE(measureTone({1, 2, 3}, 0.5));
}

TEST(ToneSurveyTest, ANeutralToneMustBeClearlyShorterThanItsSyllablesFullTones)
{
    const std::vector<double> level = contourThrough({{0, 12}, {1, 11.8}});
    const std::vector<double> neutral = contourThrough({{0, 4}, {1, 3}}, 40);
    ToneSurvey survey;
    for (const char* syllable : {"ma", "fei"})
        survey.add(QString::fromLatin1(syllable) + u'1', QString::fromLatin1(syllable), 1, measureTone(level, 0.5));
    survey.add(QStringLiteral("ma0"), QStringLiteral("ma"), 0, measureTone(neutral, 0.25));
    survey.add(QStringLiteral("fei0"), QStringLiteral("fei"), 0, measureTone(neutral, 0.45));
    survey.add(QStringLiteral("hm0"), QStringLiteral("hm"), 0, measureTone(neutral, 0.2)); // nothing to compare with

    const QString failures = survey.failures().join(u'\n');
    EXPECT_FALSE(failures.contains(QStringLiteral("ma0"))) << failures.toStdString();
    EXPECT_TRUE(failures.contains(QStringLiteral("fei0"))) << failures.toStdString();
    EXPECT_TRUE(failures.contains(QStringLiteral("hm0"))) << failures.toStdString();
    EXPECT_NEAR(survey.shareRight(0), 1 / 3.0, 1e-9);
}

TEST(PitchContourTest, FollowsTheVowelNotTheConsonantBeforeIt)
{
    // 20 ms of silence, a consonant's hiss with a short buzz far above the
    // voice, then a vowel of six harmonics falling from 140 to 130 Hz.
    const int rate = 22050;
    Recording recording{rate, {}};
    auto append = [&](double seconds, const std::function<float(int)>& sample) {
        for (int i = 0; i < int(seconds * rate); ++i)
            recording.samples.push_back(sample(i));
    };
    unsigned noise = 1;
    auto hiss = [&](int) {
        noise = noise * 1103515245u + 12345u;
        return 0.15f * (float((noise >> 16) & 0x7fff) / 16384.0f - 1.0f);
    };
    double phase = 0;
    auto voiced = [&](double fromHz, double toHz, double seconds, float amplitude) {
        return [=, &phase](int i) {
            phase += 2 * M_PI * (fromHz + (toHz - fromHz) * i / (seconds * rate)) / rate;
            double value = 0;
            for (int harmonic = 1; harmonic <= 6; ++harmonic)
                value += std::sin(harmonic * phase) / harmonic;
            return float(amplitude * value / 2);
        };
    };
    append(0.02, [](int) { return 0.0f; });
    append(0.05, hiss);
    append(0.025, voiced(320, 320, 0.025, 0.15f));
    append(0.04, hiss);
    append(0.3, voiced(140, 130, 0.3, 0.5f));
    append(0.02, [](int) { return 0.0f; });

    const std::vector<double> contour = pitchContour(recording);
    ASSERT_GE(contour.size(), 40u);
    const auto [lowest, highest] = std::minmax_element(contour.begin(), contour.end());
    EXPECT_GE(*lowest, 12 * std::log2(129 / 110.0));
    EXPECT_LE(*highest, 12 * std::log2(141 / 110.0));
}

// ------------------------------------------------------- sample tidying

TEST(TrimAndLevelTest, CutsSilenceAndLevelsLoudness)
{
    const int rate = 22050;
    struct Case {
        const char* name;
        double leadSeconds, soundSeconds, tailSeconds, amplitude;
    };
    const Case cases[] = {
        {"quiet, long silences", 0.4, 0.3, 0.6, 0.05},
        {"loud, no silence", 0.0, 0.5, 0.0, 0.99},
        {"hiss below the threshold stays out", 0.2, 0.25, 0.2, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonoSamples samples;
        auto append = [&](double seconds, double amplitude, double hiss) {
            for (int i = 0; i < int(seconds * rate); ++i)
                samples.push_back(std::int16_t(std::lround(
                    32767 * (amplitude * std::sin(2 * M_PI * 180.0 * i / rate) + hiss * ((i % 7) - 3) / 3.0))));
        };
        append(c.leadSeconds, 0, 0.005);
        append(c.soundSeconds, c.amplitude, 0);
        append(c.tailSeconds, 0, 0.005);

        const MonoSamples out = trimAndLevel(samples, rate);
        const double seconds = double(out.size()) / rate;
        // The margins are there even where the input had no silence.
        EXPECT_NEAR(seconds, c.soundSeconds + 0.04, 0.005);
        EXPECT_EQ(out.front(), 0);
        EXPECT_EQ(out.back(), 0);
        int peak = 0;
        for (const std::int16_t sample : out) {
            peak = std::max(peak, std::abs(int(sample)));
        }
        EXPECT_LE(peak, std::lround(0.89 * 32767) + 1);
        // A sine's RMS is its peak over √2; the peak limit wins at 0.16 RMS.
        EXPECT_NEAR(peak, std::min(0.89, 0.16 * std::sqrt(2.0)) * 32767, 200);
    }
    EXPECT_TRUE(trimAndLevel(MonoSamples(1000, 3), rate).empty());
}

TEST(MonoWavTest, ReadsWhatItWritesAndStreamedHeaders)
{
    const MonoSamples samples = {0, 1, -1, 32767, -32768, 1234};
    QByteArray bytes = monoWavBytes(samples, 22050);
    ASSERT_EQ(bytes.size(), 44 + 12);
    std::optional<MonoSound> read = readMonoWav(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rate, 22050);
    EXPECT_EQ(read->samples, samples);

    // A synthesiser writing to a pipe leaves the sizes unknown.
    bytes.replace(40, 4, QByteArray("\xff\xff\xff\x7f", 4));
    read = readMonoWav(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->samples, samples);

    EXPECT_FALSE(readMonoWav(bytes.left(30)));
    EXPECT_FALSE(readMonoWav(QByteArray("RIFF....WAVEdata\0\0\0\0", 20)));
}

// --------------------------------------------------------- built packs

class TinyPackTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        BuildContext context = tinyContext(folder_->path());
        buildTinyPack(context);
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }
    static QString path(const QString& name) { return folder_->filePath(QStringLiteral("data/mp3/") + name); }

    static QTemporaryDir* folder_;
};

QTemporaryDir* TinyPackTest::folder_ = nullptr;

TEST_F(TinyPackTest, EveryRecordingOpensAndLastsLikeASyllable)
{
    const QList<RecordingJob> jobs = recordingJobs(true);
    ASSERT_FALSE(jobs.isEmpty());
    for (const RecordingJob& job : jobs) {
        const double seconds = decodedSeconds(path(job.stem + QStringLiteral(".mp3")));
        EXPECT_GT(seconds, job.stem.endsWith(u'0') ? 0.15 : 0.25) << job.stem.toStdString(); // a lone hum is short
        EXPECT_LT(seconds, 0.9) << job.stem.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("lü0.mp3"))));

    const Decoded ma = decode(path(QStringLiteral("ma1.mp3")));
    EXPECT_GE(ma.rate, 22050);
    const double peak = std::abs(*std::max_element(ma.samples.begin(), ma.samples.end(),
                                                   [](double a, double b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(peak, 0.4); // the levelled loudness of a re-intoned vowel
    EXPECT_LT(std::abs(ma.samples.front()), 0.02);
    EXPECT_LT(std::abs(ma.samples.back()), 0.02);

    Validation validation;
    BuildContext context = tinyContext(folder_->path());
    recordingsStage().validate(context, validation);
    clickSoundsStage().validate(context, validation);
    EXPECT_TRUE(validation.failures.isEmpty()) << validation.failures.join(u'\n').toStdString();
}

TEST_F(TinyPackTest, PitchCheckFindsEachToneInItsShapeAndNamesAWrongOne)
{
    ToneSurvey survey;
    for (const RecordingJob& job : recordingJobs(true)) {
        const std::optional<Recording> recording = decodeRecording(path(job.stem + QStringLiteral(".mp3")));
        ASSERT_TRUE(recording) << job.stem.toStdString();
        EXPECT_EQ(soundFault(*recording), QString()) << job.stem.toStdString();
        const double seconds = double(recording->samples.size()) / recording->rate;
        survey.add(job.stem, toneless(job), job.tone, measureTone(pitchContour(*recording), seconds));
    }
    EXPECT_TRUE(survey.failures().isEmpty()) << survey.report().join(u'\n').toStdString();
    EXPECT_GE(survey.levelToDip(), 8);
    EXPECT_GE(survey.fall(), 6);
    EXPECT_GE(survey.rise(), 4);

    // A falling recording filed as a rising one is named.
    const std::optional<Recording> falling = decodeRecording(path(QStringLiteral("ma4.mp3")));
    survey.add(QStringLiteral("ma4 as ma2"), QStringLiteral("ma"), 2, measureTone(pitchContour(*falling), 0.5));
    EXPECT_TRUE(survey.failures().join(u' ').contains(QStringLiteral("ma4 as ma2")));
}

TEST(AskedStemsTest, EveryStemTheTextsAskForIsFoundAndAMissingOneNamed)
{
    QTemporaryDir folder;
    BuildContext context = tinyContext(folder.path());
    for (const BuildStage& stage : allStages())
        if (stage.name != u"recordings")
            stage.build(context);

    QList<AskedStem> asked = askedStems(context);
    auto sourceOf = [&](const QString& stem) {
        const auto found = std::find_if(asked.begin(), asked.end(), [&](const AskedStem& a) { return a.stem == stem; });
        return found == asked.end() ? QString() : found->source;
    };
    // The pages' models, the exercise files and the tables all ask.
    EXPECT_EQ(sourceOf(QStringLiteral("ei1")), QStringLiteral("the finals page's model of ei"));
    EXPECT_EQ(sourceOf(QStringLiteral("lue4")), QStringLiteral("the syllable table, lüe"));
    for (const char* file : {"pronunciation notes", "data/exercise/", "data/hsk/cs.txt", "data/picture/"})
        EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                                [&](const AskedStem& a) { return a.source.startsWith(QLatin1String(file)); }))
            << file;
    EXPECT_TRUE(stemFailures(asked, [](const QString&) { return true; }).isEmpty());

    // One stem without its recording, named with the file that asks for it.
    const QStringList missing = stemFailures(asked, [](const QString& stem) { return stem != u"ei1"; });
    EXPECT_EQ(missing, QStringList{QStringLiteral("the finals page's model of ei: stem \"ei1\" has no recording")});

    // A card whose pinyin no recording can be made of, named by file and line.
    const QString cards = folder.filePath(QStringLiteral("data/picture/fruit/fruit-list.txt"));
    QFile file(cards);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QStringLiteral("坏果,Bad fruit,huài fǐang \r\n").toUtf8());
    file.close();
    const qsizetype lines = LoadLineList(cards).size();
    const QStringList failures = stemFailures(askedStems(context), [](const QString&) { return true; });
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures[0], QStringLiteral("data/picture/fruit/fruit-list.txt line %1: stem \"fǐang0\" is no syllable a "
                                          "recording can be made of").arg(lines));
}

TEST_F(TinyPackTest, TonesHaveTheirShapes)
{
    // Semitones; the voice's tones are narrower than a speaker's, so the
    // margins are small, but each shape is clear of the others.
    for (const char* syllable : {"ma", "yi", "hao"}) {
        ToneShape shapes[5];
        for (int tone = 1; tone <= 4; ++tone) {
            const QString stem = QString::fromLatin1(syllable) + QString::number(tone);
            const std::vector<double> contour = pitchContour(decode(path(stem + QStringLiteral(".mp3"))));
            ASSERT_GE(contour.size(), 15u) << stem.toStdString();
            shapes[tone] = toneShape(contour);
        }
        std::string shapesText = syllable;
        for (int tone = 1; tone <= 4; ++tone)
            shapesText += " | " + std::to_string(tone) + ": " + std::to_string(shapes[tone].start) + " "
                          + std::to_string(shapes[tone].lowest) + " " + std::to_string(shapes[tone].end);
        SCOPED_TRACE(shapesText); // start, lowest, end of each tone
        if (qEnvironmentVariableIsSet("TONAVO_PRINT_TONES"))
            std::printf("%s\n", shapesText.c_str());
        const ToneShape &level = shapes[1], &rising = shapes[2], &dipping = shapes[3], &falling = shapes[4];
        EXPECT_LT(std::abs(level.end - level.start), 1.5);
        EXPECT_GT(level.lowest, level.start - 1.0);
        EXPECT_GT(rising.end - rising.start, 1.0);
        EXPECT_LT(dipping.lowest, level.start - 1.5);
        EXPECT_LT(dipping.lowest, dipping.start - 0.3);
        EXPECT_GT(falling.start - falling.lowest, 1.2);
        EXPECT_GT(falling.start - falling.end, 1.0);
        EXPECT_LT(falling.end, level.end - 1.5);
    }
}

TEST_F(TinyPackTest, ClicksAreShortSoftAndCentred)
{
    for (const char* name : {"sound1.wav", "sound2.wav"}) {
        SCOPED_TRACE(name);
        const QString file = path(QString::fromLatin1(name));
        const double seconds = decodedSeconds(file);
        EXPECT_GT(seconds, 0.02);
        EXPECT_LE(seconds, 0.12);
        const std::optional<MonoSound> click = readMonoWav(fileBytes(file));
        ASSERT_TRUE(click);
        EXPECT_EQ(click->rate, 44100);
        double sum = 0;
        int peak = 0;
        for (const std::int16_t sample : click->samples) {
            sum += sample;
            peak = std::max(peak, std::abs(int(sample)));
        }
        EXPECT_LT(std::abs(sum / double(click->samples.size())), 5.0); // no DC
        EXPECT_GT(peak, 3000);
        EXPECT_LT(peak, 32000);
        // It starts within a couple of milliseconds and ends in silence.
        EXPECT_LT(std::abs(click->samples.front()), 50);
        EXPECT_LT(std::abs(click->samples.back()), 50);
        const auto firstLoud = std::find_if(click->samples.begin(), click->samples.end(),
                                            [&](std::int16_t s) { return std::abs(int(s)) > peak / 2; });
        EXPECT_LT(firstLoud - click->samples.begin(), 44100 * 3 / 1000);
    }
    EXPECT_NE(fileBytes(path(QStringLiteral("sound1.wav"))), fileBytes(path(QStringLiteral("sound2.wav"))));
}

TEST_F(TinyPackTest, RebuildsOnlyWhatIsMissingOrChanged)
{
    const QMap<QString, QByteArray> before = packFiles(folder_->path());

    // The same build elsewhere makes the same bytes.
    QTemporaryDir other;
    BuildContext fresh = tinyContext(other.path());
    buildTinyPack(fresh);
    EXPECT_EQ(packFiles(other.path()), before);

    // Nothing changed: nothing written.
    BuildContext again = tinyContext(other.path());
    buildTinyPack(again);
    EXPECT_EQ(again.written(), 0);

    // A missing file and a stale recipe are remade, and only those.
    ASSERT_TRUE(QFile::remove(other.filePath(QStringLiteral("data/mp3/ni3.mp3"))));
    const QString manifest = other.filePath(QStringLiteral("data/mp3/.recipes"));
    QByteArray recipes = fileBytes(manifest);
    const qsizetype line = recipes.indexOf("bo1\t");
    ASSERT_GE(line, 0);
    recipes.replace(line + 4, 4, "0000");
    QFile file(manifest);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(recipes);
    file.close();
    // Spoil the stale one's file too: it must be replaced, not kept.
    const QString bo1 = other.filePath(QStringLiteral("data/mp3/bo1.mp3"));
    ASSERT_TRUE(QFile::resize(bo1, 100));

    BuildContext repair = tinyContext(other.path());
    recordingsStage().build(repair);
    EXPECT_EQ(repair.written(), 3); // ni3, bo1 and the manifest
    EXPECT_EQ(packFiles(other.path()), before);
}
