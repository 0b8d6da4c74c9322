/*
 * Tests the picture-cards build stage. CardBuild writes card_list.txt, one
 * "Chinese,English,pinyin,emoji" file per category and category_names.txt into a temporary course
 * folder's picture subfolder, then runs pictureCardsStage into a second temporary folder using the
 * fixtures' content folder. The tests cover the lists and pictures produced, emoji drawn in
 * colour, rebuilds and shortened lists, source lines that stop the build with their file and line,
 * and validation of damaged outputs. With the context's last flag set to true, the second category
 * is cut to eight cards.
 */
#include "stages.h"

#include "content/text_readers.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QStringList Fruit = {
    QStringLiteral("苹果,Apple,píng guǒ,🍎"),      QStringLiteral("香蕉,Banana,xiāng jiāo,🍌"),
    QStringLiteral("葡萄,Grapes,pú tao,🍇"),       QStringLiteral("西瓜,Watermelon,xī guā,🍉"),
    QStringLiteral("橙子,Orange,chéng zi,🍊"),     QStringLiteral("柠檬,Lemon,níng méng,🍋"),
    QStringLiteral("梨,Pear,lí,🍐"),               QStringLiteral("桃子,Peach,táo zi,🍑"),
    QStringLiteral("草莓,Strawberry,cǎo méi,🍓"), QStringLiteral("绿豆,Mung beans,lǜ dòu,🫘"),
};
const QStringList Animals = {
    QStringLiteral("猫,Cat,māo,🐱"),   QStringLiteral("狗,Dog,gǒu,🐶"),      QStringLiteral("熊猫,Panda,xióng māo,🐼"),
    QStringLiteral("马,Horse,mǎ,🐴"),  QStringLiteral("牛,Cow,niú,🐮"),      QStringLiteral("猪,Pig,zhū,🐷"),
    QStringLiteral("羊,Sheep,yáng,🐑"), QStringLiteral("鸡,Chicken,jī,🐔"), QStringLiteral("鱼,Fish,yú,🐟"),
};

// Going by the checks further down, each line holds a folder name followed by names checked
// against GB 2312, Big5, the English senses and kana or JIS X 0208, in that order.
const QStringList Names = {QStringLiteral("fruit,水果,水果,Fruit,果物"), QStringLiteral("animals,动物,動物,Animals,動物")};

QString fruitPicture(int n)
{
    return QStringLiteral("data/picture/fruit/fruit-%1.jpg").arg(n);
}

// A course folder of picture-card sources and a tiny build from it.
class CardBuild {
public:
    CardBuild(const QStringList& fruit = Fruit)
    {
        // writeSource opens files under picture/, so the subfolder has to exist first.
        QDir(course_.path()).mkpath(QStringLiteral("picture"));
        writeSource(QStringLiteral("card_list.txt"), {QStringLiteral("fruit"), QStringLiteral("animals")});
        writeSource(QStringLiteral("fruit.txt"), fruit);
        writeSource(QStringLiteral("animals.txt"), Animals);
        writeSource(QStringLiteral("category_names.txt"), Names);
    }

    void writeSource(const QString& name, const QStringList& lines)
    {
        QFile file(course_.filePath(QStringLiteral("picture/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((lines.join(u'\n') + u'\n').toUtf8());
    }

    BuildContext& build()
    {
        // A fresh stage runs on each call, but context_ is shared, so rebuild counts are read from
        // the same context.
        pictureCardsStage().build(context_);
        return context_;
    }

    Validation validate() const
    {
        Validation validation;
        pictureCardsStage().validate(context_, validation);
        return validation;
    }

    QString path(const QString& relative) const { return context_.outputPath(relative); }
    QStringList lines(const QString& relative) const { return LoadLineList(path(relative)); }

private:
    QTemporaryDir course_;
    QTemporaryDir output_;
    // course_ and output_ come before context_, so both temporary folders exist when their paths
    // are taken.
    BuildContext context_{{output_.path(), course_.path(), QStringLiteral(TONAVO_FIXTURES_DIR "/content"), true}};
};

TEST(PictureCards, ListsReadBackAsWrittenAndEveryCardHasItsPicture)
{
    CardBuild cards;
    cards.build();

    EXPECT_EQ(cards.lines(QStringLiteral("data/picture/card_list.txt")),
              QStringList({QStringLiteral("fruit"), QStringLiteral("animals")}));
    const QStringList fruit = cards.lines(QStringLiteral("data/picture/fruit/fruit-list.txt"));
    // Output list lines keep three fields and drop the emoji.
    ASSERT_EQ(fruit.size(), 10);
    EXPECT_EQ(fruit[0], QStringLiteral("苹果,Apple,píng guǒ"));
    EXPECT_EQ(fruit[9], QStringLiteral("绿豆,Mung beans,lǜ dòu"));
    for (int n = 1; n <= 10; ++n) {
        const QImage picture(cards.path(fruitPicture(n)));
        EXPECT_EQ(picture.size(), QSize(273, 225)) << n;
    }
    EXPECT_FALSE(QFile::exists(cards.path(fruitPicture(11))));

    // A tiny pack cuts the second category to one strip of eight.
    EXPECT_EQ(cards.lines(QStringLiteral("data/picture/animals/animals-list.txt")).size(), 8);
    EXPECT_FALSE(QFile::exists(cards.path(QStringLiteral("data/picture/animals/animals-9.jpg"))));

    QFile list(cards.path(QStringLiteral("data/picture/fruit/fruit-list.txt")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    // The list starts with a UTF-8 byte-order mark, and every "\n" is part of a "\r\n", so the
    // file uses CRLF endings.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));

    const Validation validation = cards.validate();
    EXPECT_EQ(validation.failures, QStringList());
    // 18 cards come from ten fruit plus the eight animals left after the cut.
    EXPECT_EQ(validation.counts, QStringList({QStringLiteral("picture card categories: 2"),
                                              QStringLiteral("picture cards: 18")}));
}

// The share of a picture's pixels that are strongly red, as an apple is.
double redShare(const QImage& picture)
{
    // A pixel counts as red when red is above 180 and both green and blue are below 100; the count
    // is then divided by the total number of pixels.
    int red = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            red += colour.red() > 180 && colour.green() < 100 && colour.blue() < 100 ? 1 : 0;
        }
    return double(red) / (picture.width() * picture.height());
}

TEST(PictureCards, PicturesShowTheirEmojiInColour)
{
    CardBuild cards;
    cards.build();
    const QImage apple(cards.path(fruitPicture(1)));
    const QImage banana(cards.path(fruitPicture(2)));
    EXPECT_GT(redShare(apple), 0.1);
    EXPECT_LT(redShare(banana), 0.01);
    // The corner is the page's paper, the middle is the motif.
    EXPECT_EQ(apple.pixelColor(1, 1), banana.pixelColor(1, 1));
    // Pixel (136, 106) lies near the centre of a 273 × 225 picture.
    EXPECT_NE(apple.pixelColor(136, 106), banana.pixelColor(136, 106));
}

TEST(PictureCards, RebuildWritesNothingAndAShorterListLeavesNoPictureBehind)
{
    CardBuild cards;
    cards.build();
    const BuildContext& again = cards.build();
    // written and unchanged are equal: every output the second build offered already matched the
    // disk.
    EXPECT_EQ(again.written(), 22);
    EXPECT_EQ(again.unchanged(), 22);

    // With nine fruit, fruit-10.jpg from the previous build must be deleted, and validation must
    // find nothing left over.
    cards.writeSource(QStringLiteral("fruit.txt"), Fruit.mid(0, 9));
    cards.build();
    EXPECT_TRUE(QFile::exists(cards.path(fruitPicture(9))));
    EXPECT_FALSE(QFile::exists(cards.path(fruitPicture(10))));
    EXPECT_EQ(cards.validate().failures, QStringList());
}

TEST(PictureCards, AMalformedSourceLineStopsTheBuildNamingIt)
{
    const struct {
        QString line;
        QString message;
    } cases[] = {
        {QStringLiteral("西瓜,Watermelon,xī guā"), QStringLiteral("is not \"Chinese,English,pinyin,emoji\"")},
        {QStringLiteral("西瓜,Watermelon,xī guā,🍉,"), QStringLiteral("is not \"Chinese,English,pinyin,emoji\"")},
        {QStringLiteral("西瓜,,xī guā,🍉"), QStringLiteral("has no English name")},
        {QStringLiteral("西瓜,Watermelon,xī guā,"), QStringLiteral("the card has no emoji")},
        {QStringLiteral("西瓜,Watermelon,xī guā,W"), QStringLiteral("the emoji font has no U+0057")},
        {QStringLiteral("猕猴桃干,Dried kiwi fruit,mí hóu táo gān,🥝"),
         QStringLiteral("\"Dried kiwi fruit,mí hóu táo gān\" is longer than the 30")},
        {QStringLiteral("西瓜,Watermelon,xī guā xī guā xī guā xī,🍉"), QStringLiteral("is longer than 20 characters")},
        {QStringLiteral("西瓜,Watermelon,xī gūa,🍉"), QStringLiteral("\"gūa\" in \"xī gūa\" has no recording")},
        {QStringLiteral("西瓜,Watermelon,xī  guā,🍉"), QStringLiteral("has 2 characters but \"xī  guā\" has 3 syllables")},
        {QStringLiteral("Melon,Watermelon,xī guā,🍉"), QStringLiteral("is not a word in Chinese characters")},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line.toStdString());
        QStringList fruit = Fruit;
        fruit[2] = line;
        CardBuild cards(fruit);
        try {
            cards.build();
            ADD_FAILURE() << "built";
        } catch (const std::exception& error) {
            const QString text = QString::fromUtf8(error.what());
            EXPECT_TRUE(text.contains(QStringLiteral("fruit.txt line 3: "))) << error.what();
            EXPECT_TRUE(text.contains(message)) << error.what();
        }
    }
}

TEST(PictureCards, CategoriesThatThePageCannotShowStopTheBuild)
{
    const struct {
        QStringList categories;
        QStringList fruit;
        QString message;
    } cases[] = {
        {{QStringLiteral("animals"), QStringLiteral("fruit")}, Fruit, QStringLiteral("must list \"fruit\" first")},
        {{QStringLiteral("fruit"), QStringLiteral("Animals")}, Fruit, QStringLiteral("\"Animals\" is not a category name")},
        {{QStringLiteral("fruit")}, Fruit.mid(0, 7), QStringLiteral("has 7 cards, fewer than 8")},
        {{QStringLiteral("fruit")}, Fruit.mid(1), QStringLiteral("must start with the card \"苹果,Apple,píng guǒ\"")},
        {{QStringLiteral("fruit"), QStringLiteral("plants")}, Fruit, QStringLiteral("plants.txt")},
    };
    for (const auto& [categories, fruit, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        CardBuild cards(fruit);
        cards.writeSource(QStringLiteral("card_list.txt"), categories);
        try {
            cards.build();
            ADD_FAILURE() << "built";
        } catch (const std::exception& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(message)) << error.what();
        }
    }
}

// What stopped the build, or an empty text when it went through.
QString buildError(CardBuild& cards)
{
    try {
        cards.build();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

TEST(PictureCards, CategoryNamesGoOutForThePage)
{
    CardBuild cards;
    cards.build();
    // The names file goes out unchanged, line for line.
    EXPECT_EQ(cards.lines(QStringLiteral("data/picture/category_names.txt")), Names);
}

// Each name is checked against the word list and the character sets of the
// four scripts; a failure names the file and the line.
TEST(PictureCards, ACategoryNameThatSourcesDoNotBearOutStopsTheBuild)
{
    const struct {
        QString line;
        QString message;
    } cases[] = {
        {QStringLiteral("animals,動物,動物,Animals,動物"), QStringLiteral("\"動\" is not in GB 2312")},
        {QStringLiteral("animals,动物,动物,Animals,動物"), QStringLiteral("\"动\" is not in Big5")},
        {QStringLiteral("animals,动物,動物,Animals,动物"), QStringLiteral("\"动\" is neither kana nor in JIS X 0208")},
        {QStringLiteral("animals,动物,動物,Plants,動物"), QStringLiteral("no sense the word list gives \"动物\" holds \"Plants\"")},
        {QStringLiteral("animals,水物,水物,Animals,動物"), QStringLiteral("the word list does not have \"水物\"")},
        {QStringLiteral("animals,动物,動物,Animals"), QStringLiteral("is not one folder and its names")},
        {QStringLiteral("animals,动物,動物, Animals,動物"), QStringLiteral("is not one folder and its names")},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line.toStdString());
        CardBuild cards;
        cards.writeSource(QStringLiteral("category_names.txt"), {Names[0], line});
        const QString error = buildError(cards);
        EXPECT_TRUE(error.contains(QStringLiteral("category_names.txt")) && error.contains(QStringLiteral("line 2")))
            << error.toStdString();
        EXPECT_TRUE(error.contains(message)) << error.toStdString();
    }

    // Leaving out the animals line must give an error that points back to where card_list.txt asks
    // for that category.
    CardBuild unnamed;
    unnamed.writeSource(QStringLiteral("category_names.txt"), {Names[0]});
    EXPECT_TRUE(buildError(unnamed).contains(QStringLiteral("has no names for \"animals\" (card_list.txt line 2)")))
        << buildError(unnamed).toStdString();
}

TEST(PictureCards, ValidationReportsDamagedOutputs)
{
    CardBuild cards;
    cards.build();
    QFile list(cards.path(QStringLiteral("data/picture/animals/animals-list.txt")));
    ASSERT_TRUE(list.open(QIODevice::Append));
    // The appended ninth card's pinyin is too long, and the card has no picture, which accounts
    // for two of the four failures.
    list.write("龙,Dragon,lóng lóng lóng lóng lóng\r\n");
    list.close();
    ASSERT_TRUE(QFile::remove(cards.path(fruitPicture(4))));
    // An empty stray fruit-11.jpg must be reported as a picture with no card in its list.
    QFile stray(cards.path(fruitPicture(11)));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();

    const QStringList failures = cards.validate().failures;
    // Failures follow the categories in list order: fruit pictures and strays first, then the
    // animals list, then its pictures.
    ASSERT_EQ(failures.size(), 4) << failures.join(u'\n').toStdString();
    EXPECT_TRUE(failures[0].contains(QStringLiteral("fruit-4.jpg is not a 273 × 225 picture")));
    EXPECT_TRUE(failures[1].contains(QStringLiteral("fruit-11.jpg has no card in its list")));
    EXPECT_TRUE(failures[2].contains(QStringLiteral("animals-list.txt line 9: the pinyin")));
    EXPECT_TRUE(failures[3].contains(QStringLiteral("animals-9.jpg is not a 273 × 225 picture")));
}

} // namespace
