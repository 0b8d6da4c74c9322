#pragma once

#include "pronunciation/sound_study_page.h"

// The finals page: the 36 finals in a grid; the selected one in large type
// with a character read with it, a mouth picture for the simple vowels, its
// description, up to six example words, and its model recording.
class FinalsPage : public SoundStudyPage {
    Q_OBJECT
public:
    explicit FinalsPage(QWidget* parent);

    void startUp() override;

    void TntStringGrid2Click();
    void TntImage15Click();

protected:
    void gridClick() override { TntStringGrid2Click(); }
    void speakerClick() override { TntImage15Click(); }

private:
    QString recordingPath_;
};
