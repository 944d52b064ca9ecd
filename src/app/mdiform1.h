#pragma once
// The frame: the program's one top window, holding the main window and the
// room windows in its client area.

#include "platform/platform.h"

namespace rarizarez {

class MDIForm1Form : public MdiFrame {
    Q_OBJECT
public:
    MDIForm1Form();

    void Form_Load() override { MDIForm_Load(); }
    void Form_Unload(int& cancel) override { MDIForm_Unload(cancel); }

    void MDIForm_Load();
    // The end of the program, by the close box or File > Exit.
    void MDIForm_Unload(int& cancel);
    void mLeave_Click();

    MenuItem* mLeave;
};

inline MDIForm1Form& MDIForm1() { return Forms::get<MDIForm1Form>(); }

} // namespace rarizarez
