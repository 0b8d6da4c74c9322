#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>

// The URL scheme the players' pages, the player code and the movies are
// served through. Nothing else is ever fetched.
inline const QByteArray kMovieScheme = QByteArrayLiteral("tonavo");

struct ServedFile {
    QString path; // empty when the request is refused
    QByteArray contentType;
};

// The file a request of that scheme reads, and how it is labelled. Only three kinds exist: tonavo://page/<name> (our page, compiled
// in), tonavo://ruffle/<name> (a file directly inside the player code
// folder) and tonavo://movie/<token> (the movie a live player was given
// under that token).
ServedFile servedFile(const QUrl& url, const QString& codeFolder, const QHash<quint64, QString>& movies);
