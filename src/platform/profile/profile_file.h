#pragma once

#include <QString>

// Profile-file access with the semantics learners' option files were written
// for: sections and keys match without regard to case, a missing file or key
// reads as the default, a write creates file, section and key as needed.
// Nothing is cached: every call reads the file anew. A file keeps its
// encoding (UTF-8, or UTF-16 of either byte order with its mark). Writes go
// through a temporary file that reaches the disk before an atomic rename, so
// the old file survives any failure, a full disk included.
QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& defaultValue);

// Raises an error naming the file when it cannot be written, including a file
// its owner made read-only.
void writeProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value);
