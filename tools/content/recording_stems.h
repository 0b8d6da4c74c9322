#pragma once

// The syllable recordings: which stems the program can ask for, and what
// the synthesiser is given to say for each.

#include <QList>
#include <QString>

struct RecordingJob {
    QString stem;   // the file name without ".mp3": "lv4", "lü0", "zhuang1"
    QString spoken; // the tone-numbered text the voice reads: "lv4", "lv5"
};

// Every recording of the pack, in a fixed order with no stem twice; with
// `tiny` only the few the tests need.
QList<RecordingJob> recordingJobs(bool tiny);
