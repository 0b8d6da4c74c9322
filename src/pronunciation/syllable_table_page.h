#pragma once

#include "widgets/page.h"

class QFrame;
class QLabel;
class QListWidget;
class StringGrid;

// The syllable reading page: a key (an initial, or a, o, e, y) lists the
// syllables of its group; a syllable shows in large type with a character
// read with it and plays in that character's tone.
class SyllableTablePage : public Page {
    Q_OBJECT
public:
    explicit SyllableTablePage(QWidget* parent);

    void startUp() override;

    void StringGrid1Click();
    void TntListBox2Click();

    StringGrid* StringGrid1;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void listGroup(const QString& key);

    QListWidget* TntListBox2;
    QFrame* TntShape2;
    QLabel* TntLabel20;
    QLabel* lbl_pddz;
};

// The recording stem of a listed syllable: the syllable and its character's
// tone digit, ü written v; "lüe" is "lue4".
QString syllableTableStem(const QString& syllable);
