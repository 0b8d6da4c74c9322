#pragma once

#include <QString>
#include <QWidget>

// Plays one Flash movie (.swf), scaled to fit the widget on white. The web
// engine that plays it lives in a module of its own beside the program
// (libtonavo_movie_view.so), loaded on the first movie that exists: a
// program that shows no movie neither loads nor starts it, and pays nothing
// for it at start-up.
class MoviePlayer : public QWidget {
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent = nullptr);

    // Loads the file and starts it from its first frame, replacing what was playing.
    // An empty path or a missing file leaves the player blank; nothing is reported.
    void setMovie(const QString& path);
    QString movie() const { return movie_; }

private:
    QString movie_;
    QWidget* view_ = nullptr;
};

// The folder holding the web view module and the player code (ruffle/);
// by default the program's own folder. Tests point it at the build's.
void setMoviePlayerFolder(const QString& folder);
