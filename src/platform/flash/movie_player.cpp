#include "platform/flash/movie_player.h"

#include "platform/flash/movie_engine.h"
#include "platform/paths/path_resolver.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

Q_LOGGING_CATEGORY(moviePage, "tonavo.movie", QtInfoMsg)

// How often a movie is reloaded after its renderer died before the player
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

} // namespace

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

MoviePlayer::~MoviePlayer()
{
    if (movieToken_ != 0)
        MovieEngine::instance().withdraw(movieToken_);
}

void MoviePlayer::setMovie(const QString& path)
{
    movie_ = path;
    if (movieToken_ != 0) {
        MovieEngine::instance().withdraw(movieToken_);
        movieToken_ = 0;
    }
    const QFileInfo file(path.isEmpty() ? QString() : resolvePath(path));
    if (file.isFile())
        movieToken_ = MovieEngine::instance().serve(file.absoluteFilePath());
    if (movieToken_ == 0 && view_ == nullptr)
        return; // blank, and no reason to start the web engine
    restartsLeft_ = kRestarts;
    ensureView();
    showCurrentMovie();
}

void MoviePlayer::ensureView()
{
    if (view_ != nullptr)
        return;
    view_ = new QWebEngineView(this);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setPage(new QuietPage(MovieEngine::instance().profile(), view_));
    view_->page()->setBackgroundColor(Qt::white);
    layout()->addWidget(view_);
    connect(view_->page(), &QWebEnginePage::loadFinished, this, &MoviePlayer::onPageLoaded);
    connect(view_->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) { onRendererGone(status); });
    view_->setUrl(MovieEngine::pageUrl());
}

// Runs once the page is there; a movie set while it loads waits for it.
void MoviePlayer::showCurrentMovie()
{
    if (!pageReady_)
        return;
    const QString script = movieToken_ == 0
        ? QStringLiteral("showNothing();")
        : QStringLiteral("showMovie('%1');").arg(MovieEngine::movieUrl(movieToken_).toString());
    view_->page()->runJavaScript(script);
}

void MoviePlayer::onPageLoaded(bool ok)
{
    pageReady_ = ok;
    showCurrentMovie();
}

void MoviePlayer::onRendererGone(int status)
{
    pageReady_ = false;
    if (status == QWebEnginePage::NormalTerminationStatus || restartsLeft_ == 0)
        return;
    --restartsLeft_;
    // The page and its movie start again in a new renderer.
    view_->setUrl(MovieEngine::pageUrl());
}
