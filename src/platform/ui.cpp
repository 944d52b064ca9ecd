/*
 * Sends the classic-style helpers to the service returned by ui(), which is the installed one or a
 * built-in QtUi. QtUi opens real Qt dialogs over the active window. It turns classic style bits
 * and filter texts into Qt settings and Qt answers back into classic values. The file also formats
 * log dates in the desktop's locale and copies printer settings to and from a QPrinter.
 */
#include "platform/ui.h"

#include "platform/settings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace rarizarez {

namespace {
// Not owned; setUi(nullptr) returns to the built-in dialogs.
Ui* g_ui = nullptr;

QWidget* dialogParent() { return QApplication::activeWindow(); }
} // namespace

QString appTitle() { return appName(); }

Ui& ui() {
    // Constructed on the first call, even when a service is installed.
    static QtUi real;
    return g_ui ? *g_ui : real;
}

void setUi(Ui* service) { g_ui = service; }

int MsgBox(const QString& prompt, int style, const QString& title) {
    return ui().msgBox(prompt, style, title.isEmpty() ? appTitle() : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return ui().inputBox(prompt, title.isEmpty() ? appTitle() : title, defaultText);
}

void Beep() { ui().beep(); }

void refuseNumber() { MsgBox(QStringLiteral("Please enter a numeric value"), vbOKOnly); }

namespace {
QLocale desktopLocale() {
    const QLocale locale;
    // A C-language locale, meaning no desktop language is set, is replaced by United States
    // English.
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}
} // namespace

QString shortDateText(const QDate& date) {
    const QLocale locale = desktopLocale();
    QString fmt = locale.dateFormat(QLocale::ShortFormat);
    // Two-digit years are widened: "M/d/yy" becomes "M/d/yyyy". A format that already has "yyyy"
    // is left as it is.
    if (!fmt.contains(QStringLiteral("yyyy")))
        fmt.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, fmt);
}

QString generalDateText(const QDateTime& at) {
    const QLocale locale = desktopLocale();
    QString time = locale.timeFormat(QLocale::LongFormat);
    // Drops time-zone tokens, which are runs of t standing alone. For example, "h:mm:ss AP t"
    // becomes "h:mm:ss AP " before the trim.
    time.remove(QRegularExpression(QStringLiteral("(^|\\s)t+(?=\\s|$)")));
    return shortDateText(at.date()) + QLatin1Char(' ') + locale.toString(at.time(), time.trimmed());
}

QStringList qtNameFilters(const QString& classicFilter) {
    QStringList out;
    const QStringList parts = classicFilter.split(QLatin1Char('|'));
    // The text alternates label and patterns, and a trailing label without patterns is ignored. An
    // empty filter gives no entries. "Text|*.txt;*.log" becomes "Text (*.txt *.log)". "Img
    // (*.bmp;*.jpg)|*.bmp;*.jpg" has its parenthesis replaced, giving "Img (*.bmp *.jpg)", because
    // the label lacks the space-separated form.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString label = parts[i];
        if (!label.contains(QLatin1Char('(')))
            label += QStringLiteral(" (") + patterns + QLatin1Char(')');
        else if (!label.contains(patterns))
            label = label.section(QLatin1Char('('), 0, 0).trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << label;
    }
    return out;
}

int QtUi::msgBox(const QString& prompt, int style, const QString& title) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(title);
    box.setText(prompt);
    // Bits 4–6 choose the icon; an unknown value shows none.
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton qt; int answer; };
    QList<B> buttons;
    // Bits 0–2 choose the buttons. The values 6 and 7 fall to OK only.
    switch (style & 0x7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const B& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    // Bits 8–9 give a 0-based index: vbDefaultButton2 (256) makes the second button the default.
    // An index past the last button is ignored.
    const int defaultButton = (style >> 8) & 3;
    if (defaultButton < buttons.size())
        box.setDefaultButton(buttons[defaultButton].qt);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const B& b : buttons)
        if (b.qt == clicked)
            return b.answer;
    // Closed by Escape or the close box: the cancelling answer, else the only one.
    for (const B& b : buttons)
        if (b.answer == vbCancel || b.answer == vbNo)
            return b.answer;
    return buttons.first().answer;
}

QString QtUi::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(dialogParent(), title, prompt, QLineEdit::Normal, defaultText, &ok);
    // A cancelled dialog returns a null text rather than whatever was typed.
    return ok ? text : QString();
}

QString QtUi::fileDialog(const FileDialogRequest& r) {
    QFileDialog dlg(dialogParent(), r.title);
    dlg.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtNameFilters(r.filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // The 1-based index is clamped to the list: 0 or less picks the first filter, and too
        // large an index picks the last.
        dlg.selectNameFilter(filters.value(qBound(0, r.filterIndex - 1, int(filters.size()) - 1)));
    }
    if (!r.initDir.isEmpty())
        dlg.setDirectory(r.initDir);
    if (!r.fileName.isEmpty())
        dlg.selectFile(r.fileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

void applyPrinterSettings(QPrinter& printer, const PrinterSettings& s) {
    // A file name takes precedence over a printer name and switches output to PDF.
    if (!s.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(s.outputFile);
    } else if (!s.printerName.isEmpty()) {
        printer.setPrinterName(s.printerName);
    }
    // A zero resolution or an invalid layout leaves the printer's own.
    if (s.resolution > 0)
        printer.setResolution(s.resolution);
    if (s.pageLayout.isValid())
        printer.setPageLayout(s.pageLayout);
    printer.setColorMode(s.grayScale ? QPrinter::GrayScale : QPrinter::Color);
    printer.setDuplex(QPrinter::DuplexMode(s.duplex));
}

PrinterSettings printerSettingsOf(const QPrinter& printer) {
    PrinterSettings s;
    // Does the reverse of applyPrinterSettings: only one of outputFile and printerName is filled.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        s.outputFile = printer.outputFileName();
    else
        s.printerName = printer.printerName();
    s.pageLayout = printer.pageLayout();
    s.resolution = printer.resolution();
    s.grayScale = printer.colorMode() == QPrinter::GrayScale;
    s.duplex = int(printer.duplex());
    return s;
}

bool QtUi::printDialog(PrintDialogRequest& r) {
    QPrinter printer(QPrinter::HighResolution);
    applyPrinterSettings(printer, r.printer);
    // At least one copy is proposed.
    printer.setCopyCount(qMax(1, r.copies));
    QPrintDialog dlg(&printer, dialogParent());
    QAbstractPrintDialog::PrintDialogOptions opts = dlg.options();
    opts.setFlag(QAbstractPrintDialog::PrintSelection, r.allowSelection);
    opts.setFlag(QAbstractPrintDialog::PrintPageRange, r.allowPageNumbers);
    dlg.setOptions(opts);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    r.copies = printer.copyCount();
    r.printer = printerSettingsOf(printer);
    return true;
}

void QtUi::beep() { QApplication::beep(); }

void QtUi::openUrl(const QString& address) {
    // fromUserInput turns a bare host name into an http address. Any other scheme, and any invalid
    // address, is silently ignored.
    const QUrl url = QUrl::fromUserInput(address);
    const QString scheme = url.scheme().toLower();
    // Only web addresses are handed to the desktop; never anything it could run.
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        QDesktopServices::openUrl(url);
}

QDateTime QtUi::now() { return QDateTime::currentDateTime(); }

bool QtUi::startProgram(const QString& program, const QStringList& arguments) {
    // An empty program name returns false without trying to start anything.
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

} // namespace rarizarez
