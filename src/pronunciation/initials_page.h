#pragma once

#include "pronunciation/sound_study_page.h"

// The initials page: the 21 initials in a grid; the selected one in large
// type with a character read with it and a mouth picture, its description,
// eight example words, and its model recording.
class InitialsPage : public SoundStudyPage {
    Q_OBJECT
public:
    explicit InitialsPage(QWidget* parent);

    void startUp() override;

    void TntStringGrid1Click();
    void Image5Click();

protected:
    void gridClick() override { TntStringGrid1Click(); }
    void speakerClick() override { Image5Click(); }
};
