#include "app/main_window.h"
#include "platform/widgets/notebook.h"
#include "platform/widgets/picture.h"
#include "shell/menu_tables.h"
#include "widgets/named_bitmaps.h"
#include "shell/navigation_state.h"
#include "shell/section_menu.h"
#include "support/temp_app_dir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SectionMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder.installTinyPack();
        window = std::make_unique<MainWindow>();
        window->FormCreate();
        window->resize(MainWindow::DesignedSize);
    }

    Picture* picture(const QString& name) const { return window->findChild<Picture*>(name); }
    QLabel* label(const QString& name) const { return window->findChild<QLabel*>(name); }
    QWidget* widget(const QString& name) const { return window->findChild<QWidget*>(name); }

    bool shows(const QString& image, const char* bitmap) const
    {
        return picture(image)->picture().toImage() == NamedBitmap(QLatin1String(bitmap)).toImage();
    }
    bool isBlue(const QString& name) const
    {
        return label(name)->palette().color(QPalette::WindowText) == QColor(0, 0, 255);
    }
    QString page() const { return window->findChild<Notebook*>(QStringLiteral("Notebook1"))->activePage(); }
    QString status() const { return label(QStringLiteral("lbl_hint"))->text(); }

    static void hover(QWidget* target)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    void hover(const char* name) const { hover(widget(QLatin1String(name))); }
    void click(const char* name) const { QTest::mouseClick(widget(QLatin1String(name)), Qt::LeftButton); }
    void setLanguageSetting(const char* value) const
    {
        window->findChild<QLineEdit*>(QStringLiteral("yy"))->setText(QLatin1String(value));
    }

    TempAppDir folder;
    std::unique_ptr<MainWindow> window;
};

TEST_F(SectionMenuTest, StartsOnTheFirstLevelWithItsFirstEntrySelected)
{
    EXPECT_EQ(OpenLevel(), QStringLiteral("1"));
    EXPECT_TRUE(widget(QStringLiteral("pan1"))->isVisibleTo(window.get()));
    EXPECT_FALSE(widget(QStringLiteral("pan2"))->isVisibleTo(window.get()));
    EXPECT_TRUE(shows(QStringLiteral("Img_smxx"), "8"));
    EXPECT_TRUE(shows(QStringLiteral("Img_ymxx"), "h17"));
}

TEST_F(SectionMenuTest, OpeningALevelStacksTheHeadersAndShowsItsPanel)
{
    click("lbl_gj");
    const int plate = widget(QStringLiteral("Image23"))->y();
    EXPECT_EQ(OpenLevel(), QStringLiteral("3"));
    // The headers down to the open level stack from the top, each caption
    // on its header; those below it stack up from the plate.
    EXPECT_EQ(widget(QStringLiteral("Image3"))->y(), widget(QStringLiteral("Image2"))->y() + 28);
    EXPECT_TRUE(widget(QStringLiteral("Image3"))->geometry().contains(widget(QStringLiteral("lbl_gj"))->geometry()));
    EXPECT_EQ(widget(QStringLiteral("lbl_wl"))->y(), plate - 21);
    EXPECT_EQ(widget(QStringLiteral("Image4"))->y(), plate - 28);
    for (const char* name : {"pan1", "pan2", "Pan4"})
        EXPECT_FALSE(widget(QLatin1String(name))->isVisibleTo(window.get())) << name;
    EXPECT_TRUE(widget(QStringLiteral("pan3"))->isVisibleTo(window.get()));
    EXPECT_EQ(page(), QStringLiteral("dh"));
    EXPECT_TRUE(shows(QStringLiteral("TntImage4"), "dh1"));
    EXPECT_EQ(widget(QStringLiteral("jiantou3"))->y(), 18);
    EXPECT_EQ(HoverItem(), QStringLiteral("22"));

    click("Image4");
    EXPECT_EQ(widget(QStringLiteral("Image4"))->y(), widget(QStringLiteral("Image3"))->y() + 28);
    EXPECT_TRUE(widget(QStringLiteral("Image4"))->geometry().contains(widget(QStringLiteral("lbl_wl"))->geometry()));
    EXPECT_EQ(page(), QStringLiteral("account"));

    // Back to the first level: the headers below it stack up from the plate.
    click("Image1");
    EXPECT_EQ(widget(QStringLiteral("Image2"))->y(), widget(QStringLiteral("Image3"))->y() - 28);
    EXPECT_EQ(widget(QStringLiteral("Image3"))->y(), widget(QStringLiteral("Image4"))->y() - 28);
    EXPECT_EQ(page(), QStringLiteral("smxx"));
}

TEST_F(SectionMenuTest, ClickingTheOpenFirstLevelChangesNothing)
{
    click("Img_pd");
    ASSERT_EQ(page(), QStringLiteral("pd"));
    click("Image1");
    EXPECT_EQ(page(), QStringLiteral("pd"));
    EXPECT_EQ(widget(QStringLiteral("jiantou1"))->y(), 190);
}

TEST_F(SectionMenuTest, FirstLevelHoverHighlightsUntilTheBackgroundIsCrossed)
{
    setLanguageSetting("3");
    hover("Img_ymxx");
    EXPECT_TRUE(shows(QStringLiteral("Img_ymxx"), "17"));
    EXPECT_EQ(HoverItem(), QStringLiteral("9"));
    EXPECT_TRUE(isBlue(QStringLiteral("lbl_ymxx")));
    EXPECT_FALSE(isBlue(QStringLiteral("lbl_smxx")));
    EXPECT_EQ(status(), QStringLiteral("Study finals"));

    // Straight onto the next entry: the first keeps its highlight.
    hover("lbl_pd");
    EXPECT_TRUE(shows(QStringLiteral("Img_pd"), "16"));
    EXPECT_TRUE(shows(QStringLiteral("Img_ymxx"), "17"));

    hover("pan1_background");
    EXPECT_TRUE(shows(QStringLiteral("Img_pd"), "h16"));
    EXPECT_FALSE(isBlue(QStringLiteral("lbl_pd")));
    EXPECT_EQ(HoverItem(), QStringLiteral("0"));
    // The selected entry stays highlighted throughout.
    EXPECT_TRUE(shows(QStringLiteral("Img_smxx"), "8"));
}

TEST_F(SectionMenuTest, SecondLevelSelectionAndTheReclick)
{
    click("Image2");
    EXPECT_TRUE(shows(QStringLiteral("Img_ktsz"), "4"));
    click("Img_pyzh");
    EXPECT_EQ(page(), QStringLiteral("pyzh"));
    EXPECT_EQ(widget(QStringLiteral("jiantou2"))->y(), 147);

    // Clicking the selected entry again shows its normal picture until the
    // mouse moves over it.
    click("Img_pyzh");
    EXPECT_TRUE(shows(QStringLiteral("Img_pyzh"), "h1"));
    hover("Img_pyzh");
    EXPECT_TRUE(shows(QStringLiteral("Img_pyzh"), "1"));

    // Reopening the level selects its first entry again.
    click("Image1");
    click("Image2");
    EXPECT_TRUE(shows(QStringLiteral("Img_ktsz"), "4"));
    for (const char* name : {"Img_dzxx", "Img_pyzh", "Img_xxhz", "Img_hsk"})
        EXPECT_FALSE(shows(QLatin1String(name), entryByImage(QLatin1String(name))->highlightBitmap.toLatin1()))
            << name;
}

TEST_F(SectionMenuTest, ExercisesLabelOnlyLightsUp)
{
    setLanguageSetting("3");
    click("Image3");
    label(QStringLiteral("lbl_hint"))->setText(QStringLiteral("before"));
    hover("lbl_pylx");
    EXPECT_TRUE(isBlue(QStringLiteral("lbl_pylx")));
    EXPECT_EQ(status(), QStringLiteral("before"));
    EXPECT_TRUE(shows(QStringLiteral("img_pylx"), "h19"));

    hover("img_pylx");
    EXPECT_EQ(status(), QStringLiteral("Read aloud exercise"));
    EXPECT_TRUE(shows(QStringLiteral("img_pylx"), "19"));
}

TEST_F(SectionMenuTest, HintsFollowTheLanguageSetting)
{
    struct Case {
        const char* setting;
        const char* control;
        const char* hint; // empty: the status line stays as it was
    };
    const Case cases[] = {
        {"0", "Img_smxx", ""},
        {"2", "Img_ymxx", "学习韵母的发音方法"},
        {"4", "Img_ymxx", "學習韻母的發音方法"},
        {"1", "Img_sz", "Preferences"},
        {"3", "Img_sz", "Option"},
        {"x", "Img_sz", ""},
    };
    for (const Case& c : cases) {
        setLanguageSetting(c.setting);
        label(QStringLiteral("lbl_hint"))->setText(QStringLiteral("before"));
        hover(c.control);
        const QString expected = *c.hint ? QString::fromUtf8(c.hint) : QStringLiteral("before");
        EXPECT_EQ(status(), expected) << c.setting << " " << c.control;
        hover("pan1_background");
    }
}

TEST_F(SectionMenuTest, ToolBarHighlightsOnHover)
{
    hover("Img_about");
    EXPECT_TRUE(shows(QStringLiteral("Img_about"), "about2"));
    EXPECT_EQ(HoverItem(), QStringLiteral("6"));
    window->sectionMenu()->hoverToolBar();
    EXPECT_TRUE(shows(QStringLiteral("Img_about"), "about1"));
    EXPECT_EQ(HoverItem(), QStringLiteral("0"));
}

} // namespace

namespace {

TEST_F(SectionMenuTest, CrossingTheTitleRestoresTheHoverAndShowsTheWelcome)
{
    setLanguageSetting("4");
    hover("Img_ymxx");
    hover("Img_sz");
    ASSERT_TRUE(shows(QStringLiteral("Img_ymxx"), "17"));
    ASSERT_TRUE(shows(QStringLiteral("Img_sz"), "sz2"));

    hover("Imgd11");
    EXPECT_TRUE(shows(QStringLiteral("Img_sz"), "sz1"));
    EXPECT_EQ(HoverItem(), QStringLiteral("0"));
    EXPECT_EQ(status(), QStringLiteral("歡迎您使用Tonavo軟體"));
    EXPECT_FALSE(isBlue(QStringLiteral("lbl_ymxx")));
    EXPECT_TRUE(shows(QStringLiteral("img_close"), "gb1"));
}

} // namespace
