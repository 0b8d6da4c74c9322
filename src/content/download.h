#pragma once

#include <QString>

// Fetches a web address into a file (path in its written form); blocks until
// the transfer ends and answers false on every failure, without a message.
bool DownloadToFile(const QString& address, const QString& path);
