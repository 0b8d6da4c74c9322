#pragma once

// The notes the initials and finals pages show for the selected sound, all in
// one text built into the program. The text is a run of sections, one for
// each initial and final, and ends with a line holding a lone "|":
//
//   |key
//   (empty line)
//   how to say it, in Chinese
//   how to say it, in English
//   [word1pīn_yīn,word2pīn_yīn,…]    (left out for y and w)
//   (empty lines)
//
// Each example is a two-character word followed at once by its tone-marked
// pinyin, syllables joined by "_". A page finds a section by the first
// occurrence of "|" + key, so a key always comes before every longer key that
// begins with it ("z" before "zh", "an" before "ang"), and no description
// holds a "|".

#include <QString>

// The whole text, every line break CR LF. Read once, then kept.
QString PronunciationNotes();
