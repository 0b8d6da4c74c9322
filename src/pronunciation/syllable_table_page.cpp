/*
 * Runs the syllable reading page. A grid of group keys, filled at start-up, drives a list of that
 * group's syllables, and choosing a syllable shows it large with its character and plays its
 * recording. Grid clicks, keyboard moves within the grid and list clicks all arrive through the
 * connections made in connectHandlers, and listGroup is the one place the list is refilled.
 * resizeEvent keeps the grid, list and panel tied to the window's size.
 */
#include "pronunciation/syllable_table_page.h"

#include "audio/sound_channel.h"
#include "content/app_dir.h"
#include "pinyin/pinyin_grid.h"
#include "pinyin/pinyin_tables.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/string_grid.h"
#include "pronunciation/study_grid.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>

QString syllableTableStem(const QString& syllable)
{
    // Answered before the character lookup, so this syllable's stem never depends on that table.
    if (syllable == QStringLiteral("lüe"))
        return QStringLiteral("lue4");
    const std::optional<SyllableCharacter> entry = syllableCharacterOf(syllable);
    QString stem = syllable;
    // A digit is appended only when the lookup found an entry and that entry carries a tone;
    // otherwise the stem is the syllable alone.
    if (entry && entry->tone)
        stem += QString::number(*entry->tone);
    return stem.replace(QStringLiteral("ü"), QStringLiteral("v"));
}

// Controls must exist before handlers are connected and before listGroup fills the list.
SyllableTablePage::SyllableTablePage(QWidget* parent) : Page(QStringLiteral("pd"), QStringLiteral("Img2"), parent)
{
    buildControls();
    connectHandlers();
    // As designed: the first key's group, and its first syllable.
    listGroup(QStringLiteral("b"));
}

// Fills the key grid when the page starts up; StringGrid1Click later passes the clicked cell's
// text to listGroup as a key.
void SyllableTablePage::startUp()
{
    fillPinyinGrid(StringGrid1, syllableGroupKeys(), 2);
}

void SyllableTablePage::buildControls()
{
    StringGrid1 = createStudyGrid(QStringLiteral("StringGrid1"), this, 2, {16, 13});

    TntListBox2 = createList(QStringLiteral("TntListBox2"), this, designFont(QStringLiteral("Times New Roman"), 16),
                             {159, 13, 103, 436});
    TntShape2 = createPanel(QStringLiteral("TntShape2"), this, {274, 13, 324, 186});
    TntLabel20 = createLabel(QStringLiteral("TntLabel20"), QStringLiteral("ba"), this,
                             designFont(QStringLiteral("Times New Roman"), 107, true), {287, 5, 313, 169});
    lbl_pddz = createLabel(QStringLiteral("lbl_pddz"), QStringLiteral("巴"), this,
                           designFont(QStringLiteral("MS Song"), 48), {295, 134, 48, 48});
    // Raised over the large syllable label, whose area it overlaps: its top at 134 lies inside
    // that label's span of 5 to 174.
    lbl_pddz->raise();
}

void SyllableTablePage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // The grid keeps the window's height less 138 pixels; a 600-pixel window gives a 462-pixel
    // grid.
    StringGrid1->resize(StringGrid1->width(), window()->height() - 138);
    // The list stays 143 pixels right of the grid, with the grid's top and height, so the two line
    // up after every resize.
    TntListBox2->setGeometry(StringGrid1->x() + 143, StringGrid1->y(), TntListBox2->width(), StringGrid1->height());
    TntShape2->resize(window()->width() - 515, TntShape2->height());
}

void SyllableTablePage::connectHandlers()
{
    connect(StringGrid1, &StringGrid::cellClicked, this, &SyllableTablePage::StringGrid1Click);
    // Arrow keys change the current cell without a click. The handler runs only when no mouse
    // button is down and the grid has focus, so a mouse click, which already fires cellClicked, is
    // not handled twice.
    connect(StringGrid1, &StringGrid::currentCellChanged, this, [this] {
        if (QApplication::mouseButtons() == Qt::NoButton && StringGrid1->hasFocus())
            StringGrid1Click();
    });
    connect(TntListBox2, &QListWidget::itemClicked, this, &SyllableTablePage::TntListBox2Click);
}

void SyllableTablePage::StringGrid1Click()
{
    const QTableWidgetItem* cell = StringGrid1->currentItem();
    // Blank or missing cells are ignored, so the list is not cleared for an empty key.
    if (!cell || cell->text().isEmpty())
        return;
    listGroup(cell->text());
}

void SyllableTablePage::listGroup(const QString& key)
{
    // Clearing first keeps one group's syllables from piling onto the previous group's.
    TntListBox2->clear();
    TntListBox2->addItems(syllablesOfGroup(key));
}

void SyllableTablePage::TntListBox2Click()
{
    const QListWidgetItem* selected = TntListBox2->currentItem();
    if (!selected)
        return;
    const QString syllable = selected->text();
    TntLabel20->setText(syllable);
    // With no character entry, the previous character stays shown while the syllable text changes.
    if (const std::optional<SyllableCharacter> entry = syllableCharacterOf(syllable))
        lbl_pddz->setText(QString(QChar(entry->character)));
    // The recording plays even without a character entry; its stem then has no tone digit.
    PlaySoundFile(syllableRecordingPath(syllableTableStem(syllable)));
}
