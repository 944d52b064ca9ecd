#pragma once
// A dialog service for tests: it answers from queues and records what the
// program showed. Message boxes with only an OK button answer OK by
// themselves; any other dialog without a queued answer is recorded as
// unanswered (and cancelled), which the test then fails on.

#include "platform/ui.h"

#include <QDateTime>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace rarizarez::test {

struct Shown {
    QString kind; // "msgbox", "input", "file", "print"
    QString text;
    QString title;
    int style = 0;
    QString defaultText;
    FileDialogRequest file;
    PrintDialogRequest print;
};

class ScriptedUi : public Ui {
public:
    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString fileDialog(const FileDialogRequest& request) override;
    bool printDialog(PrintDialogRequest& request) override;
    void beep() override { ++beeps; }
    void openUrl(const QString& address) override { opened << address; }
    QDateTime now() override { return clock.isValid() ? clock : QDateTime::currentDateTime(); }
    // Records the start; without a queued answer a program starts when it
    // names an executable file, as the real service would find. Nothing runs.
    bool startProgram(const QString& program, const QStringList& arguments) override;

    void answerMsgBox(int answer) { msgAnswers.enqueue(answer); }
    void answerInput(const QString& text) { inputAnswers.enqueue(text); }
    void cancelInput() { inputAnswers.enqueue(QString()); }
    void answerFile(const QString& path) { fileAnswers.enqueue(path); }
    void answerStart(bool started) { startAnswers.enqueue(started); }
    // OK with the copies: the report goes into a PDF file of this service's
    // own (lastPrintFile()), never to a real printer.
    void answerPrint(bool ok, int copies = 1) { printAnswers.enqueue({ok, copies, std::nullopt}); }
    // OK with the copies and these printer settings (an outputFile, a page).
    void answerPrint(int copies, const PrinterSettings& printer) { printAnswers.enqueue({true, copies, printer}); }
    // The file the last print answered without settings went to.
    QString lastPrintFile() const { return lastPrintFile_; }

    // Texts of the message boxes shown, in order.
    QStringList messages() const;
    void clear();

    QList<Shown> shown;
    QStringList unanswered;
    QStringList opened;
    // Each program asked to start: the program followed by its arguments.
    QList<QStringList> started;
    int beeps = 0;
    QDateTime clock;
    // Runs while a dialog is "open", as the user would act then.
    std::function<void(const Shown&)> whileOpen;

private:
    struct PrintAnswer {
        bool ok;
        int copies;
        std::optional<PrinterSettings> printer;
    };
    QQueue<int> msgAnswers;
    QQueue<QString> inputAnswers;
    QQueue<QString> fileAnswers;
    QQueue<PrintAnswer> printAnswers;
    QQueue<bool> startAnswers;
    QTemporaryDir printDir_;
    int printFiles_ = 0;
    QString lastPrintFile_;
};

} // namespace rarizarez::test
