/*
 * Builds the section menu's widgets on the window from the designed tables and drives them. Header
 * clicks open a level, entry clicks choose an entry and set up its page, and pointer moves light
 * entries and show hints in the status line. Widgets are not stored but found again by object name
 * through findChild, so every name in the tables must match a widget created here. Two shared
 * strings, HoverItem and OpenLevel, carry state between handlers, and the arrow's top in each
 * panel decides which entry counts as selected.
 */
#include "shell/section_menu.h"

#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/mouse_events.h"
#include "platform/widgets/notebook.h"
#include "platform/widgets/picture.h"
#include "audio/click_sound.h"
#include "widgets/named_bitmaps.h"
#include "shell/navigation_state.h"
#include "platform/errors/guard.h"
#include "widgets/page.h"
#include "widgets/pictures.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace {

const QString HeaderSound = QStringLiteral("data\\mp3\\sound1.wav");
const QString EntrySound = QStringLiteral("data\\mp3\\sound2.wav");
const QColor Hovered(0, 0, 255);
const QColor Resting(0, 0, 0);

constexpr QSize EntryPictureSize(48, 40);
constexpr QSize ArrowSize(12, 14);
constexpr int HeaderLeft = 18;
constexpr int ToolBarLeft = 450;
constexpr int ToolBarStep = 44;
constexpr QSize HeaderSize(168, 26);

// Designed header tops while level 1 is open; the rest follow the plate.
constexpr int FirstHeaderTop = 60;
constexpr int FirstHeaderLabelTop = 67;

// Keeps table order, so the first element is the level's first designed entry; a level with no
// entries gives an empty list.
QList<const MenuEntry*> entriesOf(int level)
{
    QList<const MenuEntry*> entries;
    for (const MenuEntry& entry : MenuEntries) {
        if (entry.level == level)
            entries.append(&entry);
    }
    return entries;
}

QFont headerFont()
{
    return designFont(QStringLiteral("MS Song"), 15);
}

QFont entryFont()
{
    return designFont(QStringLiteral("MS Song"), 14);
}

} // namespace

SectionMenu::SectionMenu(QWidget* window, Notebook* pages, QLabel* statusLine,
                         std::function<QString()> languageSetting)
    : QObject(window), window_(window), pages_(pages), statusLine_(statusLine),
      languageSetting_(std::move(languageSetting))
{
    auto* frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid #e2d5bd; border-radius: 6px; }"));
    frame->setGeometry(10, 55, 187, 500);
    // The frame's height is later tied to the plate by followWindowHeight.
    frame_ = frame;
    // The plate starts at top 0; the lower header tops are always derived from its current y.
    plate_ = createPicture(QStringLiteral("Image23"), QStringLiteral("version_plate"), window,
                           {HeaderLeft, 0, HeaderSize.width(), 30});
    // Levels are built before entries: buildEntry finds its panel by name and checks the level's
    // arrow, and both are created in buildLevel.
    for (const MenuLevel& level : MenuLevels)
        buildLevel(level);
    for (const MenuEntry& entry : MenuEntries)
        buildEntry(entry);
    // A caption's descenders may reach the next entry's picture: captions
    // are drawn over the pictures.
    for (const MenuEntry& entry : MenuEntries)
        label(entry.label)->raise();
    // connectHandlers looks every widget up by name, so it must follow all the building.
    buildToolBar();
    connectHandlers();
    // Shows level 1's panel and bar, which matches OpenLevel's starting value "1".
    showOpenLevel(1);
}

void SectionMenu::buildLevel(const MenuLevel& level)
{
    // Every header starts at level 1's designed top; openLevel and followWindowHeight later move
    // levels 2 to 4.
    createPictureButton(level.header, QStringLiteral("level_bar"), window_,
                        QRect(QPoint(HeaderLeft, FirstHeaderTop), HeaderSize));
    QLabel* caption = createLabel(level.headerLabel, level.caption, window_, headerFont(),
                                  {HeaderLeft, FirstHeaderLabelTop, HeaderSize.width(), 16}, Qt::AlignCenter);
    caption->setCursor(Qt::PointingHandCursor);

    auto* panelWidget = new QWidget(window_);
    panelWidget->setObjectName(level.panel);
    panelWidget->setGeometry(level.panelBounds);
    // The background fills the panel; connectHandlers finds it by the panel name plus
    // "_background" to catch moves between entries.
    createPicture(level.panel + QStringLiteral("_background"), QStringLiteral("menu_panel"), panelWidget,
                  panelWidget->rect());

    auto* arrow = new Picture(level.arrow, panelWidget);
    arrow->setPicture(NamedBitmap(QStringLiteral("arrow")));
    // The arrow's y is the selection: arrowMarks compares it with each entry's arrowTop.
    arrow->setGeometry(QRect(QPoint(2, level.arrowStart), ArrowSize));
}

void SectionMenu::buildEntry(const MenuEntry& entry)
{
    QWidget* parent = panel(entry.level);
    auto* image = new Picture(entry.image, parent);
    image->setPicture(NamedBitmap(entry.normalBitmap));
    // Centred in the panel; in level 1's 113-pixel panel the left edge is (113 - 48) / 2 = 32.
    image->setGeometry(QRect(QPoint((parent->width() - EntryPictureSize.width()) / 2, entry.imageTop),
                             EntryPictureSize));
    image->setCursor(Qt::PointingHandCursor);
    QLabel* caption = createLabel(entry.label, entry.caption, parent, entryFont(),
                                  {0, entry.labelTop, parent->width(), 18}, Qt::AlignCenter);
    caption->setCursor(Qt::PointingHandCursor);
    // The entry the designed arrow marks starts out selected.
    show(entry, arrowMarks(entry));
}

void SectionMenu::buildToolBar()
{
    int left = ToolBarLeft;
    for (const ToolButton& button : ToolButtons) {
        auto* image = new Picture(button.image, window_);
        image->setPicture(NamedBitmap(button.normalBitmap));
        // Buttons start at x 450, 44 pixels apart, so the sixth sits at 670; followWindowHeight
        // later sets their y.
        image->setGeometry(left, 0, 32, 32);
        left += ToolBarStep;
        image->setCursor(Qt::PointingHandCursor);
        image->setToolTip(button.tooltip);
    }
}

void SectionMenu::connectHandlers()
{
    for (int level = 1; level <= 4; ++level) {
        const MenuLevel& designed = menuLevel(level);
        for (QWidget* header : {static_cast<QWidget*>(picture(designed.header)),
                                static_cast<QWidget*>(label(designed.headerLabel))})
            connect(MouseEvents::of(header), &MouseEvents::clicked, this, [this, level] { openLevel(level); });
        // Moves over the panel's background, between entries, go to hoverPanel.
        connect(MouseEvents::of(picture(designed.panel + QStringLiteral("_background"))), &MouseEvents::moved, this,
                [this, level] { hoverPanel(level); });
    }
    for (const MenuEntry& entry : MenuEntries) {
        const QString image = entry.image;
        for (QWidget* part : {static_cast<QWidget*>(picture(entry.image)), static_cast<QWidget*>(label(entry.label))})
            connect(MouseEvents::of(part), &MouseEvents::clicked, this, [this, image] { chooseEntry(image); });
        connect(MouseEvents::of(picture(entry.image)), &MouseEvents::moved, this, [this, image] { hoverEntry(image); });
        // The exercises label only lights up; its picture does the rest.
        if (entry.label == QLatin1String("lbl_pylx"))
            connect(MouseEvents::of(label(entry.label)), &MouseEvents::moved, this,
                    [label = label(entry.label)] { setTextColour(label, Hovered); });
        else
            connect(MouseEvents::of(label(entry.label)), &MouseEvents::moved, this,
                    [this, image] { hoverEntry(image); });
    }
    for (const ToolButton& button : ToolButtons) {
        const QString image = button.image;
        connect(MouseEvents::of(picture(image)), &MouseEvents::moved, this, [this, image] { hoverToolButton(image); });
    }
    // Of the tool buttons, only About gets a click handler here.
    connect(MouseEvents::of(picture(QStringLiteral("Img_about"))), &MouseEvents::clicked, this,
            &SectionMenu::aboutClicked);
}

void SectionMenu::fitCaptions()
{
    QList<QLabel*> headers;
    for (const MenuLevel& level : MenuLevels)
        headers.append(label(level.headerLabel));
    // Headers and entries are fitted as two separate groups, each starting from its own designed
    // font.
    fitTextTogether(headers, headerFont());
    QList<QLabel*> entries;
    for (const MenuEntry& entry : MenuEntries)
        entries.append(label(entry.label));
    fitTextTogether(entries, entryFont());
}

// ---------------------------------------------------------------- lookups

Picture* SectionMenu::picture(const QString& name) const
{
    // Null when no Picture has that name; the callers here use the result directly, so the names
    // must match created widgets.
    return window_->findChild<Picture*>(name);
}

QLabel* SectionMenu::label(const QString& name) const
{
    return window_->findChild<QLabel*>(name);
}

QWidget* SectionMenu::panel(int level) const
{
    return window_->findChild<QWidget*>(menuLevel(level).panel);
}

bool SectionMenu::arrowMarks(const MenuEntry& entry) const
{
    // Selection is positional: an entry counts as marked when its level's arrow sits exactly at
    // its arrowTop.
    return picture(menuLevel(entry.level).arrow)->y() == entry.arrowTop;
}

void SectionMenu::moveArrow(int level, int top)
{
    Picture* arrow = picture(menuLevel(level).arrow);
    arrow->move(arrow->x(), top);
}

void SectionMenu::show(const MenuEntry& entry, bool highlighted)
{
    picture(entry.image)->setPicture(NamedBitmap(highlighted ? entry.highlightBitmap : entry.normalBitmap));
}

LowerHeaderTops SectionMenu::headerTops() const
{
    LowerHeaderTops tops;
    for (int level = 2; level <= 4; ++level)
        tops[size_t(level - 2)] = {picture(menuLevel(level).header)->y(), label(menuLevel(level).headerLabel)->y()};
    return tops;
}

void SectionMenu::setHeaderTops(const LowerHeaderTops& tops)
{
    for (int level = 2; level <= 4; ++level) {
        setTop(menuLevel(level).header, tops[size_t(level - 2)].bar);
        setTop(menuLevel(level).headerLabel, tops[size_t(level - 2)].caption);
    }
}

void SectionMenu::setTop(const QString& name, int top)
{
    // Looked up as a plain QWidget, so it moves header pictures and caption labels alike.
    QWidget* widget = window_->findChild<QWidget*>(name);
    widget->move(widget->x(), top);
}

// ---------------------------------------------------------------- levels

void SectionMenu::openLevel(int level)
{
    const QString id = QString::number(level);
    // Clicking the level already open does nothing: no sound and no new selection.
    if (OpenLevel() == id)
        return;
    // Example: opening level 3 with the plate at 500 keeps levels 2 and 3 at bars 116 and 144 and
    // puts level 4 at bar 472.
    setHeaderTops(headerTopsOnOpening(level, plate_->y(), headerTops()));
    showOpenLevel(level);
    OpenLevel() = id;
    ClickSound(HeaderSound);
    selectFirstEntry(level);
}

void SectionMenu::showOpenLevel(int level)
{
    for (int other = 1; other <= 4; ++other) {
        // Only the open level's panel is visible; hidden panels and their entries get no pointer
        // events.
        panel(other)->setVisible(other == level);
        picture(menuLevel(other).header)
            ->setPicture(NamedBitmap(other == level ? QStringLiteral("level_bar_open") : QStringLiteral("level_bar")));
    }
}

void SectionMenu::followWindowHeight(int toolBarTop, int plateTop)
{
    for (const ToolButton& button : ToolButtons) {
        Picture* image = picture(button.image);
        image->move(image->x(), toolBarTop);
    }
    plate_->move(plate_->x(), plateTop);
    // The frame's top is 55, so a plate at 500 gives a height of 430 and a bottom edge at 485.
    frame_->resize(frame_->width(), plateTop - 70);
    // The open level's header keeps its place while the others follow the plate.
    setHeaderTops(headerTopsFollowingPlate(OpenLevel().toInt(), plateTop, headerTops()));
}

void SectionMenu::selectFirstEntry(int level)
{
    // Each level from 1 to 4 has entries in the table, so first() is never taken on an empty list.
    const QList<const MenuEntry*> entries = entriesOf(level);
    for (const MenuEntry* entry : entries)
        show(*entry, entry == entries.first());
    moveArrow(level, entries.first()->arrowTop);
    // Opens the level's own page. Level 1 then gives that page focus, and level 3 also chooses its
    // first entry, which sets up its page and plays the entry sound after the header sound.
    pages_->setActivePage(menuLevel(level).page);
    if (level == 1)
        pages_->page(menuLevel(level).page)->setFocus();
    else if (level == 3)
        chooseEntry(entries.first()->image);
}

// ---------------------------------------------------------------- entries

void SectionMenu::restoreSelection(const MenuEntry& chosen)
{
    // Level 4 has two entries. When the arrow marks the other one, the chosen entry is lit and the
    // other put back; when the arrow already marks the chosen one, nothing changes.
    if (chosen.level == 4) {
        const MenuEntry& account = *entryByImage(QStringLiteral("img_account"));
        const MenuEntry& online = *entryByImage(QStringLiteral("img_online"));
        const MenuEntry& other = &chosen == &account ? online : account;
        if (arrowMarks(other)) {
            show(account, &chosen == &account);
            show(online, &chosen == &online);
        }
        return;
    }
    for (const MenuEntry* entry : entriesOf(chosen.level)) {
        // Puts back the entry the arrow marked. On level 2 this includes the chosen entry itself;
        // on levels 1 and 3 the chosen entry is left as it is.
        const bool skipChosen = chosen.level != 2 && entry == &chosen;
        if (!skipChosen && arrowMarks(*entry))
            show(*entry, false);
    }
}

void SectionMenu::chooseEntry(const QString& entryImage)
{
    const MenuEntry* entry = entryByImage(entryImage);
    if (!entry)
        return;
    restoreSelection(*entry);
    // On level 3 the chosen entry is lit here, except Img_zd and Img_kyyd.
    if (entry->level == 3 && entry->image != QLatin1String("Img_zd") && entry->image != QLatin1String("Img_kyyd"))
        show(*entry, true);
    // HoverItem takes the chosen id, so a later move over the same entry counts as already
    // hovered.
    HoverItem() = entry->id;
    runEntrySteps(*entry);
}

void SectionMenu::runEntrySteps(const MenuEntry& entry)
{
    // Example: Img_xxhz sets up its page before the page is shown; Img_smxx and Img_ymxx do so
    // after the arrow moves and before the click sound; every other entry does so after the sound.
    const PageSetUp moment = pageSetUpMoment(entry.image);
    if (moment == PageSetUp::BeforeShowing)
        setUpPage(entry);
    // An entry with an empty page leaves the current page showing.
    if (!entry.page.isEmpty())
        pages_->setActivePage(entry.page);
    moveArrow(entry.level, entry.arrowTop);
    if (moment == PageSetUp::BeforeClick)
        setUpPage(entry);
    ClickSound(EntrySound);
    if (entry.image == QLatin1String("Img_smxx"))
        QCoreApplication::processEvents();
    if (moment == PageSetUp::Last)
        setUpPage(entry);
}

void SectionMenu::setUpPage(const MenuEntry& entry)
{
    // qobject_cast yields null for a missing page or a page that is not a Page, and such pages are
    // skipped. The page's handler runs inside runGuarded with the window.
    if (auto* page = qobject_cast<Page*>(pages_->page(entry.page)))
        runGuarded(window_, [page, &entry] { page->entryChosen(entry.image); });
}

// ---------------------------------------------------------------- hover

void SectionMenu::showHint(int position)
{
    // Without a hint for the current language setting, the status line keeps its previous text.
    if (const std::optional<QString> hint = hintText(position, languageSetting_()))
        statusLine_->setText(*hint);
}

void SectionMenu::showHint(const MenuEntry& entry)
{
    // Entries with a hint position use the shared lists; the others get their hint from
    // networkHintText.
    if (entry.hint) {
        showHint(*entry.hint);
    } else if (const std::optional<QString> hint = networkHintText(entry.image, languageSetting_())) {
        statusLine_->setText(*hint);
    }
}

void SectionMenu::colourLabels(const MenuEntry& hovered)
{
    // Hovering Img_ktsz or Img_dzxx leaves lbl_pyzh's colour as it was; every other label of the
    // level goes to rest, and the hovered one turns blue.
    const bool keepConversionLabel =
        hovered.image == QLatin1String("Img_ktsz") || hovered.image == QLatin1String("Img_dzxx");
    for (const MenuEntry* entry : entriesOf(hovered.level)) {
        if (entry == &hovered)
            setTextColour(label(entry->label), Hovered);
        else if (!(keepConversionLabel && entry->label == QLatin1String("lbl_pyzh")))
            setTextColour(label(entry->label), Resting);
    }
}

void SectionMenu::highlightOnHover(const MenuEntry& entry)
{
    // alreadyHovered compares HoverItem with this entry's id. For example, the first move onto a
    // level 3 entry lights it and records it, and later moves over it do nothing.
    const HoverEffect effect = hoverEffect(entry.level, HoverItem() == entry.id, arrowMarks(entry));
    if (effect.highlight)
        show(entry, true);
    if (effect.restoreOthers) {
        for (const MenuEntry* other : entriesOf(entry.level)) {
            // Other entries that the arrow marks keep their highlight.
            if (other != &entry && !arrowMarks(*other))
                show(*other, false);
        }
    }
    if (effect.becomesHovered)
        HoverItem() = entry.id;
}

void SectionMenu::hoverEntry(const QString& entryImage)
{
    const MenuEntry* entry = entryByImage(entryImage);
    // Colours first, then the hint, then the highlight, which may record the entry in HoverItem
    // last.
    colourLabels(*entry);
    showHint(*entry);
    highlightOnHover(*entry);
}

void SectionMenu::hoverPanel(int level)
{
    // All of the level's labels go back to rest; the rest of the method runs only if something was
    // hovered.
    for (const MenuEntry* entry : entriesOf(level))
        setTextColour(label(entry->label), Resting);
    if (HoverItem() == QLatin1String("0"))
        return;
    // On level 4 every unmarked entry is put back; on other levels only the hovered entry is, and
    // only if it belongs to this level and the arrow does not mark it.
    if (level == 4) {
        for (const MenuEntry* entry : entriesOf(level)) {
            if (!arrowMarks(*entry))
                show(*entry, false);
        }
    } else if (const MenuEntry* hovered = entryById(HoverItem());
               hovered && hovered->level == level && !arrowMarks(*hovered)) {
        show(*hovered, false);
    }
    // Cleared even when the hovered item was a tool button or another level's entry.
    HoverItem() = QStringLiteral("0");
}

void SectionMenu::hoverToolButton(const QString& buttonImage)
{
    for (const ToolButton& button : ToolButtons) {
        if (button.image != buttonImage)
            continue;
        showHint(button.hint);
        // The bitmap changes only on arrival, not on every move. Buttons stay lit until
        // hoverToolBar or resetOnTitle restores them.
        if (HoverItem() != button.id)
            picture(button.image)->setPicture(NamedBitmap(button.highlightBitmap));
        HoverItem() = button.id;
    }
}

void SectionMenu::hoverToolBar()
{
    for (const ToolButton& button : ToolButtons)
        picture(button.image)->setPicture(NamedBitmap(button.normalBitmap));
    HoverItem() = QStringLiteral("0");
}

void SectionMenu::resetOnTitle()
{
    for (const MenuEntry& entry : MenuEntries) {
        // Level 4 labels and the labels of TntImage4 and img_lesson keep their colour.
        if (entry.level <= 3 && entry.image != QLatin1String("TntImage4") && entry.image != QLatin1String("img_lesson"))
            setTextColour(label(entry.label), Resting);
    }
    // ResetHover must run before HoverItem is cleared, because it looks up the entry by the
    // current id.
    if (HoverItem() != QLatin1String("0")) {
        for (const ToolButton& button : ToolButtons)
            picture(button.image)->setPicture(NamedBitmap(button.normalBitmap));
        ResetHover();
    }
    if (const std::optional<QString> welcome = welcomeText(languageSetting_()))
        statusLine_->setText(*welcome);
    HoverItem() = QStringLiteral("0");
}

void SectionMenu::ResetHover()
{
    // A tool button's id finds no entry, so nothing changes; an entry the arrow marks keeps its
    // highlight.
    if (const MenuEntry* entry = entryById(HoverItem()); entry && !arrowMarks(*entry))
        show(*entry, false);
}
