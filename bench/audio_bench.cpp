// Sound costs on the user-interface thread: playing a recording (with the
// full level measurement before it starts) and the recording panel's live
// re-measurement of a full buffer; on the audio thread, one mixer callback.

#include "audio/audio_device.h"
#include "audio/level_meter.h"
#include "widgets/level_strip.h"
#include "audio/record_buffer.h"
#include "audio/sound_channel.h"
#include "platform/bass/playhead.h"
#include "platform/bass/resampler.h"
#include "support/sound_files.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_PlaySoundFileThreeSecondMp3(benchmark::State& state)
{
    openSoundOutput();
    QTemporaryDir folder;
    const QString path = writeTone(folder.filePath(QStringLiteral("sentence.mp3")),
                                   {.seconds = 3.0, .rate = 22050, .channels = 1}, SoundFormat::Mp3);
    LevelStrip strip(QStringLiteral("PaintBox1"), nullptr);
    strip.resize(321, 62);
    setModelLevelsListener([&strip](const LevelSequence& levels) { strip.showLevels(levels); });
    for (auto _ : state)
        PlaySoundFile(path);
    StopCurrentSound();
    setModelLevelsListener({});
}
BENCHMARK(BM_PlaySoundFileThreeSecondMp3)->Unit(benchmark::kMillisecond);

void BM_LiveMeasureOfAFullRecordBuffer(benchmark::State& state)
{
    RecordBuffer buffer;
    buffer.startWav();
    const QByteArray samples = rawBytes(toneSamples({.seconds = 5.7, .channels = 2}));
    buffer.append(samples.constData(), samples.size());
    for (auto _ : state) {
        const QImage strip = RenderLevelStrip(MeasureLevels(SoundSource::inMemory(buffer.snapshot()), LevelCount::Live), 62);
        benchmark::DoNotOptimize(strip.width());
    }
    state.counters["bytes"] = double(buffer.size());
}
BENCHMARK(BM_LiveMeasureOfAFullRecordBuffer)->Unit(benchmark::kMillisecond);

// One device buffer (1024 frames) of a playing sound, and what makes a 3 s
// 22050 Hz recording playable at the device rate once, when it opens.
std::shared_ptr<const bass_internal::DecodedSound> decodedTone(int rate, int channels)
{
    auto sound = std::make_shared<bass_internal::DecodedSound>();
    sound->rate = rate;
    sound->channels = channels;
    sound->samples = toneSamples({.seconds = 3.0, .rate = rate, .channels = channels});
    return sound;
}

void BM_MixOneCallback(benchmark::State& state)
{
    bass_internal::Playhead playhead;
    playhead.sound = bass_internal::atOutputRate(decodedTone(int(state.range(0)), int(state.range(1))));
    std::vector<std::int32_t> mix(2 * 1024);
    for (auto _ : state) {
        if (playhead.position + 1024 >= playhead.length())
            playhead.position = 0;
        playhead.mixInto(mix.data(), 1024);
        benchmark::DoNotOptimize(mix.data());
    }
}
BENCHMARK(BM_MixOneCallback)->Args({22050, 1})->Args({22050, 2})->Args({44100, 2});

void BM_ResampleThreeSeconds(benchmark::State& state)
{
    const auto sound = decodedTone(22050, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(bass_internal::atOutputRate(sound));
}
BENCHMARK(BM_ResampleThreeSeconds)->Unit(benchmark::kMillisecond);

} // namespace
