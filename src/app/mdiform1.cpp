#include "app/mdiform1.h"

#include "app/form1.h"
#include "app/startup.h"
#include "app/variables.h"
#include "calculators/purchase.h"
#include "calculators/purchase2.h"
#include "prices/pricing.h"
#include "report/about.h"
#include "report/help.h"
#include "report/print.h"
#include "rooms/basement.h"
#include "rooms/bath.h"
#include "rooms/bedroom.h"
#include "rooms/den.h"
#include "rooms/dining.h"
#include "rooms/exterior.h"
#include "rooms/kitchen.h"
#include "rooms/livingroom.h"
#include "rooms/misc.h"
#include "rooms/recroom.h"

#include <QIcon>

namespace rarizarez {

MDIForm1Form::MDIForm1Form() : MdiFrame(QStringLiteral("MDIForm1")) {
    setCaption(QStringLiteral("Rarizarez"));
    setWindowIcon(QIcon(programIconPath()));
    setClientSizeTw(15300, 10665);
    mLeave = addMenu(QStringLiteral("mLeave"), QStringLiteral("Leave This Room"));
    mLeave->onClick = [this] { mLeave_Click(); };
    refreshMenuBar();
}

void MDIForm1Form::MDIForm_Load() {
    // The main window fills the frame's client area, as a maximised child
    // without its own title bar; the room windows then place themselves a
    // little below and right of Shape2, clear of the title box.
    Form1().setBorderless(true);
    Form1().Show();
    Form1().moveClientTo(0, 0);
}

void MDIForm1Form::mLeave_Click() { Form1().LeaveRoom(); }

void MDIForm1Form::MDIForm_Unload(int& cancel) {
    // Unloading a window that is not loaded does nothing, so none of these
    // is created here.
    Forms::unload<Form1Form>();
    Forms::unload<frmAboutForm>();
    Forms::unload<frmBathForm>();
    Forms::unload<frmBedroomForm>();
    Forms::unload<frmDiningForm>();
    Forms::unload<frmDenForm>();
    Forms::unload<frmExteriorForm>();
    Forms::unload<frmHelpForm>();
    Forms::unload<frmKitchenForm>();
    Forms::unload<frmLivingRoomForm>();
    Forms::unload<frmMiscForm>();
    Forms::unload<frmPricingForm>();
    Forms::unload<frmPrintForm>();
    Forms::unload<frmBasementForm>();
    Forms::unload<frmPurchaseForm>();
    Forms::unload<frmPurchase2Form>();
    Forms::unload<frmRecRoomForm>();

    Variables& v = vars();
    v.BathBaseboardPrice = {};
    v.BathCrownPrice = {};
    v.BathChairPrice = {};
    v.BathPaintPrice = {};
    v.BRFloorPrice = {};
    v.BRPaintPrice = {};
    v.BRBaseboardPrice = {};
    v.BRCrownPrice = {};
    v.BRChairPrice = {};

    // Closing the frame and ending the program are one step here: every
    // window still open goes without running a handler.
    endProgram();
}

} // namespace rarizarez
