// Character pages on the real tables: one step of the single-character page
// with every lookup it makes.

#include "characters/character_records.h"
#include "characters/single_characters_page.h"
#include "full_pack.h"

#include <QCheckBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void BM_SingleCharacterStep(benchmark::State& state)
{
    const FullPack pack;
    if (!pack.available()) {
        state.SkipWithError("the content pack is not built (scripts/run builds it)");
        return;
    }
    SingleCharactersPage page(nullptr);
    page.check_dzxx2->setChecked(false); // the lookups alone, no recording played
    CharacterPosition() = 1;
    for (auto _ : state) {
        page.dzxx_nextClick();
        if (!page.dzxx_next->isEnabled())
            CharacterPosition() = 1;
    }
}
BENCHMARK(BM_SingleCharacterStep)->Unit(benchmark::kMicrosecond);

} // namespace
