#include "audio/sound_channel.h"

#include "audio/level_meter.h"
#include "widgets/level_strip.h"
#include "platform/paths/path_resolver.h"

#include <QPointer>

HSTREAM& CurrentSound()
{
    static HSTREAM handle = 0;
    return handle;
}

HSTREAM openFileStream(const QString& path, DWORD flags)
{
    const QByteArray narrowPath = resolvePath(path).toLocal8Bit();
    return BASS_StreamCreateFile(false, narrowPath.constData(), 0, 0, flags);
}

bool openIntoCurrentSound(const QString& path)
{
    BASS_StreamFree(CurrentSound());
    CurrentSound() = openFileStream(path);
    return streamOpened(CurrentSound());
}

namespace {

QPointer<LevelStrip>& modelStrip()
{
    static QPointer<LevelStrip> strip;
    return strip;
}

} // namespace

QString& ModelPath()
{
    static QString path;
    return path;
}

void setModelStrip(LevelStrip* strip)
{
    modelStrip() = strip;
}

void PlaySoundFile(const QString& path)
{
    if (!openIntoCurrentSound(path))
        return;
    ModelPath() = path;
    DrawModelWaveform();
    BASS_ChannelPlay(CurrentSound(), true);
}

void StopCurrentSound()
{
    BASS_ChannelStop(CurrentSound());
    BASS_StreamFree(CurrentSound());
}

void DrawModelWaveform()
{
    const HSTREAM probe = openFileStream(ModelPath());
    if (!streamOpened(probe))
        return;
    LevelStrip* strip = modelStrip();
    if (strip)
        strip->setPicture(QImage());
    const LevelSequence levels = MeasureLevels(SoundSource::file(ModelPath()), probe, LevelCount::Whole);
    BASS_StreamFree(probe);
    if (strip)
        strip->setPicture(RenderLevelStrip(levels, strip->height()));
}
