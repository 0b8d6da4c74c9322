#include "full_size_content.h"

#include "content/text_readers.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

constexpr int TableCodeUnits = 512 * 1024; // 1 MB of UTF-16

// A table of CJK records, one per line, like the real tables' shape.
QString tableText()
{
    QString text;
    text.reserve(TableCodeUnits);
    char16_t character = 0x4E00;
    while (text.size() < TableCodeUnits) {
        for (int i = 0; i < 12; ++i)
            text.append(QChar(character++ % 0x5000 + 0x4E00));
        text.append(QStringLiteral(" pin1 yin1 meaning\r\n"));
    }
    return text;
}

void writeUtf16(const QString& path, const QString& text)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("\xFF\xFE", 2);
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

} // namespace

void writeFullSizeContent(const QString& folder)
{
    const QString plain = tableText();
    const QString scrambled = Descramble(plain);
    for (const char* table : {"data/py/py.txt", "data/py/ws.txt", "data/py/hzjm.txt", "data/hsk/cs.txt",
                              "data/py/dzjm.txt"})
        writeUtf16(folder + QLatin1Char('/') + QLatin1String(table), scrambled);
    writeUtf16(folder + QStringLiteral("/data/xxnr/3500.txt"), plain);

    // The picture-card page's category box, its names and first card list,
    // filled at start-up.
    writeUtf16(folder + QStringLiteral("/data/picture/card_list.txt"),
               QStringLiteral("fruit\r\nvegetables\r\nanimals\r\nfood\r\nbody\r\nclothes\r\ntransport\r\nhome\r\n"));
    writeUtf16(folder + QStringLiteral("/data/picture/category_names.txt"),
               QStringLiteral("fruit,水果,水果,Fruit,果物\r\nvegetables,蔬菜,蔬菜,Vegetables,野菜\r\n"
                              "animals,动物,動物,Animals,動物\r\nfood,食物,食物,Food,食べ物\r\n"
                              "body,身体,身體,Body,体\r\nclothes,衣服,衣服,Clothes,服\r\n"
                              "transport,交通工具,交通工具,Transport,乗り物\r\nhome,家居,家居,Home,家\r\n"));
    QString cards;
    for (int n = 1; n <= 20; ++n)
        cards += QStringLiteral("苹果,Apple %1,píng guǒ\r\n").arg(n);
    writeUtf16(folder + QStringLiteral("/data/picture/fruit/fruit-list.txt"), cards);

    // The initials page opens on b and shows its mouth picture.
    QDir().mkpath(folder + QStringLiteral("/data/bmp"));
    QImage mouth(165, 200, QImage::Format_RGB32);
    mouth.fill(Qt::white);
    mouth.save(folder + QStringLiteral("/data/bmp/b.bmp"), "BMP");

    const QDir languages(QStringLiteral(TONAVO_LANGUAGE_DIR));
    QDir().mkpath(folder + QStringLiteral("/language"));
    for (const QString& name : languages.entryList({QStringLiteral("*.ini")}, QDir::Files))
        QFile::copy(languages.filePath(name), folder + QStringLiteral("/language/") + name);
}
