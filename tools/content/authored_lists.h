#pragma once

// The reviewed lists authored under course/: one entry a line, blank lines
// and lines starting with "#" comments. Each list parses its own fields;
// every failure names the file and the line.

#include <QList>
#include <QString>

struct AuthoredLine {
    int number = 0; // from 1, as an editor counts
    QString text;   // trimmed
};

// The lines of a list's text that carry something.
QList<AuthoredLine> authoredLines(const QString& text);

// The same, read from a file; a missing or unreadable file raises an error
// naming it.
QList<AuthoredLine> readAuthoredLines(const QString& path);
