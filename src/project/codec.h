#pragma once
// How the values of a project record are held in its bytes: texts one byte
// per character in the Windows-1252 code page, left-aligned and padded with
// spaces to their width; whole numbers as 16-bit little-endian integers.
// Other copies of the program read and write the same bytes, so these rules
// never change.

#include <QByteArray>
#include <QString>

namespace rarizarez::project {

// The byte a character is written as; a character the code page has no byte
// for is written as "?".
char toCodePage(char32_t c);
// The character a byte stands for.
char32_t fromCodePage(unsigned char b);

// The text in `width` bytes at `at`: cut at the width, padded with spaces.
void putText(QByteArray& record, int at, int width, const QString& text);
// The text of `width` bytes at `at`, as it stands (spaces and NUL bytes kept).
QString getText(const QByteArray& record, int at, int width);

void putInteger(QByteArray& record, int at, int value);
int getInteger(const QByteArray& record, int at);

// Leading and trailing spaces removed; tabs, NUL and other blanks stay.
QString trimSpaces(const QString& text);
// What a text box or label keeps of a text: everything before its first NUL.
QString controlText(const QString& text);

// A text as a 16-bit whole number: currency sign and thousands separators
// allowed, halves rounded to the even neighbour; raises 13 for a text that is
// no number and 6 for one outside -32768 to 32767.
int integerOfText(const QString& text);

} // namespace rarizarez::project
