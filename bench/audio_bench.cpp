// Sound costs on the user-interface thread: playing a recording (with the
// full level measurement before it starts) and the recording panel's live
// re-measurement of a full buffer.

#include "audio/level_meter.h"
#include "widgets/level_strip.h"
#include "audio/record_buffer.h"
#include "audio/sound_channel.h"
#include "support/sound_files.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_PlaySoundFileThreeSecondMp3(benchmark::State& state)
{
    BASS_Init(-1, 44100, 0, nullptr, nullptr);
    QTemporaryDir folder;
    const QString path = writeTone(folder.filePath(QStringLiteral("sentence.mp3")),
                                   {.seconds = 3.0, .rate = 22050, .channels = 1}, SoundFormat::Mp3);
    LevelStrip strip(QStringLiteral("PaintBox1"), nullptr);
    strip.resize(321, 62);
    setModelStrip(&strip);
    for (auto _ : state)
        PlaySoundFile(path);
    StopCurrentSound();
    setModelStrip(nullptr);
}
BENCHMARK(BM_PlaySoundFileThreeSecondMp3)->Unit(benchmark::kMillisecond);

void BM_LiveMeasureOfAFullRecordBuffer(benchmark::State& state)
{
    RecordBuffer buffer;
    buffer.startWav();
    const QByteArray samples = rawBytes(toneSamples({.seconds = 5.7, .channels = 2}));
    buffer.append(samples.constData(), samples.size());
    for (auto _ : state) {
        const QByteArray wav = buffer.snapshot();
        const HSTREAM probe = BASS_StreamCreateFile(true, wav.constData(), 0, QWORD(wav.size()), 0);
        const QImage strip = RenderLevelStrip(MeasureLevels(SoundSource::inMemory(wav), probe, LevelCount::Live), 62);
        BASS_StreamFree(probe);
        benchmark::DoNotOptimize(strip.width());
    }
    state.counters["bytes"] = double(buffer.size());
}
BENCHMARK(BM_LiveMeasureOfAFullRecordBuffer)->Unit(benchmark::kMillisecond);

} // namespace
