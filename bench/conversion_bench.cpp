// The conversion page turning a 10,000-character text into characters with
// their pinyin, pausing for window messages before every character, against
// the full pinyin table and word list of the built content pack; and the
// reading of that word list, which the first conversion pays for.

#include "characters/pinyin_conversion_page.h"
#include "characters/pinyin_conversion_words.h"
#include "content/app_dir.h"
#include "content/content_strings.h"
#include "content/text_readers.h"
#include "full_pack.h"
#include "platform/widgets/memo_text.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

constexpr int TextLength = 10000;

// The conversion check's prose, dialogue and poems, repeated to the length.
QString chineseText()
{
    const QString text = LoadMemoText(QStringLiteral(TONAVO_FIXTURES_DIR "/conversion/text.txt"));
    return text.repeated(TextLength / text.size() + 1).left(TextLength);
}

void BM_ConvertTenThousandCharactersWithPinyin(benchmark::State& state)
{
    const FullPack pack;
    if (!pack.available()) {
        state.SkipWithError("the content pack is not built (scripts/run builds it)");
        return;
    }
    // Read before the clock starts; BM_ReadConversionWords times it.
    state.counters["words"] = double(conversionWords().size());
    PinyinConversionPage page(nullptr);
    page.resize(784, 596);
    page.show();
    page.radio_pyzh2->setChecked(true);
    setMemoText(page.TntMemo9, chineseText());
    for (auto _ : state)
        page.button_pyzh1Click();
    state.counters["output_units"] = double(page.TntMemo10->toPlainText().size());
}
BENCHMARK(BM_ConvertTenThousandCharactersWithPinyin)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadConversionWords(benchmark::State& state)
{
    const FullPack pack;
    QFile file(contentPath(ConversionWordsPath));
    if (!pack.available() || !file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("the content pack is not built (scripts/run builds it)");
        return;
    }
    const QByteArray bytes = file.readAll();
    for (auto _ : state)
        benchmark::DoNotOptimize(ConversionWords::read(bytes));
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadConversionWords)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
