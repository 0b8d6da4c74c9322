/*
 * Runs the floating voice-recording panel. One button toggles between starting and stopping a
 * recording. While recording, a timer polls the growing buffer to show its size, blink the caption
 * and redraw the live voice strip. Stopping hands the buffer's data to the playback channel from
 * memory and draws the finished strip. The model strip is fed by a listener registered when the
 * panel is built. Buttons change looks by copying pictures from hidden lender pictures.
 */
#include "widgets/recording_panel.h"

#include "widgets/level_strip.h"
#include "platform/dialogs/message_box.h"
#include "platform/widgets/controls.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/mouse_events.h"
#include "platform/widgets/picture.h"
#include "widgets/named_bitmaps.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QSlider>

#include <cmath>

namespace {

constexpr int TimerIntervalMs = 800;
const QColor BlinkColour(Qt::red);

QFont captionFont()
{
    return designFont(QStringLiteral("MS Song"), 19);
}

} // namespace

QString inputTypeCaption(int type)
{
    // Type 1 gives the first caption; 0, negative values and anything past the tenth caption give
    // "undefined".
    static const char* const captions[] = {"digital", "line-in",  "microphone", "midi synth", "analog cd",
                                           "telephone", "pc speaker", "wave/pcm", "aux",        "analog"};
    if (type >= 1 && type <= int(std::size(captions)))
        return QString::fromLatin1(captions[type - 1]);
    return QStringLiteral("undefined");
}

RecordingPanel::RecordingPanel(QWidget* mainWindow) : QWidget(mainWindow)
{
    setObjectName(QStringLiteral("panel_ld"));
    setGeometry(365, 58, 448, 186);
    buildControls();
    connectHandlers();
    hide();
}

void RecordingPanel::buildControls()
{
    // The background fills the panel and is also the handle for dragging it.
    Image27 = createPicture(QStringLiteral("Image27"), QStringLiteral("ld_panel"), this, rect());

    PaintBox2 = new LevelStrip(QStringLiteral("PaintBox2"), this);
    PaintBox2->setGeometry(121, 45, 321, 62);
    PaintBox1 = new LevelStrip(QStringLiteral("PaintBox1"), this);
    PaintBox1->setGeometry(121, 116, 321, 62);
    // The listener holds a guarded pointer, so levels that arrive after the strip is destroyed are
    // dropped rather than drawn.
    setModelLevelsListener([strip = QPointer<LevelStrip>(PaintBox1)](const LevelSequence& levels) {
        if (strip)
            strip->showLevels(levels);
    });

    lPos = createLabel(QStringLiteral("lPos"), QString(), this, designFont(QStringLiteral("Arial"), 11),
                       {121, 94, 200, 13});
    setTextColour(lPos, QColor(128, 128, 128));
    lblRecord = createLabel(QStringLiteral("lblRecord"), QStringLiteral("Record"), this, captionFont(),
                            {121, 10, 290, 28});

    // Hidden pictures the buttons borrow from.
    imgStop = createPicture(QStringLiteral("imgStop"), QStringLiteral("ld_stop"), this, {});
    imgHt = createPicture(QStringLiteral("imgHt"), QStringLiteral("ld_record"), this, {});
    imgLb = createPicture(QStringLiteral("imgLb"), QStringLiteral("ld_play_dim"), this, {});
    imgLb2 = createPicture(QStringLiteral("imgLb2"), QStringLiteral("ld_play"), this, {});
    for (Picture* lender : {imgStop, imgHt, imgLb, imgLb2})
        lender->hide();

    imgRecord = createPictureButton(QStringLiteral("imgRecord"), QStringLiteral("ld_record"), this, {16, 52, 44, 44});
    imgPlay = createPictureButton(QStringLiteral("imgPlay"), QStringLiteral("ld_play_dim"), this, {66, 52, 44, 44},
                                  QStringLiteral("Play"));
    // Play stays disabled until showPlayButton(true) runs, which happens only on a stop.
    imgPlay->setEnabled(false);
    imgJiqi = createPictureButton(QStringLiteral("imgJiqi"), QStringLiteral("ld_model"), this, {41, 124, 44, 44});
    imgClose2 = createPictureButton(QStringLiteral("imgClose2"), QStringLiteral("ld_close"), this, {418, 8, 22, 22},
                                    QStringLiteral("Close"));

    // The input choice lies beyond the panel's edge: it is made at start-up.
    cmb_ld = new QComboBox(this);
    cmb_ld->setObjectName(QStringLiteral("cmb_ld"));
    cmb_ld->setGeometry(501, 20, 150, 22);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 100);
    TrackBar1->setGeometry(501, 50, 150, 22);
    lblLy = createLabel(QStringLiteral("lblLy"), QString(), this, font(), {501, 80, 150, 16});

    // Only StartRecording starts this timer.
    PosTimer.setInterval(TimerIntervalMs);
}

void RecordingPanel::connectHandlers()
{
    MouseEvents* background = MouseEvents::of(Image27);
    // The press point is kept, and each later move with the left button down shifts the panel by
    // the pointer's offset from that point.
    connect(background, &MouseEvents::pressed, this, [this](Qt::MouseButton button, QPoint position) {
        if (button == Qt::LeftButton)
            dragStart_ = position;
    });
    connect(background, &MouseEvents::moved, this, [this](QPoint position) {
        if (QApplication::mouseButtons() & Qt::LeftButton)
            dragBy(position - dragStart_);
    });
    connect(MouseEvents::of(imgRecord), &MouseEvents::clicked, this, &RecordingPanel::imgRecordClick);
    connect(MouseEvents::of(imgPlay), &MouseEvents::clicked, this, &RecordingPanel::imgPlayClick);
    connect(MouseEvents::of(imgJiqi), &MouseEvents::clicked, this, &RecordingPanel::imgJiqiClick);
    connect(MouseEvents::of(imgClose2), &MouseEvents::clicked, this, &RecordingPanel::imgClose2Click);
    connect(cmb_ld, &QComboBox::activated, this, &RecordingPanel::cmb_ldChange);
    connect(&PosTimer, &QTimer::timeout, this, &RecordingPanel::PosTimerTimer);
}

// Follows the mouse while the background is dragged, staying inside the window.
void RecordingPanel::dragBy(QPoint offset)
{
    const QRect area = parentWidget()->rect();
    QPoint target = pos() + offset;
    // std::max pins the panel at 0 when the parent is narrower than the panel; for a parent 1000
    // wide and this 448-wide panel, x stays within 0 to 552.
    target.setX(std::clamp(target.x(), 0, std::max(0, area.width() - width())));
    target.setY(std::clamp(target.y(), 0, std::max(0, area.height() - height())));
    move(target);
}

// ---------------------------------------------------------------- inputs

void RecordingPanel::fillInputList()
{
    const QStringList names = recordingInputNames();
    for (int input = 0; input < names.size(); ++input) {
        cmb_ld->addItem(names[input]);
        // If several inputs are on, the last one wins; if none is on, the first item added stays
        // current.
        if (recordingInput(input).on)
            cmb_ld->setCurrentIndex(input);
    }
    // Applies the current choice to the recorder and shows its volume and type even before the
    // user picks anything.
    cmb_ldChange();
}

void RecordingPanel::cmb_ldChange()
{
    selectRecordingInput(cmb_ld->currentIndex());
    UpdateInputInfo();
}

void RecordingPanel::UpdateInputInfo()
{
    const RecordingInput input = recordingInput(cmb_ld->currentIndex());
    // A volume of 0.5 becomes 50 on the 0–100 slider.
    TrackBar1->setValue(int(std::nearbyint(input.volume * 100)));
    lblLy->setText(inputTypeCaption(input.type));
}

// ---------------------------------------------------------------- opening

void RecordingPanel::imgShengmuClick()
{
    // The model strip is redrawn on every toggle, hiding included.
    setVisible(!isVisible());
    DrawModelWaveform();
}

void RecordingPanel::img_LuyinClick()
{
    setVisible(!isVisible());
}

void RecordingPanel::imgClose2Click()
{
    hide();
    PosTimer.stop();
}

void RecordingPanel::imgJiqiClick()
{
    PlaySoundFile(ModelPath());
}

// ---------------------------------------------------------------- recording

bool RecordingPanel::isRecording() const
{
    return RecordingChannel.isRecording();
}

void RecordingPanel::showPlayButton(bool ready)
{
    // The look comes from a hidden lender: ld_play when ready, ld_play_dim otherwise.
    imgPlay->setPicture((ready ? imgLb2 : imgLb)->picture());
    imgPlay->setEnabled(ready);
}

void RecordingPanel::imgRecordClick()
{
    // Starting dims play before the attempt, so play also stays disabled after a failed start.
    if (isRecording()) {
        showPlayButton(true);
        StopRecording();
    } else {
        showPlayButton(false);
        StartRecording();
    }
}

void RecordingPanel::imgPlayClick()
{
    RecordingPlayback.play(true);
}

void RecordingPanel::StartRecording()
{
    imgRecord->setPicture(imgStop->picture());
    // The previous recording's playback is freed and its data dropped before the buffer starts a
    // new WAV.
    if (!buffer_.isEmpty()) {
        RecordingPlayback.free();
        buffer_.clear();
    }
    buffer_.startWav();
    // On failure the record look comes back and the buffer is emptied; the timer is never started
    // and the caption stays as it was.
    if (!RecordingChannel.start(buffer_)) {
        showErrorBox(window(), QStringLiteral("Can not start recording!"));
        imgRecord->setPicture(imgHt->picture());
        buffer_.clear();
        return;
    }
    setFittingText(lblRecord, QStringLiteral("Recording,Please read out loud."), captionFont());
    PosTimer.start();
}

void RecordingPanel::StopRecording()
{
    RecordingChannel.stop();
    RecordingPlayback.stop();
    PosTimer.stop();
    setFittingText(lblRecord, QStringLiteral("Record"), captionFont());
    setTextColour(lblRecord, Qt::black);
    imgRecord->setPicture(imgHt->picture());

    // Sizes are patched before the snapshot, so the snapshot handed to playback and level
    // measurement carries them.
    buffer_.patchSizes();
    const QByteArray wav = buffer_.snapshot();
    if (!RecordingPlayback.openMemory(wav)) {
        showErrorBox(window(), QStringLiteral("Error creating stream from recorded data!"));
        return;
    }
    // The finished recording is measured with the Whole rule; the timer's live redraws use Live.
    drawVoiceStrip(wav, LevelCount::Whole);
}

void RecordingPanel::PosTimerTimer()
{
    // Until the buffer holds data, ticks do nothing, so neither the size nor the blink shows.
    if (buffer_.isEmpty())
        return;
    const qsizetype size = buffer_.size();
    lPos->setText(QString::number(size));
    // Once the buffer passes SizeCap (1000000), recording stops by itself and the panel ends in
    // the same state as a manual stop, with play enabled.
    if (size > SizeCap) {
        PosTimer.stop();
        StopRecording();
        imgRecord->setPicture(imgHt->picture());
        showPlayButton(true);
        return;
    }
    // The caption blinks by switching between red and black on each 800 ms tick; StopRecording
    // leaves it black.
    const bool red = lblRecord->palette().color(QPalette::WindowText) == BlinkColour;
    setTextColour(lblRecord, red ? Qt::black : BlinkColour);

    drawVoiceStrip(buffer_.snapshot(), LevelCount::Live);
}

void RecordingPanel::drawVoiceStrip(const QByteArray& wav, LevelCount rule)
{
    PaintBox2->repaint();
    PaintBox2->showLevels(MeasureLevels(SoundSource::inMemory(wav), rule));
}

void RecordingPanel::release()
{
    // The poll stops first, then the recorder and playback are let go and the buffer is emptied.
    PosTimer.stop();
    RecordingChannel.stop();
    RecordingPlayback.free();
    buffer_.clear();
}
