#pragma once

// The tone check of the syllable recordings: a pitch tracker other than the
// one that shaped the contours (aubio's yinfft) follows each recording, and
// the contour is judged by its tone's shape on the speaker's range.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The speaker's range the contours are drawn on: from `bottomHz` up by
// `semitones`.
struct SpeakerRange {
    double bottomHz = 110;
    double semitones = 12;
};
inline constexpr SpeakerRange Speaker;

// A decoded recording, mono, samples from -1 to 1.
struct Recording {
    int rate = 0;
    std::vector<float> samples;
};

// The samples of an audio file; none when it does not decode.
std::optional<Recording> decodeRecording(const QString& path);

// What is wrong with a recording as sound: silent, clipped, or cut off
// (sounding at its very start or end); empty when nothing is.
QString soundFault(const Recording& recording);

// The pitch of each voiced 5 ms step, in semitones above the bottom of the
// speaker's range: lone jumps (octave errors) smoothed out, and short
// stretches apart from the rest (a consonant's buzz) left out.
std::vector<double> pitchContour(const Recording& recording);

// A contour's landmarks, in semitones above the bottom of the range; the
// first and last tenth (the consonant and the release) left out.
struct ToneMeasure {
    double start = 0;    // mean of the first fifth
    double end = 0;      // mean of the last fifth
    double lowest = 0;
    double lowestAt = 0; // where the lowest point lies, 0 to 1
    double highest = 0;
    double median = 0;
    double seconds = 0;  // the recording's length
};

// None when fewer than eight steps are voiced.
std::optional<ToneMeasure> measureTone(const std::vector<double>& contour, double seconds);

// Whether a contour has its tone's shape: 1 high and level, 2 rising to the
// top, 3 dipping to the bottom and rising again, 4 falling from the top, 0
// (neutral) mid-low and nearly level. (A neutral tone's shortness is judged
// by the survey, against the same syllable's full tones.)
bool hasToneShape(int tone, const ToneMeasure& measure);

// The check over a set of recordings: per tone, how many have the right
// shape, and the figures a speaker's range is judged by. A neutral tone
// must also be clearly shorter than its syllable's full tones.
class ToneSurvey {
public:
    // `name` is what a failure calls the recording; `syllable` is the same
    // for the recordings of one syllable in its five tones.
    void add(const QString& name, const QString& syllable, int tone, const std::optional<ToneMeasure>& measure);

    // One line per tone, then the semitone figures.
    QStringList report() const;
    // Each goal missed, naming the recordings off their shape.
    QStringList failures() const;

    double shareRight(int tone) const;
    double levelToDip() const; // median tone 1 level − median tone 3 low point
    double fall() const;       // median tone 4 start − end
    double rise() const;       // median tone 2 end − start

private:
    struct Entry {
        QString name;
        QString syllable;
        int tone = 0;
        std::optional<ToneMeasure> measure;
    };
    int files(int tone) const;
    // The recordings of a tone off its shape, or for the neutral tone
    // either off its shape or too long.
    QStringList wrong(int tone) const;
    // The figure of a tone (the medians are taken of it), per recording.
    std::vector<double> figures(int tone) const;

    std::vector<Entry> entries_;
};
