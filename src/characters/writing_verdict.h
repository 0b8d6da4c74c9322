#pragma once

#include "characters/stroke_check.h"

#include <QString>

#include <functional>

// The texts the writing page words its check with, by key, in the
// interface language: templates with %1 and %2 for numbers.
using VerdictTexts = std::function<QString(const QString& key)>;

// The designed (Simplified Chinese) text of a key; empty for an unknown key.
QString designedVerdictText(const QString& key);

// A short verdict on a check: how many strokes are right and, when not all
// are, the first thing to put right.
QString writingVerdict(const WritingCheck& check, const VerdictTexts& texts);
