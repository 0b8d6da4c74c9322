#include "widgets/recording_panel.h"

#include "widgets/level_strip.h"
#include "audio/sound_channel.h"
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

QString inputTypeCaption(DWORD flags)
{
    static const char* const captions[] = {"digital", "line-in",  "microphone", "midi synth", "analog cd",
                                           "telephone", "pc speaker", "wave/pcm", "aux",        "analog"};
    const DWORD type = (flags & BASS_INPUT_TYPE_MASK) >> 24;
    if (type >= 1 && type <= std::size(captions))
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
    Image27 = createPicture(QStringLiteral("Image27"), QStringLiteral("ld_panel"), this, rect());

    PaintBox2 = new LevelStrip(QStringLiteral("PaintBox2"), this);
    PaintBox2->setGeometry(121, 45, 321, 62);
    PaintBox1 = new LevelStrip(QStringLiteral("PaintBox1"), this);
    PaintBox1->setGeometry(121, 116, 321, 62);
    setModelStrip(PaintBox1);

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

    PosTimer.setInterval(TimerIntervalMs);
}

void RecordingPanel::connectHandlers()
{
    MouseEvents* background = MouseEvents::of(Image27);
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
    target.setX(std::clamp(target.x(), 0, std::max(0, area.width() - width())));
    target.setY(std::clamp(target.y(), 0, std::max(0, area.height() - height())));
    move(target);
}

// ---------------------------------------------------------------- inputs

void RecordingPanel::fillInputList()
{
    for (int input = 0;; ++input) {
        const char* name = BASS_RecordGetInputName(input);
        if (!name)
            break;
        cmb_ld->addItem(QString::fromLocal8Bit(name));
        float volume = 0;
        if (!(BASS_RecordGetInput(input, &volume) & BASS_INPUT_OFF))
            cmb_ld->setCurrentIndex(input);
    }
    cmb_ldChange();
}

void RecordingPanel::cmb_ldChange()
{
    for (int input = 0; BASS_RecordSetInput(input, BASS_INPUT_OFF, -1); ++input) {
    }
    BASS_RecordSetInput(cmb_ld->currentIndex(), BASS_INPUT_ON, -1);
    UpdateInputInfo();
}

void RecordingPanel::UpdateInputInfo()
{
    float volume = 0;
    const DWORD flags = BASS_RecordGetInput(cmb_ld->currentIndex(), &volume);
    TrackBar1->setValue(int(std::nearbyint(volume * 100)));
    lblLy->setText(inputTypeCaption(flags));
}

// ---------------------------------------------------------------- opening

void RecordingPanel::imgShengmuClick()
{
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
    return RecordingChannel != 0 && BASS_ChannelIsActive(RecordingChannel) != 0;
}

void RecordingPanel::showPlayButton(bool ready)
{
    imgPlay->setPicture((ready ? imgLb2 : imgLb)->picture());
    imgPlay->setEnabled(ready);
}

void RecordingPanel::imgRecordClick()
{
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
    BASS_ChannelPlay(RecordingPlayback, true);
}

BOOL RecordingPanel::recordingCallback(HRECORD, const void* data, DWORD length, void* user)
{
    static_cast<RecordingPanel*>(user)->buffer_.append(data, length);
    return true;
}

void RecordingPanel::StartRecording()
{
    imgRecord->setPicture(imgStop->picture());
    if (!buffer_.isEmpty()) {
        BASS_StreamFree(RecordingPlayback);
        RecordingPlayback = 0;
        playbackBytes_.clear();
        buffer_.clear();
    }
    buffer_.startWav();
    RecordingChannel = BASS_RecordStart(44100, 2, 0, &RecordingPanel::recordingCallback, this);
    if (RecordingChannel == 0) {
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
    BASS_ChannelStop(RecordingChannel);
    BASS_ChannelStop(RecordingPlayback);
    PosTimer.stop();
    setFittingText(lblRecord, QStringLiteral("Record"), captionFont());
    setTextColour(lblRecord, Qt::black);
    imgRecord->setPicture(imgHt->picture());

    buffer_.patchSizes();
    playbackBytes_ = buffer_.snapshot();
    RecordingPlayback = BASS_StreamCreateFile(true, playbackBytes_.constData(), 0, QWORD(playbackBytes_.size()), 0);
    if (RecordingPlayback == 0) {
        showErrorBox(window(), QStringLiteral("Error creating stream from recorded data!"));
        return;
    }
    drawVoiceStrip(playbackBytes_, RecordingPlayback, LevelCount::Whole);
}

void RecordingPanel::PosTimerTimer()
{
    if (buffer_.isEmpty())
        return;
    const qsizetype size = buffer_.size();
    lPos->setText(QString::number(size));
    if (size > SizeCap) {
        PosTimer.stop();
        StopRecording();
        imgRecord->setPicture(imgHt->picture());
        showPlayButton(true);
        return;
    }
    const bool red = lblRecord->palette().color(QPalette::WindowText) == BlinkColour;
    setTextColour(lblRecord, red ? Qt::black : BlinkColour);

    const QByteArray wav = buffer_.snapshot();
    const HSTREAM probe = BASS_StreamCreateFile(true, wav.constData(), 0, QWORD(wav.size()), 0);
    if (probe == 0)
        return;
    drawVoiceStrip(wav, probe, LevelCount::Live);
    BASS_StreamFree(probe);
}

void RecordingPanel::drawVoiceStrip(const QByteArray& wav, HSTREAM probe, LevelCount rule)
{
    PaintBox2->repaint();
    PaintBox2->setPicture(RenderLevelStrip(MeasureLevels(SoundSource::inMemory(wav), probe, rule), PaintBox2->height()));
}

void RecordingPanel::release()
{
    PosTimer.stop();
    BASS_ChannelStop(RecordingChannel);
    BASS_StreamFree(RecordingPlayback);
    RecordingPlayback = 0;
    buffer_.clear();
}
