// Start-up costs: the content tables, the main window's creation up to its
// first showing, and applying a language to the whole window.
//
//   tonavo_bench                      run the benchmarks
//   tonavo_bench --make-content=DIR   only write a full-size content folder
//                                     (bench/process_startup uses it)

#include "app/main_window.h"
#include "app/splash.h"
#include "content/app_dir.h"
#include "content/content_strings.h"
#include "full_size_content.h"
#include "i18n/apply_language.h"
#include "platform/fonts/font_substitutions.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void BM_LoadContentStrings(benchmark::State& state)
{
    for (auto _ : state) {
        LoadContentStrings();
        benchmark::DoNotOptimize(contentStrings().PinyinTable.size());
    }
}
BENCHMARK(BM_LoadContentStrings)->Unit(benchmark::kMillisecond);

void BM_MainWindowCreatedAndShown(benchmark::State& state)
{
    for (auto _ : state) {
        Splash splash;
        splash.showAndPaintNow();
        MainWindow window(&splash);
        window.FormCreate();
        window.showOnScreen();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()))
            QApplication::processEvents();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MainWindowCreatedAndShown)->Unit(benchmark::kMillisecond);

void BM_ApplyLanguageToMainWindow(benchmark::State& state)
{
    MainWindow window;
    window.FormCreate();
    for (auto _ : state)
        ApplyLanguage(&window, QStringLiteral("Simplified Chinese"), MenuItems::Include);
}
BENCHMARK(BM_ApplyLanguageToMainWindow)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    const char* const makeContent = "--make-content=";
    if (argc == 2 && std::strncmp(argv[1], makeContent, std::strlen(makeContent)) == 0) {
        writeFullSizeContent(QString::fromLocal8Bit(argv[1] + std::strlen(makeContent)));
        return 0;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installFontSubstitutions();
    QTemporaryDir folder;
    writeFullSizeContent(folder.path());
    setAppDir(folder.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
