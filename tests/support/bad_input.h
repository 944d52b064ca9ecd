#pragma once
// Texts that are not plain numbers, written into every box of a window as a
// user or the program could leave them there.

#include "platform/controls.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace rarizarez::test {

// A total or a copy as the program writes money: "$1,234.50", "($5.00)".
bool money(const QString& text);

// What is wrong with a room total and the main window's copy of it: the
// total when it is not money, else the copy when it differs; empty when
// neither is.
QString totalWrong(const QString& total, const QString& copy);

// Empty, lone signs, separators in odd places, letters, exponents past the
// largest number and one plain number last.
QStringList unreadableTexts();

// Writes each of `texts` into each box (its change, then its leaving, each
// an event of its own) and asks `wrong` after every write what is wrong with
// the window's totals; returns the first answer that is not empty, with the
// box and the text, or an empty string. A failure other than an overflow
// reaching the event boundary is wrong too. The failures and messages are
// cleared afterwards.
QString everyTextInEveryBox(const QList<TextBox*>& boxes, const std::function<QString()>& wrong,
                            const QStringList& texts = unreadableTexts());

} // namespace rarizarez::test
