// tonavo-content: builds the program's content pack.
//
//   tonavo-content --output DIR [--course DIR] [--sources DIR] [--tiny]
//
// Writes data/ and language/ under DIR, skipping every output that is
// already up to date, then reads everything back through the program's own
// readers and prints what it found. Exits non-zero on any failure.

#include "stages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>

namespace {

BuildContext::Options parseOptions(const QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds the content pack of the course."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringLiteral("output"), QStringLiteral("The program's folder."),
                                    QStringLiteral("folder"));
    const QCommandLineOption course(QStringLiteral("course"), QStringLiteral("The authored course sources."),
                                    QStringLiteral("folder"), QStringLiteral(TONAVO_COURSE_DIR));
    const QCommandLineOption sources(QStringLiteral("sources"), QStringLiteral("The installed data packages."),
                                     QStringLiteral("folder"), QStringLiteral(TONAVO_SOURCES_DIR));
    const QCommandLineOption tiny(QStringLiteral("tiny"), QStringLiteral("Build a tiny pack for tests."));
    parser.addOptions({output, course, sources, tiny});
    parser.process(application);
    if (!parser.isSet(output))
        parser.showHelp(2);
    return {parser.value(output), parser.value(course), parser.value(sources), parser.isSet(tiny)};
}

} // namespace

int main(int argc, char** argv)
{
    // The card pictures are drawn with fonts, which takes a GUI application
    // but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    BuildContext context(parseOptions(application));
    QElapsedTimer clock;
    clock.start();
    try {
        const QList<BuildStage> stages = allStages();
        for (const BuildStage& stage : stages)
            stage.build(context);
        context.report(QStringLiteral("build"), QStringLiteral("%1 files written, %2 unchanged, %3 s")
                                                    .arg(context.written())
                                                    .arg(context.unchanged())
                                                    .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
        Validation validation;
        for (const BuildStage& stage : stages)
            stage.validate(context, validation);
        for (const QString& count : validation.counts)
            context.report(QStringLiteral("validate"), count);
        for (const QString& failure : validation.failures)
            std::fprintf(stderr, "validate     FAILED: %s\n", qPrintable(failure));
        if (!validation.failures.isEmpty())
            return 1;
        context.report(QStringLiteral("validate"), QStringLiteral("no failures"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tonavo-content: %s\n", error.what());
        return 1;
    }
    return 0;
}
