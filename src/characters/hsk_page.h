#pragma once

#include "pinyin/speak_pinyin.h"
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

// The HSK page: the HSK word list, word by word, in order or at random, by
// hand or every two seconds, each word read aloud if the learner wishes.
class HskPage : public Page {
    Q_OBJECT
public:
    explicit HskPage(QWidget* parent);

    void languageSwitched(Language language) override;

    void hsk_nextClick();
    void hsk_preClick();
    void Timer5Timer();
    void radio_hsk1Click();
    void radio_hsk3Click();
    void radio_hsk4Click();
    void check_hsk2Click();
    void check_hsk3Click();
    void check_hsk4Click();
    void check_hsk5Click();

    // How readings wait between syllables; tests read without the pauses.
    void setSpeakPacing(SpeakPacing pacing) { pacing_ = std::move(pacing); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Direction { Forward, Back };

    void buildControls();
    QPlainTextEdit* createReadOnlyMemo(const char* name, const QString& text, const QFont& font, QRect bounds);
    QLineEdit* createField(const char* name, const QString& text, const QFont& font, QRect bounds);
    void connectHandlers();
    void step(Direction direction);
    void showRecord(int n);

    QPlainTextEdit* hsk_nr;
    QLabel* label_hsk1;
    QLineEdit* hsk_xh;
    QLabel* label_hsk2;
    QLineEdit* hsk_py;
    QLabel* label_hsk3;
    QLineEdit* hsk_cx;
    QLabel* label_hsk4;
    QPlainTextEdit* hsk_english;
    QPushButton* hsk_pre;
    QPushButton* hsk_next;

    QFrame* TntShape3;
    QGroupBox* group_hsk1;
    QRadioButton* radio_hsk1;
    QRadioButton* radio_hsk2;
    QGroupBox* group_hsk2;
    QCheckBox* check_hsk1;
    QGroupBox* group_hsk3;
    QRadioButton* radio_hsk3;
    QRadioButton* radio_hsk4;
    QGroupBox* group_hsk4;
    QCheckBox* check_hsk2;
    QCheckBox* check_hsk3;
    QCheckBox* check_hsk4;
    QCheckBox* check_hsk5;

    QTimer* Timer5;
    QLabel* TntLabel16;

    SpeakPacing pacing_ = defaultPacing();
};
