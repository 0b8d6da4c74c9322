#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class QWebEngineProfile;

// The web engine state every movie view of the process shares: one profile
// kept in memory only (its pages all come from one site, so one renderer
// process serves them all), the handler that serves our scheme, and the
// refusal of every other request. Made with the first view.
class MovieEngine : public QObject {
    Q_OBJECT
public:
    // The code folder is the player code's (Ruffle's) folder; the first
    // call's is kept.
    static MovieEngine& instance(const QString& codeFolder);

    QWebEngineProfile* profile() const { return profile_; }

    // Lets the pages read this file under a new token until it is withdrawn.
    quint64 serve(const QString& path);
    void withdraw(quint64 token);

    static QUrl pageUrl();
    static QUrl movieUrl(quint64 token);

    const QString& codeFolder() const { return codeFolder_; }
    const QHash<quint64, QString>& movies() const { return movies_; }

private:
    explicit MovieEngine(const QString& codeFolder);

    QString codeFolder_;
    QWebEngineProfile* profile_ = nullptr;
    QHash<quint64, QString> movies_;
    quint64 lastToken_ = 0;
};
