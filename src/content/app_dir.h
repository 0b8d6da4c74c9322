#pragma once

#include <QString>

// The folder of the program's executable, ending in a separator. Every
// content path is AppDir() followed by a fixed relative path.
QString AppDir();

// Points AppDir at another folder (tests run the program's code on a small
// content folder of their own). An empty folder restores the default.
void setAppDir(const QString& folder);

// AppDir() + relativePath, mapped to the file system (either separator,
// doubled separators, letter case ignored).
QString contentPath(const QString& relativePath);

// The recording of a syllable, by its stem ("ma3"), in the written form the
// audio layer resolves.
QString syllableRecordingPath(const QString& stem);
