#include "pronunciation/initials_page.h"

#include "pronunciation/study_grid.h"

InitialsPage::InitialsPage(QWidget* parent)
    : Page(QStringLiteral("smxx"), QStringLiteral("img0"), parent),
      TntStringGrid1(createStudyGrid(QStringLiteral("TntStringGrid1"), this, 2, {17,15}))
{
}
