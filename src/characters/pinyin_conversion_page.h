#pragma once

#include "characters/pinyin_conversion.h"
#include "widgets/page.h"

class QFrame;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The conversion page: Chinese text, typed or opened from a file, turned
// into tone-marked pinyin word by word, with or without the
// characters, while the window stays usable; the result can be saved.
class PinyinConversionPage : public Page {
    Q_OBJECT
public:
    explicit PinyinConversionPage(QWidget* parent);

    void languageSwitched(Language language) override;

    void button_pyzh1Click();
    void button_pyzh5Click();
    void button_pyzh2Click();
    void button_pyzh3Click();
    void button_pyzh4Click();
    void TntRadioButton1Click();
    void TntRadioButton2Click();

    QPlainTextEdit* TntMemo9;
    QFrame* TntPanel10;
    QRadioButton* radio_pyzh1;
    QRadioButton* radio_pyzh2;
    QProgressBar* TntProgressBar1;
    QPlainTextEdit* TntMemo10;
    QPushButton* button_pyzh1;
    QPushButton* button_pyzh5;
    QPushButton* button_pyzh2;
    QPushButton* button_pyzh3;
    QPushButton* button_pyzh4;
    QFrame* TntPanel13;
    QRadioButton* TntRadioButton1;
    QRadioButton* TntRadioButton2;

    // Set by the cancel button, read before each character.
    bool ConversionCancelled = false;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void placeColumn(int left);
    ConversionMode mode() const;
    void setOutputFont(const QString& family, int pointSize);

    // Counts the conversions started, so that a conversion started during
    // another one's pause leaves the earlier one nothing more to do.
    int conversionsStarted_ = 0;
};
