#include "stages.h"

#include "recording_audio.h"
#include "recording_stems.h"

#include "pinyin/pinyin_tables.h"
#include "platform/bass/bass.h"
#include "platform/errors/app_error.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>

// The syllable recordings in data/mp3/: espeak-ng's tone-numbered pinyin
// voice says each syllable, we trim and level the samples, and lame encodes
// them. Each recording's recipe (what is said, how, and by which tool
// versions) is hashed into data/mp3/.recipes, so a later run only remakes
// the recordings whose recipe changed or whose file is gone.

namespace {

const QString Voice = QStringLiteral("cmn-latn-pinyin");
// Slower than the voice's default so a lone syllable lasts about half a
// second and its tone has room to move.
const QStringList SpeakOptions = {QStringLiteral("-s"), QStringLiteral("110"), QStringLiteral("-p"),
                                  QStringLiteral("50")};
// Mono 64 kbit/s constant rate at the voice's 22050 Hz.
const QStringList EncodeOptions = {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                                   QStringLiteral("--cbr"), QStringLiteral("-b"), QStringLiteral("64"),
                                   QStringLiteral("--noreplaygain")};
// Raise when the trimming and levelling change what they make.
const int PipelineVersion = 1;

const QString Folder = QStringLiteral("data/mp3/");
const QString Manifest = QStringLiteral("data/mp3/.recipes");

// The plain spelling of a syllable in stems: ü is v, and ê (which has no
// tone-marked forms of its own in the reader's table) is "eh", apart from
// "e".
QString plainSyllable(const QString& syllable)
{
    if (syllable == u"ê")
        return QStringLiteral("eh");
    QString plain = syllable;
    plain.replace(u'ü', u'v');
    return plain;
}

// What the voice is given: its neutral tone is 5. The voice says the lone
// nasals m and n as a bare click of a consonant and gives them no tone, so
// they are drawn out into a hum.
QString spokenSyllable(const QString& syllable, int tone)
{
    QString spoken = syllable == u"ê" ? syllable : plainSyllable(syllable);
    if (spoken == u"m" || spoken == u"n")
        spoken = spoken.repeated(3);
    return spoken + QString::number(tone == 0 ? 5 : tone);
}

QString runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        throw AppError(QStringLiteral("Cannot start %1 (install it with scripts/deps).").arg(program));
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw AppError(QStringLiteral("%1 %2 failed: %3")
                           .arg(program, arguments.join(u' '), QString::fromLocal8Bit(process.readAllStandardError())));
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read \"%1\". %2").arg(path, file.errorString()));
    return file.readAll();
}

// One recording from start to end; `scratch` is this worker's own folder.
QByteArray makeRecording(const RecordingJob& job, const QString& scratch)
{
    QProcess speak;
    speak.start(QStringLiteral("espeak-ng"), QStringList{QStringLiteral("-b"), QStringLiteral("1"),
                                                         QStringLiteral("-v"), Voice}
                                                 + SpeakOptions + QStringList{QStringLiteral("--stdout"), job.spoken});
    if (!speak.waitForFinished(60000) || speak.exitStatus() != QProcess::NormalExit || speak.exitCode() != 0)
        throw AppError(QStringLiteral("espeak-ng could not say \"%1\": %2")
                           .arg(job.spoken, QString::fromLocal8Bit(speak.readAllStandardError())));
    const std::optional<MonoSound> spoken = readMonoWav(speak.readAllStandardOutput());
    if (!spoken)
        throw AppError(QStringLiteral("espeak-ng gave no readable sound for \"%1\".").arg(job.spoken));
    const MonoSamples levelled = trimAndLevel(spoken->samples, spoken->rate);
    if (levelled.empty())
        throw AppError(QStringLiteral("espeak-ng said nothing for \"%1\".").arg(job.spoken));

    const QString wav = scratch + QStringLiteral("/syllable.wav");
    const QString mp3 = scratch + QStringLiteral("/syllable.mp3");
    QFile file(wav);
    const QByteArray bytes = monoWavBytes(levelled, spoken->rate);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw AppError(QStringLiteral("Cannot write \"%1\". %2").arg(wav, file.errorString()));
    file.close();
    runTool(QStringLiteral("lame"), EncodeOptions + QStringList{wav, mp3});
    return readAll(mp3);
}

QString toolVersions()
{
    static const QString versions = runTool(QStringLiteral("espeak-ng"), {QStringLiteral("--version")})
                                        .section(QStringLiteral("Data at"), 0, 0)
                                        .trimmed()
                                    + u'|' + runTool(QStringLiteral("lame"), {QStringLiteral("--version")})
                                                 .section(u'\n', 0, 0)
                                                 .trimmed();
    return versions;
}

QString recipeHash(const RecordingJob& job)
{
    const QString recipe = QStringList{QString::number(PipelineVersion), toolVersions(), Voice,
                                       SpeakOptions.join(u' '), EncodeOptions.join(u' '), job.spoken}
                               .join(u'\n');
    return QString::fromLatin1(QCryptographicHash::hash(recipe.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QHash<QString, QString> readManifest(const BuildContext& context)
{
    QHash<QString, QString> recipes;
    QFile file(context.outputPath(Manifest));
    if (!file.open(QIODevice::ReadOnly))
        return recipes;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab > 0)
            recipes.insert(line.left(tab), line.mid(tab + 1));
    }
    return recipes;
}

void buildRecordings(BuildContext& context)
{
    const QList<RecordingJob> jobs = recordingJobs(context.tiny());
    const QHash<QString, QString> known = readManifest(context);

    QStringList manifest;
    QList<qsizetype> pending;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const QString hash = recipeHash(jobs[i]);
        manifest.append(jobs[i].stem + u'\t' + hash);
        if (known.value(jobs[i].stem) != hash || !context.outputExists(Folder + jobs[i].stem + QStringLiteral(".mp3")))
            pending.append(i);
    }

    // The synthesiser and the encoder are separate programs, one call each
    // a syllable: a few workers keep every core busy.
    QList<QByteArray> made(pending.size());
    std::atomic<qsizetype> next = 0;
    std::mutex errorLock;
    QString error;
    auto work = [&] {
        QTemporaryDir scratch;
        while (true) {
            const qsizetype at = next++;
            if (at >= pending.size())
                return;
            try {
                if (!scratch.isValid())
                    throw AppError(QStringLiteral("Cannot make a temporary folder."));
                made[at] = makeRecording(jobs[pending[at]], scratch.path());
            } catch (const std::exception& failure) {
                const std::lock_guard lock(errorLock);
                if (error.isEmpty())
                    error = QString::fromUtf8(failure.what());
                next = pending.size();
                return;
            }
        }
    };
    const int workers = std::clamp(QThread::idealThreadCount(), 1, 8);
    std::vector<std::thread> threads;
    for (int w = 0; w < std::min<qsizetype>(workers, pending.size()); ++w)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
    if (!error.isEmpty())
        throw AppError(error);

    for (qsizetype at = 0; at < pending.size(); ++at)
        context.writeOutput(Folder + jobs[pending[at]].stem + QStringLiteral(".mp3"), made[at]);
    context.writeOutput(Manifest, (manifest.join(u'\n') + u'\n').toUtf8());
    context.report(QStringLiteral("recordings"), QStringLiteral("%1 syllable recordings, %2 made, %3 already up to date")
                                                     .arg(jobs.size())
                                                     .arg(pending.size())
                                                     .arg(jobs.size() - pending.size()));
}

void validateRecordings(const BuildContext& context, Validation& validation)
{
    const QList<RecordingJob> jobs = recordingJobs(context.tiny());
    for (const RecordingJob& job : jobs) {
        const QString path = context.outputPath(Folder + job.stem + QStringLiteral(".mp3"));
        const HSTREAM stream = BASS_StreamCreateFile(false, QFile::encodeName(path).constData(), 0, 0, BASS_STREAM_DECODE);
        if (stream == 0) {
            validation.check(false, QStringLiteral("%1 does not open").arg(path));
            continue;
        }
        const double seconds = BASS_ChannelBytes2Seconds(stream, BASS_ChannelGetLength(stream, BASS_POS_BYTE));
        BASS_StreamFree(stream);
        validation.check(seconds > 0.1 && seconds < 2.0,
                         QStringLiteral("%1 lasts %2 s").arg(path).arg(seconds, 0, 'f', 2));
    }
    validation.count(QStringLiteral("syllable recordings"), jobs.size());
}

} // namespace

QList<RecordingJob> recordingJobs(bool tiny)
{
    QList<RecordingJob> jobs;
    QSet<QString> seen;
    auto add = [&](const QString& stem, const QString& spoken) {
        if (!seen.contains(stem)) {
            seen.insert(stem);
            jobs.append({stem, spoken});
        }
    };
    auto addSyllable = [&](const QString& syllable, int tone) {
        add(plainSyllable(syllable) + QString::number(tone), spokenSyllable(syllable, tone));
    };

    if (tiny) {
        for (const char16_t* syllable : {u"ma", u"yi", u"hao"})
            for (int tone : {1, 2, 3, 4})
                addSyllable(QString::fromUtf16(syllable), tone);
        addSyllable(QStringLiteral("ma"), 0);
        addSyllable(QStringLiteral("ni"), 3);
        addSyllable(QStringLiteral("bo"), 1);
        addSyllable(QStringLiteral("lü"), 4);
        add(QStringLiteral("lü0"), QStringLiteral("lv5"));
        return jobs;
    }

    QStringList syllables;
    for (const SyllableGroup& group : SyllableGroups)
        syllables += group.syllables.toString().split(u' ');
    for (const SyllableCharacter& entry : SyllableCharacters)
        syllables.append(entry.syllable.toString());
    for (const QString& syllable : std::as_const(syllables))
        for (int tone : {1, 2, 3, 4, 0})
            addSyllable(syllable, tone);

    // A neutral tone keeps the syllable as written in the reader's stems.
    for (const QString& syllable : {QStringLiteral("lü"), QStringLiteral("nü"), QStringLiteral("lüe"), QStringLiteral("nüe")})
        add(syllable + u'0', spokenSyllable(syllable, 0));
    // "lüè" as some pages write it.
    add(QStringLiteral("lue4"), QStringLiteral("lve4"));
    // The finals page's model of "ong", a final that is no syllable alone.
    add(QStringLiteral("ong1"), QStringLiteral("ong1"));
    return jobs;
}

BuildStage recordingsStage()
{
    return {QStringLiteral("recordings"), buildRecordings, validateRecordings};
}
