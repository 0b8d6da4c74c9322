#pragma once

#include <QString>

// Profile-file access with the semantics learners' option files were written
// for: sections and keys match without regard to case, a missing file or key
// reads as the default, a write creates file, section and key as needed.
// Nothing is cached: every call reads the file anew. Writes go through a
// temporary file and an atomic rename, so the old file survives any failure.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue);

// Raises an error naming the file when it cannot be written.
void writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value);
