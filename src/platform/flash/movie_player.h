#pragma once

#include <QString>
#include <QWidget>

class QWebEngineView;

// Plays one Flash movie (.swf), scaled to fit the widget on white. The web
// view that plays it is made on the first movie that exists, so a program
// that never shows a movie never starts the web engine.
class MoviePlayer : public QWidget {
    Q_OBJECT
public:
    explicit MoviePlayer(QWidget* parent = nullptr);
    ~MoviePlayer() override;

    // Loads the file and starts it from its first frame, replacing what was playing.
    // An empty path or a missing file leaves the player blank; nothing is reported.
    void setMovie(const QString& path);
    QString movie() const { return movie_; }

private:
    void ensureView();
    void showCurrentMovie();
    void onPageLoaded(bool ok);
    void onRendererGone(int status);

    QString movie_;
    QWebEngineView* view_ = nullptr;
    bool pageReady_ = false;
    quint64 movieToken_ = 0;
    int restartsLeft_ = 0;
};
