#include "shell/menu_tables.h"
#include "widgets/artwork_drawing.h"
#include "widgets/named_bitmaps.h"

#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(ArtworkTest, EveryCatalogueEntryRenders)
{
    const QStringList names = namedBitmapNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names)
        EXPECT_FALSE(NamedBitmap(name).isNull()) << name.toStdString();
}

QByteArray resource(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// What the build rendered ahead is what the program would draw itself, so a
// stale or differently drawn picture fails here.
TEST(ArtworkTest, PicturesRenderedAheadMatchTheDrawings)
{
    const QJsonObject catalogue = QJsonDocument::fromJson(resource(QStringLiteral(":/bitmaps/catalog.json"))).object();
    ASSERT_FALSE(catalogue.isEmpty());
    for (auto it = catalogue.begin(); it != catalogue.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const QString drawing = entry.value(QStringLiteral("drawing")).toString();
        const QByteArray svg = resource(QStringLiteral(":/bitmaps/%1.svg").arg(drawing));
        const QImage drawn = renderDrawing(colouredDrawing(svg, entry));
        const QImage ahead(QStringLiteral(":/artwork/%1.png").arg(it.key().toLower()));
        ASSERT_FALSE(drawn.isNull()) << it.key().toStdString();
        EXPECT_EQ(ahead.convertToFormat(drawn.format()), drawn) << it.key().toStdString();
    }
}

TEST(ArtworkTest, PicturesTheWindowsUseExistAtTheirSizes)
{
    struct Case {
        const char* name;
        QSize size;
    };
    const Case cases[] = {
        {"splash", {640, 478}}, {"gb1", {27, 22}},   {"gb2", {27, 22}},   {"gb3", {27, 22}},
        {"help1", {32, 32}},    {"help2", {32, 32}}, {"about1", {32, 32}}, {"about2", {32, 32}},
        {"icon", {64, 64}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamedBitmap(QLatin1String(c.name)).size(), c.size) << c.name;
}

TEST(ArtworkTest, EveryMenuAndToolBarPictureExists)
{
    QStringList names = {QStringLiteral("level_bar"), QStringLiteral("arrow"), QStringLiteral("version_plate"),
                         QStringLiteral("menu_panel")};
    for (const MenuEntry& entry : MenuEntries)
        names << entry.normalBitmap << entry.highlightBitmap;
    for (const ToolButton& button : ToolButtons)
        names << button.normalBitmap << button.highlightBitmap;
    for (const QString& name : names)
        EXPECT_FALSE(NamedBitmap(name).isNull()) << name.toStdString();
}

TEST(ArtworkTest, NamesIgnoreLetterCase)
{
    EXPECT_EQ(NamedBitmap(QStringLiteral("GB1")).toImage(), NamedBitmap(QStringLiteral("gb1")).toImage());
    EXPECT_TRUE(NamedBitmap(QStringLiteral("no such picture")).isNull());
}

} // namespace
