#pragma once

#include <QPoint>
#include <QString>

#include <optional>

// What the initials and finals pages show for each sound, by its index in
// InitialsTable or FinalsTable.

struct SoundModel {
    // A character read with the sound.
    QChar character;
    // The stem of its model recording ("bo1").
    QString recording;
    // Whether a Flash lesson about it exists.
    bool lesson;
};

// Nothing outside the tables.
std::optional<SoundModel> initialModel(int index);
std::optional<SoundModel> finalModel(int index);

// Only the simple vowels a, o, e, i and u have a mouth picture.
bool finalHasMouthPicture(int index);

// The example words: at most eight for an initial, in two rows of four; at
// most six for a final, three in the first row and the rest under them,
// though fewer than three all stand in the first row. The answer is where
// the word of example k (from 0) goes.
inline constexpr int MaxInitialExamples = 8;
inline constexpr int MaxFinalExamples = 6;
QPoint initialExampleAt(int k);
QPoint finalExampleAt(int k, int count);
