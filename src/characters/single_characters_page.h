#pragma once

#include "characters/character_records.h"
#include "widgets/page.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// The single-character page: the 3500 common characters one by one, with
// their pinyin, radical, strokes, structure, meaning and compounds; in list
// order or at random, by hand or every two seconds, with a bookmark.
class SingleCharactersPage : public Page {
    Q_OBJECT
public:
    explicit SingleCharactersPage(QWidget* parent);

    void languageSwitched(Language language) override;

    void dzxx_nextClick();
    void dzxx_preClick();
    void Timer4Timer();
    void radio_dzxx3Click();
    void radio_dzxx4Click();
    void check_dzxx1Click();
    void button_dzxx1Click();
    void button_dzxx2Click();

    QLabel* lbl_hz;
    QLabel* lbl_py;
    QLineEdit* xx_py;
    QLineEdit* xx_bs;
    QLineEdit* xx_bh;
    QLineEdit* xx_jg;
    QLineEdit* xx_yy;
    QPlainTextEdit* xx_zc;
    QPushButton* dzxx_pre;
    QPushButton* dzxx_next;
    QRadioButton* radio_dzxx1;
    QRadioButton* radio_dzxx2;
    QRadioButton* radio_dzxx3;
    QRadioButton* radio_dzxx4;
    QCheckBox* check_dzxx1;
    QCheckBox* check_dzxx2;
    QPushButton* button_dzxx1;
    QPushButton* button_dzxx2;
    QTimer* Timer4;

private:
    QFrame* panel_;
    void buildControls();
    void connectHandlers();
    QLineEdit* createField(const char* name, const char* caption, int row);
    void showCharacter(const QString& character);
    void stopAtListEnd();
};
