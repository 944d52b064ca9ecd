#pragma once
// Readings and texts of numbers. Every amount in the program lives as text
// and is read and written through these, in one convention whatever the
// desktop's language: "$" before the digits, "," between thousands, "." as
// the decimal point, negative money in parentheses. Settings and project
// files hold these texts, and every desktop must read them back alike.

#include <QString>

namespace rarizarez::vb {

// The numeric test: the whole text, blanks around it ignored, is a number
// (digits, at most one ".", "," between thousands, a sign or enclosing
// parentheses, an exponent and a "$" allowed).
bool isNumeric(const QString& text);

// The strict reading of a text that passes the numeric test; raises error 13
// (Type mismatch) for any other text.
double cdbl(const QString& text);

// The strict reading, or `fallback` where there is none.
double cdblOr(const QString& text, double fallback = 0.0);

// The leading-number reading: the number a text begins with, blanks, tabs and
// line feeds ignored, "." as decimal point; 0 when it begins with none.
double val(const QString& text);

// Formats a number: "###0.00", "#0.00", "0.00", "$0.00", "0.000%", "0",
// "currency" and similar patterns of 0, #, ",", "." and a literal prefix or
// "%" suffix. Rounds half away from zero on the 15-digit decimal text.
// An infinite or undefined value raises 6 (Overflow), as arithmetic past the
// largest number does; the same holds for formatCurrency and cstr.
QString format(double value, const QString& pattern);

// Formats a text: the strict reading of a text that passes the numeric test;
// any other text comes back unchanged.
QString format(const QString& text, const QString& pattern);

// The "currency" text: $1,234.50, negatives in parentheses.
QString formatCurrency(double value);

// The plain number text: up to 15 significant digits, no separators, no
// trailing zeros (6, 4.5, 9000).
QString cstr(double value);

// Rounds to `decimals` places, halves away from zero, on the 15-significant-
// digit decimal text of the value (2.675 gives 2.68).
double roundHalfAway(double value, int decimals);

// A 16-bit whole number, halves to even; raises 6 (Overflow) out of range and
// 13 for a text without a strict reading.
int cint(double value);
int cint(const QString& text);

// A truth value: "True"/"False" in any case, or a number (non-zero is true);
// raises 13 for any other text.
bool cbool(const QString& text);

// The 16-bit flags of the shared values: -1 true, 0 false.
inline constexpr short True = -1;
inline constexpr short False = 0;
inline short flag(bool b) { return b ? True : False; }

} // namespace rarizarez::vb
