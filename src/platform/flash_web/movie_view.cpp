#include "platform/flash_web/movie_view.h"

#include "platform/flash_web/movie_engine.h"

#include <QDir>
#include <QLoggingCategory>
#include <QWebEnginePage>

namespace {

Q_LOGGING_CATEGORY(moviePage, "tonavo.movie", QtInfoMsg)

// How often a movie is reloaded after its renderer died before the view
// gives up and stays blank.
constexpr int kRestarts = 3;

// A page that never opens a dialog: a movie's script cannot raise one.
class QuietPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    // Ruffle's own log, seen with QT_LOGGING_RULES="tonavo.movie.debug=true".
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int line,
                                  const QString& source) override
    {
        qCDebug(moviePage, "%s:%d: %s", qPrintable(source), line, qPrintable(message));
    }
    QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override { return {}; }
};

MovieEngine& engine()
{
    return MovieEngine::instance({});
}

} // namespace

MovieView::MovieView(QWidget* parent, const QString& playerFolder) : QWebEngineView(parent)
{
    MovieEngine& shared = MovieEngine::instance(QDir(playerFolder).filePath(QStringLiteral("ruffle")));
    setContextMenuPolicy(Qt::NoContextMenu);
    setPage(new QuietPage(shared.profile(), this));
    page()->setBackgroundColor(Qt::white);
    connect(page(), &QWebEnginePage::loadFinished, this, &MovieView::onPageLoaded);
    connect(page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) { onRendererGone(status); });
    setUrl(MovieEngine::pageUrl());
}

MovieView::~MovieView()
{
    if (movieToken_ != 0)
        engine().withdraw(movieToken_);
}

void MovieView::showMovie(const QString& file)
{
    if (movieToken_ != 0)
        engine().withdraw(movieToken_);
    movieToken_ = file.isEmpty() ? 0 : engine().serve(file);
    restartsLeft_ = kRestarts;
    sendMovieToPage();
}

// Runs once the page is there; a movie given while it loads waits for it.
void MovieView::sendMovieToPage()
{
    if (!pageReady_)
        return;
    page()->runJavaScript(movieToken_ == 0
                              ? QStringLiteral("showNothing();")
                              : QStringLiteral("showMovie('%1');").arg(MovieEngine::movieUrl(movieToken_).toString()));
}

void MovieView::onPageLoaded(bool ok)
{
    pageReady_ = ok;
    sendMovieToPage();
}

void MovieView::onRendererGone(QWebEnginePage::RenderProcessTerminationStatus status)
{
    pageReady_ = false;
    if (status == QWebEnginePage::NormalTerminationStatus || restartsLeft_ == 0)
        return;
    --restartsLeft_;
    // The page and its movie start again in a new renderer.
    setUrl(MovieEngine::pageUrl());
}

// The module's entry, which the player resolves by name.
extern "C" Q_DECL_EXPORT QWidget* createMovieView(QWidget* parent, const QString& playerFolder)
{
    return new MovieView(parent, playerFolder);
}
