/*
 * Converts between numbers and text in one fixed convention, whatever the locale: '.' as the
 * point, ',' for grouping, '$' for currency and parentheses for negatives. parseStrict takes the
 * whole text or nothing; isNumeric, cdbl, cdblOr, cint(text), cbool and format(text) rest on it.
 * val instead reads a leading number and ignores the rest. Output goes through toDecimal15, which
 * reduces a double to 15 significant digits, and roundedParts, which rounds those digits half away
 * from zero, so format and roundHalfAway agree; readDecimal is where each text becomes a double.
 */
#include "platform/numbers.h"

#include "platform/errors.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace rarizarez::vb {

namespace {

struct Parsed {
    bool ok = false;
    double value = 0;
};

// Reads a plain decimal text such as "-12.5e3", with "." as the point
// whatever the C library's locale (a program started in a decimal-comma
// locale must read "31.25" as 31.25). Past the largest number gives an
// infinity of the right sign; below the smallest, zero.
double readDecimal(const std::string& text) {
    const char* b = text.data();
    const char* e = b + text.size();
    bool negative = false;
    // from_chars does not take a leading '+', so the sign is removed here and applied at the end.
    if (b < e && (*b == '-' || *b == '+')) {
        negative = *b == '-';
        ++b;
    }
    double v = 0;
    const auto r = std::from_chars(b, e, v, std::chars_format::general);
    // On out of range from_chars leaves v alone, so the result is chosen from the text: a '-'
    // right after the exponent marker means underflow, so "1e-400" gives 0 while "1e400" gives
    // HUGE_VAL.
    if (r.ec == std::errc::result_out_of_range) {
        const size_t exp = text.find_first_of("eE");
        const bool tiny = exp != std::string::npos && exp + 1 < text.size() && text[exp + 1] == '-';
        v = tiny ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        v = 0;
    }
    return negative ? -v : v;
}

// Blanks include the non-breaking space U+00A0.
bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QChar(0xA0); }

// Carriage returns and line feeds are trimmed too, but only at the ends.
QStringView trimBlanks(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (isBlank(s[b]) || s[b] == QLatin1Char('\r') || s[b] == QLatin1Char('\n')))
        ++b;
    while (e > b && (isBlank(s[e - 1]) || s[e - 1] == QLatin1Char('\r') || s[e - 1] == QLatin1Char('\n')))
        --e;
    return s.mid(b, e - b);
}

// The one convention of every number the program reads or writes, whatever
// the desktop's language: the starting texts, the first-run prices, the
// settings store and the project files all hold "$1,234.50", and a German
// or British desktop must read them back as written.
constexpr char16_t kPoint = u'.';
constexpr char16_t kGroup = u',';
constexpr char16_t kDollar = u'$';

// Accepts the trimmed text only as one number: optional parentheses or one sign, an optional '$'
// before or after, digits with ',' before the point, and an optional exponent marked e, E, d or D.
// "($1,234.50)" gives -1234.5; "1,2.3,4" fails at the second comma.
Parsed parseStrict(const QString& text) {
    Parsed out;
    if (text.size() > 4096)
        return out;
    QStringView s = trimBlanks(QStringView(text));
    bool negative = false;
    bool signSeen = false;
    // Parentheses mark a negative and rule out any further sign, so "(-5)" fails.
    if (s.size() >= 2 && s.startsWith(QLatin1Char('(')) && s.endsWith(QLatin1Char(')'))) {
        negative = true;
        signSeen = true;
        s = trimBlanks(s.mid(1, s.size() - 2));
    }
    auto takeSign = [&]() {
        if (signSeen || s.isEmpty())
            return;
        if (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) {
            negative = s[0] == QLatin1Char('-');
            signSeen = true;
            s = trimBlanks(s.mid(1));
        }
    };
    bool curSeen = false;
    auto takeCurrencyFront = [&]() {
        if (!curSeen && s.startsWith(QChar(kDollar))) {
            curSeen = true;
            s = trimBlanks(s.mid(1));
        }
    };
    // The sign may stand before or after a leading '$', so "-$5" and "$-5" both give -5; a
    // trailing '$' is taken only when none led.
    takeSign();
    takeCurrencyFront();
    takeSign();
    if (!curSeen && s.endsWith(QChar(kDollar))) {
        curSeen = true;
        s = trimBlanks(s.left(s.size() - 1));
    }

    std::string digits;
    digits.reserve(size_t(s.size()) + 8);
    int i = 0;
    const int n = int(s.size());
    int mantissaDigits = 0;
    bool pointSeen = false;
    while (i < n) {
        const QChar c = s[i];
        // Only ASCII digits count; isDigit alone would also accept digits of other scripts.
        if (c.isDigit() && c.unicode() < 128) {
            digits.push_back(char(c.unicode()));
            ++mantissaDigits;
            ++i;
        } else if (!pointSeen && c == kPoint) {
            pointSeen = true;
            digits.push_back('.');
            ++i;
        } else if (!pointSeen && mantissaDigits > 0 && c == kGroup) {
            ++i;
        } else {
            break;
        }
    }
    // A lone point or a lone "$" has no digits and fails.
    if (mantissaDigits == 0)
        return out;
    // The marker is rewritten to 'e' for readDecimal, so "1.5D3" gives 1500; a marker with no
    // digits after it fails the whole text.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d') ||
                  s[i] == QLatin1Char('D'))) {
        int j = i + 1;
        std::string exp = "e";
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            exp.push_back(char(s[j++].unicode()));
        int expDigits = 0;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128) {
            exp.push_back(char(s[j++].unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return out;
        digits += exp;
        i = j;
    }
    // Anything left over, as in "12abc", fails.
    if (i != n)
        return out;
    const double v = readDecimal(digits);
    // Overflow such as "1e400" fails the parse instead of giving an infinity; underflow still
    // gives 0.
    if (!std::isfinite(v))
        return out;
    out.ok = true;
    out.value = negative ? -v : v;
    return out;
}

// The 15-significant-digit decimal text of |value|: digits "ddd..." (15) and
// the decimal exponent of the first digit.
struct Decimal15 {
    std::string digits; // 15 digits, first non-zero unless value is 0
    int exponent = 0;   // value = d.ddd... x 10^exponent
};

// Scientific notation with 14 places after the point gives exactly 15 significant digits, already
// rounded by to_chars. 1234.5 gives digits "123450000000000" and exponent 3. The sign is dropped,
// and callers apply it.
Decimal15 toDecimal15(double value) {
    Decimal15 d;
    char buf[64];
    // One byte is held back for the terminator written next.
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 14);
    *r.ptr = '\0';
    // buf: d.dddddddddddddde+XX
    const char* p = buf;
    d.digits.push_back(*p++);
    if (*p == '.')
        ++p;
    while (*p && *p != 'e')
        d.digits.push_back(*p++);
    if (*p == 'e')
        d.exponent = std::atoi(p + 1);
    return d;
}

// Rounds |value| to `decimals` places, halves away from zero, returning the
// integer-part digits and exactly `decimals` fraction digits.
void roundedParts(double value, int decimals, std::string& intPart, std::string& fracPart) {
    intPart.clear();
    fracPart.clear();
    if (value == 0 || !std::isfinite(value)) {
        intPart.assign(1, '0');
        fracPart.assign(size_t(decimals), '0');
        return;
    }
    Decimal15 d = toDecimal15(value);
    // Number of digits to keep from the start of d.digits.
    int keep = d.exponent + 1 + decimals;
    std::string kept;
    // A value too small to reach the last kept place rounds to zero: 0.0004 at 2 decimals has keep
    // -1.
    if (keep < 0) {
        kept = "";
    } else if (keep >= int(d.digits.size())) {
        // The 15 digits end above the last place wanted, so zeros fill the rest.
        kept = d.digits + std::string(size_t(keep - int(d.digits.size())), '0');
    } else {
        kept = d.digits.substr(0, size_t(keep));
        // Half away from zero on the decimal digits: a '5' or more in the first dropped place
        // carries up through any run of '9's.
        if (d.digits[size_t(keep)] >= '5') {
            int k = keep - 1;
            while (k >= 0 && kept[size_t(k)] == '9') {
                kept[size_t(k)] = '0';
                --k;
            }
            if (k >= 0) {
                kept[size_t(k)]++;
            } else {
                // Every kept digit was '9', or none was kept, so a new leading '1' appears: 9.995
                // at 2 decimals becomes 10.00, and 0.005 with keep 0 becomes 0.01.
                kept.insert(kept.begin(), '1');
                ++d.exponent;
            }
        }
    }
    // kept holds digits from 10^exponent down to 10^-decimals.
    const int intDigits = int(kept.size()) - decimals;
    // Fewer digits than decimals means a value under 1, so the fraction gets leading zeros.
    if (intDigits <= 0) {
        intPart.assign(1, '0');
        fracPart = std::string(size_t(-intDigits), '0') + kept;
    } else {
        intPart = kept.substr(0, size_t(intDigits));
        fracPart = kept.substr(size_t(intDigits));
    }
    size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
    if (int(fracPart.size()) < decimals)
        fracPart.append(size_t(decimals - int(fracPart.size())), '0');
}

// Puts a comma before each group of three counted from the right: "1234567" gives "1,234,567".
QString groupDigits(const std::string& intPart) {
    QString out;
    const int n = int(intPart.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QChar(kGroup);
        out += QLatin1Char(intPart[size_t(i)]);
    }
    return out;
}

// Lets a negative that rounds to zero show with no minus sign or parentheses.
bool allZero(const std::string& a, const std::string& b) {
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

} // namespace

bool isNumeric(const QString& text) { return parseStrict(text).ok; }

double cdbl(const QString& text) {
    const Parsed p = parseStrict(text);
    // Any text parseStrict rejects, empty text included, raises a type mismatch.
    if (!p.ok)
        raiseError(err::TypeMismatch);
    return p.value;
}

double cdblOr(const QString& text, double fallback) {
    const Parsed p = parseStrict(text);
    return p.ok ? p.value : fallback;
}

// Reads the longest number at the start and never fails. Spaces, tabs and line breaks are dropped
// anywhere first, so " 1 2 3abc" gives 123; a text with no leading number gives 0. Unlike
// parseStrict it takes no '$', ',' or parentheses.
double val(const QString& text) {
    std::string s;
    s.reserve(64);
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        // A non-ASCII character becomes a byte that matches nothing, so it ends the number;
        // copying stops past 1100 characters.
        s.push_back(c.unicode() < 128 ? char(c.unicode()) : '\x01');
        if (s.size() > 1100)
            break;
    }
    size_t i = 0;
    std::string num;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        num.push_back(s[i++]);
    bool point = false;
    int digits = 0;
    while (i < s.size()) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) {
            num.push_back(s[i++]);
            ++digits;
        } else if (s[i] == '.' && !point) {
            point = true;
            num.push_back(s[i++]);
        } else {
            break;
        }
    }
    if (digits == 0)
        return 0.0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exp.push_back(s[j++]);
        bool any = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exp.push_back(s[j++]);
            any = true;
        }
        // An exponent marker with no digits is ignored, so "5e" gives 5.
        if (any)
            num += exp;
    }
    double v = readDecimal(num);
    // Overflow is clamped to the largest finite double rather than left infinite.
    if (std::isinf(v))
        v = v > 0 ? DBL_MAX : -DBL_MAX;
    return v;
}

// Rounds through the same decimal digits as format, so roundHalfAway(2.675, 2) returns the double
// nearest 2.68, matching the shown text.
double roundHalfAway(double value, int decimals) {
    std::string ip, fp;
    roundedParts(value, decimals, ip, fp);
    std::string t = ip;
    if (decimals > 0)
        t += "." + fp;
    const double r = readDecimal(t);
    return value < 0 ? -r : r;
}

// Two decimals, grouped, with parentheses for a negative: -1234.5 gives "($1,234.50)", while
// -0.004 gives "$0.00".
QString formatCurrency(double value) {
    // Arithmetic past the largest number overflows on the old platform
    // instead of producing a text; an infinite amount is never shown.
    if (!std::isfinite(value))
        raiseError(err::Overflow);
    std::string ip, fp;
    roundedParts(value, 2, ip, fp);
    const QString body = QChar(kDollar) + groupDigits(ip) + QChar(kPoint) + QString::fromLatin1(fp.c_str());
    if (value < 0 && !allZero(ip, fp))
        return QLatin1Char('(') + body + QLatin1Char(')');
    return body;
}

// Reads the pattern as literal text, a run of '0', '#', ',' and '.', then literal text. '0' places
// are always shown, and '#' fraction places only when not zero. A ',' before the point turns on
// grouping, and a '%' in the suffix multiplies by 100. "0.0#" gives "3.1" for 3.1, and "#,##0%"
// gives "50%" for 0.5.
QString format(double value, const QString& pattern) {
    if (pattern.compare(QLatin1String("currency"), Qt::CaseInsensitive) == 0)
        return formatCurrency(value);
    if (!std::isfinite(value))
        raiseError(err::Overflow);
    // Split the pattern into literal prefix, number part and literal suffix.
    int b = 0;
    while (b < pattern.size() && QStringLiteral("0#,.").indexOf(pattern[b]) < 0)
        ++b;
    int e = b;
    while (e < pattern.size() && QStringLiteral("0#,.").indexOf(pattern[e]) >= 0)
        ++e;
    const QString prefix = pattern.left(b);
    const QString body = pattern.mid(b, e - b);
    const QString suffix = pattern.mid(e);
    const int point = int(body.indexOf(QLatin1Char('.')));
    const QString intPat = point < 0 ? body : body.left(point);
    const QString fracPat = point < 0 ? QString() : body.mid(point + 1);
    const bool grouping = intPat.contains(QLatin1Char(','));
    const int minInt = int(intPat.count(QLatin1Char('0')));
    const int decimals = int(fracPat.count(QLatin1Char('0')) + fracPat.count(QLatin1Char('#')));
    double v = value;
    if (suffix.contains(QLatin1Char('%')))
        v *= 100.0;
    std::string ip, fp;
    roundedParts(v, decimals, ip, fp);
    // '#' places in the fraction drop trailing zeros beyond the '0' places.
    const int minFrac = int(fracPat.count(QLatin1Char('0')));
    while (int(fp.size()) > minFrac && !fp.empty() && fp.back() == '0')
        fp.pop_back();
    // With no '0' before the point a zero integer part disappears: "#.00" on 0.5 gives ".50".
    if (ip == "0" && minInt == 0)
        ip.clear();
    while (int(ip.size()) < minInt)
        ip.insert(ip.begin(), '0');
    QString out = grouping ? groupDigits(ip) : QString::fromLatin1(ip.c_str());
    if (!fp.empty())
        out += QChar(kPoint) + QString::fromLatin1(fp.c_str());
    out = prefix + out + suffix;
    // The minus goes before the prefix, and a value that shows as all zeros gets none.
    if (v < 0 && !allZero(ip, fp))
        out.prepend(QLatin1Char('-'));
    return out;
}

// A text that is not a strict number comes back unchanged.
QString format(const QString& text, const QString& pattern) {
    const Parsed p = parseStrict(text);
    return p.ok ? format(p.value, pattern) : text;
}

// Gives up to 15 significant digits with trailing zeros removed. Exponents -5 to 14 use plain
// notation, and the rest use scientific notation with a signed two-digit exponent. 0.1+0.2 gives
// "0.3", 1e15 gives "1E+15" and 0.000001234 gives "1.234E-06".
QString cstr(double value) {
    if (value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(value))
        raiseError(err::Overflow);
    Decimal15 d = toDecimal15(value);
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    QString out;
    if (d.exponent >= 15 || d.exponent < -5) {
        out = QLatin1Char(digits[0]);
        if (digits.size() > 1)
            out += QChar(kPoint) + QString::fromLatin1(digits.c_str() + 1);
        out += QStringLiteral("E%1%2")
                   .arg(d.exponent < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                   .arg(std::abs(d.exponent), 2, 10, QLatin1Char('0'));
    } else if (d.exponent < 0) {
        // A value under 1 gets -exponent-1 zeros after the point: exponent -3 with digits "25"
        // gives "0.0025".
        out = QStringLiteral("0") + QChar(kPoint) + QString(-d.exponent - 1, QLatin1Char('0')) +
              QString::fromLatin1(digits.c_str());
    } else {
        const int intDigits = d.exponent + 1;
        std::string ip = digits.substr(0, std::min(digits.size(), size_t(intDigits)));
        // Digits that end above the units are padded, as for 1200, where "12" needs two zeros.
        ip.append(size_t(std::max(0, intDigits - int(digits.size()))), '0');
        out = QString::fromLatin1(ip.c_str());
        if (int(digits.size()) > intDigits)
            out += QChar(kPoint) + QString::fromLatin1(digits.c_str() + intDigits);
    }
    if (value < 0)
        out.prepend(QLatin1Char('-'));
    return out;
}

// Under the default rounding mode halves go to even, so 2.5 gives 2 and 3.5 gives 4; results
// outside -32768 to 32767 raise an overflow.
int cint(double value) {
    if (!std::isfinite(value))
        raiseError(err::Overflow);
    const double r = std::nearbyint(value); // the default rounding mode sends halves to even
    if (r < -32768.0 || r > 32767.0)
        raiseError(err::Overflow);
    return int(r);
}

int cint(const QString& text) { return cint(cdbl(text)); }

// Takes "True" or "False" in any case once blanks are trimmed. Any other text must be a strict
// number, where non-zero means true, or cdbl raises a type mismatch.
bool cbool(const QString& text) {
    const QString t = trimBlanks(QStringView(text)).toString();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return cdbl(t) != 0.0;
}

} // namespace rarizarez::vb
