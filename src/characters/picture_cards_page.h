#pragma once

#include "characters/picture_cards.h"
#include "pinyin/speak_pinyin.h"
#include "widgets/page.h"

#include <array>
#include <optional>

class Picture;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

// The picture cards page: a category's cards eight at a time in a strip of
// thumbnails, the chosen card large with its Chinese and English names and
// its pinyin, each card read aloud as it is shown.
class PictureCardsPage : public Page {
    Q_OBJECT
public:
    static constexpr int StripLength = CardStripLength;

    explicit PictureCardsPage(QWidget* parent);

    // The categories, the first of them selected, the cards of the
    // designed category and the categories' names; each file that is
    // missing is reported on its own. The category box lists folders under
    // their names in the interface language.
    void startUp() override;
    void languageSwitched(Language language) override;

    void cmb_lbChange();
    void btn_small_nextClick();
    void btn_small_preClick();
    void img_small1Click();
    // img_small2Click to img_small8Click; `thumbnail` counts from 1.
    void img_smallClick(int thumbnail);
    void btn_ktsz_nextClick();
    void btn_ktsz_preClick();
    void TntImage8Click();

    // How readings wait between syllables; tests read without the pauses.
    void setSpeakPacing(SpeakPacing pacing) { pacing_ = std::move(pacing); }

    // The categories, and the current category's card lines.
    QComboBox* cmb_lb;
    QListWidget* lst_js;
    // The Chinese name; a click on it chooses the page's menu entry again.
    QLabel* lbl_tpmc;

protected:
    void firstShown() override;

private:
    void buildControls();
    void buildStrip();
    void buildCardView();
    void connectHandlers();
    void showDesignedCard();
    void loadCategories();
    void loadCategoryNames();
    void showCategoryNames();

    QString category() const;
    int cardCount() const;
    QString cardLine(int n) const;
    QPixmap cardPicture(int n) const;
    bool hasPicture(int n) const;
    int thumbnailNumber(int thumbnail) const;
    void setThumbnail(int thumbnail, const QPixmap& picture);
    void showCardNumber(int n);
    void selectThumbnail(int thumbnail);
    void offerNeighbours(int n);
    void showCard(const CardFields& fields);
    void setCardTexts(const CardFields& fields);
    enum class Paint { AsItComes, First };
    void readAloud(Paint paint = Paint::AsItComes);

    std::array<Picture*, StripLength> img_small;
    std::array<QLabel*, StripLength> lbl_small;
    QToolButton* btn_small_pre;
    QToolButton* btn_small_next;
    QFrame* sap_wk;

    Picture* img_tp;
    QLabel* lbl_english;
    QLabel* lbl_pinyin;
    QLabel* lbl_js;
    QPushButton* btn_ktsz_pre;
    QPushButton* btn_ktsz_next;
    Picture* TntImage8;
    QLabel* TntLabel16;

    QHash<QString, CategoryNames> categoryNames_;
    std::optional<Language> language_;

    SpeakPacing pacing_ = defaultPacing();
    // The card in the strip's first thumbnail, and the card shown large.
    int stripFirst_ = 1;
    int shownCard_ = 1;
};
