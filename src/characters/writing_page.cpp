#include "characters/writing_page.h"

#include "characters/drawing_pad.h"
#include "characters/writing_lessons.h"
#include "characters/writing_verdict.h"
#include "content/app_dir.h"
#include "content/content_strings.h"
#include "content/text_readers.h"
#include "i18n/apply_language.h"
#include "platform/dialogs/file_dialogs.h"
#include "platform/dialogs/message_box.h"
#include "platform/errors/guard.h"
#include "platform/flash/movie_player.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/colour_box.h"
#include "platform/widgets/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTransform>

#include <algorithm>
#include <iterator>

namespace {

const QString EntryCharacter = QStringLiteral("中");
const QString EntryMovie = QStringLiteral("data\\swf\\zhong1_1.swf");
const QString StrokeDataFile = QStringLiteral("data\\swf\\strokes.txt");

// The lesson the page starts with, as designed.
const QString DesignedCharacters =
    QStringLiteral("一二三四五六七八九十百千万个上中下左右前后东西南北金木水");
const char16_t* const LessonNames[] = {u"第一课", u"第二课", u"第三课", u"第四课", u"第五课",
                                       u"第六课", u"第七课", u"第八课", u"第九课", u"第十课"};
constexpr int ColumnCount = 10;

const QStringList DesignedColourNames{
    QStringLiteral("黑色"), QStringLiteral("褐红色"), QStringLiteral("绿色"), QStringLiteral("橄榄色"),
    QStringLiteral("深蓝色"), QStringLiteral("紫色"), QStringLiteral("蓝绿色"), QStringLiteral("灰色"),
    QStringLiteral("银色"), QStringLiteral("红色"), QStringLiteral("亮绿色"), QStringLiteral("黄色"),
    QStringLiteral("蓝色"), QStringLiteral("洋红色"), QStringLiteral("青色"), QStringLiteral("白色")};

const QColor RightVerdictColour(25, 120, 50);
const QColor WrongVerdictColour(180, 30, 30);

QFont captionFont()
{
    return designFont(QStringLiteral("MS Song"), 14);
}

// The stroke box as the pad shows it: the whole box, square, centred, a
// little inside the pad's shorter side.
QTransform boxToPad()
{
    const double side = DrawingPad::Size.height() * 0.94;
    const double scale = side / StrokeBoxSize;
    return QTransform::fromTranslate((DrawingPad::Size.width() - side) / 2, (DrawingPad::Size.height() - side) / 2)
        .scale(scale, scale);
}

} // namespace

WritingPage::WritingPage(QWidget* parent)
    : Page(QStringLiteral("xxhz"), QStringLiteral("img7"), parent), selected_(EntryCharacter)
{
    buildControls();
    connectHandlers();
}

void WritingPage::buildControls()
{
    buildDemonstration();
    buildPractice();
}

void WritingPage::buildDemonstration()
{
    group_xxhz1 = createGroup(QStringLiteral("group_xxhz1"), QStringLiteral("书写演示"), this, {12, 8, 364, 506});

    Scrbox_xxhz = createPanel(QStringLiteral("Scrbox_xxhz"), group_xxhz1, {6, 28, 352, 328}, PanelLook::Tile);
    player = new MoviePlayer(Scrbox_xxhz);
    player->setObjectName(QStringLiteral("player_xxhz"));
    player->setGeometry(Scrbox_xxhz->rect());

    TntComboBox1 = named(new QComboBox(group_xxhz1), "TntComboBox1");
    TntComboBox1->setFont(captionFont());
    TntComboBox1->setGeometry(6, 366, 150, 28);
    fillDesignedLessons();

    TntListBox4 = createList(QStringLiteral("TntListBox4"), group_xxhz1, designFont(QStringLiteral("MS Song"), 20),
                             {6, 402, 352, 96});
    TntListBox4->setFlow(QListView::LeftToRight);
    TntListBox4->setWrapping(true);
    TntListBox4->setResizeMode(QListView::Adjust);
    TntListBox4->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ten columns, with room left for the scroll bar of a long lesson.
    const int column = (TntListBox4->width() - 24) / ColumnCount;
    TntListBox4->setGridSize({column, 30});
    for (const QChar unit : DesignedCharacters)
        TntListBox4->addItem(QString(unit));
    for (int row = 0; row < TntListBox4->count(); ++row)
        TntListBox4->item(row)->setTextAlignment(Qt::AlignCenter);

    // Holds the lesson file's lines.
    TntListBox11 = createList(QStringLiteral("TntListBox11"), this, captionFont(), {});
    TntListBox11->hide();
}

void WritingPage::buildPractice()
{
    group_xxhz2 = createGroup(QStringLiteral("group_xxhz2"), QStringLiteral("书写练习"), this, {388, 8, 376, 506});

    panel_sx = createPanel(QStringLiteral("panel_sx"), group_xxhz2, {12, 24, 352, 337}, PanelLook::Tile);
    image_sx = new DrawingPad(panel_sx);
    image_sx->move(8, 8);

    const QFont font = captionFont();
    label_xxhz1 =
        createLabel(QStringLiteral("label_xxhz1"), QStringLiteral("大小"), group_xxhz2, font, {12, 371, 52, 28});
    SpinEdit1 = named(new QSpinBox(group_xxhz2), "SpinEdit1");
    SpinEdit1->setFont(font);
    SpinEdit1->setRange(1, 20);
    SpinEdit1->setValue(image_sx->pen().width());
    SpinEdit1->setGeometry(68, 371, 64, 28);

    label_xxhz2 =
        createLabel(QStringLiteral("label_xxhz2"), QStringLiteral("颜色"), group_xxhz2, font, {148, 371, 52, 28});
    ColorBox1 = named(new ColourBox(group_xxhz2), "ColorBox1");
    ColorBox1->setFont(font);
    ColorBox1->setColourNames(DesignedColourNames);
    ColorBox1->setGeometry(204, 371, 160, 28);

    check_xxhz1 = createOption<QCheckBox>(QStringLiteral("check_xxhz1"), QStringLiteral("描红"), group_xxhz2, font,
                                          {12, 408, 90, 30});
    button_xxhz3 = createButton(QStringLiteral("button_xxhz3"), QStringLiteral("检查"), group_xxhz2, font,
                                {110, 408, 80, 30});
    button_xxhz1 = createButton(QStringLiteral("button_xxhz1"), QStringLiteral("清除"), group_xxhz2, font,
                                {197, 408, 80, 30});
    button_xxhz2 = createButton(QStringLiteral("button_xxhz2"), QStringLiteral("保存"), group_xxhz2, font,
                                {284, 408, 80, 30});

    // The check's verdict.
    label_xxhz3 = createLabel(QStringLiteral("label_xxhz3"), QString(), group_xxhz2, font, {12, 446, 352, 52},
                              Qt::AlignLeft | Qt::AlignTop);
    label_xxhz3->setWordWrap(true);
}

void WritingPage::fillDesignedLessons()
{
    for (const char16_t* name : LessonNames)
        TntComboBox1->addItem(QString::fromUtf16(name));
    TntComboBox1->setCurrentIndex(0);
}

void WritingPage::connectHandlers()
{
    connect(TntComboBox1, &QComboBox::activated, this, guarded(this, [this] { TntComboBox1Change(); }));
    connectListChoice(TntListBox4, this, [this] { TntListBox4Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(ColorBox1, &QComboBox::activated, this, [this] { ColorBox1Change(); });
    connect(button_xxhz1, &QPushButton::clicked, this, [this] { button_xxhz1Click(); });
    connect(button_xxhz2, &QPushButton::clicked, this, guarded(this, [this] { button_xxhz2Click(); }));
    connect(check_xxhz1, &QCheckBox::toggled, this, [this] { check_xxhz1Click(); });
    connect(button_xxhz3, &QPushButton::clicked, this, [this] { button_xxhz3Click(); });
}

// ---------------------------------------------------------------- entry and language

// The pen goes back to black and 5 wide; the two controls keep showing the
// learner's last choice until it is changed again.
void WritingPage::entryChosen(const QString&)
{
    player->setGeometry(Scrbox_xxhz->rect());
    player->setMovie(contentPath(EntryMovie));
    image_sx->resetPen();
    TntComboBox1->move(6, TntComboBox1->y());
    selectCharacter(EntryCharacter);
}

// Only English names the lessons anew; the other languages keep whatever
// the box holds. The lesson shown stays chosen: the movies are named by the
// box's index, so a box back at the first lesson under another lesson's
// characters would play nothing.
void WritingPage::languageSwitched(Language language)
{
    if (language == Language::English) {
        const int shown = TntComboBox1->currentIndex();
        TntComboBox1->clear();
        for (int lesson = 1; lesson <= int(std::size(LessonNames)); ++lesson)
            TntComboBox1->addItem(QStringLiteral("Lesson %1").arg(lesson));
        TntComboBox1->setCurrentIndex(std::max(shown, 0));
    }
    const QString names = languageText(QStringLiteral("ColorBox1"));
    ColorBox1->setColourNames(names.isEmpty() ? DesignedColourNames : names.split(QLatin1Char(',')));
    showVerdict();
}

// A text of the window's language file by its key; empty when it has none.
QString WritingPage::languageText(const QString& key) const
{
    return captionFor(loadedLanguageText(window()), key).value_or(QString());
}

QString WritingPage::verdictText(const QString& key) const
{
    const QString loaded = languageText(key);
    return loaded.isEmpty() ? designedVerdictText(key) : loaded;
}

// ---------------------------------------------------------------- lessons

void WritingPage::TntComboBox1Change()
{
    TntListBox4->clear();
    TntListBox11->clear();
    // Found through the program's folder, so a file dialog that changed the
    // current folder does not lose it.
    const QString file = QString::fromUtf16(LessonListFile);
    TntListBox11->addItems(LoadLineList(AppDir() + file));
    QStringList lines;
    for (int row = 0; row < TntListBox11->count(); ++row)
        lines.append(TntListBox11->item(row)->text());
    for (const QString& entry : lessonCharacters(lines, TntComboBox1->currentIndex(), file)) {
        TntListBox4->addItem(entry);
        TntListBox4->item(TntListBox4->count() - 1)->setTextAlignment(Qt::AlignCenter);
    }
}

// A character without a stem has no movie: the player is left blank rather
// than showing the last character's movie under this one's name.
void WritingPage::TntListBox4Click()
{
    const QListWidgetItem* item = TntListBox4->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString character = item->text();
    const QString stem = strokeMovieStem(contentStrings().WordTable, character);
    player->setGeometry(Scrbox_xxhz->rect());
    player->setMovie(stem.isEmpty() ? QString() : contentPath(strokeMoviePath(stem, TntComboBox1->currentIndex())));
    selectCharacter(character);
}

// ---------------------------------------------------------------- pad

void WritingPage::SpinEdit1Change()
{
    image_sx->setPenWidth(SpinEdit1->value());
}

void WritingPage::ColorBox1Change()
{
    image_sx->setPenColour(ColorBox1->selected());
}

void WritingPage::button_xxhz1Click()
{
    image_sx->clear();
    lastCheck_.reset();
    lastNotice_.clear();
    showVerdict();
}

void WritingPage::button_xxhz2Click()
{
    const QString chosen = runSaveDialog(this, QStringLiteral("*.bmp"));
    if (chosen.isEmpty())
        return;
    const QString path = bitmapFileName(chosen);
    // Written aside and put in place whole: a failed save leaves the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image_sx->picture().save(&file, "BMP") || !file.commit())
        showErrorBox(this, QStringLiteral("Can not save ") + path + QStringLiteral(" file!"));
}

// ---------------------------------------------------------------- trace and check

void WritingPage::selectCharacter(const QString& character)
{
    if (character != selected_) {
        lastCheck_.reset();
        lastNotice_.clear();
        image_sx->setMarks({});
    }
    selected_ = character;
    showGuide();
    showVerdict();
}

// Read on first use. A file that is missing or malformed is reported once
// and gives no strokes; the check then says so.
const CharacterStrokes* WritingPage::selectedStrokes()
{
    if (!strokeData_) {
        QString error;
        strokeData_ = StrokeData::load(contentPath(StrokeDataFile), &error);
        if (!error.isEmpty())
            showErrorBox(this, error);
    }
    return strokeData_->find(selected_);
}

void WritingPage::check_xxhz1Click()
{
    showGuide();
}

// The character's outline, faint under the ink; shown over the pad, never
// drawn into the bitmap, so the ink and the saved picture stay the
// learner's own.
void WritingPage::showGuide()
{
    const CharacterStrokes* strokes = check_xxhz1->isChecked() ? selectedStrokes() : nullptr;
    QPainterPath guide;
    if (strokes)
        for (const QPainterPath& outline : strokes->outlines)
            guide.addPath(outline);
    image_sx->setGuide(boxToPad().map(guide));
}

void WritingPage::button_xxhz3Click()
{
    lastCheck_.reset();
    lastNotice_.clear();
    const CharacterStrokes* strokes = selectedStrokes();
    if (!strokes) {
        lastNotice_ = QStringLiteral("xxhz_nodata");
    } else if (image_sx->strokes().empty()) {
        lastNotice_ = QStringLiteral("xxhz_nothing");
    } else {
        std::vector<QPolygonF> model;
        const QTransform toPad = boxToPad();
        for (const QPolygonF& median : strokes->medians)
            model.push_back(toPad.map(median));
        lastCheck_ = checkWriting(image_sx->strokes(), model);
        QList<bool> marks;
        for (const DrawnStrokeResult& result : lastCheck_->drawn)
            marks.append(result.fault == StrokeFault::None);
        image_sx->setMarks(marks);
    }
    showVerdict();
}

void WritingPage::showVerdict()
{
    QString verdict;
    if (lastCheck_)
        verdict = writingVerdict(*lastCheck_, [this](const QString& key) { return verdictText(key); });
    else if (!lastNotice_.isEmpty())
        verdict = verdictText(lastNotice_).arg(selected_);
    const bool right = lastCheck_ && lastCheck_->allRight();
    setTextColour(label_xxhz3, lastCheck_ ? (right ? RightVerdictColour : WrongVerdictColour) : QColor(Qt::black));
    label_xxhz3->setText(verdict);
}
