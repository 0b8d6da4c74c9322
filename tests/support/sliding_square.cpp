#include "support/sliding_square.h"

#include <QtEndian>

#include <bit>
#include <cstdint>
#include <cstdlib>

namespace {

// SWF packs rectangles, matrices and shape records bit by bit, most
// significant bit first.
class Bits {
public:
    void put(std::uint32_t value, int count)
    {
        for (int bit = count - 1; bit >= 0; --bit) {
            current_ = std::uint8_t(current_ << 1 | ((value >> bit) & 1));
            if (++used_ == 8)
                flush();
        }
    }
    void putSigned(int value, int count) { put(std::uint32_t(value), count); }
    QByteArray bytes()
    {
        if (used_ > 0) {
            current_ = std::uint8_t(current_ << (8 - used_));
            flush();
        }
        return bytes_;
    }

private:
    void flush()
    {
        bytes_.append(char(current_));
        current_ = 0;
        used_ = 0;
    }
    QByteArray bytes_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// Bits a signed field needs for every one of the values.
int signedBits(std::initializer_list<int> values)
{
    int bits = 1;
    for (int value : values)
        bits = std::max(bits, int(std::bit_width(std::uint32_t(std::abs(value)))) + 1);
    return bits;
}

void putRect(Bits& bits, int width, int height)
{
    const int size = signedBits({width, height});
    bits.put(std::uint32_t(size), 5);
    bits.putSigned(0, size);
    bits.putSigned(width, size);
    bits.putSigned(0, size);
    bits.putSigned(height, size);
}

QByteArray u16(int value)
{
    QByteArray bytes(2, 0);
    qToLittleEndian(std::uint16_t(value), bytes.data());
    return bytes;
}

QByteArray tag(int code, const QByteArray& body)
{
    if (body.size() < 63)
        return u16(code << 6 | int(body.size())) + body;
    QByteArray length(4, 0);
    qToLittleEndian(std::uint32_t(body.size()), length.data());
    return u16(code << 6 | 0x3f) + length + body;
}

constexpr int kStageWidth = 400 * 20; // twips
constexpr int kStageHeight = 300 * 20;
constexpr int kSide = 100 * 20;

QByteArray square(QColor colour)
{
    Bits bounds;
    putRect(bounds, kSide, kSide);
    QByteArray body = u16(1) + bounds.bytes();
    // One solid fill, no lines.
    body += QByteArray::fromHex("0100") + char(colour.red()) + char(colour.green()) + char(colour.blue()) + char(0);
    Bits shape;
    shape.put(1, 4); // fill index bits
    shape.put(0, 4); // line index bits
    shape.put(0b000101, 6); // style change: fill style 1, move to
    shape.put(1, 5);
    shape.putSigned(0, 1);
    shape.putSigned(0, 1);
    shape.put(1, 1);
    const int edge = signedBits({kSide});
    for (const auto& [dx, dy] : {std::pair{kSide, 0}, {0, kSide}, {-kSide, 0}, {0, -kSide}}) {
        shape.put(0b11, 2); // straight edge
        shape.put(std::uint32_t(edge - 2), 4);
        shape.put(1, 1); // general line
        shape.putSigned(dx, edge);
        shape.putSigned(dy, edge);
    }
    shape.put(0, 6); // end of shape
    return tag(2, body + shape.bytes());
}

QByteArray placeAt(int x, bool first)
{
    Bits matrix;
    matrix.put(0, 1);
    matrix.put(0, 1);
    const int size = signedBits({x, (kStageHeight - kSide) / 2});
    matrix.put(std::uint32_t(size), 5);
    matrix.putSigned(x, size);
    matrix.putSigned((kStageHeight - kSide) / 2, size);
    const QByteArray character = first ? u16(1) : QByteArray();
    return tag(26, QByteArray(1, char(first ? 0x06 : 0x05)) + u16(1) + character + matrix.bytes());
}

} // namespace

QByteArray slidingSquareMovie(QColor colour)
{
    constexpr int kFrames = 24;
    QByteArray body;
    Bits stage;
    putRect(stage, kStageWidth, kStageHeight);
    body += stage.bytes() + u16(12 << 8) + u16(kFrames);
    body += tag(9, QByteArray::fromHex("ffffff"));
    body += square(colour);
    const int travel = kStageWidth - kSide;
    for (int frame = 0; frame < kFrames; ++frame) {
        const int half = kFrames / 2;
        const int step = frame <= half ? frame : kFrames - frame;
        body += placeAt(travel * step / half, frame == 0);
        body += tag(1, {});
    }
    body += tag(0, {});
    QByteArray length(4, 0);
    qToLittleEndian(std::uint32_t(body.size() + 8), length.data());
    return QByteArrayLiteral("FWS") + char(10) + length + body;
}
