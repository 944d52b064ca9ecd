#include "report/help.h"

namespace rarizarez {

frmHelpForm::frmHelpForm() : Form(QStringLiteral("frmHelp"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez Help"));
    resize(700, 500);
}

} // namespace rarizarez
