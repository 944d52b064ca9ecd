// libFuzzer target: arbitrary bytes opened as a project file through
// File > Open in the running program. Every message box is answered, every
// other dialog cancelled; an error that escapes to the program's event
// boundary counts as a crash, and so does a hang (libFuzzer's -timeout).
#include "app/form1.h"
#include "app/startup.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace rarizarez;

namespace {

// Answers as a user who clicks the first button: OK, Yes stays unanswered
// (No), files are the input's.
class FuzzUi : public Ui {
  public:
    QString project;
    int msgBox(const QString&, int style, const QString&) override {
        switch (style & 7) {
        case vbOKOnly:
            return vbOK;
        case vbYesNo:
            return vbNo;
        default:
            return vbCancel;
        }
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString fileDialog(const FileDialogRequest& r) override { return r.save ? QString() : project; }
    bool printDialog(PrintDialogRequest&) override { return false; }
    void beep() override {}
    void openUrl(const QString&) override {}
    QDateTime now() override { return QDateTime(QDate(2026, 1, 1), QTime(12, 0)); }
    bool startProgram(const QString&, const QStringList&) override { return false; }
};

struct Program {
    QTemporaryDir home;
    FuzzUi dialogs;
    QString file;

    Program() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_open_project";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        for (const char* dir : {"config", "data", "program/Data Files", "program/photo", "documents"})
            QDir().mkpath(home.filePath(QString::fromLatin1(dir)));
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
        setProgramFolder(home.filePath(QStringLiteral("program")));
        file = home.filePath(QStringLiteral("program/Data Files/input.rr"));
        dialogs.project = file;
        setUi(&dialogs);
        setEndHook([] {});
        setFailureSink([](const QString& where, int number, const QString& description) {
            std::fprintf(stderr, "error reached the event boundary in %s: %d %s\n", qPrintable(where), number,
                         qPrintable(description));
            std::abort();
        });
        startUp();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Program* program = new Program;
    {
        QFile f(program->file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Form1().mOpen->trigger();
    // The log would grow with every run.
    QFile::remove(logFilePath());
    return 0;
}
