#include "stages.h"

#include "pitch_check.h"
#include "recording_audio.h"
#include "recording_stems.h"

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
#include <functional>
#include <mutex>
#include <thread>

// The syllable recordings in data/mp3/: espeak-ng's tone-numbered pinyin
// voice says each syllable, Praat re-intones it with its tone's contour on
// a speaker's range (overlap-add resynthesis), we trim and level the
// samples, and lame encodes them. Each recording's recipe (what is said,
// how, and by which tool versions) is hashed into data/mp3/.recipes, so a
// later run only remakes the recordings whose recipe changed or whose file
// is gone. The stage runs after the text stages: every stem their outputs
// can ask for is recorded too.

namespace {

const QString Voice = QStringLiteral("cmn-latn-pinyin");
// Slower than the voice's default so a lone syllable lasts about half a
// second and its tone has room to move; pitched near the middle of the
// speaker's range, so the re-intonation moves it no more than it must.
const QStringList SpeakOptions = {QStringLiteral("-s"), QStringLiteral("110"), QStringLiteral("-p"),
                                  QStringLiteral("90")};
// Mono 64 kbit/s constant rate at the voice's 22050 Hz.
const QStringList EncodeOptions = {QStringLiteral("--quiet"), QStringLiteral("-m"), QStringLiteral("m"),
                                   QStringLiteral("--cbr"), QStringLiteral("-b"), QStringLiteral("64"),
                                   QStringLiteral("--noreplaygain")};
const QString IntonationScript = QStringLiteral(TONAVO_CONTENT_SCRIPTS_DIR "/tone_contours.praat");
// Raise when the trimming and levelling change what they make.
const int PipelineVersion = 3;

const QString Manifest = QStringLiteral("data/mp3/.recipes");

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

int workerCount()
{
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read \"%1\". %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw AppError(QStringLiteral("Cannot write \"%1\". %2").arg(path, file.errorString()));
}

// What the voice is given for an erhua syllable: the syllable's own
// phonemes with the retroflex "r" closing it, so it stays one syllable (the
// voice reads "nar3" as "na" and "er"). A closing n is dropped, as speakers
// do ("diǎnr" is said "diǎr").
QString erhuaPhonemes(const QString& spoken)
{
    QString phonemes = runTool(QStringLiteral("espeak-ng"), {QStringLiteral("-q"), QStringLiteral("-x"),
                                                            QStringLiteral("-v"), Voice, spoken});
    phonemes = phonemes.remove(QStringLiteral("_|")).trimmed();
    if (phonemes.isEmpty())
        throw AppError(QStringLiteral("espeak-ng has no phonemes for \"%1\".").arg(spoken));
    if (phonemes.endsWith(u'n'))
        phonemes.chop(1);
    return QStringLiteral("[[") + phonemes + QStringLiteral("r]]");
}

// The voice says a syllable; the sound is trimmed and levelled.
MonoSound speak(const RecordingJob& job)
{
    const QString text = job.erhua ? erhuaPhonemes(job.spoken) : job.spoken;
    QProcess speaker;
    speaker.start(QStringLiteral("espeak-ng"), QStringList{QStringLiteral("-b"), QStringLiteral("1"),
                                                           QStringLiteral("-v"), Voice}
                                                   + SpeakOptions + QStringList{QStringLiteral("--stdout"), text});
    if (!speaker.waitForFinished(60000) || speaker.exitStatus() != QProcess::NormalExit || speaker.exitCode() != 0)
        throw AppError(QStringLiteral("espeak-ng could not say \"%1\": %2")
                           .arg(text, QString::fromLocal8Bit(speaker.readAllStandardError())));
    const std::optional<MonoSound> spoken = readMonoWav(speaker.readAllStandardOutput());
    if (!spoken)
        throw AppError(QStringLiteral("espeak-ng gave no readable sound for \"%1\".").arg(text));
    MonoSound levelled{spoken->rate, trimAndLevel(spoken->samples, spoken->rate)};
    if (levelled.samples.empty())
        throw AppError(QStringLiteral("espeak-ng said nothing for \"%1\".").arg(text));
    return levelled;
}

// Praat gives each syllable its tone's contour, one process for a whole
// list of files: it starts slowly and works fast.
void reintone(const QList<RecordingJob>& jobs, const QStringList& inputs, const QStringList& outputs,
              const QString& listFile)
{
    QStringList lines;
    for (qsizetype i = 0; i < jobs.size(); ++i)
        lines.append(QStringLiteral("%1\t%2\t%3\t%4").arg(inputs[i], outputs[i]).arg(jobs[i].tone).arg(qHash(jobs[i].stem, 0) % 1000000));
    writeFile(listFile, (lines.join(u'\n') + u'\n').toUtf8());
    runTool(QStringLiteral("praat"), {QStringLiteral("--run"), IntonationScript, listFile,
                                      QString::number(Speaker.bottomHz), QString::number(Speaker.semitones)});
}

// The re-intoned syllable levelled again (the new contour changes its
// loudness) and encoded.
QByteArray encode(const QString& reintoned, const QString& scratch)
{
    const std::optional<MonoSound> sound = readMonoWav(readAll(reintoned));
    if (!sound)
        throw AppError(QStringLiteral("Praat wrote no readable sound to \"%1\".").arg(reintoned));
    const MonoSamples levelled = trimAndLevel(sound->samples, sound->rate);
    if (levelled.empty())
        throw AppError(QStringLiteral("\"%1\" is silent after re-intonation.").arg(reintoned));
    const QString wav = scratch + QStringLiteral("/levelled.wav");
    const QString mp3 = scratch + QStringLiteral("/levelled.mp3");
    writeFile(wav, monoWavBytes(levelled, sound->rate));
    runTool(QStringLiteral("lame"), EncodeOptions + QStringList{wav, mp3});
    return readAll(mp3);
}

// Runs work(0) … work(count − 1) on a few threads, each with a scratch
// folder of its own; the first error stops the rest and is raised.
void inParallel(qsizetype count, const std::function<void(qsizetype, const QString& scratch)>& work)
{
    std::atomic<qsizetype> next = 0;
    std::mutex errorLock;
    QString error;
    auto worker = [&] {
        QTemporaryDir scratch;
        while (true) {
            const qsizetype at = next++;
            if (at >= count)
                return;
            try {
                if (!scratch.isValid())
                    throw AppError(QStringLiteral("Cannot make a temporary folder."));
                work(at, scratch.path());
            } catch (const std::exception& failure) {
                const std::lock_guard lock(errorLock);
                if (error.isEmpty())
                    error = QString::fromUtf8(failure.what());
                next = count;
                return;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int w = 0; w < std::min<qsizetype>(workerCount(), count); ++w)
        threads.emplace_back(worker);
    for (std::thread& thread : threads)
        thread.join();
    if (!error.isEmpty())
        throw AppError(error);
}

QString toolVersions()
{
    static const QString versions =
        QStringList{runTool(QStringLiteral("espeak-ng"), {QStringLiteral("--version")})
                        .section(QStringLiteral("Data at"), 0, 0)
                        .trimmed(),
                    runTool(QStringLiteral("lame"), {QStringLiteral("--version")}).section(u'\n', 0, 0).trimmed(),
                    runTool(QStringLiteral("praat"), {QStringLiteral("--version")}).trimmed(),
                    QString::fromLatin1(QCryptographicHash::hash(readAll(IntonationScript), QCryptographicHash::Sha1).toHex())}
            .join(u'|');
    return versions;
}

QString recipeHash(const RecordingJob& job)
{
    const QString recipe =
        QStringList{QString::number(PipelineVersion), toolVersions(), Voice, SpeakOptions.join(u' '),
                    EncodeOptions.join(u' '), QString::number(Speaker.bottomHz), QString::number(Speaker.semitones),
                    job.spoken, QString::number(job.tone), job.erhua ? QStringLiteral("erhua") : QString()}
            .join(u'\n');
    return QString::fromLatin1(QCryptographicHash::hash(recipe.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Every recording of the pack: the grid, and in a full pack every other
// stem the texts ask for that can be made (the validation names the rest).
QList<RecordingJob> packJobs(const BuildContext& context)
{
    QList<RecordingJob> jobs = recordingJobs(context.tiny());
    if (context.tiny())
        return jobs;
    QSet<QString> seen;
    for (const RecordingJob& job : std::as_const(jobs))
        seen.insert(job.stem);
    for (const AskedStem& asked : askedStems(context)) {
        const std::optional<RecordingJob> job = recordingJobFor(asked.stem);
        if (job && !seen.contains(job->stem)) {
            seen.insert(job->stem);
            jobs.append(*job);
        }
    }
    return jobs;
}

void buildRecordings(BuildContext& context)
{
    const QList<RecordingJob> jobs = packJobs(context);
    const QHash<QString, QString> known = readRecipes(context, Manifest);

    QStringList manifest;
    QList<RecordingJob> pending;
    for (const RecordingJob& job : jobs) {
        const QString hash = recipeHash(job);
        manifest.append(job.stem + u'\t' + hash);
        if (known.value(job.stem) != hash || !context.outputExists(recordingPath(job.stem)))
            pending.append(job);
    }

    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw AppError(QStringLiteral("Cannot make a temporary folder."));
    QStringList spoken;
    QStringList reintoned;
    for (qsizetype i = 0; i < pending.size(); ++i) {
        spoken.append(scratch.filePath(QStringLiteral("%1-spoken.wav").arg(i)));
        reintoned.append(scratch.filePath(QStringLiteral("%1-toned.wav").arg(i)));
    }
    inParallel(pending.size(), [&](qsizetype at, const QString&) {
        const MonoSound sound = speak(pending[at]);
        writeFile(spoken[at], monoWavBytes(sound.samples, sound.rate));
    });
    // One Praat process for each share of the list.
    const qsizetype batches = std::min<qsizetype>(workerCount(), pending.size());
    inParallel(batches, [&](qsizetype batch, const QString& folder) {
        const qsizetype from = pending.size() * batch / batches;
        const qsizetype to = pending.size() * (batch + 1) / batches;
        reintone(pending.mid(from, to - from), spoken.mid(from, to - from), reintoned.mid(from, to - from),
                 folder + QStringLiteral("/jobs.txt"));
    });
    QList<QByteArray> made(pending.size());
    inParallel(pending.size(), [&](qsizetype at, const QString& folder) { made[at] = encode(reintoned[at], folder); });

    for (qsizetype at = 0; at < pending.size(); ++at)
        context.writeOutput(recordingPath(pending[at].stem), made[at]);
    context.writeOutput(Manifest, (manifest.join(u'\n') + u'\n').toUtf8());
    context.report(QStringLiteral("recordings"), QStringLiteral("%1 syllable recordings, %2 made, %3 already up to date")
                                                     .arg(jobs.size())
                                                     .arg(pending.size())
                                                     .arg(jobs.size() - pending.size()));
}

// Every stem the texts ask for is one a recording can be made of, and in a
// full pack it has been made.
void validateAskedStems(const BuildContext& context, Validation& validation)
{
    const QList<AskedStem> asked = askedStems(context);
    validation.failures += stemFailures(asked, [&](const QString& stem) {
        return context.tiny() || context.outputExists(recordingPath(recordingJobFor(stem)->stem));
    });
    validation.count(QStringLiteral("recording stems the texts ask for"), asked.size());
}

void validateRecordings(const BuildContext& context, Validation& validation)
{
    validateAskedStems(context, validation);
    const QList<RecordingJob> jobs = packJobs(context);
    ToneSurvey survey;
    for (const RecordingJob& job : jobs) {
        const QString relative = recordingPath(job.stem);
        const std::optional<Recording> recording = decodeRecording(context.outputPath(relative));
        if (!recording) {
            validation.failures.append(QStringLiteral("%1 does not open").arg(relative));
            continue;
        }
        const double seconds = double(recording->samples.size()) / recording->rate;
        validation.check(seconds > 0.1 && seconds < 2.0, QStringLiteral("%1 lasts %2 s").arg(relative).arg(seconds, 0, 'f', 2));
        const QString fault = soundFault(*recording);
        validation.check(fault.isEmpty(), QStringLiteral("%1 is %2").arg(relative, fault));
        survey.add(relative, toneless(job), job.tone, measureTone(pitchContour(*recording), seconds));
    }
    validation.count(QStringLiteral("syllable recordings"), jobs.size());
    validation.counts += survey.report();
    validation.failures += survey.failures();
}

} // namespace

BuildStage recordingsStage()
{
    return {QStringLiteral("recordings"), buildRecordings, validateRecordings};
}
