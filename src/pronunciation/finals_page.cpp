#include "pronunciation/finals_page.h"

#include "pronunciation/study_grid.h"

FinalsPage::FinalsPage(QWidget* parent)
    : Page(QStringLiteral("ymxx"), QStringLiteral("img1"), parent),
      TntStringGrid2(createStudyGrid(QStringLiteral("TntStringGrid2"), this, 3, {17,15}))
{
}
