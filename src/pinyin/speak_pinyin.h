#pragma once

// Reading tone-marked pinyin aloud from the syllable recordings. Every
// recording lies in data\mp3\ under AppDir and is named by its stem: the
// syllable in plain letters (ü written "v") and one tone digit, 0 for the
// neutral tone ("bang1", "nv3", "ma0").

#include <QString>

#include <functional>
#include <optional>

// The stem of one tone-marked syllable ("zhuāng" → "zhuang1", "lüè" →
// "lve4"), or none when no ending of it is a marked form of ToneTable.
// The longest ending that is one wins; the letters before it stay as written
// ("Nǐ" → "Ni3"). A neutral-tone ending keeps the whole syllable as written
// and adds "0" ("lü" → "lü0"). An erhua syllable, one whose final has an
// "r" joined to it, puts the "r" before the tone digit ("diǎnr" → "dianr3").
std::optional<QString> NumberedSyllable(const QString& syllable);

// The part of the text that the current or last reading has not taken yet;
// empty at start. The word list's automatic stepping waits while it is not.
QString& PendingPinyin();

// How a reading waits between syllables. `pause` runs once after each
// syllable has started and blocks the caller; `opened`, when set, is told
// the path of each recording as soon as it has opened, before it plays.
struct SpeakPacing {
    std::function<void()> pause;
    std::function<void(const QString& path)> opened;
};

// An 800 ms sleep on the calling thread and no observer.
SpeakPacing defaultPacing();

// Reads a text of tone-marked syllables separated by single spaces, one
// syllable every 800 ms, at most ten syllables (a syllable without a stem
// is skipped but still counts). Stops early at an empty syllable or at a
// recording that cannot be opened. The last syllable plays on after it
// returns, in CurrentSound.
void SpeakPinyin(const QString& text);
void SpeakPinyin(const QString& text, const SpeakPacing& pacing);
