#pragma once

// The notes the character page shows beside a common character: its radical
// as a simplified-character dictionary prints it, the stroke count, the
// structure, the main sense of its main reading in short English, and up to
// three words it is used in.

#include "build_context.h"
#include "tables.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One dictionary entry as the notes read it.
struct NoteWord {
    QString word;          // simplified
    QStringList syllables; // numbered, as written; a capital marks a name
    QStringList senses;    // cleaned English senses, in dictionary order
};

// The character decomposition list: how each character splits into
// components, and its structure from the shape of the first split.
class Decompositions {
public:
    // `text` is the list ("好:a(女,子)" lines).
    explicit Decompositions(const QString& text);

    // 独体, 左右, 左中右, 上下, 上中下, 全包围, 半包围, 品字.
    QString structure(QChar c) const;

    // Every component at every depth, the character itself first, then the
    // parts of each split before the parts of theirs.
    QStringList allComponents(QChar c) const;

    // The operator of the first split ("a", "d/t" …); empty when unknown.
    QString shape(QChar c) const;

private:
    struct Split {
        QString op;        // before any "/"
        QString modifier;  // after it: t(ouching), m(elded), o(verlapping)
        QStringList parts;
    };
    Split split(const QString& key) const;
    static bool isStroke(const QString& part);
    bool isClean(const Split& s) const;
    bool splitsAgain(const QString& part, const QString& op) const;

    QHash<QString, QString> entries_;
};

// Kangxi radical numbers ("85", "120'") to the simplified dictionary's
// forms of the radical, the main form first.
class RadicalForms {
public:
    explicit RadicalForms(const QString& cjkRadicals);

    // The radical a simplified dictionary lists for a character: the form
    // of its kRSUnicode radical that the character is written with.
    QString radicalOf(QChar c, const QString& rsUnicode, const Decompositions& decompositions) const;

    // The forms of a character's kRSUnicode radical, the main one first.
    QStringList formsOf(const QString& rsUnicode) const;

    // The Kangxi radical itself ("85" → 水), empty when unknown.
    QString kangxiRadical(const QString& number) const;

private:
    QHash<QString, QStringList> forms_;
    QHash<QString, QString> kangxi_;
};

// The short English of a character's main sense: from the dictionary entry
// of its main reading, senses marked literary, dialect, archaic and the like
// passed over, a second sense only when it is short.
QString mainSense(const QList<const NoteWord*>& entries, const QString& pinyin);

class CharacterNotesMaker {
public:
    struct Sources {
        QString cjkRadicals;
        QString decompositions;
        QHash<QChar, QString> rsUnicode;     // kRSUnicode
        QHash<QChar, QString> totalStrokes;  // kTotalStrokes
        QHash<QChar, QString> definitions;   // kDefinition, for characters the dictionary lacks
    };

    CharacterNotesMaker(Sources sources, QList<NoteWord> words, QHash<QString, qint64> frequency);

    // Fills radical, strokes, structure, meaning and compounds of a common
    // character whose main reading is already set.
    void fill(CharacterEntry& entry) const;

private:
    QStringList compoundsOf(QChar c) const;

    Sources sources_;
    QList<NoteWord> words_;
    QHash<QString, qint64> frequency_;
    RadicalForms radicals_;
    Decompositions decompositions_;
    QHash<QString, QList<const NoteWord*>> byWord_;
    QHash<QChar, QList<const NoteWord*>> containing_;
};

// --- the reviewed lists under course/characters/ ---------------------------

// A correction of the automatic meaning: "叶 yè leaf; page | why". It applies
// only while the character's main reading is the one written.
struct MeaningCorrection {
    QChar character;
    QString reading;
    QString meaning;
    int line = 0;
};

// A radical or structure accepted though a check disagrees, or a structure
// set by hand: "乐 丿 | why".
struct NoteException {
    QChar character;
    QString value;
    int line = 0;
};

// Read from course/characters/; a missing file or a malformed line raises an
// error naming the file and line.
QList<MeaningCorrection> readMeaningCorrections(const QString& path);
QList<NoteException> readNoteExceptions(const QString& path);

// Applies the corrections whose reading is the main one; the others are
// reported in the problems.
void applyMeaningCorrections(TableData& data, const QList<MeaningCorrection>& corrections);
void applyStructures(TableData& data, const QList<NoteException>& structures);

// The checks of the built notes against the sources they were not made
// from; every failure names the file and line.
struct NoteCheckSources {
    QString hanziRadicals;   // radicalListWithMeaning.js of the hanzi package
    QString decompositions;  // cjk-decomp of the same package
    QString cjkRadicals;
    QList<DictionaryEntry> dictionary; // for the characters that stand in words
    QHash<QChar, QString> rsUnicode;
    QHash<QChar, QString> totalStrokes;
    QList<NoteException> radicalExceptions;      // course/characters/radicals.txt
    QList<NoteException> radicalFormExceptions;  // course/characters/radical_forms.txt
    QList<MeaningCorrection> meanings;           // course/characters/meanings.txt
    QList<NoteException> structures;             // course/characters/structures.txt
};

// A common character as the built tables give it: its readings, the main
// one first.
struct CommonCharacter {
    QChar character;
    QStringList readings;
};

// `notes` is the loaded notes table; `complete` says the list holds every
// common character, so a reviewed line about another one is an error.
void validateNotes(const QString& notes, const QList<CommonCharacter>& common, const NoteCheckSources& sources,
                   bool complete, Validation& validation);
