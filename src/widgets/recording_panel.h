#pragma once

#include "audio/level_meter.h"
#include "audio/record_buffer.h"
#include "audio/sound_channel.h"
#include "audio/voice_recorder.h"

#include <QTimer>
#include <QWidget>

class LevelStrip;
class Picture;
class QComboBox;
class QLabel;
class QSlider;

// The floating panel where learners record their own voice, hear it back
// and compare its level strip with the model's.
class RecordingPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr qsizetype SizeCap = 1000000;

    explicit RecordingPanel(QWidget* mainWindow);

    // Fills the input list from the recording device and selects the last
    // input that is switched on; run once the audio library is open.
    void fillInputList();

    // The record buttons of the pages: the initials and finals pages also
    // redraw the model strip; the lessons and dialogues pages only toggle.
    void imgShengmuClick();
    void img_LuyinClick();

    void imgRecordClick();
    void imgPlayClick();
    void imgJiqiClick();
    void imgClose2Click();
    void cmb_ldChange();

    RecordBuffer& recordBuffer() { return buffer_; }
    bool isRecording() const;
    // Frees the recording, its playback and the buffer at shutdown.
    void release();

private:
    void buildControls();
    void connectHandlers();
    void StartRecording();
    void StopRecording();
    void PosTimerTimer();
    void UpdateInputInfo();
    void drawVoiceStrip(const QByteArray& wav, LevelCount rule);
    void showPlayButton(bool ready);
    void dragBy(QPoint offset);

    RecordBuffer buffer_;
    VoiceRecorder RecordingChannel;
    SoundChannel RecordingPlayback;
    QPoint dragStart_;

    Picture* Image27;
    LevelStrip* PaintBox1;
    LevelStrip* PaintBox2;
    QLabel* lPos;
    QLabel* lblRecord;
    Picture* imgRecord;
    Picture* imgPlay;
    Picture* imgJiqi;
    Picture* imgClose2;
    Picture* imgStop;
    Picture* imgHt;
    Picture* imgLb;
    Picture* imgLb2;
    QComboBox* cmb_ld;
    QSlider* TrackBar1;
    QLabel* lblLy;
    QTimer PosTimer;
};

// The caption of an input type (RecordingInput::type).
QString inputTypeCaption(int type);
