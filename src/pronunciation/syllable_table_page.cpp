#include "pronunciation/syllable_table_page.h"

#include "pronunciation/study_grid.h"

SyllableTablePage::SyllableTablePage(QWidget* parent)
    : Page(QStringLiteral("pd"), QStringLiteral("Img2"), parent),
      StringGrid1(createStudyGrid(QStringLiteral("StringGrid1"), this, 2, {16,13}))
{
}
