#pragma once
// The report window: never shown; it prints the report and unloads itself.

#include "platform/platform.h"

namespace rarizarez {

class frmPrintForm : public Form {
    Q_OBJECT
public:
    frmPrintForm();
    // Prints the report and closes the window. The report itself is not
    // there yet: it closes the window only.
    void StartPrinting();
};

inline frmPrintForm& frmPrint() { return Forms::get<frmPrintForm>(); }

} // namespace rarizarez
