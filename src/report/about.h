#pragma once
// The About window, a child window of the frame without menus.

#include "platform/platform.h"

namespace rarizarez {

class frmAboutForm : public Form {
    Q_OBJECT
public:
    frmAboutForm();
};

inline frmAboutForm& frmAbout() { return Forms::get<frmAboutForm>(); }

} // namespace rarizarez
