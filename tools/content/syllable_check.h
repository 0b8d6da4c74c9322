#pragma once

#include "build_context.h"

#include <QString>

// Answers whether a syllable can be read aloud: its stem names a recording
// the recordings stage can make.
class SyllableCheck {
public:
    explicit SyllableCheck(const BuildContext& context);

    QString path(const QString& relative) const { return context_.outputPath(relative); }

    bool readable(const QString& syllable) const;

    // The problem with a word and its pinyin, or an empty text: one syllable
    // per character, single blanks between them, each one readable.
    QString problem(const QString& word, const QString& pinyin) const;

private:
    const BuildContext& context_;
};
