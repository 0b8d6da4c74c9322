#include "pinyin/speak_pinyin.h"

#include "audio/sound_channel.h"
#include "content/app_dir.h"
#include "pinyin/pinyin_tables.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr int MaxSyllablesRead = 10;
constexpr unsigned long SyllablePauseMs = 800;

const ToneForm* toneFormMarkedAs(QStringView ending)
{
    for (const ToneForm& form : ToneTable) {
        if (form.marked == ending)
            return &form;
    }
    return nullptr;
}

} // namespace

std::optional<QString> NumberedSyllable(const QString& syllable)
{
    const qsizetype length = syllable.size();
    for (qsizetype n = length; n >= 1; --n) {
        const ToneForm* form = toneFormMarkedAs(QStringView(syllable).right(n));
        if (!form)
            continue;
        if (form->tone == 0)
            return syllable + u'0';
        return syllable.left(length - n) + form->plain.toString() + QString::number(form->tone);
    }
    // Erhua: a syllable with an "r" joined to its final reads as that
    // syllable with the "r" before the tone digit (nǎr → nar3).
    if (length > 1 && syllable.endsWith(u'r')) {
        if (const std::optional<QString> stem = NumberedSyllable(syllable.chopped(1)))
            return stem->chopped(1) + u'r' + stem->back();
    }
    return std::nullopt;
}

QString& PendingPinyin()
{
    static QString pending;
    return pending;
}

SpeakPacing defaultPacing()
{
    return {[] { QThread::msleep(SyllablePauseMs); }, {}};
}

void SpeakPinyin(const QString& text)
{
    SpeakPinyin(text, defaultPacing());
}

void SpeakPinyin(const QString& text, const SpeakPacing& pacing)
{
    QString rest = text;
    rest.replace(QChar(0x0261), u'g'); // script g, as some content spells it
    if (!rest.endsWith(u' '))
        rest += u' ';

    for (int pass = 0; pass < MaxSyllablesRead; ++pass) {
        const qsizetype space = rest.indexOf(u' ');
        if (space <= 0)
            return;
        const QString syllable = rest.left(space);
        rest = rest.mid(space + 1);
        PendingPinyin() = rest;

        const std::optional<QString> stem = NumberedSyllable(syllable);
        if (!stem)
            continue;
        const QString path = syllableRecordingPath(*stem);
        if (!CurrentSound().openFile(path))
            return;
        if (pacing.opened)
            pacing.opened(path);
        QCoreApplication::processEvents();
        CurrentSound().play(false);
        if (pacing.pause)
            pacing.pause();
    }
}
