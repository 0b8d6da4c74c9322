#include "pitch_check.h"

#include <QFile>
#include <QHash>

#include <aubio/aubio.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double StepSeconds = 0.005;
constexpr std::size_t WindowSamples = 1024;
// Quieter steps are consonants or silence.
constexpr double VoicedLevel = 0.02;
// A voiced step's window repeats itself at its period at least this well
// (1 is a perfect repeat), compared over three periods.
constexpr double Periodic = 0.6;
constexpr std::size_t PeriodsCompared = 3;
// How much better the window must repeat at twice the period to take the
// octave below.
constexpr double OctaveMargin = 0.1;
constexpr double LowestHz = 60;
constexpr double HighestHz = 400;
// A syllable's pitch moves smoothly: a short stretch of steps parted from
// the rest by a larger leap is a consonant's buzz or the tracker's slip.
constexpr double LargestLeap = 4;
constexpr std::size_t ShortestStretch = 6;
constexpr std::size_t FewestSteps = 8;

// Goals of the range: each shape right on this share of its tone's files,
// and the medians in semitones.
constexpr double ShapeGoal = 0.97;
constexpr double LevelToDipGoal = 8;
constexpr double FallGoal = 6;
constexpr double RiseGoal = 4;
// A neutral tone lasts at most this share of its syllable's full tones
// (the median of their lengths).
constexpr double NeutralShare = 0.8;

double median(std::vector<double> values)
{
    if (values.empty())
        return std::nan("");
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double mean(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to)
{
    double sum = 0;
    for (auto it = from; it != to; ++it)
        sum += *it;
    return sum / double(to - from);
}

double semitonesAboveBottom(double hz)
{
    return 12.0 * std::log2(hz / Speaker.bottomHz);
}

// How alike the middle of the tracker's window (where the pitch moves
// least) is to itself one period later: near 1 for a steady vowel, near 0
// for a consonant's noise. Zero where the window is not full yet or the
// periods do not fit in it.
double periodicity(const Recording& recording, std::size_t windowEnd, double hz)
{
    const auto period = std::size_t(std::lround(recording.rate / hz));
    const std::size_t span = PeriodsCompared * period;
    if (period == 0 || span > WindowSamples || windowEnd < WindowSamples)
        return 0;
    const float* from = recording.samples.data() + windowEnd - (WindowSamples + span) / 2;
    double product = 0;
    double early = 0;
    double late = 0;
    for (std::size_t i = 0; i + period < span; ++i) {
        product += double(from[i]) * from[i + period];
        early += double(from[i]) * from[i];
        late += double(from[i + period]) * from[i + period];
    }
    return early > 0 && late > 0 ? product / std::sqrt(early * late) : 0;
}

// The pitch of each loud step that is voiced, in semitones above the bottom
// of the range. yinfft's confidence is no use, and it reports a pitch for a
// consonant's noise, or an octave too high in a close vowel; the window's
// own repetition settles both.
std::vector<double> voicedPitches(const Recording& recording)
{
    const uint_t hop = uint_t(std::lround(recording.rate * StepSeconds));
    const std::unique_ptr<aubio_pitch_t, void (*)(aubio_pitch_t*)> tracker(
        new_aubio_pitch("yinfft", WindowSamples, hop, uint_t(recording.rate)), del_aubio_pitch);
    const std::unique_ptr<fvec_t, void (*)(fvec_t*)> input(new_fvec(hop), del_fvec);
    const std::unique_ptr<fvec_t, void (*)(fvec_t*)> output(new_fvec(1), del_fvec);
    if (!tracker || !input || !output)
        return {};
    aubio_pitch_set_unit(tracker.get(), "Hz");
    aubio_pitch_set_silence(tracker.get(), -50);

    std::vector<double> pitches;
    for (std::size_t at = 0; at + hop <= recording.samples.size(); at += hop) {
        double energy = 0;
        for (uint_t i = 0; i < hop; ++i) {
            const float sample = recording.samples[at + i];
            input->data[i] = sample;
            energy += double(sample) * sample;
        }
        aubio_pitch_do(tracker.get(), input.get(), output.get());
        double hz = output->data[0];
        if (std::sqrt(energy / hop) < VoicedLevel || hz < LowestHz || hz > HighestHz)
            continue;
        double repeat = periodicity(recording, at + hop, hz);
        if (hz / 2 >= LowestHz) {
            const double octaveBelow = periodicity(recording, at + hop, hz / 2);
            if (octaveBelow > repeat + OctaveMargin) {
                hz /= 2;
                repeat = octaveBelow;
            }
        }
        if (repeat >= Periodic)
            pitches.push_back(semitonesAboveBottom(hz));
    }
    return pitches;
}

// A median of five steps drops a lone octave jump.
std::vector<double> smoothed(const std::vector<double>& pitches)
{
    std::vector<double> values(pitches.size());
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const std::size_t from = i < 2 ? 0 : i - 2;
        const std::size_t to = std::min(pitches.size(), i + 3);
        values[i] = median({pitches.begin() + std::ptrdiff_t(from), pitches.begin() + std::ptrdiff_t(to)});
    }
    return values;
}

std::vector<double> withoutShortStretches(const std::vector<double>& pitches)
{
    std::vector<double> kept;
    std::size_t from = 0;
    for (std::size_t i = 1; i <= pitches.size(); ++i) {
        if (i < pitches.size() && std::abs(pitches[i] - pitches[i - 1]) <= LargestLeap)
            continue;
        if (i - from >= ShortestStretch)
            kept.insert(kept.end(), pitches.begin() + std::ptrdiff_t(from), pitches.begin() + std::ptrdiff_t(i));
        from = i;
    }
    return kept;
}

} // namespace

std::optional<Recording> decodeRecording(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file == nullptr)
        return std::nullopt;
    std::vector<float> frames(std::size_t(info.frames * info.channels));
    frames.resize(std::size_t(sf_readf_float(file, frames.data(), info.frames) * info.channels));
    sf_close(file);
    if (info.channels < 1 || info.samplerate <= 0)
        return std::nullopt;
    Recording recording{info.samplerate, {}};
    for (std::size_t i = 0; i < frames.size(); i += std::size_t(info.channels))
        recording.samples.push_back(frames[i]);
    return recording;
}

QString soundFault(const Recording& recording)
{
    const std::vector<float>& samples = recording.samples;
    float peak = 0;
    int clipped = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        clipped += std::abs(sample) >= 0.999f;
    }
    if (peak < 0.05f)
        return QStringLiteral("silent");
    if (clipped > 2)
        return QStringLiteral("clipped (%1 samples at full scale)").arg(clipped);
    // A recording starts and ends in quiet; sound right at an edge was cut.
    const std::size_t edge = std::min(samples.size() / 4, std::size_t(recording.rate * 0.002));
    auto loudest = [&](auto from) {
        float most = 0;
        for (std::size_t i = 0; i < edge; ++i)
            most = std::max(most, std::abs(*(from + std::ptrdiff_t(i))));
        return most;
    };
    if (loudest(samples.begin()) > 0.1f * peak)
        return QStringLiteral("cut off at its start");
    if (loudest(samples.rbegin()) > 0.1f * peak)
        return QStringLiteral("cut off at its end");
    return {};
}

std::vector<double> pitchContour(const Recording& recording)
{
    return withoutShortStretches(smoothed(voicedPitches(recording)));
}

std::optional<ToneMeasure> measureTone(const std::vector<double>& contour, double seconds)
{
    if (contour.size() < FewestSteps)
        return std::nullopt;
    const std::size_t edge = contour.size() / 10;
    const auto begin = contour.begin() + std::ptrdiff_t(edge);
    const auto end = contour.end() - std::ptrdiff_t(edge);
    const std::ptrdiff_t fifth = std::max<std::ptrdiff_t>(1, (end - begin) / 5);
    const auto [lowest, highest] = std::minmax_element(begin, end);
    ToneMeasure measure;
    measure.start = mean(begin, begin + fifth);
    measure.end = mean(end - fifth, end);
    measure.lowest = *lowest;
    measure.lowestAt = double(lowest - begin) / double(std::max<std::ptrdiff_t>(1, end - begin - 1));
    measure.highest = *highest;
    measure.median = median({begin, end});
    measure.seconds = seconds;
    return measure;
}

bool hasToneShape(int tone, const ToneMeasure& m)
{
    const double top = Speaker.semitones;
    switch (tone) {
    case 1:
        return m.median >= top - 4 && m.highest - m.lowest <= 3;
    case 2:
        return m.end - m.start >= 3 && m.end >= top - 4 && m.lowest >= m.start - 2;
    case 3:
        // The fall into the dip is short and partly in the consonant, so
        // the dip and the rise after it decide.
        return m.lowest <= top / 3 && m.end - m.lowest >= 3 && m.lowestAt < 0.8;
    case 4:
        return m.start - m.end >= 4 && m.start >= top - 5;
    default:
        return m.median <= top / 2 && m.lowest >= top / 8 && m.highest - m.lowest <= 3;
    }
}

void ToneSurvey::add(const QString& name, const QString& syllable, int tone, const std::optional<ToneMeasure>& measure)
{
    entries_.push_back({name, syllable, std::clamp(tone, 0, 4), measure});
}

int ToneSurvey::files(int tone) const
{
    return int(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.tone == tone; }));
}

QStringList ToneSurvey::wrong(int tone) const
{
    QHash<QString, std::vector<double>> fullLengths;
    for (const Entry& entry : entries_)
        if (entry.tone != 0 && entry.measure)
            fullLengths[entry.syllable].push_back(entry.measure->seconds);
    QStringList names;
    for (const Entry& entry : entries_) {
        if (entry.tone != tone)
            continue;
        bool right = entry.measure && hasToneShape(tone, *entry.measure);
        // NaN (no full tone to compare with) fails as well.
        if (right && tone == 0)
            right = entry.measure->seconds <= NeutralShare * median(fullLengths.value(entry.syllable));
        if (!right)
            names.append(entry.name);
    }
    return names;
}

std::vector<double> ToneSurvey::figures(int tone) const
{
    std::vector<double> values;
    for (const Entry& entry : entries_) {
        if (entry.tone != tone || !entry.measure)
            continue;
        const ToneMeasure& m = *entry.measure;
        if (tone == 1)
            values.push_back(m.median);
        else if (tone == 2)
            values.push_back(m.end - m.start);
        else if (tone == 3)
            values.push_back(m.lowest);
        else if (tone == 4)
            values.push_back(m.start - m.end);
    }
    return values;
}

double ToneSurvey::shareRight(int tone) const
{
    const int count = files(tone);
    return count == 0 ? 1.0 : double(count - wrong(tone).size()) / count;
}

double ToneSurvey::levelToDip() const
{
    return median(figures(1)) - median(figures(3));
}

double ToneSurvey::fall() const
{
    return median(figures(4));
}

double ToneSurvey::rise() const
{
    return median(figures(2));
}

QStringList ToneSurvey::report() const
{
    QStringList lines;
    for (int tone = 1; tone <= 5; ++tone) {
        const QStringList off = wrong(tone % 5);
        QString line = QStringLiteral("tone %1 shape right: %2 of %3 (%4 %)")
                           .arg(tone % 5)
                           .arg(files(tone % 5) - off.size())
                           .arg(files(tone % 5))
                           .arg(100 * shareRight(tone % 5), 0, 'f', 1);
        if (!off.isEmpty())
            line += QStringLiteral("; off: ") + off.mid(0, 12).join(QStringLiteral(", "));
        lines.append(line);
    }
    lines.append(QStringLiteral("tone 1 above tone 3's low point: %1 st; tone 4 falls %2 st; tone 2 rises %3 st (medians)")
                     .arg(levelToDip(), 0, 'f', 1)
                     .arg(fall(), 0, 'f', 1)
                     .arg(rise(), 0, 'f', 1));
    return lines;
}

QStringList ToneSurvey::failures() const
{
    QStringList failures;
    for (int tone = 0; tone <= 4; ++tone) {
        if (shareRight(tone) < ShapeGoal)
            failures.append(QStringLiteral("tone %1 has its shape in only %2 % of its recordings; off: %3")
                                .arg(tone)
                                .arg(100 * shareRight(tone), 0, 'f', 1)
                                .arg(wrong(tone).join(QStringLiteral(", "))));
    }
    // NaN (no files of a tone) fails as well.
    if (!(levelToDip() >= LevelToDipGoal))
        failures.append(QStringLiteral("tone 1 lies only %1 semitones above tone 3's low point, not %2")
                            .arg(levelToDip(), 0, 'f', 1)
                            .arg(LevelToDipGoal));
    if (!(fall() >= FallGoal))
        failures.append(QStringLiteral("tone 4 falls only %1 semitones, not %2").arg(fall(), 0, 'f', 1).arg(FallGoal));
    if (!(rise() >= RiseGoal))
        failures.append(QStringLiteral("tone 2 rises only %1 semitones, not %2").arg(rise(), 0, 'f', 1).arg(RiseGoal));
    return failures;
}
