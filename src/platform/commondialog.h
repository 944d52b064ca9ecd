#pragma once
// The common dialog control: one object that keeps the settings each command
// last gave it (title, filter, folder, file name, copies, flags) and shows the
// open, save and print dialogs through the dialog service.

#include "platform/ui.h"

#include <QObject>
#include <QString>

namespace rarizarez {

class CommonDialog : public QObject {
    Q_OBJECT
public:
    CommonDialog(QObject* parent, const QString& name);

    // Print dialog flag: the choice to print only a selection is disabled.
    static constexpr int cdlPDNoSelection = 4;
    static constexpr int cdlPDNoPageNums = 8;

    QString DialogTitle;
    QString Filter;
    int FilterIndex = 1;
    QString InitDir;
    QString FileName;
    // The name part of FileName after a dialog.
    QString FileTitle;
    int Copies = 1;
    // The printer and its settings chosen in the print dialog; printing goes there.
    PrinterSettings Printer;
    int Flags = 0;
    // Cancelling raises error 32755 instead of returning quietly.
    bool CancelError = false;

    // Each returns true when the user chose; on Cancel, raises 32755 with
    // CancelError set, else returns false and keeps FileName/Copies.
    bool ShowOpen();
    bool ShowSave();
    bool ShowPrinter();

private:
    bool showFile(bool save);
    bool cancelled();
};

} // namespace rarizarez
