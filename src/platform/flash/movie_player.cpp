#include "platform/flash/movie_player.h"

#include "platform/paths/path_resolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QOpenGLContext>
#include <QVBoxLayout>

// Qt's own (exported by Qt GUI, declared in its private headers).
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

QString& folderSetting()
{
    static QString folder;
    return folder;
}

QString playerFolder()
{
    return folderSetting().isEmpty() ? QCoreApplication::applicationDirPath() : folderSetting();
}

// The module's one entry: a view that plays what its showMovie(QString)
// slot is given (an empty path shows nothing).
using CreateMovieView = QWidget* (*)(QWidget* parent, const QString& playerFolder);

// The web engine hands its pictures to the widgets through Qt's global
// shared OpenGL context, which must exist before the engine's library
// loads. Qt makes it at start-up when asked before the application starts,
// which would cost every start-up 60 MB and a tenth of a second whether a
// movie is shown or not; it is made here, on the first movie, instead.
void shareOpenGLContexts()
{
    if (qt_gl_global_share_context() != nullptr)
        return;
    auto* shared = new QOpenGLContext(QCoreApplication::instance());
    shared->create();
    qt_gl_set_global_share_context(shared);
}

// The module, loaded once and kept for the process's life; null when it
// cannot be loaded (the players then stay blank).
CreateMovieView movieViewFactory()
{
    static const CreateMovieView factory = [] {
        shareOpenGLContexts();
        QLibrary module(QDir(playerFolder()).filePath(QStringLiteral("libtonavo_movie_view.so")));
        auto create = reinterpret_cast<CreateMovieView>(module.resolve("createMovieView"));
        if (create == nullptr)
            qWarning("The movie player cannot load its web view: %s", qPrintable(module.errorString()));
        return create;
    }();
    return factory;
}

} // namespace

void setMoviePlayerFolder(const QString& folder)
{
    folderSetting() = folder;
}

MoviePlayer::MoviePlayer(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void MoviePlayer::setMovie(const QString& path)
{
    movie_ = path;
    const QFileInfo file(path.isEmpty() ? QString() : resolvePath(path));
    const QString movie = file.isFile() ? file.absoluteFilePath() : QString();
    if (view_ == nullptr) {
        if (movie.isEmpty())
            return; // blank, and no reason to start the web engine
        const CreateMovieView create = movieViewFactory();
        if (create == nullptr)
            return;
        view_ = create(this, playerFolder());
        layout()->addWidget(view_);
    }
    QMetaObject::invokeMethod(view_, "showMovie", Q_ARG(QString, movie));
}
