#include "characters/picture_cards_page.h"

#include "characters/picture_cards.h"
#include "content/text_readers.h"
#include "platform/errors/app_error.h"
#include "platform/errors/guard.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/paths/path_resolver.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/mouse_events.h"
#include "platform/widgets/picture.h"
#include "widgets/pictures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace {

// The category the page was designed with; its first cards show until
// another category is chosen.
const QString DesignedCategory = QStringLiteral("fruit");

// The left edge of the selection frame around each thumbnail; a thumbnail
// sits inside its frame.
constexpr int FrameLefts[PictureCardsPage::StripLength] = {52, 112, 171, 230, 292, 350, 411, 471};
constexpr int FrameTop = 21;
constexpr QSize FrameSize{63, 55};
constexpr QPoint ThumbnailInFrame{3, 3};
constexpr QSize ThumbnailSize{57, 49};
constexpr int ThumbnailLabelTop = 78;

QRect thumbnailBounds(int thumbnail)
{
    return {QPoint(FrameLefts[thumbnail - 1], FrameTop) + ThumbnailInFrame, ThumbnailSize};
}

QString pathOfPicture(const QString& category, int n)
{
    return resolvePath(cardPicturePath(category, n));
}

} // namespace

PictureCardsPage::PictureCardsPage(QWidget* parent) : Page(QStringLiteral("ktsz"), QStringLiteral("img5"), parent)
{
    buildControls();
    connectHandlers();
    showDesignedCard();
}

// ---------------------------------------------------------------- controls

void PictureCardsPage::buildControls()
{
    buildStrip();
    buildCardView();

    lst_js = named(new QListWidget(this), "lst_js");
    lst_js->hide();
    // Holds the pinyin being read aloud.
    TntLabel16 = createLabel(QStringLiteral("TntLabel16"), QString(), this,
                             designFont(QStringLiteral("Times New Roman"), 19), {334, 440, 200, 24});
    TntLabel16->hide();
}

// The thumbnail strip with its buttons, and the category box beside it.
void PictureCardsPage::buildStrip()
{
    createPanel(QStringLiteral("panel_ktsz1"), this, {8, 10, 580, 96});
    for (int k = 1; k <= StripLength; ++k) {
        createPanel(QString(), this, thumbnailBounds(k).adjusted(-1, -1, 1, 1), PanelLook::Tile);
        Picture* thumbnail = new Picture(QStringLiteral("img_small%1").arg(k), this, true);
        thumbnail->setGeometry(thumbnailBounds(k));
        thumbnail->setCursor(Qt::PointingHandCursor);
        img_small[k - 1] = thumbnail;
        lbl_small[k - 1] = createLabel(QStringLiteral("lbl_small%1").arg(k), QString::number(k), this,
                                       designFont(QStringLiteral("Arial"), 12),
                                       {thumbnailBounds(k).left(), ThumbnailLabelTop, ThumbnailSize.width(), 18},
                                       Qt::AlignCenter);
    }
    sap_wk = named(new QFrame(this), "sap_wk");
    sap_wk->setStyleSheet(QStringLiteral("#sap_wk { background: transparent; border: 2px solid #8c8c8c; }"));
    sap_wk->setGeometry({QPoint(FrameLefts[0], FrameTop), FrameSize});
    sap_wk->setAttribute(Qt::WA_TransparentForMouseEvents);
    sap_wk->hide();

    btn_small_pre = named(new QToolButton(this), "btn_small_pre");
    btn_small_pre->setArrowType(Qt::LeftArrow);
    btn_small_pre->setGeometry(15, 33, 30, 34);
    btn_small_pre->setEnabled(false);
    btn_small_next = named(new QToolButton(this), "btn_small_next");
    btn_small_next->setArrowType(Qt::RightArrow);
    btn_small_next->setGeometry(547, 33, 30, 34);

    createPanel(QStringLiteral("panel_ktsz2"), this, {600, 10, 172, 96});
    createLabel(QStringLiteral("label_ktsz1"), QStringLiteral("类别"), this, designFont(QStringLiteral("MS Song"), 16),
                {614, 20, 144, 24});
    cmb_lb = named(new QComboBox(this), "cmb_lb");
    cmb_lb->setFont(designFont(QStringLiteral("Times New Roman"), 16));
    cmb_lb->setView(new QListView(cmb_lb));
    cmb_lb->setStyleSheet(QStringLiteral("QComboBox, QComboBox QAbstractItemView { background: white; }"));
    cmb_lb->setGeometry(614, 54, 144, 30);
}

// The large picture with the card buttons under it, and the card's texts.
void PictureCardsPage::buildCardView()
{
    createPanel(QStringLiteral("panel_ktsz3"), this, {8, 120, 295, 247});
    img_tp = new Picture(QStringLiteral("img_tp"), this, true);
    img_tp->setGeometry(19, 131, 273, 225);

    const QFont song = designFont(QStringLiteral("MS Song"), 16);
    btn_ktsz_pre = createButton(QStringLiteral("btn_ktsz_pre"), QStringLiteral("上一个"), this, song, {19, 382, 124, 32});
    btn_ktsz_pre->setEnabled(false);
    btn_ktsz_next =
        createButton(QStringLiteral("btn_ktsz_next"), QStringLiteral("下一个"), this, song, {168, 382, 124, 32});

    createPanel(QStringLiteral("panel_ktsz4"), this, {318, 120, 454, 294});
    lbl_tpmc = createLabel(QStringLiteral("lbl_tpmc"), QString(), this, designFont(QStringLiteral("MS Song"), 40),
                           {334, 136, 422, 72}, Qt::AlignCenter);
    lbl_tpmc->setCursor(Qt::PointingHandCursor);
    setTextColour(lbl_tpmc, QColor(0x1f, 0x2a, 0x44));

    const QFont times = designFont(QStringLiteral("Times New Roman"), 19);
    const auto createRow = [&](const char* captionName, const char* caption, const char* name, int top) {
        createLabel(QLatin1String(captionName), QString::fromUtf8(caption), this, song, {344, top, 72, 32});
        return createLabel(QLatin1String(name), QString(), this, times, {424, top, 272, 32});
    };
    lbl_js = createRow("label_ktsz2", "序号", "lbl_js", 232);
    lbl_english = createRow("label_ktsz3", "英语", "lbl_english", 284);
    lbl_pinyin = createRow("label_ktsz4", "拼音", "lbl_pinyin", 336);
    setTextColour(lbl_pinyin, QColor(0x2f, 0x8f, 0x7f));

    TntImage8 = createPictureButton(QStringLiteral("TntImage8"), QStringLiteral("ld_model"), this, {708, 330, 44, 44});
}

void PictureCardsPage::connectHandlers()
{
    connect(MouseEvents::of(lbl_tpmc), &MouseEvents::clicked, this,
            [this] { emit menuEntryWanted(QStringLiteral("Img_ktsz")); });
    connect(cmb_lb, &QComboBox::activated, this, guarded(this, [this] { cmb_lbChange(); }));
    connect(btn_small_next, &QToolButton::clicked, this, guarded(this, [this] { btn_small_nextClick(); }));
    connect(btn_small_pre, &QToolButton::clicked, this, guarded(this, [this] { btn_small_preClick(); }));
    for (int k = 1; k <= StripLength; ++k)
        connect(MouseEvents::of(img_small[k - 1]), &MouseEvents::clicked, this,
                guarded(this, [this, k] { k == 1 ? img_small1Click() : img_smallClick(k); }));
    connect(btn_ktsz_next, &QPushButton::clicked, this, guarded(this, [this] { btn_ktsz_nextClick(); }));
    connect(btn_ktsz_pre, &QPushButton::clicked, this, guarded(this, [this] { btn_ktsz_preClick(); }));
    connect(MouseEvents::of(TntImage8), &MouseEvents::clicked, this, guarded(this, [this] { TntImage8Click(); }));
}

void PictureCardsPage::startUp()
{
    runGuarded(this, [this] { loadCategories(); });
    runGuarded(this, [this] { lst_js->addItems(LoadLineList(cardListPath(DesignedCategory))); });
    runGuarded(this, [this] { loadCategoryNames(); });
}

// As designed: the apple large, the first eight fruit cards in the strip.
void PictureCardsPage::showDesignedCard()
{
    lbl_tpmc->setText(QStringLiteral("苹果"));
    lbl_english->setText(QStringLiteral("Apple"));
    lbl_pinyin->setText(QStringLiteral("píng guǒ "));
    showCardNumber(1);
}

// The designed cards' pictures come from the content folder, decoded when
// the page is first shown; one that is missing stays blank.
void PictureCardsPage::firstShown()
{
    for (int k = 1; k <= StripLength; ++k) {
        QPixmap picture;
        picture.load(pathOfPicture(DesignedCategory, k));
        img_small[k - 1]->setPicture(picture);
    }
    img_tp->setPicture(img_small[0]->picture());
}

// ---------------------------------------------------------------- categories

// Each item keeps its folder as its data; the names shown follow the
// interface language.
void PictureCardsPage::loadCategories()
{
    for (const QString& folder : LoadLineList(categoryListPath()))
        cmb_lb->addItem(folder, folder);
    cmb_lb->setCurrentIndex(0);
}

// A folder without a name shows as itself.
void PictureCardsPage::loadCategoryNames()
{
    const QString path = categoryNamesPath();
    categoryNames_ = parseCategoryNames(LoadLineList(path), resolvePath(path));
    showCategoryNames();
}

void PictureCardsPage::languageSwitched(Language language)
{
    language_ = language;
    showCategoryNames();
}

void PictureCardsPage::showCategoryNames()
{
    for (int item = 0; item < cmb_lb->count(); ++item) {
        const QVariant folder = cmb_lb->itemData(item);
        const auto names = categoryNames_.constFind(folder.toString());
        if (folder.isValid() && language_ && names != categoryNames_.cend())
            cmb_lb->setItemText(item, names->in(*language_));
    }
}

// ---------------------------------------------------------------- cards

// Each item keeps its folder as its data once the names are shown.
QString PictureCardsPage::category() const
{
    const QVariant folder = cmb_lb->currentData();
    const QString name = folder.isValid() ? folder.toString() : cmb_lb->currentText();
    // Every path of the page's cards is built from this name, so it is
    // checked here, on each use.
    checkCategoryName(name, cmb_lb->currentIndex() + 1);
    return name;
}

int PictureCardsPage::cardCount() const
{
    return lst_js->count();
}

QString PictureCardsPage::cardLine(int n) const
{
    const QListWidgetItem* line = n >= 1 ? lst_js->item(n - 1) : nullptr;
    return line ? line->text() : QString();
}

QPixmap PictureCardsPage::cardPicture(int n) const
{
    const QString path = pathOfPicture(category(), n);
    QPixmap picture;
    if (!picture.load(path))
        throw fileOpenError(path, QStringLiteral("The picture cannot be loaded."));
    return picture;
}

bool PictureCardsPage::hasPicture(int n) const
{
    return QFileInfo(pathOfPicture(category(), n)).isFile();
}

int PictureCardsPage::thumbnailNumber(int thumbnail) const
{
    return cardOnThumbnail(stripFirst_, thumbnail);
}

void PictureCardsPage::setThumbnail(int thumbnail, const QPixmap& picture)
{
    img_small[thumbnail - 1]->setPicture(picture);
    lbl_small[thumbnail - 1]->setText(QString::number(thumbnailNumber(thumbnail)));
}

void PictureCardsPage::showCardNumber(int n)
{
    shownCard_ = n;
    lbl_js->setText(QString::number(n));
}

void PictureCardsPage::selectThumbnail(int thumbnail)
{
    sap_wk->move(FrameLefts[thumbnail - 1], FrameTop);
    sap_wk->show();
    sap_wk->raise();
    img_tp->setPicture(img_small[thumbnail - 1]->picture());
    showCardNumber(thumbnailNumber(thumbnail));
}

void PictureCardsPage::setCardTexts(const CardFields& fields)
{
    lbl_tpmc->setText(fields.chinese);
    lbl_english->setText(fields.english);
    lbl_pinyin->setText(fields.pinyin);
}

void PictureCardsPage::showCard(const CardFields& fields)
{
    setCardTexts(fields);
    readAloud();
}

// The reading holds the thread until its last syllable; the card buttons
// let the new card be painted before it starts.
void PictureCardsPage::readAloud(Paint paint)
{
    TntLabel16->setText(lbl_pinyin->text());
    if (paint == Paint::First)
        QCoreApplication::processEvents();
    SpeakPinyin(TntLabel16->text(), pacing_);
}

// ---------------------------------------------------------------- handlers

void PictureCardsPage::cmb_lbChange()
{
    showCardNumber(1);
    const QStringList lines = LoadLineList(cardListPath(category()));
    lst_js->clear();
    lst_js->addItems(lines);
    img_tp->setPicture(cardPicture(1));
    lbl_tpmc->setText(cardFields(cardLine(1)).chinese);
    stripFirst_ = 1;
    for (int k = 1; k <= StripLength; ++k)
        setThumbnail(k, cardPicture(k));
    img_small1Click();
    btn_small_pre->setEnabled(false);
    btn_small_next->setEnabled(cardCount() > StripLength);
}

void PictureCardsPage::btn_small_nextClick()
{
    stripFirst_ = nextStripFirst(stripFirst_);
    sap_wk->hide();
    btn_small_pre->setEnabled(true);
    if (!hasPicture(nextStripFirst(stripFirst_)))
        btn_small_next->setEnabled(false);
    // The last strip of a category may run past its last card.
    for (int k = 1; k <= StripLength; ++k) {
        const int n = thumbnailNumber(k);
        setThumbnail(k, hasPicture(n) ? cardPicture(n) : QPixmap());
    }
    img_small1Click();
}

void PictureCardsPage::btn_small_preClick()
{
    stripFirst_ = previousStripFirst(stripFirst_);
    sap_wk->hide();
    btn_small_next->setEnabled(true);
    // The strips before the last are always full.
    for (int k = 1; k <= StripLength; ++k)
        setThumbnail(k, cardPicture(thumbnailNumber(k)));
    btn_small_pre->setEnabled(hasStripBefore(stripFirst_));
}

void PictureCardsPage::img_small1Click()
{
    selectThumbnail(1);
    const int n = thumbnailNumber(1);
    showCard(cardFields(cardLine(n)));
    // The first card of a strip is the category's last only when a strip
    // holds that card alone; there is no next card to offer then.
    btn_ktsz_next->setEnabled(n < cardCount());
    btn_ktsz_pre->setEnabled(false);
}

void PictureCardsPage::img_smallClick(int thumbnail)
{
    const int n = thumbnailNumber(thumbnail);
    // The blank end of the last strip.
    if (!hasPicture(n))
        return;
    selectThumbnail(thumbnail);
    showCard(cardFields(cardLine(n)));
    offerNeighbours(n);
}

// A card past the first always has one before it, and one after it unless
// it is the category's last: both buttons say so, whichever way the card
// was reached (a last card reached from a strip's first would otherwise be
// left with neither button, and an earlier one with no way forward).
void PictureCardsPage::offerNeighbours(int n)
{
    btn_ktsz_pre->setEnabled(true);
    btn_ktsz_next->setEnabled(n < cardCount());
}

void PictureCardsPage::btn_ktsz_nextClick()
{
    sap_wk->hide();
    const int n = shownCard_ + 1;
    showCardNumber(n);
    img_tp->setPicture(cardPicture(n));
    setCardTexts(cardFields(cardLine(n), CardButtonReach));
    offerNeighbours(n);
    readAloud(Paint::First);
}

void PictureCardsPage::btn_ktsz_preClick()
{
    sap_wk->hide();
    const int n = shownCard_ - 1;
    showCardNumber(n);
    img_tp->setPicture(cardPicture(n));
    setCardTexts(cardFields(cardLine(n), CardButtonReach));
    if (n == 1)
        btn_ktsz_pre->setEnabled(false);
    else
        btn_ktsz_next->setEnabled(true);
    readAloud();
}

void PictureCardsPage::TntImage8Click()
{
    readAloud();
}
