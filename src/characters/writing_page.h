#pragma once

#include "characters/stroke_check.h"
#include "characters/stroke_data.h"
#include "widgets/page.h"

#include <optional>

class ColourBox;
class DrawingPad;
class MoviePlayer;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// The writing page: on the left a lesson's characters, each playing its
// stroke-order movie; on the right a pad to write on with the mouse, with a
// faint outline of the character to trace and a check of the strokes
// written.
class WritingPage : public Page {
    Q_OBJECT
public:
    explicit WritingPage(QWidget* parent);

    void entryChosen(const QString& entryImage) override;
    void languageSwitched(Language language) override;

    void TntComboBox1Change();
    void TntListBox4Click();
    void SpinEdit1Change();
    void ColorBox1Change();
    void button_xxhz1Click();
    void button_xxhz2Click();
    void check_xxhz1Click();
    void button_xxhz3Click();

    // The character the trace and the check are about: the one last chosen
    // in the list, 中 at each entry, as the movie then shows.
    const QString& selectedCharacter() const { return selected_; }

    QGroupBox* group_xxhz1;
    QFrame* Scrbox_xxhz;
    MoviePlayer* player;
    QComboBox* TntComboBox1;
    QListWidget* TntListBox4;
    QListWidget* TntListBox11;

    QGroupBox* group_xxhz2;
    QFrame* panel_sx;
    DrawingPad* image_sx;
    QLabel* label_xxhz1;
    QSpinBox* SpinEdit1;
    QLabel* label_xxhz2;
    ColourBox* ColorBox1;
    QPushButton* button_xxhz1;
    QPushButton* button_xxhz2;
    QCheckBox* check_xxhz1;
    QPushButton* button_xxhz3;
    QLabel* label_xxhz3;

private:
    void buildControls();
    void buildDemonstration();
    void buildPractice();
    void connectHandlers();
    void fillDesignedLessons();
    void selectCharacter(const QString& character);
    const CharacterStrokes* selectedStrokes();
    void showGuide();
    void showVerdict();
    QString languageText(const QString& key) const;
    QString verdictText(const QString& key) const;

    QString selected_;
    std::optional<StrokeData> strokeData_;
    // The last check, worded again when the language changes.
    std::optional<WritingCheck> lastCheck_;
    QString lastNotice_;
};
