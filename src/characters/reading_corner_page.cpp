#include "characters/reading_corner_page.h"

#include "characters/reading_lookup.h"
#include "characters/reading_titles.h"
#include "content/app_dir.h"
#include "content/text_readers.h"
#include "platform/errors/guard.h"
#include "platform/fonts/font_substitutions.h"
#include "platform/widgets/controls.h"

#include <QButtonGroup>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QSignalBlocker>

namespace {

const QString PoemsFile = QStringLiteral("data\\Poems\\poems.txt");
const QString JokesFile = QStringLiteral("data\\xiaohua\\joke.txt");
const QString TongueTwistersFile = QStringLiteral("data\\cygs\\rkl.txt");

QString idiomFile(int index)
{
    return QStringLiteral("data\\cygs\\") + QString::number(index) + QStringLiteral(".txt");
}

// The section buttons along the top; the lists and memos below them, the
// large memo over both. Widths and heights follow the window (resizeEvent).
constexpr int SectionButtonLefts[] = {9, 162, 315, 468};
constexpr int SectionButtonTop = 10;
constexpr QSize SectionButtonSize(150, 38);
constexpr QRect ListBounds(9, 58, 124, 524);
constexpr QRect TextBounds(141, 58, 636, 524);
constexpr QRect LargeTextBounds(9, 58, 766, 524);

const QString PanelStyle = QStringLiteral("#%1 { background: #fffdf8; border: 1px solid #d6c8ad; }");

QRect sectionButtonBounds(int left)
{
    return {QPoint(left, SectionButtonTop), SectionButtonSize};
}

QListWidget* createTitleList(const QString& name, const QStringList& titles, QWidget* parent)
{
    QListWidget* list = createList(name, parent, designFont(QStringLiteral("MS Song"), 15), ListBounds);
    list->setStyleSheet(PanelStyle.arg(name));
    // Long titles are shortened to the narrow list (shortenTitles) rather
    // than widening it behind a scroll bar; the tip shows them whole.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideMiddle);
    for (const QString& title : titles)
        (new QListWidgetItem(title, list))->setToolTip(title);
    return list;
}

// A title too long for the list gives up its poet first ("(杜甫)梦李白·其二"
// shows as "…梦李白·其二"), then the end of the poem's name, but never the
// part after "·" that tells the poems of one set apart ("…咏怀…·其三").
QString shortTitle(const QString& title, const QFontMetrics& metrics, int room)
{
    if (metrics.horizontalAdvance(title) <= room)
        return title;
    const QString ellipsis(QChar(0x2026));
    const qsizetype poetEnd = title.startsWith(QLatin1Char('(')) ? title.indexOf(QLatin1Char(')')) : -1;
    const QString poem = title.mid(poetEnd + 1);
    const qsizetype setPart = poem.lastIndexOf(QChar(0x00b7));
    const QString tail = setPart > 0 ? poem.mid(setPart) : QString();
    const QString name = ellipsis + poem.left(setPart > 0 ? setPart : poem.size());
    const QString shortened =
        metrics.elidedText(name, Qt::ElideRight, room - metrics.horizontalAdvance(tail)) + tail;
    return metrics.horizontalAdvance(shortened) <= room ? shortened : metrics.elidedText(shortened, Qt::ElideMiddle, room);
}

void shortenTitles(QListWidget* list)
{
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    const int room = list->contentsRect().width() - list->verticalScrollBar()->sizeHint().width() - margins;
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        item->setText(shortTitle(item->toolTip(), metrics, room));
    }
}

QPlainTextEdit* createReadingMemo(const QString& name, const QString& text, QRect bounds, QWidget* parent)
{
    QPlainTextEdit* memo = createMemo(name, parent, designFont(QStringLiteral("MS Song"), 19), bounds);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setStyleSheet(PanelStyle.arg(name));
    memo->document()->setDocumentMargin(12);
    memo->setPlainText(text);
    return memo;
}

} // namespace

ReadingCornerPage::ReadingCornerPage(QWidget* parent) : Page(QStringLiteral("kyyd"), QStringLiteral("img9"), parent)
{
    buildControls();
    connectHandlers();
}

void ReadingCornerPage::buildControls()
{
    button_kwyd1 = createSectionButton(QStringLiteral("button_kwyd1"), QStringLiteral("成语故事"), this,
                                       sectionButtonBounds(SectionButtonLefts[0]));
    button_kwyd2 = createSectionButton(QStringLiteral("button_kwyd2"), QStringLiteral("古诗欣赏"), this,
                                       sectionButtonBounds(SectionButtonLefts[1]));
    button_kwyd3 = createSectionButton(QStringLiteral("button_kwyd3"), QStringLiteral("笑话"), this,
                                       sectionButtonBounds(SectionButtonLefts[2]));
    button_kwyd4 = createSectionButton(QStringLiteral("button_kwyd4"), QStringLiteral("绕口令"), this,
                                       sectionButtonBounds(SectionButtonLefts[3]));
    sectionButtons_ = new QButtonGroup(this);
    sectionButtons_->setExclusive(true);
    for (QPushButton* button : {button_kwyd1, button_kwyd2, button_kwyd3, button_kwyd4})
        sectionButtons_->addButton(button);
    button_kwyd1->setChecked(true);
    colourCaptions(button_kwyd1);

    TntListBox3 = createTitleList(QStringLiteral("TntListBox3"), idiomTitles(), this);
    TntListBox6 = createTitleList(QStringLiteral("TntListBox6"), poemTitles(), this);
    TntListBox5 = createTitleList(QStringLiteral("TntListBox5"), jokeTitles(), this);
    TntListBox6->hide();
    TntListBox5->hide();
    // The first story is showing, so its title is marked.
    TntListBox3->setCurrentRow(0);

    kwyd = createReadingMemo(QStringLiteral("kwyd"), designedIdiomStory(), TextBounds, this);
    mem_rkl = createReadingMemo(QStringLiteral("mem_rkl"), builtInTongueTwisters(), LargeTextBounds, this);
    mem_rkl->hide();
}

void ReadingCornerPage::connectHandlers()
{
    connect(button_kwyd1, &QPushButton::clicked, this, guarded(this, [this] { button_kwyd1Click(); }));
    connect(button_kwyd2, &QPushButton::clicked, this, guarded(this, [this] { button_kwyd2Click(); }));
    connect(button_kwyd3, &QPushButton::clicked, this, guarded(this, [this] { button_kwyd3Click(); }));
    connect(button_kwyd4, &QPushButton::clicked, this, guarded(this, [this] { button_kwyd4Click(); }));
    connectListChoice(TntListBox3, this, [this] { TntListBox3Click(); });
    connectListChoice(TntListBox6, this, [this] { TntListBox6Click(); });
    connectListChoice(TntListBox5, this, [this] { TntListBox5Click(); });
}

void ReadingCornerPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    mem_rkl->resize(window()->width() - 250, window()->height() - 185);
    for (QWidget* control : std::initializer_list<QWidget*>{TntListBox5, kwyd, TntListBox3, TntListBox6})
        control->resize(control->width(), mem_rkl->height());
    for (QListWidget* list : {TntListBox3, TntListBox6, TntListBox5})
        shortenTitles(list);
    kwyd->resize(window()->width() - 380, kwyd->height());
}

void ReadingCornerPage::Img_kyydClick()
{
    for (QPushButton* button : {button_kwyd1, button_kwyd2, button_kwyd3, button_kwyd4})
        button->update();
}

void ReadingCornerPage::button_kwyd1Click()
{
    chooseSection(button_kwyd1, TntListBox3);
    TntListBox3Click();
}

void ReadingCornerPage::button_kwyd2Click()
{
    PoemsText = LoadUnicodeText(AppDir() + PoemsFile);
    chooseSection(button_kwyd2, TntListBox6);
    TntListBox6Click();
}

void ReadingCornerPage::button_kwyd3Click()
{
    chooseSection(button_kwyd3, TntListBox5);
    TntListBox5Click();
}

void ReadingCornerPage::button_kwyd4Click()
{
    if (QFile::exists(contentPath(TongueTwistersFile)))
        mem_rkl->setPlainText(LoadLineList(AppDir() + TongueTwistersFile).join(u'\n'));
    button_kwyd4->setChecked(true);
    mem_rkl->show();
    colourCaptions(button_kwyd4);
}

void ReadingCornerPage::colourCaptions(QPushButton* chosen)
{
    for (QPushButton* button : {button_kwyd1, button_kwyd2, button_kwyd3, button_kwyd4})
        setTextColour(button, button == chosen ? Qt::red : Qt::black, QPalette::ButtonText);
}

void ReadingCornerPage::chooseSection(QPushButton* button, QListWidget* list)
{
    button->setChecked(true);
    mem_rkl->hide();
    colourCaptions(button);
    for (QListWidget* other : {TntListBox3, TntListBox6, TntListBox5})
        other->setVisible(other == list);
    const QSignalBlocker quiet(list);
    list->setCurrentRow(0);
}

void ReadingCornerPage::TntListBox3Click()
{
    const int index = TntListBox3->currentRow();
    if (index < 0)
        return;
    kwyd->setPlainText(LoadLineList(AppDir() + idiomFile(index)).join(u'\n'));
}

void ReadingCornerPage::TntListBox6Click()
{
    kwyd->setPlainText(poemText(PoemsText, TntListBox6->currentRow()));
}

void ReadingCornerPage::TntListBox5Click()
{
    kwyd->setPlainText(jokeText(LoadUnicodeText(AppDir() + JokesFile), TntListBox5->currentRow()));
}
