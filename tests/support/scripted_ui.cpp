/*
 * Answers the program's dialogs and program launches from queues during tests. Each dialog records
 * what it showed and lets the whileOpen hook look at it while it is open. It then hands back the
 * next queued answer of its kind; with that queue empty, it notes the dialog as unanswered and
 * returns a refusal.
 */
#include "support/scripted_ui.h"

#include <QFileInfo>

namespace rarizarez::test {

int ScriptedUi::msgBox(const QString& prompt, int style, const QString& title) {
    Shown s;
    s.kind = QStringLiteral("msgbox");
    s.text = prompt;
    s.title = title;
    s.style = style;
    shown << s;
    if (whileOpen)
        whileOpen(s);
    if (!msgAnswers.isEmpty())
        return msgAnswers.dequeue();
    // The low three bits of the style pick the buttons: a box with only OK is answered OK and
    // never counts as unanswered, a Yes/No box gets No, and any other box gets Cancel.
    if ((style & 7) == vbOKOnly)
        return vbOK;
    unanswered << QStringLiteral("msgbox: ") + prompt;
    return (style & 7) == vbYesNo ? vbNo : vbCancel;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    Shown s;
    s.kind = QStringLiteral("input");
    s.text = prompt;
    s.title = title;
    s.defaultText = defaultText;
    shown << s;
    if (whileOpen)
        whileOpen(s);
    if (!inputAnswers.isEmpty())
        return inputAnswers.dequeue();
    unanswered << QStringLiteral("input: ") + prompt;
    return {};
}

QString ScriptedUi::fileDialog(const FileDialogRequest& request) {
    Shown s;
    s.kind = QStringLiteral("file");
    s.title = request.title;
    s.file = request;
    shown << s;
    if (whileOpen)
        whileOpen(s);
    if (!fileAnswers.isEmpty())
        return fileAnswers.dequeue();
    unanswered << QStringLiteral("file: ") + request.title;
    return {};
}

bool ScriptedUi::printDialog(PrintDialogRequest& request) {
    Shown s;
    s.kind = QStringLiteral("print");
    s.print = request;
    shown << s;
    if (whileOpen)
        whileOpen(s);
    if (printAnswers.isEmpty()) {
        unanswered << QStringLiteral("print");
        return false;
    }
    const PrintAnswer a = printAnswers.dequeue();
    if (!a.ok)
        return false;
    request.copies = a.copies;
    // Without a printer in the answer, the output goes to a numbered PDF in printDir_: the first
    // is print-1.pdf, the next print-2.pdf.
    if (a.printer) {
        request.printer = *a.printer;
    } else {
        lastPrintFile_ = printDir_.filePath(QStringLiteral("print-%1.pdf").arg(++printFiles_));
        request.printer = PrinterSettings();
        request.printer.outputFile = lastPrintFile_;
    }
    return true;
}

bool ScriptedUi::startProgram(const QString& program, const QStringList& arguments) {
    started << (QStringList{program} + arguments);
    if (!startAnswers.isEmpty())
        return startAnswers.dequeue();
    const QFileInfo file(program);
    // With no queued answer, a start succeeds only for an absolute path that names an executable
    // file.
    return file.isAbsolute() && file.isFile() && file.isExecutable();
}

QStringList ScriptedUi::messages() const {
    QStringList out;
    for (const Shown& s : shown)
        if (s.kind == QLatin1String("msgbox"))
            out << s.text;
    return out;
}

// printFiles_ and lastPrintFile_ are left alone, so PDF numbers keep rising across clears.
void ScriptedUi::clear() {
    shown.clear();
    unanswered.clear();
    opened.clear();
    started.clear();
    beeps = 0;
    msgAnswers.clear();
    inputAnswers.clear();
    fileAnswers.clear();
    printAnswers.clear();
    startAnswers.clear();
    whileOpen = nullptr;
}

} // namespace rarizarez::test
