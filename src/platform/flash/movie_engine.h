#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class QWebEngineProfile;
class QWebEngineUrlRequestInterceptor;
class QWebEngineUrlSchemeHandler;

// Called in main before QApplication exists: what the web engine needs to
// know before it starts. Starts nothing itself.
void prepareMoviePlayers();

// Where the player code lives; by default the "ruffle" folder beside the
// program. Tests point it at the build's copy.
void setMoviePlayerCodeFolder(const QString& folder);

// The web engine state every movie player of the process shares: one
// profile kept in memory only (so one renderer process serves all players),
// the handler that serves the scheme, and the refusal of every other
// request. Made on the first movie shown.
class MovieEngine : public QObject {
    Q_OBJECT
public:
    static MovieEngine& instance();

    QWebEngineProfile* profile() const { return profile_; }

    // Lets the pages read this file under a new token until it is withdrawn.
    quint64 serve(const QString& path);
    void withdraw(quint64 token);

    static QUrl pageUrl();
    static QUrl movieUrl(quint64 token);

    QString codeFolder() const;
    const QHash<quint64, QString>& movies() const { return movies_; }

private:
    MovieEngine();

    QWebEngineProfile* profile_ = nullptr;
    QHash<quint64, QString> movies_;
    quint64 lastToken_ = 0;
};
