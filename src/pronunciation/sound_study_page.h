#pragma once

#include "pronunciation/note_sections.h"
#include "widgets/page.h"

#include <QList>
#include <QRect>

class Picture;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class StringGrid;

// Where a sound study page puts its controls, and their names.
struct SoundStudyLayout {
    QString caption;
    QString background;
    QString grid;
    int gridColumns;
    QString panel;
    QRect panelBounds;
    QString bigLabel;
    QRect bigLabelBounds;
    QString characterLabel;
    QRect characterBounds;
    QString speaker;
    QPoint speakerAt;
    QString recordButton;
    QPoint recordButtonAt;
    QString mouthPicture;
    QPoint mouthPictureAt;
    QString examplesArea;
    QRect examplesBounds;
    QString memo;
    QRect memoBounds;
    QString lessonButton;
    QRect lessonButtonBounds;
    QString progressBar;
    QRect progressBounds;
};

// What the initials and finals pages share: a grid of sounds, a panel with
// the sound in large type, its character, a speaker, the record button and
// a mouth picture, the description memo, example words that read
// themselves aloud, and the Flash lesson button.
class SoundStudyPage : public Page {
    Q_OBJECT
public:
    StringGrid* grid() const { return grid_; }

    // Chosen from the menu: the grid takes the focus, then the current
    // cell is shown as if clicked.
    void entryChosen(const QString& entryImage) override;

signals:
    // The record button opens or closes the voice recording panel.
    void recordButtonClicked();

protected:
    SoundStudyPage(const SoundStudyLayout& layout, QWidget* parent);

    // The grid's current cell as an index into its list (column × 15 + row).
    int selectedIndex() const;
    // The grid's selection handling, run for every selection by the learner.
    virtual void gridClick() = 0;
    virtual void speakerClick() = 0;

    // Destroys the example controls from the last to the first.
    void destroyExamples();
    // The example row k: the word at wordAt, its pinyin to its right, its
    // speaker to its left; a click on any of them reads the pinyin aloud.
    void createExample(const ExampleWord& example, QPoint wordAt);
    // Shows the key's section in the memo and answers its content.
    SectionContent showSection(const QString& key);
    // Raises an error naming the file when the picture cannot be loaded.
    void loadMouthPicture(const QString& sound);
    void clearMouthPicture();
    // The sound in large type, smaller where a long one would be cut.
    void showBigText(const QString& sound);

    // Widths and heights follow the window: the page grows with it.
    void resizeEvent(QResizeEvent* event) override;

    QLabel* bigLabel_;
    QLabel* characterLabel_;
    QPushButton* lessonButton_;

private:
    void buildControls(const SoundStudyLayout& layout);
    void connectHandlers();
    void readExampleAloud(int example) const;

    StringGrid* grid_;
    QWidget* panel_;
    Picture* speaker_;
    Picture* recordButton_;
    Picture* mouthPicture_;
    QScrollArea* examplesArea_;
    QWidget* examples_;
    QPlainTextEdit* memo_;
    QProgressBar* progressBar_;
    QList<QWidget*> exampleControls_;
    QList<QLabel*> examplePinyin_;
};
