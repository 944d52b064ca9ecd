#pragma once
// Everything the program asks of the user or of the desktop goes through one
// service: message boxes, input boxes, file and print dialogs, the beep,
// opening a web address and the clock. The default shows the real Qt
// dialogs; tests install a scripted service that answers and records.

#include <QDate>
#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace rarizarez {

// Message box styles and answers, with their classic values.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The application's title: the default caption of message and input boxes.
QString appTitle();

struct FileDialogRequest {
    bool save = false;
    QString title;
    QString filter;     // classic form: "Project (*.rr)|*.rr|All (*.*)|*.*"
    int filterIndex = 1; // 1-based
    QString initDir;
    QString fileName;
};

// The printer chosen in the print dialog and the settings chosen there.
struct PrinterSettings {
    QString printerName;     // "" while printing to a file
    QString outputFile;      // a PDF file to print into; "" for the printer
    QPageLayout pageLayout;  // paper, orientation and margins; invalid: the printer's own
    int resolution = 0;      // dots per inch; 0: the printer's own
    bool grayScale = false;
    int duplex = 0;          // QPrinter::DuplexMode
};

// Sets a printer up as chosen (not the copies: each copy is its own document).
void applyPrinterSettings(QPrinter& printer, const PrinterSettings& settings);
PrinterSettings printerSettingsOf(const QPrinter& printer);

struct PrintDialogRequest {
    int copies = 1;           // in: proposed; out: chosen
    bool allowSelection = true;
    bool allowPageNumbers = true;
    PrinterSettings printer;  // in: proposed; out: chosen
};

class Ui {
public:
    virtual ~Ui() = default;
    // Returns one of MsgBoxResult.
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // Returns the typed text; Cancel gives the empty text.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // Returns the chosen path, or the empty text when cancelled.
    virtual QString fileDialog(const FileDialogRequest& request) = 0;
    // Returns false when cancelled.
    virtual bool printDialog(PrintDialogRequest& request) = 0;
    virtual void beep() = 0;
    // Opens a web address in the user's browser; failures are ignored.
    virtual void openUrl(const QString& address) = 0;
    virtual QDateTime now() = 0;
    // Starts a program directly, never through a shell, and does not wait
    // for it; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};

// The service in force; never null.
Ui& ui();
// Installs a service (tests); nullptr restores the real dialogs. Not owned.
void setUi(Ui* service);

// Classic-style helpers over the service.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());
void Beep();
// The answer to a text that is not a number: "Please enter a numeric value",
// with an OK button only.
void refuseNumber();

// The dates of the log, which only people read, follow the desktop's
// language, as nothing the program reads back does. The short date with a
// four-digit year (12/12/2026 in the United States, 12.12.2026 in Germany);
// a desktop without a language gets the United States forms.
QString shortDateText(const QDate& date);
// The short date and the long time without its zone (12/12/2026 3:45:12 PM).
QString generalDateText(const QDateTime& at);

// The real dialogs.
class QtUi : public Ui {
public:
    int msgBox(const QString& prompt, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString fileDialog(const FileDialogRequest& request) override;
    bool printDialog(PrintDialogRequest& request) override;
    void beep() override;
    void openUrl(const QString& address) override;
    QDateTime now() override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
};

// Converts a classic filter text to Qt's name filters.
QStringList qtNameFilters(const QString& classicFilter);

} // namespace rarizarez
