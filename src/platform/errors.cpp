/*
 * Implements the program's error boundary. RuntimeError pairs a number with a description, looked
 * up in a fixed table when none is given, and raiseError throws it. userEvent runs a user-raised
 * handler, catches whatever it throws and passes it to report. report hands the failure to the
 * installed sink, or else to qWarning and the log file, then shows the run-time error box unless
 * the program has ended. Two file-level values are shared by all of these: the ended flag, which
 * stops every later handler and message box, and the sink.
 */
#include "platform/errors.h"

#include "platform/logfile.h"
#include "platform/ui.h"

#include <QHash>

namespace rarizarez {

namespace {
// Once set, userEvent runs no handler and report shows no message box.
bool g_ended = false;
// Empty until setFailureSink installs one; while empty, report writes to qWarning and the log file
// instead.
FailureSink g_sink;
} // namespace

RuntimeError::RuntimeError(int number, QString description)
    : number_(number), description_(description.isEmpty() ? errorDescription(number) : std::move(description)) {
    // Built once so that what() can return a pointer into it for the exception's whole life:
    // RuntimeError(13) gives "Error 13: Type mismatch".
    what_ = QStringLiteral("Error %1: %2").arg(number_).arg(description_).toStdString();
}

QString errorDescription(int number) {
    static const QHash<int, QString> table = {
        {3, QStringLiteral("Return without GoSub")},
        {5, QStringLiteral("Invalid procedure call or argument")},
        {6, QStringLiteral("Overflow")},
        {7, QStringLiteral("Out of memory")},
        {9, QStringLiteral("Subscript out of range")},
        {11, QStringLiteral("Division by zero")},
        {13, QStringLiteral("Type mismatch")},
        {52, QStringLiteral("Bad file name or number")},
        {53, QStringLiteral("File not found")},
        {55, QStringLiteral("File already open")},
        {57, QStringLiteral("Device I/O error")},
        {61, QStringLiteral("Disk full")},
        {62, QStringLiteral("Input past end of file")},
        {70, QStringLiteral("Permission denied")},
        {75, QStringLiteral("Path/File access error")},
        {76, QStringLiteral("Path not found")},
        {91, QStringLiteral("Object variable or With block variable not set")},
        {340, QStringLiteral("Control array element does not exist")},
        {380, QStringLiteral("Invalid property value")},
        {424, QStringLiteral("Object required")},
        {438, QStringLiteral("Object doesn't support this property or method")},
        {481, QStringLiteral("Invalid picture")},
        {482, QStringLiteral("Printer error")},
        {32755, QStringLiteral("Cancel was selected.")},
    };
    // Any number missing from the table, 0 included, gets this generic description.
    return table.value(number, QStringLiteral("Application-defined or object-defined error"));
}

void raiseError(int number) { throw RuntimeError(number); }

bool programEnded() { return g_ended; }
void setProgramEnded(bool ended) { g_ended = ended; }

void setFailureSink(FailureSink sink) { g_sink = std::move(sink); }

static void report(const char* where, int number, const QString& description) {
    const QString name = QString::fromUtf8(where);
    if (g_sink) {
        g_sink(name, number, description);
    } else {
        qWarning("%s: error %d: %s", where, number, qPrintable(description));
        appendLogBlock(name, number, description);
    }
    // The user sees what went wrong, as the classic run-time error box said
    // it, and the program goes on.
    if (!g_ended)
        MsgBox(QStringLiteral("Run-time error '%1':\n\n%2").arg(number).arg(description), vbOKOnly);
}

// Returns true only when the handler ran to its end; an empty handler or an ended program returns
// false without running anything.
bool userEvent(const char* where, const std::function<void()>& handler) {
    if (g_ended || !handler)
        return false;
    try {
        handler();
        return true;
    } catch (const RuntimeError& e) {
        report(where, e.number(), e.description());
    } catch (const std::exception& e) {
        // A standard exception is reported as number 51 with its what() text, and anything else as
        // 51 with "Internal error".
        report(where, 51, QString::fromUtf8(e.what()));
    } catch (...) {
        report(where, 51, QStringLiteral("Internal error"));
    }
    return false;
}

} // namespace rarizarez
