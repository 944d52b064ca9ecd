#include "report/print.h"

namespace rarizarez {

frmPrintForm::frmPrintForm() : Form(QStringLiteral("frmPrint"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez"));
}

void frmPrintForm::StartPrinting() { Forms::unload<frmPrintForm>(); }

} // namespace rarizarez
