#include "platform/flash_web/movie_engine.h"

#include "platform/flash/movie_requests.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <unistd.h>

namespace {

// Serves the scheme's files; everything servedFile() refuses fails.
class SchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    explicit SchemeHandler(MovieEngine* engine) : QWebEngineUrlSchemeHandler(engine), engine_(engine) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        if (job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const ServedFile served = servedFile(job->requestUrl(), engine_->codeFolder(), engine_->movies());
        if (served.path.isEmpty()) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        auto* file = new QFile(served.path, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(served.contentType, file);
    }

private:
    MovieEngine* engine_;
};

// No network and no local files: only the scheme above is ever loaded.
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (info.requestUrl().scheme().toLatin1() != kMovieScheme)
            info.block(true);
    }
};

void appendChromiumFlag(const QByteArray& flag)
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (flags.split(' ').contains(flag))
        return;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.isEmpty() ? flag : flags + ' ' + flag);
}

// What the web engine must know before it starts: it starts with the
// first profile.
void prepareWebEngine()
{

    QWebEngineUrlScheme scheme(kMovieScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);

    // All players' pages come from one site: one renderer process serves
    // them all, so ten players cost little more than one.
    appendChromiumFlag(QByteArrayLiteral("--process-per-site"));
    // Chromium's sandbox refuses to run as root; elsewhere it stays on.
    if (geteuid() == 0)
        appendChromiumFlag(QByteArrayLiteral("--no-sandbox"));
}

} // namespace

MovieEngine& MovieEngine::instance(const QString& codeFolder)
{
    // Owned by the application, so it goes before the web engine shuts down.
    static MovieEngine* engine = new MovieEngine(codeFolder);
    return *engine;
}

MovieEngine::MovieEngine(const QString& codeFolder) : QObject(QCoreApplication::instance()), codeFolder_(codeFolder)
{
    prepareWebEngine();
    // No storage name: off the record, nothing is written to disk.
    profile_ = new QWebEngineProfile(this);
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile_->setSpellCheckEnabled(false);
    profile_->installUrlSchemeHandler(kMovieScheme, new SchemeHandler(this));
    profile_->setUrlRequestInterceptor(new OfflineInterceptor(this));

    QWebEngineSettings* settings = profile_->settings();
    // Movies start with their sound, as a learner expects, without a click.
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
}

quint64 MovieEngine::serve(const QString& path)
{
    movies_.insert(++lastToken_, path);
    return lastToken_;
}

void MovieEngine::withdraw(quint64 token)
{
    movies_.remove(token);
}

QUrl MovieEngine::pageUrl()
{
    return QUrl(QString::fromLatin1(kMovieScheme) + QStringLiteral("://page/player.html"));
}

QUrl MovieEngine::movieUrl(quint64 token)
{
    return QUrl(QString::fromLatin1(kMovieScheme) + QStringLiteral("://movie/%1").arg(token));
}
