/*
 * Shows the file and print dialogs through ui(), copying the object's fields into a request and
 * copying the results back only when the user chooses. An empty file name or a false print result
 * counts as Cancel, and both go through cancelled.
 */
#include "platform/commondialog.h"

#include "platform/errors.h"

#include <QFileInfo>

namespace rarizarez {

CommonDialog::CommonDialog(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

bool CommonDialog::cancelled() {
    if (CancelError)
        raiseError(err::CancelSelected);
    return false;
}

bool CommonDialog::showFile(bool save) {
    FileDialogRequest r;
    r.save = save;
    r.title = DialogTitle;
    r.filter = Filter;
    r.filterIndex = FilterIndex;
    r.initDir = InitDir;
    r.fileName = FileName;
    const QString chosen = ui().fileDialog(r);
    if (chosen.isEmpty())
        return cancelled();
    // FileName and FileTitle change only after a choice; FilterIndex is sent to the dialog but not
    // read back.
    FileName = chosen;
    FileTitle = QFileInfo(chosen).fileName();
    return true;
}

bool CommonDialog::ShowOpen() { return showFile(false); }
bool CommonDialog::ShowSave() { return showFile(true); }

bool CommonDialog::ShowPrinter() {
    PrintDialogRequest r;
    r.copies = Copies;
    r.allowSelection = !(Flags & cdlPDNoSelection);
    r.allowPageNumbers = !(Flags & cdlPDNoPageNums);
    r.printer = Printer;
    if (!ui().printDialog(r))
        return cancelled();
    // Copies and Printer travel in the request both ways and are stored only once the dialog has
    // been accepted.
    Copies = r.copies;
    Printer = r.printer;
    return true;
}

} // namespace rarizarez
