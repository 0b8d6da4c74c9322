#pragma once

#include <QString>

// Maps a content path in its written form to the file system: either
// separator, doubled separators, and letter case ignored in every component.
// A component that matches nothing is kept as written, so the result still
// names the file to create or to report as missing.
QString resolvePath(const QString& writtenPath);
