#include "platform/widgets/mouse_events.h"
#include "widgets/hover_button.h"
#include "widgets/named_bitmaps.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool shows(const HoverButton& button, const char* bitmap)
{
    return button.picture().toImage() == NamedBitmap(QLatin1String(bitmap)).toImage();
}

// Whoever hears of the release sees the button at rest already.
TEST(HoverButtonTest, RestsHoversIsPressedAndRestsBeforeTheReleaseIsHeard)
{
    QWidget window;
    const HoverButton::Looks looks{QStringLiteral("gb1"), QStringLiteral("gb3"), QStringLiteral("gb2")};
    HoverButton button(QStringLiteral("img_close"), looks, QStringLiteral("Close"), &window);
    EXPECT_TRUE(shows(button, "gb1"));
    EXPECT_EQ(button.size(), NamedBitmap(QStringLiteral("gb1")).size());

    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), button.mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&button, &move);
    EXPECT_TRUE(shows(button, "gb3"));

    bool restedWhenReleased = false;
    QObject::connect(MouseEvents::of(&button), &MouseEvents::released, &window,
                     [&] { restedWhenReleased = shows(button, "gb1"); });
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_TRUE(shows(button, "gb2"));
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_TRUE(restedWhenReleased);

    button.setLooks({QStringLiteral("zdh3"), QStringLiteral("zdh6"), QStringLiteral("zdh4")});
    EXPECT_TRUE(shows(button, "zdh3"));
}

} // namespace
