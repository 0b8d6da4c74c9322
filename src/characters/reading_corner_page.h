#pragma once

#include "widgets/page.h"

#include <QString>

class QButtonGroup;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The reading corner: idiom stories, classical poems, jokes and tongue
// twisters. Four section buttons switch between them; for the first three a
// title list chooses the text shown beside it, the tongue twisters fill one
// large memo that covers both. Nothing is read aloud.
class ReadingCornerPage : public Page {
    Q_OBJECT
public:
    explicit ReadingCornerPage(QWidget* parent);

    // Entering the page from the menu: the section buttons are repainted,
    // nothing else changes.
    void Img_kyydClick();
    void entryChosen(const QString&) override { Img_kyydClick(); }
    void button_kwyd1Click();
    void button_kwyd2Click();
    void button_kwyd3Click();
    void button_kwyd4Click();
    void TntListBox3Click();
    void TntListBox6Click();
    void TntListBox5Click();

    QPushButton* button_kwyd1;
    QPushButton* button_kwyd2;
    QPushButton* button_kwyd3;
    QPushButton* button_kwyd4;
    QListWidget* TntListBox3;
    QListWidget* TntListBox6;
    QListWidget* TntListBox5;
    QPlainTextEdit* kwyd;
    QPlainTextEdit* mem_rkl;

protected:
    // The memos and lists grow with the window.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void colourCaptions(QPushButton* chosen);
    void chooseSection(QPushButton* button, QListWidget* list);

    QButtonGroup* sectionButtons_;
    // The poems file, read afresh each time the poems section is chosen.
    QString PoemsText;
};
