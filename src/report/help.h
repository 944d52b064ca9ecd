#pragma once
// The help viewer, a separate top-level window.

#include "platform/platform.h"

namespace rarizarez {

class frmHelpForm : public Form {
    Q_OBJECT
public:
    frmHelpForm();
};

inline frmHelpForm& frmHelp() { return Forms::get<frmHelpForm>(); }

} // namespace rarizarez
