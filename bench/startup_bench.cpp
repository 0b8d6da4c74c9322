// Start-up costs: the content tables, the main window's creation up to its
// first showing, and applying a language to the whole window.

#include "app/main_window.h"
#include "app/splash.h"
#include "content/content_strings.h"
#include "i18n/apply_language.h"

#include <QApplication>
#include <QWindow>
#include <benchmark/benchmark.h>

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
