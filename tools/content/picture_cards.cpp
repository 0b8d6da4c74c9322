#include "stages.h"

#include "source_files.h"
#include "syllable_check.h"

#include "characters/picture_cards.h"
#include "content/text_readers.h"
#include "platform/errors/app_error.h"

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRawFont>

#include <algorithm>

// The picture cards in data/picture/, authored in course/picture/: the
// category names in menu order in card_list.txt, their names in the four
// interface languages in category_names.txt, and per category one file of
// card lines "Chinese,English,pinyin,emoji". The card lists go out as
// "Chinese,English,pinyin"; each card's picture is its emoji drawn large on
// a rounded card in the colour of its category.

namespace {

const QString Folder = QStringLiteral("data/picture/");
const QString CategoryList = QStringLiteral("card_list.txt");
const QString CategoryNamesFile = QStringLiteral("category_names.txt");

// The page starts on this category and shows this card before any other
// category is chosen.
const QString FirstCategory = QStringLiteral("fruit");
const QString FirstCard = QStringLiteral("苹果,Apple,píng guǒ");

// A strip holds eight thumbnails; every category fills at least one.
constexpr int MinimumCards = 8;

// The large view's size; the thumbnails show the same picture at 57 × 49.
constexpr int kWidth = 273;
constexpr int kHeight = 225;
constexpr int JpegQuality = 90;

const QColor kPaper(0xff, 0xfd, 0xf8);
// Soft card colours, one per category in menu order.
const QColor kTints[] = {
    QColor(0xfd, 0xe3, 0xd6), QColor(0xe2, 0xf1, 0xd8), QColor(0xf5, 0xe8, 0xcc), QColor(0xfd, 0xf1, 0xc7),
    QColor(0xf8, 0xdf, 0xe6), QColor(0xe7, 0xe1, 0xf5), QColor(0xd9, 0xea, 0xf6), QColor(0xe0, 0xef, 0xe8),
    QColor(0xf3, 0xe6, 0xda), QColor(0xe4, 0xe9, 0xf2),
};

// The emoji font and the size of its own bitmaps, which scale best.
const QString EmojiFamily = QStringLiteral("Noto Color Emoji");
constexpr int EmojiStrike = 109;
// The room the motif may fill on the card.
constexpr double MotifWidth = 176;
constexpr double MotifHeight = 150;

struct PictureCard {
    QString chinese, english, pinyin, emoji;

    QString line() const { return chinese + u',' + english + u',' + pinyin; }
};

struct Category {
    QString name;
    QList<PictureCard> cards;
    CategoryNames names;

    QString namesLine() const
    {
        return QStringList{name, names.simplified, names.traditional, names.english, names.japanese}.join(u',');
    }
};

// The category names against sources they were not written from: the word
// list gives the Simplified name's Traditional form and an English sense
// holding the English name; GB 2312, Big5 and JIS X 0208 hold the
// characters of the Simplified, Traditional and Japanese names.
class CategoryNameCheck {
public:
    explicit CategoryNameCheck(const QString& sourcesFolder)
        : charsets_(readUnihanFields(sourcesFolder, SourcePaths().otherMappings,
                                     {QStringLiteral("kGB0"), QStringLiteral("kBigFive"), QStringLiteral("kJis0")}))
    {
        for (const DictionaryEntry& entry : readDictionary(sourcesFolder))
            words_.insert(entry.simplified, entry);
    }

    QString problem(const CategoryNames& names) const
    {
        if (QString outside = outsideCharset(names.simplified, QStringLiteral("kGB0")); !outside.isEmpty())
            return QStringLiteral("\"%1\" is not in GB 2312, so not Simplified Chinese").arg(outside);
        if (QString outside = outsideCharset(names.traditional, QStringLiteral("kBigFive")); !outside.isEmpty())
            return QStringLiteral("\"%1\" is not in Big5, so not Traditional Chinese").arg(outside);
        if (QString outside = outsideCharset(names.japanese, QStringLiteral("kJis0"), KanaAllowed); !outside.isEmpty())
            return QStringLiteral("\"%1\" is neither kana nor in JIS X 0208, so not Japanese").arg(outside);
        const QList<DictionaryEntry> entries = words_.values(names.simplified);
        if (entries.isEmpty())
            return QStringLiteral("the word list does not have \"%1\"").arg(names.simplified);
        if (std::none_of(entries.begin(), entries.end(),
                         [&](const DictionaryEntry& e) { return e.traditional == names.traditional; }))
            return QStringLiteral("the word list writes \"%1\" as \"%2\" in Traditional Chinese, not \"%3\"")
                .arg(names.simplified, entries.first().traditional, names.traditional);
        if (std::none_of(entries.begin(), entries.end(), [&](const DictionaryEntry& e) { return hasSense(e, names.english); }))
            return QStringLiteral("no sense the word list gives \"%1\" holds \"%2\"").arg(names.simplified, names.english);
        return {};
    }

private:
    static constexpr bool KanaAllowed = true;

    // The first character of `text` the charset lacks, or an empty text.
    QString outsideCharset(const QString& text, const QString& charset, bool kanaAllowed = false) const
    {
        const QHash<QChar, QString>& members = charsets_.value(charset);
        for (const QChar c : text) {
            const bool kana = c.unicode() >= 0x3040 && c.unicode() <= 0x30ff;
            if (!(kanaAllowed && kana) && !members.contains(c))
                return QString(c);
        }
        return {};
    }

    // "Animals" is held by the sense "animal": a plural's "s" may go.
    static bool hasSense(const DictionaryEntry& entry, const QString& english)
    {
        QString stem = english.toLower();
        if (stem.size() > 3 && stem.endsWith(u's'))
            stem.chop(1);
        return std::any_of(entry.senses.begin(), entry.senses.end(),
                           [&](const QString& sense) { return sense.toLower().contains(stem); });
    }

    UnihanFields charsets_;
    QMultiHash<QString, DictionaryEntry> words_;
};

// The names of each listed category, checked; a problem names the file and
// its line.
QHash<QString, CategoryNames> readCategoryNames(const BuildContext& context, const QStringList& categories)
{
    const QString path = context.options().courseFolder + QStringLiteral("/picture/") + CategoryNamesFile;
    const QStringList lines = LoadLineList(path);
    const QHash<QString, CategoryNames> names = parseCategoryNames(lines, path);
    const CategoryNameCheck check(context.options().sourcesFolder);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString folder = lines[i].section(u',', 0, 0);
        if (!categories.contains(folder))
            continue;
        if (const QString problem = check.problem(names[folder]); !problem.isEmpty())
            throw AppError(QStringLiteral("%1 line %2: %3").arg(path).arg(i + 1).arg(problem));
    }
    for (qsizetype i = 0; i < categories.size(); ++i)
        if (!names.contains(categories[i]))
            throw AppError(QStringLiteral("%1 has no names for \"%2\" (%3 line %4)")
                               .arg(path, categories[i], CategoryList).arg(i + 1));
    return names;
}

QString listPath(const QString& category)
{
    return Folder + category + u'/' + category + QStringLiteral("-list.txt");
}

QString picturePath(const QString& category, qsizetype number)
{
    return Folder + category + u'/' + category + u'-' + QString::number(number) + QStringLiteral(".jpg");
}

// A category name is also a folder and a file prefix.
bool isPlainName(const QString& name)
{
    return !name.isEmpty()
           && std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= u'a' && c.unicode() <= u'z'; });
}

// The problem with a card's texts, or an empty text.
QString cardProblem(const PictureCard& card, const SyllableCheck& check)
{
    if (card.english.trimmed().isEmpty())
        return QStringLiteral("\"%1\" has no English name").arg(card.chinese);
    if (card.pinyin.size() > CardPinyinLength)
        return QStringLiteral("the pinyin \"%1\" is longer than %2 characters").arg(card.pinyin).arg(CardPinyinLength);
    const QString buttonText = card.english + u',' + card.pinyin;
    if (buttonText.size() > CardButtonReach)
        return QStringLiteral("\"%1\" is longer than the %2 characters the card buttons read")
            .arg(buttonText)
            .arg(CardButtonReach);
    return check.problem(card.chinese, card.pinyin);
}

QFont emojiFont()
{
    QFont font(EmojiFamily);
    font.setPixelSize(EmojiStrike);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != EmojiFamily)
        throw AppError(QStringLiteral("The font \"%1\" is not installed (scripts/deps installs it).").arg(EmojiFamily));
    return font;
}

// The problem with a card's emoji, or an empty text: the font must have
// every character of it but the joiners and variation selectors that glue
// emoji together.
QString emojiProblem(const QString& emoji, const QRawFont& font)
{
    if (emoji.isEmpty())
        return QStringLiteral("the card has no emoji");
    for (const char32_t character : emoji.toUcs4()) {
        if (character == 0x200D || character == 0xFE0E || character == 0xFE0F)
            continue;
        if (!font.supportsCharacter(character))
            return QStringLiteral("the emoji font has no U+%1")
                .arg(QString::number(uint(character), 16).toUpper().rightJustified(4, u'0'));
    }
    return {};
}

QList<Category> readSources(const BuildContext& context, const QRawFont& font)
{
    const QString sources = context.options().courseFolder + QStringLiteral("/picture/");
    QStringList names = LoadLineList(sources + CategoryList);
    if (names.value(0) != FirstCategory)
        throw AppError(QStringLiteral("%1%2 must list \"%3\" first").arg(sources, CategoryList, FirstCategory));
    // A tiny pack: the first category whole and the next cut to one strip.
    if (context.tiny())
        names = names.mid(0, 2);

    const SyllableCheck check(context);
    QList<Category> categories;
    for (const QString& name : std::as_const(names)) {
        if (!isPlainName(name))
            throw AppError(QStringLiteral("%1%2: \"%3\" is not a category name in lower-case letters")
                               .arg(sources, CategoryList, name));
        const QString path = sources + name + QStringLiteral(".txt");
        const QStringList lines = LoadLineList(path);
        Category category{name, {}, {}};
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString where = QStringLiteral("%1 line %2").arg(path).arg(i + 1);
            const QStringList fields = lines[i].split(u',');
            if (fields.size() != 4)
                throw AppError(QStringLiteral("%1: \"%2\" is not \"Chinese,English,pinyin,emoji\"").arg(where, lines[i]));
            const PictureCard card{fields[0], fields[1], fields[2], fields[3].trimmed()};
            QString problem = cardProblem(card, check);
            if (problem.isEmpty())
                problem = emojiProblem(card.emoji, font);
            if (!problem.isEmpty())
                throw AppError(where + QStringLiteral(": ") + problem);
            category.cards.append(card);
        }
        if (context.tiny() && !categories.isEmpty())
            category.cards = category.cards.mid(0, MinimumCards);
        if (category.cards.size() < MinimumCards)
            throw AppError(QStringLiteral("%1 has %2 cards, fewer than %3").arg(path).arg(category.cards.size()).arg(MinimumCards));
        categories.append(category);
    }
    if (categories.first().cards.first().line() != FirstCard)
        throw AppError(QStringLiteral("%1%2.txt must start with the card \"%3\"").arg(sources, FirstCategory, FirstCard));
    const QHash<QString, CategoryNames> categoryNames = readCategoryNames(context, names);
    for (Category& category : categories)
        category.names = categoryNames[category.name];
    return categories;
}

// The emoji drawn at the font's own size, cut to the pixels it covers.
QImage drawMotif(const QString& emoji, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int pad = EmojiStrike / 4;
    QImage canvas(metrics.horizontalAdvance(emoji) + 2 * pad, metrics.height() + 2 * pad,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(QPoint(pad, pad + metrics.ascent()), emoji);
    painter.end();

    int left = canvas.width(), top = canvas.height(), right = -1, bottom = -1;
    for (int y = 0; y < canvas.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return canvas.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
}

// The card: a rounded panel in the category's colour with the motif in the
// middle, standing on a soft shadow.
QImage drawCard(const QImage& motif, const QColor& tint)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF card(6, 6, kWidth - 12, kHeight - 12);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, tint.lighter(106));
    fill.setColorAt(1, tint);
    painter.setBrush(fill);
    painter.setPen(QPen(tint.darker(118), 2));
    painter.drawRoundedRect(card, 20, 20);

    const double scale = std::min(MotifWidth / motif.width(), MotifHeight / motif.height());
    const QSizeF size = QSizeF(motif.size()) * scale;
    const QRectF target(QPointF((kWidth - size.width()) / 2, (kHeight - size.height()) / 2 - 6), size);

    QColor shadow = tint.darker(135);
    shadow.setAlpha(110);
    const double shadowWidth = std::max(size.width() * 0.7, 60.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(kWidth / 2.0, target.bottom() + 2), shadowWidth / 2, 7);

    painter.drawImage(target, motif);
    painter.end();
    return image;
}

QByteArray jpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(JpegQuality);
    if (!writer.write(image))
        throw AppError(QStringLiteral("Cannot encode a card picture. %1").arg(writer.errorString()));
    return bytes;
}

void buildPictureCards(BuildContext& context)
{
    const QFont font = emojiFont();
    const QList<Category> categories = readSources(context, QRawFont::fromFont(font));

    QStringList names;
    QStringList namesLines;
    qsizetype cards = 0;
    for (qsizetype c = 0; c < categories.size(); ++c) {
        const Category& category = categories[c];
        names.append(category.name);
        namesLines.append(category.namesLine());
        QStringList lines;
        for (qsizetype i = 0; i < category.cards.size(); ++i) {
            const PictureCard& card = category.cards[i];
            const QString where = QStringLiteral("%1 card %2").arg(category.name).arg(i + 1);
            const QImage motif = drawMotif(card.emoji, font);
            if (motif.isNull())
                throw AppError(QStringLiteral("%1: the emoji \"%2\" draws nothing").arg(where, card.emoji));
            context.writeOutput(picturePath(category.name, i + 1), jpegBytes(drawCard(motif, kTints[c % std::size(kTints)])));
            lines.append(card.line());
        }
        // The page ends a category at its first missing picture, so none
        // may be left over from a longer list.
        qsizetype stale = category.cards.size() + 1;
        while (context.removeOutput(picturePath(category.name, stale)))
            ++stale;
        context.writeOutput(listPath(category.name), markedUtf8Lines(lines));
        cards += category.cards.size();
    }
    context.writeOutput(Folder + CategoryList, markedUtf8Lines(names));
    context.writeOutput(Folder + CategoryNamesFile, markedUtf8Lines(namesLines));
    context.report(QStringLiteral("pictures"),
                   QStringLiteral("%1 picture card categories, %2 cards").arg(categories.size()).arg(cards));
}

// One card line read back the way the page reads it.
PictureCard cardOfLine(const QString& line)
{
    const qsizetype first = line.indexOf(u',');
    const qsizetype second = first < 0 ? -1 : line.indexOf(u',', first + 1);
    if (second < 0)
        return {};
    return {line.left(first), line.mid(first + 1, second - first - 1), line.mid(second + 1), {}};
}

qsizetype validateCategory(const QString& name, const SyllableCheck& check, Validation& validation)
{
    const QStringList lines = LoadLineList(check.path(listPath(name)));
    validation.check(lines.size() >= MinimumCards,
                     QStringLiteral("%1 has %2 cards, fewer than %3").arg(listPath(name)).arg(lines.size()).arg(MinimumCards));
    if (name == FirstCategory)
        validation.check(lines.value(0) == FirstCard,
                         QStringLiteral("%1 does not start with \"%2\"").arg(listPath(name), FirstCard));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString where = QStringLiteral("%1 line %2").arg(listPath(name)).arg(i + 1);
        const PictureCard card = cardOfLine(lines[i]);
        const QString problem = card.chinese.isEmpty() ? QStringLiteral("\"%1\" is not \"Chinese,English,pinyin\"").arg(lines[i])
                                                       : cardProblem(card, check);
        validation.check(problem.isEmpty(), where + QStringLiteral(": ") + problem);
        const QImage picture(check.path(picturePath(name, i + 1)));
        validation.check(picture.width() == kWidth && picture.height() == kHeight,
                         QStringLiteral("%1 is not a %2 × %3 picture").arg(picturePath(name, i + 1)).arg(kWidth).arg(kHeight));
    }
    validation.check(!QFile::exists(check.path(picturePath(name, lines.size() + 1))),
                     QStringLiteral("%1 has no card in its list").arg(picturePath(name, lines.size() + 1)));
    return lines.size();
}

// Every listed category has its names, read back as the page reads them.
void validateCategoryNames(const BuildContext& context, const QStringList& categories, Validation& validation)
{
    QHash<QString, CategoryNames> names;
    try {
        names = parseCategoryNames(LoadLineList(context.outputPath(Folder + CategoryNamesFile)), Folder + CategoryNamesFile);
    } catch (const AppError& error) {
        validation.failures.append(error.message());
        return;
    }
    for (const QString& category : categories)
        validation.check(names.contains(category),
                         QStringLiteral("%1%2 has no names for \"%3\"").arg(Folder, CategoryNamesFile, category));
}

void validatePictureCards(const BuildContext& context, Validation& validation)
{
    const SyllableCheck check(context);
    QStringList names;
    try {
        names = LoadLineList(context.outputPath(Folder + CategoryList));
    } catch (const AppError& error) {
        validation.failures.append(error.message());
    }
    validation.check(names.value(0) == FirstCategory,
                     QStringLiteral("%1%2 does not list \"%3\" first").arg(Folder, CategoryList, FirstCategory));
    validateCategoryNames(context, names, validation);
    qsizetype cards = 0;
    for (const QString& name : std::as_const(names)) {
        if (!isPlainName(name)) {
            validation.failures.append(QStringLiteral("%1%2: \"%3\" is not a category name").arg(Folder, CategoryList, name));
            continue;
        }
        try {
            cards += validateCategory(name, check, validation);
        } catch (const AppError& error) {
            validation.failures.append(error.message());
        }
    }
    validation.count(QStringLiteral("picture card categories"), names.size());
    validation.count(QStringLiteral("picture cards"), cards);
}

} // namespace

BuildStage pictureCardsStage()
{
    return {QStringLiteral("pictures"), buildPictureCards, validatePictureCards};
}
