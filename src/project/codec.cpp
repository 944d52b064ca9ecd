#include "project/codec.h"

#include "platform/numbers.h"

#include <QList>

#include <array>

namespace rarizarez::project {

namespace {

// Bytes 0x80 to 0x9F; the code page leaves 0x81, 0x8D, 0x8F, 0x90 and 0x9D
// without a character of its own, and they stand for the control characters
// of the same value. Every other byte is the character of the same value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char toCodePage(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return char(0x80 + i);
    return '?';
}

char32_t fromCodePage(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F)
        return kHigh[b - 0x80];
    return b;
}

void putText(QByteArray& record, int at, int width, const QString& text) {
    int n = 0;
    // One byte per character: a character outside the basic plane is one
    // character, not two.
    for (char32_t c : text.toUcs4()) {
        if (n == width)
            break;
        record[at + n++] = toCodePage(c);
    }
    for (; n < width; ++n)
        record[at + n] = ' ';
}

QString getText(const QByteArray& record, int at, int width) {
    QString out;
    out.reserve(width);
    for (int i = 0; i < width; ++i) {
        const char32_t c = fromCodePage(static_cast<unsigned char>(record[at + i]));
        out.append(QChar(char16_t(c)));
    }
    return out;
}

void putInteger(QByteArray& record, int at, int value) {
    const auto v = static_cast<quint16>(static_cast<qint16>(value));
    record[at] = char(v & 0xFF);
    record[at + 1] = char(v >> 8);
}

int getInteger(const QByteArray& record, int at) {
    const auto lo = static_cast<quint16>(static_cast<unsigned char>(record[at]));
    const auto hi = static_cast<quint16>(static_cast<unsigned char>(record[at + 1]));
    return static_cast<qint16>(static_cast<quint16>(lo | (hi << 8)));
}

QString trimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString controlText(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

int integerOfText(const QString& text) {
    return vb::cint(text);
}

} // namespace rarizarez::project
