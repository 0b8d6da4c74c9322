#pragma once

#include "pinyin/speak_pinyin.h"
#include "widgets/page.h"

#include <QList>
#include <QStringList>

class Picture;
class QButtonGroup;
class QLabel;
class QListWidget;
class QPushButton;
struct ExerciseLayout;

// The pronunciation exercises page: contrast pairs, sound discrimination and
// polyphonic characters, chosen with three buttons, each kind with its list
// of exercises. An exercise fills a fixed grid of 28 word slots; speakers
// read its pinyin aloud. Nothing is scored: the page is for listening.
class ExercisesPage : public Page {
    Q_OBJECT
public:
    explicit ExercisesPage(QWidget* parent);

    // Entering the page: always the an-an contrast exercise.
    void img_pylxClick();
    void entryChosen(const QString&) override { img_pylxClick(); }
    void btn_lx1Click();
    void btn_lx2Click();
    void btn_lx3Click();
    void TntListBox7Click();
    void TntListBox9Click();
    void TntListBox10Click();
    // A click on speaker j (Image7, Image8, Image10 … Image21).
    void speakerClick(int speaker);

    // How the speakers wait between syllables (the default pauses 800 ms).
    void setSpeakPacing(SpeakPacing pacing) { pacing_ = std::move(pacing); }

    // The lines of the exercise file loaded last.
    const QStringList& exerciseLines() const { return ExerciseLines; }

    QPushButton* btn_lx1;
    QPushButton* btn_lx2;
    QPushButton* btn_lx3;
    QListWidget* TntListBox7;
    QListWidget* TntListBox9;
    QListWidget* TntListBox10;

protected:
    // The lists grow with the window's height.
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void chooseKind(QPushButton* button, QListWidget* list);
    void pairListClick(QListWidget* list, bool discrimination);
    // Shows the exercise lines as pairs of words.
    void showPairs();
    void showLayout(const ExerciseLayout& layout);
    // Loads an exercise file into ExerciseLines; false, after the missing
    // file message, when it is not there.
    bool loadExercise(const QString& relativePath);

    QButtonGroup* kindButtons_;
    QList<QLabel*> pinyinLabels_;
    QList<QLabel*> wordLabels_;
    QList<Picture*> speakers_;
    QStringList ExerciseLines;
    SpeakPacing pacing_ = defaultPacing();
};
