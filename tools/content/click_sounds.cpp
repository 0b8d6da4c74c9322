#include "stages.h"

#include "recording_audio.h"

#include "platform/bass/bass.h"

#include <QFile>

#include <cmath>
#include <numbers>

// The two interface clicks, synthesised here: sound1.wav, a rounder "tock"
// for the level headers, and sound2.wav, a lighter "tick" for the menu
// entries. Each is a couple of damped sines with a short attack, ending in
// silence, at 44100 Hz 16-bit mono.

namespace {

const int ClickRate = 44100;

struct Partial {
    double frequency; // Hz
    double amplitude; // share of full scale
    double decay;     // seconds for the partial to fall to 1/e
};

struct Click {
    QString file;
    double seconds;
    double attack; // seconds of the rise from silence
    std::vector<Partial> partials;
};

const std::vector<Click>& clicks()
{
    static const std::vector<Click> all = {
        {QStringLiteral("data/mp3/sound1.wav"), 0.09, 0.0015,
         {{520.0, 0.38, 0.018}, {1040.0, 0.12, 0.010}, {1630.0, 0.05, 0.006}}},
        {QStringLiteral("data/mp3/sound2.wav"), 0.05, 0.0008,
         {{1850.0, 0.22, 0.007}, {3100.0, 0.08, 0.004}, {900.0, 0.06, 0.010}}},
    };
    return all;
}

MonoSamples clickSamples(const Click& click)
{
    const int frames = int(std::lround(click.seconds * ClickRate));
    const int release = ClickRate / 200; // a 5 ms fade to silence at the end
    std::vector<double> wave(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / ClickRate;
        double value = 0;
        for (const Partial& partial : click.partials)
            value += partial.amplitude * std::exp(-t / partial.decay)
                     * std::sin(2.0 * std::numbers::pi * partial.frequency * t);
        const double rise = std::min(1.0, t / click.attack);
        const double fall = std::min(1.0, double(frames - 1 - i) / release);
        wave[std::size_t(i)] = value * rise * rise * fall;
    }
    // Take away what offset the decaying sines leave, shaped by the same
    // envelope so the ends stay silent, so the click has no DC.
    std::vector<double> envelope(static_cast<std::size_t>(frames));
    double waveSum = 0;
    double envelopeSum = 0;
    for (int i = 0; i < frames; ++i) {
        const double rise = std::min(1.0, double(i) / ClickRate / click.attack);
        const double fall = std::min(1.0, double(frames - 1 - i) / release);
        envelope[std::size_t(i)] = rise * fall;
        waveSum += wave[std::size_t(i)];
        envelopeSum += envelope[std::size_t(i)];
    }
    const double offset = waveSum / envelopeSum;
    MonoSamples samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[std::size_t(i)] =
            std::int16_t(std::lround((wave[std::size_t(i)] - offset * envelope[std::size_t(i)]) * 32767.0));
    return samples;
}

void buildClickSounds(BuildContext& context)
{
    for (const Click& click : clicks())
        context.writeOutput(click.file, monoWavBytes(clickSamples(click), ClickRate));
    context.report(QStringLiteral("clicks"), QStringLiteral("%1 click sounds").arg(clicks().size()));
}

void validateClickSounds(const BuildContext& context, Validation& validation)
{
    for (const Click& click : clicks()) {
        const QString path = context.outputPath(click.file);
        const HSTREAM stream = BASS_StreamCreateFile(false, QFile::encodeName(path).constData(), 0, 0, BASS_STREAM_DECODE);
        validation.check(stream != 0, QStringLiteral("%1 does not open").arg(path));
        if (stream != 0) {
            const double seconds = BASS_ChannelBytes2Seconds(stream, BASS_ChannelGetLength(stream, BASS_POS_BYTE));
            validation.check(seconds > 0.01 && seconds <= 0.12,
                             QStringLiteral("%1 lasts %2 s").arg(path).arg(seconds, 0, 'f', 3));
            BASS_StreamFree(stream);
        }
    }
    validation.count(QStringLiteral("click sounds"), qsizetype(clicks().size()));
}

} // namespace

BuildStage clickSoundsStage()
{
    return {QStringLiteral("clicks"), buildClickSounds, validateClickSounds};
}
