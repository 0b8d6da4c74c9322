#pragma once

// The syllable recordings: which stems the program can ask for, and what
// the synthesiser is given to say for each.

#include "build_context.h"

#include <QList>
#include <QString>

#include <optional>

struct RecordingJob {
    QString stem;   // the file name without ".mp3": "lv4", "lü0", "zhuang1", "nar3"
    QString spoken; // the tone-numbered text the voice reads: "lv4", "lv5"
    int tone = 0;   // the contour the recording is given, 0 for the neutral tone
    bool erhua = false; // spoken is the syllable without its "r", which is added
};

// The full grid (every syllable of the pinyin tables in tones 0 to 4) and
// the few stems pages name that the grid lacks, in a fixed order with no
// stem twice; with `tiny` only the few the tests need.
QList<RecordingJob> recordingJobs(bool tiny);

// How the recording of a stem the program asks for is made: any syllable of
// the pinyin tables, or one of them with an erhua "r", and a tone digit.
// Letters are matched without regard to case, and the recording's stem is
// written in lower case (the program's file lookup ignores case). None when
// the stem is no such syllable.
std::optional<RecordingJob> recordingJobFor(const QString& stem);

// The relative path of a stem's recording.
QString recordingPath(const QString& stem);

// What a job says without its tone, the same for a syllable's five tones:
// "lv" for "lü0" and "lv4", "nar" for "nar3".
QString toneless(const RecordingJob& job);

// A stem the program can ask for, with the file (and line) that asks for
// it. A syllable that gives no stem at all has an empty stem.
struct AskedStem {
    QString stem;
    QString syllable; // as written where it was found
    QString source;   // "data/hsk/cs.txt record 12"
};

// Every stem the built pack can ask for: the syllable table and the pinyin
// tables, the initials and finals pages' models and example words, the
// exercise files, the character tables, the HSK list and the picture cards,
// read from the text outputs the way the pages read them. Each stem once,
// with the first place that asks for it. Raises an error naming a text
// output that cannot be read.
QList<AskedStem> askedStems(const BuildContext& context);

// One failure for each asked stem `recorded` lacks, naming the stem and its
// source.
QStringList stemFailures(const QList<AskedStem>& asked, const std::function<bool(const QString& stem)>& recorded);
