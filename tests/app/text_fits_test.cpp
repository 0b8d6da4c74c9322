/*
 * Opens the main window at its designed size and, in each of four languages, visits the listed
 * pages through their menu entries. On each page it presses the listed controls and chooses every
 * entry of any listed grid or list. After each step FitChecker scans every visible control. Label
 * ink must stay inside what its parents leave visible, and button, combo box, table and list text
 * must fit its room. Any ellipsis needs the whole text as a tooltip, and labels must not overlap
 * each other or lie under clickable pictures. Faults are gathered as a set per visit and reported
 * with the page path and language.
 */
#include "app/main_window.h"
#include "i18n/languages.h"
#include "platform/widgets/picture.h"
#include "shell/menu_tables.h"
#include "shell/section_menu.h"
#include "support/message_boxes.h"
#include "support/temp_app_dir.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Elided on purpose: the shown text holds a "…" and a tooltip gives more.
bool deliberatelyElided(const QString& shown, const QString& tooltip)
{
    // For example "Pinyin…" with tooltip "Pinyin practice" counts; an empty tooltip, or one equal
    // to the shown text, does not.
    return shown.contains(QChar(0x2026)) && !tooltip.isEmpty() && tooltip != shown;
}

// A control without a name of its own is named by the nearest named
// parent it lies in.
QString describe(const QWidget* control, const QString& text)
{
    // The loop stops at the first named ancestor: an unnamed QLabel inside a widget named p1 gives
    // a label in p1 (QLabel) "text". With no named ancestor at all, the name stays empty.
    QString name = control->objectName();
    for (const QWidget* parent = control->parentWidget(); name.isEmpty() && parent; parent = parent->parentWidget())
        if (!parent->objectName().isEmpty())
            name = QStringLiteral("a label in ") + parent->objectName();
    return QStringLiteral("%1 (%2) \"%3\"").arg(name, QLatin1String(control->metaObject()->className()), text);
}

// The part of a control its parents leave visible, in its own coordinates:
// a parent cuts what lies beyond it, but what a scroll area can scroll to
// stays within reach.
QRect visiblePart(const QWidget* control)
{
    // Starts from the whole control and cuts it by each ancestor in turn, with the ancestor's
    // rectangle mapped into the control's coordinates.
    QRect visible = control->rect();
    for (const QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
        // Stops at a scroll area's viewport only when horizontal scrolling is possible; a
        // vertical-only area still clips like any parent.
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent && area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            break;
        visible &= QRect(control->mapFrom(parent, QPoint()), parent->size());
    }
    return visible;
}

// Holds only the window pointer, so one checker can be asked for faults again after each click.
class FitChecker {
public:
    explicit FitChecker(QWidget* window) : window_(window) {}

    QStringList faults() const
    {
        // Labels add their visible ink, in window coordinates, to texts for the overlap pass after
        // the scan.
        QStringList found;
        QList<std::pair<const QLabel*, QRect>> texts;
        for (QWidget* control : window_->findChildren<QWidget*>()) {
            if (!control->isVisible())
                continue;
            // The first matching type wins: QLabel, then any button including check and radio
            // boxes, then tables, lists and combo boxes; other controls are not checked.
            if (auto* label = qobject_cast<QLabel*>(control))
                checkLabel(label, found, texts);
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                checkButton(button, found);
            else if (auto* table = qobject_cast<QTableWidget*>(control))
                checkTable(table, found);
            else if (auto* list = qobject_cast<QListWidget*>(control))
                checkList(list, found);
            else if (auto* box = qobject_cast<QComboBox*>(control))
                checkComboBox(box, found);
        }
        checkOverlaps(texts, found);
        return found;
    }

private:
    // A label clips what it draws to its rectangle: what counts is where the
    // ink of its text lands, not the font's line box.
    static QRect inkRect(const QFontMetrics& metrics, const QRect& lineBox, const QString& text, bool oneLine)
    {
        // tightBoundingRect is relative to the baseline, so top adds the ascent: with
        // lineBox.top() 3, ascent 12 and tight.top() -9, ink starts at row 6. bottom adds
        // tight.bottom() to the baseline of the last line.
        const QRect tight = metrics.tightBoundingRect(text);
        const int top = lineBox.top() + metrics.ascent() + tight.top();
        const int bottom = lineBox.top() + lineBox.height() - metrics.descent() + tight.bottom();
        // For wrapped or multi-line text the tight rectangle measures the text as one line, so
        // only its vertical reach is used and the full line box width stands.
        if (!oneLine)
            return QRect(QPoint(lineBox.left(), top), QPoint(lineBox.right(), bottom));
        return QRect(QPoint(lineBox.left() + tight.left(), top), QPoint(lineBox.left() + tight.right(), bottom));
    }

    static void checkLabel(const QLabel* label, QStringList& found, QList<std::pair<const QLabel*, QRect>>& texts)
    {
        // Laid out in its contents rectangle, clipped at its bounds and at
        // its parents'; a label wholly out of sight shows nothing.
        const QRect room = visiblePart(label);
        if (label->text().isEmpty() || room.isEmpty())
            return;
        // Word wrap is passed on so the measured box wraps at the contents width, as the label
        // does.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QString& text = label->text();
        const QRect lineBox = label->fontMetrics().boundingRect(label->contentsRect(), flags, text);
        // One line means no taller than a single line and no explicit newline.
        const bool oneLine = lineBox.height() <= label->fontMetrics().height() && !text.contains(QLatin1Char('\n'));
        const QRect ink = inkRect(label->fontMetrics(), lineBox, text, oneLine);
        // A pixel of anti-aliased edge may go.
        if (!room.adjusted(-1, -1, 1, 1).contains(ink))
            found << describe(label, text) + QStringLiteral(" draws at %1,%2 %3x%4 in %5x%6")
                         .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height()).arg(room.width()).arg(room.height());
        else if (text.contains(QChar(0x2026)) && !deliberatelyElided(text, label->toolTip()))
            found << describe(label, text) + QStringLiteral(" is elided without its whole text as a tooltip");
        // Recorded even when faulty, and clipped to the visible part, so overlaps are judged only
        // on what shows.
        texts.append({label, ink.intersected(room).translated(label->mapTo(label->window(), QPoint()))});
    }

    static void checkButton(QAbstractButton* button, QStringList& found)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Check and radio boxes have their own contents rectangles, which leave out the indicator;
        // every other button uses the push button one.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QRect drawn = button->fontMetrics().boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, button->text());
        // Only width is compared; the height of the text is not checked.
        if (drawn.width() > room.width())
            found << describe(button, button->text()) + QStringLiteral(" needs %1 in %2").arg(drawn.width()).arg(room.width());
    }

    // Each item of a drop-down list fits the box's text field once chosen.
    static void checkComboBox(const QComboBox* box, QStringList& found)
    {
        if (visiblePart(box).isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        // The room is the edit field, where the chosen item shows, and every item is measured, not
        // just the current one.
        const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        for (int item = 0; item < box->count(); ++item) {
            const int needs = box->fontMetrics().horizontalAdvance(box->itemText(item));
            if (needs > room.width())
                found << describe(box, box->itemText(item)) + QStringLiteral(" needs %1 in %2").arg(needs).arg(room.width());
        }
    }

    // A cell's text fits the cell, or is elided with its whole text as a
    // tooltip.
    static void checkItemText(const QAbstractItemView* view, const QString& text, const QString& tooltip,
                              const QFont& font, const QRect& cell, QStringList& found)
    {
        if (text.isEmpty())
            return;
        // A margin is trimmed from both sides: with a focus frame margin of 2 the margin is 3, so
        // a 100 pixel cell leaves 94.
        const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect room = cell.adjusted(margin, 0, -margin, 0);
        const QRect drawn = QFontMetrics(font).boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter, text);
        if (drawn.width() > room.width())
            found << describe(view, text) + QStringLiteral(" needs %1 in %2").arg(drawn.width()).arg(room.width());
        else if (text.contains(QChar(0x2026)) && !deliberatelyElided(text, tooltip))
            found << describe(view, text) + QStringLiteral(" is elided without its whole text as a tooltip");
    }

    static QFont itemFont(const QAbstractItemView* view, const QVariant& font)
    {
        // A font set on the item wins over the view's font.
        return font.isValid() ? font.value<QFont>() : view->font();
    }

    static void checkTable(const QTableWidget* table, QStringList& found)
    {
        // Every cell is checked, scrolled into view or not; cells without an item are skipped.
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* item = table->item(row, column))
                    checkItemText(table, item->text(), item->toolTip(), itemFont(table, item->data(Qt::FontRole)),
                                  table->visualItemRect(item), found);
    }

    // Every entry of a list, scrolled into view or not, fits the list's
    // width, or is elided (by the list or beforehand) with its whole text as
    // a tooltip; elided entries still tell themselves apart.
    static void checkList(const QListWidget* list, QStringList& found)
    {
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        // One room serves all rows: the viewport width less the margin on each side.
        const int room = list->viewport()->width() - 2 * margin;
        QHash<QString, QString> shownTexts;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            const QFontMetrics metrics(itemFont(list, item->data(Qt::FontRole)));
            QString shown = item->text();
            if (metrics.horizontalAdvance(shown) > room) {
                // Too wide is allowed only when the list elides and the tooltip is exactly the
                // whole text; the elided form is then what the duplicate check compares.
                if (list->textElideMode() == Qt::ElideNone || item->toolTip() != item->text()) {
                    found << describe(list, item->text()) + QStringLiteral(" needs %1 in %2")
                                 .arg(metrics.horizontalAdvance(item->text())).arg(room);
                    continue;
                }
                shown = metrics.elidedText(item->text(), list->textElideMode(), room);
            } else if (shown.contains(QChar(0x2026)) && !deliberatelyElided(shown, item->toolTip())) {
                found << describe(list, shown) + QStringLiteral(" is elided without its whole text as a tooltip");
            }
            // The whole text is the tooltip when one is set, otherwise the item text.
            const QString whole = item->toolTip().isEmpty() ? item->text() : item->toolTip();
            // Two different entries that show the same text, such as "Lesson 12 greetings" and
            // "Lesson 12 numbers" both cut to "Lesson 12…", are reported; a repeat with the same
            // whole text is not.
            if (shownTexts.contains(shown) && shownTexts[shown] != whole)
                found << describe(list, whole) + QStringLiteral(" shows as \"%1\" like \"%2\"").arg(shown, shownTexts[shown]);
            shownTexts.insert(shown, whole);
        }
    }

    // Text drawn over a neighbour's text, or under a clickable picture
    // beside it, runs the two together.
    void checkOverlaps(const QList<std::pair<const QLabel*, QRect>>& texts, QStringList& found) const
    {
        // Each pair is compared once, and only between siblings, although texts holds labels of
        // every parent.
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const auto& [label, drawn] = texts[i];
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const auto& [other, otherDrawn] = texts[j];
                if (other->parentWidget() == label->parentWidget() && drawn.intersects(otherDrawn))
                    found << describe(label, label->text()) + QStringLiteral(" runs into ") + describe(other, other->text());
            }
            const QObjectList& siblings = label->parentWidget()->children();
            // A picture counts only if it is a visible direct sibling with a pointing-hand cursor
            // and comes after the label in the children list, which paints it above the label. It
            // is mapped to window_, which matches the label side when window_ is the top-level
            // window, as in the test.
            for (const Picture* picture : label->parentWidget()->findChildren<Picture*>(Qt::FindDirectChildrenOnly))
                if (picture->isVisible() && picture->cursor().shape() == Qt::PointingHandCursor &&
                    siblings.indexOf(picture) > siblings.indexOf(label) &&
                    drawn.intersects(QRect(picture->mapTo(window_, QPoint()), picture->size())))
                    found << describe(label, label->text()) + QStringLiteral(" runs under ") + picture->objectName();
        }
    }

    QWidget* window_;
};

// The landed pages, each opened by its menu entry, then the controls a
// learner clicks on it; a walked list or grid has each of its entries
// chosen in turn.
struct PageVisit {
    // Object name of the menu picture, which is also the key entryByImage looks up.
    const char* entry;
    // Pressed in order once the page is open.
    QList<const char*> clicks;
    // Object name of a grid or list whose entries are chosen one by one, or null for none.
    const char* walk = nullptr;
    QList<const char*> closeWith; // for a panel that floats over every page
};

// An entry repeats with different clicks to reach different views; panels opened by imgShengmu are
// closed with the listed buttons, in order, before the next visit.
const PageVisit Visits[] = {
    {"Img_smxx", {}, "TntStringGrid1", {}},
    {"Img_smxx", {"imgShengmu"}, nullptr, {"imgClose2"}},
    {"Img_smxx", {"imgShengmu", "imgRecord"}, nullptr, {"imgRecord", "imgClose2"}},
    {"Img_ymxx", {}, "TntStringGrid2", {}},
    {"Img_pd", {}, nullptr, {}},
    {"Img_ktsz", {}, nullptr, {}},
    {"Img_dzxx", {}, nullptr, {}},
    {"Img_pyzh", {}, nullptr, {}},
    {"Img_xxhz", {"button_xxhz3"}, nullptr, {}},
    {"Img_hsk", {}, nullptr, {}},
    {"img_pylx", {"btn_lx1"}, "TntListBox7", {}},
    {"img_pylx", {"btn_lx2"}, "TntListBox9", {}},
    {"img_pylx", {"btn_lx3"}, "TntListBox10", {}},
    {"Img_kyyd", {"button_kwyd1"}, nullptr, {}},
    {"Img_kyyd", {"button_kwyd2"}, nullptr, {}},
    {"Img_kyyd", {"button_kwyd3"}, nullptr, {}},
    {"Img_kyyd", {"button_kwyd4"}, nullptr, {}},
};

void click(const QWidget& window, const char* name)
{
    auto* control = window.findChild<QWidget*>(QLatin1String(name));
    // A failed ASSERT here returns only from click; the test goes on with the failure recorded.
    ASSERT_NE(control, nullptr) << name;
    QTest::mouseClick(control, Qt::LeftButton);
}

// Chooses each entry of a list or grid by a click, as a learner would.
void walkEntries(const QWidget& window, const char* name, const std::function<void()>& check)
{
    auto* view = window.findChild<QAbstractItemView*>(QLatin1String(name));
    ASSERT_NE(view, nullptr) << name;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            // Empty cells are not clicked.
            if (model->data(index).toString().isEmpty())
                continue;
            // Scrolled first so that visualRect lies in the viewport and the click lands on that
            // entry.
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
            check();
        }
}

TEST(TextFitsTest, EveryVisibleTextFitsItsControlOnEveryPageInEveryLanguage)
{
    TempAppDir folder;
    folder.installTinyPack();
    // Only the captions count here: the writing page's player stays blank
    // rather than start a web engine this test program is not set up for.
    for (const QString& movie : QDir(folder.path() + QStringLiteral("data/swf")).entryList({QStringLiteral("*.swf")}))
        QFile::remove(folder.path() + QStringLiteral("data/swf/") + movie);
    // Built before the window, so any box shown during the whole run is caught; the test expects
    // none.
    MessageBoxAnswerer answerer;
    MainWindow window;
    window.FormCreate();
    // Every language is judged at this one fixed size.
    window.resize(MainWindow::DesignedSize);
    window.show();
    const FitChecker checker(&window);

    for (const Language language : {Language::SimplifiedChinese, Language::TraditionalChinese, Language::English,
                                    Language::Japanese}) {
        auto* languageBox = window.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so
        // the signal is emitted here to run the switch. The index is the enum's value, so the
        // enum's order must match the box's.
        languageBox->setCurrentIndex(int(language));
        emit languageBox->activated(int(language));
        for (const PageVisit& visit : Visits) {
            const MenuEntry* entry = entryByImage(QLatin1String(visit.entry));
            ASSERT_NE(entry, nullptr) << visit.entry;
            // Opens the menu level that holds the entry so its picture can be clicked.
            window.sectionMenu()->openLevel(entry->level);
            click(window, visit.entry);
            QStringList where{entry->page};
            for (const char* name : visit.clicks) {
                click(window, name);
                where << QLatin1String(name);
            }
            // A set, so a fault seen at every walked entry is reported once per visit.
            QSet<QString> faults;
            const auto check = [&] {
                for (const QString& fault : checker.faults())
                    faults.insert(fault);
            };
            check();
            if (visit.walk)
                walkEntries(window, visit.walk, check);
            // Reads like "<page> > btn_lx1 in <box caption>": the page, each click, then the
            // language.
            const std::string place = where.join(QStringLiteral(" > ")).toStdString() + " in " +
                                      languageInfo(language).boxCaption.toStdString();
            for (const QString& fault : faults)
                ADD_FAILURE() << place << ": " << fault.toStdString();
            // Closed after reporting so a floating panel does not cover the next page.
            for (const char* name : visit.closeWith)
                click(window, name);
        }
    }
    EXPECT_TRUE(answerer.shown().isEmpty());
}

} // namespace
