/*
 * Prints the report by reading the main window into a ReportInput, laying it out and painting it.
 * This happens once per copy, each copy being its own printer document. StartPrinting drives the
 * loop. beginDocument builds a fresh printer, picks the copy's output file and starts the painter.
 * EndPrinting finishes the page and checks the printer's state. Any failure is thrown as a
 * RuntimeError. StartPrinting catches it, and abortDocument then cancels the open document and
 * deletes a half-written file. unreadablePicture_ carries a picture that could not be read to the
 * message shown after printing.
 */
#include "report/print.h"

#include "app/form1.h"
#include "app/variables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPrinter>
#include <QScreen>

namespace rarizarez {

namespace {

// Pictures larger than this are not read at all.
constexpr qint64 kMostPixels = 40'000'000;

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// This always throws. StartPrinting's catch turns the text into the message the user sees.
[[noreturn]] void printFailed(const QString& reason) {
    throw RuntimeError(482, QStringLiteral("The report could not be printed: ") + reason + QLatin1Char('.'));
}

// Only the header is read to get the size, so a huge picture is refused before it is decoded. For
// example, 8000 by 6000 is 48,000,000 pixels, which is over the limit and gives a null image.
QImage readPicture(const QString& path) {
    QImageReader reader(path);
    // The format comes from the file's bytes, not from its extension.
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMostPixels)
        return {};
    return reader.read();
}

// The text or caption of the main window's control of that name.
QString controlText(const Form1Form& form, const char* name) {
    // TextBox is tried before Label. A name that matches neither throws, which ends the print with
    // a message.
    const QString objectName = QString::fromLatin1(name);
    if (const auto* box = form.findChild<TextBox*>(objectName))
        return box->text();
    if (const auto* label = form.findChild<Label*>(objectName))
        return label->caption();
    throw RuntimeError(err::ControlArrayElementMissing);
}

// Only trailing spaces are removed; other whitespace stays.
QString trimmedRight(QString s) {
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

} // namespace

report::ReportInput readMainWindow() {
    const Form1Form& f = Form1();
    report::ReportInput in;
    in.address = f.txtAddress->text();
    for (size_t i = 0; i < in.values.size(); ++i)
        in.values[i] = controlText(f, report::columnPairs()[i].source);
    for (size_t i = 0; i < in.details.size(); ++i)
        in.details[i] = controlText(f, report::detailPairs()[i].source);
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 6; ++c) {
            // Each comparable row has controls of its own, named from the column's source and the
            // row index.
            const QString name = controlName(QString::fromLatin1(report::comparableColumns()[c].source), row);
            in.comparables[row][c] = controlText(f, name.toLatin1().constData());
        }
    in.printPicture = vars().PrintPicture == vb::True;
    // Without a primary screen, screenDpi keeps its default; the layout falls back to 96 when it
    // is not positive.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        in.screenDpi = screen->logicalDotsPerInch();
    return in;
}

// For example, "report.pdf" with copy 3 gives "report (3).pdf", and "report" gives "report (3)".
// Copies 1, 0 or below keep the name unchanged.
QString copyFileName(const QString& file, int copy) {
    if (copy <= 1)
        return file;
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString base = info.fileName().chopped(suffix.size());
    return info.dir().filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(copy).arg(suffix));
}

frmPrintForm::frmPrintForm() : Form(QStringLiteral("frmPrint"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez - Print Report"));
}

// A document still open when the window goes away is cancelled, and its file is removed.
frmPrintForm::~frmPrintForm() {
    abortDocument();
}

void frmPrintForm::StartPrinting() {
    // When the copy count is zero or less, nothing is printed and the window simply unloads.
    const short copies = vars().PrintCopies;
    const CommonDialog* dialog = Form1().CommonDialog1;
    const PrinterSettings settings = dialog ? dialog->Printer : PrinterSettings();
    unreadablePicture_.clear();
    bool printed = false;
    try {
        // The main window is read once for all copies; only the printer's part is refreshed per
        // copy.
        report::ReportInput input = readMainWindow();
        for (int i = 0; i < copies; ++i) {
            beginDocument(settings, i + 1);
            // Millimetres divided by 10 give centimetres, the unit pageLeft and pageTop expect.
            input.printableCm = printer_->pageRect(QPrinter::Millimeter).size() / 10;
            input.picture = QImage();
            if (input.printPicture) {
                ScalePicture();
                input.picture = picRSetMode;
            }
            report::render(report::layoutReport(input, report::DeviceMetrics(printer_.get())), painter_);
            if (printer_->printerState() == QPrinter::Error)
                printFailed(QStringLiteral("the printer reported an error"));
            EndPrinting();
            // Set after each copy, so a failure on a later copy can still be followed by the
            // picture message.
            printed = true;
        }
    } catch (const RuntimeError& e) {
        abortDocument();
        MsgBox(e.description(), vbExclamation);
    }
    if (printed && !unreadablePicture_.isEmpty())
        MsgBox(QStringLiteral("The house picture could not be printed: %1 is missing or is not a picture.")
                   .arg(quoted(unreadablePicture_)),
               vbExclamation);
    Forms::unload<frmPrintForm>();
}

void frmPrintForm::beginDocument(const PrinterSettings& settings, int copy) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrinterSettings s = settings;
    // Each copy gets its own file, so later copies do not overwrite the first one.
    s.outputFile = settings.outputFile.isEmpty() ? QString() : copyFileName(settings.outputFile, copy);
    applyPrinterSettings(*printer_, s);
    outputFile_ = s.outputFile;
    // Without a printer the document would go to a file nobody named.
    if (s.outputFile.isEmpty() && (printer_->outputFormat() == QPrinter::PdfFormat || !printer_->isValid())) {
        printFailed(s.printerName.isEmpty()
                        ? QStringLiteral("no printer is available")
                        : QStringLiteral("the printer %1 is not available").arg(quoted(s.printerName)));
    }
    // printFailed never returns, so the printer message is reached only when no file was named.
    if (!painter_.begin(printer_.get())) {
        if (!outputFile_.isEmpty())
            printFailed(QStringLiteral("the file %1 could not be written").arg(quoted(outputFile_)));
        printFailed(QStringLiteral("the printer %1 did not accept the document")
                        .arg(quoted(printer_->printerName())));
    }
}

void frmPrintForm::EndPrinting() {
    if (!painter_.isActive())
        return;
    // The page is sent only when the painter ends; errors can surface only then.
    const bool ended = painter_.end();
    if (!ended || printer_->printerState() == QPrinter::Error ||
        printer_->printerState() == QPrinter::Aborted) {
        if (!outputFile_.isEmpty())
            printFailed(QStringLiteral("the file %1 could not be written").arg(quoted(outputFile_)));
        printFailed(QStringLiteral("the printer %1 reported an error").arg(quoted(printer_->printerName())));
    }
}

// A document that failed half-way is cancelled, and a half-written file is
// not left behind as if it were the report.
void frmPrintForm::abortDocument() {
    // An inactive painter means nothing is open, so a call after EndPrinting, or a second call,
    // does nothing.
    if (!painter_.isActive())
        return;
    printer_->abort();
    painter_.end();
    if (!outputFile_.isEmpty())
        QFile::remove(outputFile_);
}

void frmPrintForm::ScalePicture() {
    const QString path = trimmedRight(vars().PicturePath);
    if (path.isEmpty()) {
        // No picture chosen: whatever the main window shows, if anything.
        picOriginal = Form1().picHouse->picture();
    } else {
        // An unreadable path gives a null picture; scalePicture keeps it null, and the report then
        // prints no picture or frame.
        picOriginal = readPicture(path);
        if (picOriginal.isNull())
            unreadablePicture_ = path;
    }
    picRSetMode = report::scalePicture(picOriginal);
}

} // namespace rarizarez
