#include "report/about.h"

namespace rarizarez {

frmAboutForm::frmAboutForm() : Form(QStringLiteral("frmAbout"), Kind::MdiChild) {
    setCaption(QStringLiteral("About Rarizarez"));
    resize(400, 250);
}

} // namespace rarizarez
