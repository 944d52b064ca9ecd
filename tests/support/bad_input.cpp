/*
 * Checks a window's totals against the written form of money and drives bad texts through text
 * boxes as user events. money() is the form test and totalWrong() builds the complaint a caller's
 * check can return. everyTextInEveryBox() writes each text, runs the check, then reads the
 * failures the events left in the shared test environment, which it clears.
 */
#include "support/bad_input.h"

#include "platform/errors.h"
#include "support/test_env.h"

#include <QRegularExpression>

namespace rarizarez::test {

bool money(const QString& text) {
    // A minus sign is never accepted and groups past three digits need commas, so "$1234.50" and
    // "-$5.00" both fail.
    static const QRegularExpression form(QStringLiteral("^\\(?\\$\\d{1,3}(,\\d{3})*\\.\\d\\d\\)?$"));
    return form.match(text).hasMatch();
}

QString totalWrong(const QString& total, const QString& copy) {
    if (!money(total))
        return total;
    return copy == total ? QString() : QStringLiteral("copy ") + copy;
}

QStringList unreadableTexts() {
    return {QStringLiteral("abc"), QStringLiteral("."),     QStringLiteral("$"),     QString(),
            QStringLiteral("-"),   QStringLiteral("1,2,3"), QStringLiteral("(5)"),   QStringLiteral("1E999"),
            QStringLiteral("$-"),  QStringLiteral("1e"),    QStringLiteral("1E300"), QStringLiteral("12")};
}

QString everyTextInEveryBox(const QList<TextBox*>& boxes, const std::function<QString()>& wrong,
                            const QStringList& texts) {
    QString found;
    for (TextBox* b : boxes) {
        for (const QString& t : texts) {
            userEvent("Change", [&] { b->setText(t); });
            userEvent("LostFocus", [&] {
                if (b->onLostFocus)
                    b->onLostFocus();
            });
            const QString what = wrong();
            if (!what.isEmpty()) {
                found = QStringLiteral("%1 '%2': %3").arg(b->objectName(), t, what);
                break;
            }
        }
        if (!found.isEmpty())
            break;
    }
    // Checked only when no box gave an answer; failures naming an overflow are passed over.
    if (found.isEmpty())
        for (const QString& failure : std::as_const(env().failures))
            if (!failure.contains(QLatin1String("Overflow"))) {
                found = failure;
                break;
            }
    env().failures.clear();
    env().ui.clear();
    return found;
}

} // namespace rarizarez::test
