// The program's benchmarks, run on a full-size content folder with the
// silent audio driver.
//
//   tonavo_bench                      run the benchmarks
//   tonavo_bench --make-content=DIR   only write a full-size content folder
//                                     (bench/process_startup uses it)

#include "content/app_dir.h"
#include "full_size_content.h"
#include "platform/bass/bass.h"
#include "platform/fonts/font_substitutions.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv)
{
    const char* const makeContent = "--make-content=";
    if (argc == 2 && std::strncmp(argv[1], makeContent, std::strlen(makeContent)) == 0) {
        writeFullSizeContent(QString::fromLocal8Bit(argv[1] + std::strlen(makeContent)));
        return 0;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);
    installFontSubstitutions();
    QTemporaryDir folder;
    writeFullSizeContent(folder.path());
    setAppDir(folder.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BASS_Free();
    return 0;
}
