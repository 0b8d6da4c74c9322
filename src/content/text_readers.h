#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The one-byte key of the scrambled content tables; the content builder
// writes with the same constant.
constexpr char16_t ScrambleKey = 0x5A;

// The text of a UTF-16 little-endian file that starts with a byte-order
// mark, without the mark. A missing file, a file without the mark and an
// empty file give an empty text; a file that exists but cannot be read
// raises an error naming it. The path is in its written form.
QString LoadUnicodeText(const QString& path);

// Every code unit XORed with ScrambleKey; applying it twice gives the input.
QString Descramble(const QString& text);

// The decoded text of a text file: a byte-order mark (UTF-8, UTF-16 LE or
// BE) chooses the encoding; without one, UTF-8, and bytes that are not valid
// UTF-8 as GB18030. A NUL character ends the text.
QString decodeText(const QByteArray& bytes);

// The lines of a decoded text, split at CR LF, lone LF and lone CR; a break
// at the very end adds no empty last line.
QStringList splitLines(const QString& text);

// The lines of a text file. A missing or unreadable file raises an error
// naming it.
QStringList LoadLineList(const QString& path);

// The whole text of a file as a memo holds it: every line break as CR LF.
QString LoadMemoText(const QString& path);
