#include "platform/bass/click_sound.h"

#include "platform/bass/output.h"
#include "platform/bass/resampler.h"
#include "platform/bass/sound_decoder.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace bass_internal;

namespace {

// A soft tick of 60 ms: two high partials under a fast attack and a short
// decay, faded to silence at the end.
std::shared_ptr<const DecodedSound> makeBuiltInClick()
{
    constexpr int Rate = 44100;
    constexpr int Frames = Rate * 60 / 1000;
    constexpr int FadeFrames = Rate * 5 / 1000;
    constexpr double Peak = 0.3 * 32767;
    auto sound = std::make_shared<DecodedSound>();
    sound->rate = Rate;
    sound->channels = 1;
    sound->samples.resize(Frames);
    for (int i = 0; i < Frames; ++i) {
        const double t = double(i) / Rate;
        const double envelope = (1 - std::exp(-t / 0.0005)) * std::exp(-t / 0.012);
        const double fade = std::min(1.0, double(Frames - 1 - i) / FadeFrames);
        const double wave =
            0.7 * std::sin(2 * std::numbers::pi * 1500 * t) + 0.3 * std::sin(2 * std::numbers::pi * 3100 * t);
        sound->samples[size_t(i)] = std::int16_t(std::lround(Peak * envelope * fade * wave));
    }
    return sound;
}

std::shared_ptr<const DecodedSound> builtInClick()
{
    static const std::shared_ptr<const DecodedSound> sound = makeBuiltInClick();
    return sound;
}

} // namespace

void playClickSound(const QString& path)
{
    if (!outputOpen())
        return;
    std::shared_ptr<const DecodedSound> sound;
    if (!path.isEmpty())
        sound = decodeFile(QFile::encodeName(path).constData(), 0, 0);
    sound = atOutputRate(std::move(sound));
    playClick(sound ? std::move(sound) : builtInClick());
}
