#pragma once

#include <QString>

// Fetches a web address into a file. The transfer goes into a temporary file
// beside the target, which replaces the target only when the whole transfer
// succeeded and reached the disk; the replacement keeps the old file's
// permissions, and a file its owner made read-only is not replaced. Blocks
// until the transfer ends; answers false on any failure.
bool urlDownloadToFile(const QString& url, const QString& path);
