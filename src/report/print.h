#pragma once
// The report window: never shown; it prints the report on the printer
// chosen in the print dialog, one document per copy, and unloads itself.

#include "platform/platform.h"
#include "report/report.h"

#include <QImage>
#include <QPainter>

#include <memory>

class QPrinter;

namespace rarizarez {

class frmPrintForm : public Form {
    Q_OBJECT
public:
    frmPrintForm();
    ~frmPrintForm() override;

    // Prints PrintCopies copies of the report, each a document of its own,
    // and unloads the window. A failure shows a message naming it and stops
    // the copies; a house picture that cannot be read is left out and named
    // in a message after the print.
    void StartPrinting();
    // Ends the document under way, which sends the page.
    void EndPrinting();

private:
    // Leaves the 250-pixel-wide copy of the house picture in picRSetMode.
    void ScalePicture();
    void beginDocument(const PrinterSettings& settings, int copy);
    void abortDocument();

    QImage picOriginal;
    QImage picRSetMode;
    // The printer outlives its painter.
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString outputFile_;
    QString unreadablePicture_;
};

inline frmPrintForm& frmPrint() {
    return Forms::get<frmPrintForm>();
}

// What the report prints, read from the main window as it stands: the
// texts and captions unchanged, the print-picture switch and the screen's
// resolution. The picture and the printable area are the printer's part.
report::ReportInput readMainWindow();

// The file that copy n (from 1) of a print into `file` goes to: the file
// itself for the first, "name (n).pdf" beside it for the others.
QString copyFileName(const QString& file, int copy);

} // namespace rarizarez
