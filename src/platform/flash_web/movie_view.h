#pragma once

#include <QWebEngineView>

// The web view a movie player shows: our page with Ruffle in it, on the
// profile every view shares. The player calls showMovie() by name, as the
// view comes from a module it loads at run time.
class MovieView : public QWebEngineView {
    Q_OBJECT
public:
    MovieView(QWidget* parent, const QString& playerFolder);
    ~MovieView() override;

    // Plays the file from its first frame; an empty path shows nothing.
    Q_INVOKABLE void showMovie(const QString& file);

private:
    void sendMovieToPage();
    void onPageLoaded(bool ok);
    void onRendererGone(QWebEnginePage::RenderProcessTerminationStatus status);

    bool pageReady_ = false;
    quint64 movieToken_ = 0;
    int restartsLeft_ = 0;
};
