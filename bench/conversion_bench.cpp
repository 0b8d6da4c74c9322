// The conversion page turning a 10,000-character text into characters with
// their pinyin, pausing for window messages before every character, against
// the full pinyin table of the built content pack.

#include "characters/pinyin_conversion_page.h"
#include "content/content_strings.h"
#include "full_pack.h"
#include "platform/widgets/memo_text.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <benchmark/benchmark.h>

namespace {

constexpr int TextLength = 10000;

// Lines of forty of the table's characters in its order, each line ended
// by a full stop and a line break.
QString chineseText(const QString& table)
{
    QString characters;
    for (qsizetype at = table.indexOf(QLatin1Char(' ')); at >= 0 && at + 1 < table.size();
         at = table.indexOf(QLatin1Char(' '), at + 1)) {
        const QChar next = table.at(at + 1);
        if (next.unicode() >= 0x4E00)
            characters += next;
    }
    QString text;
    for (qsizetype k = 0; text.size() < TextLength; ++k) {
        text += characters.at(k % characters.size());
        if (k % 40 == 39)
            text += QStringLiteral("。\r\n");
    }
    text.truncate(TextLength);
    return text;
}

void BM_ConvertTenThousandCharactersWithPinyin(benchmark::State& state)
{
    const FullPack pack;
    if (!pack.available()) {
        state.SkipWithError("the content pack is not built (scripts/run builds it)");
        return;
    }
    const QString& table = contentStrings().PinyinTable;
    PinyinConversionPage page(nullptr);
    page.resize(784, 596);
    page.show();
    page.radio_pyzh2->setChecked(true);
    setMemoText(page.TntMemo9, chineseText(table));
    for (auto _ : state)
        page.button_pyzh1Click();
    state.counters["output_units"] = double(page.TntMemo10->toPlainText().size());
}
BENCHMARK(BM_ConvertTenThousandCharactersWithPinyin)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
