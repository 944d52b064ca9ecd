#include "app/mdiform1.h"

#include "app/form1.h"
#include "app/startup.h"
#include "app/variables.h"
#include "rooms/catalogue.h"

#include <algorithm>
#include <utility>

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
    Form1().setStaysBehind(true);
    Form1().Show();
    Form1().moveClientTo(0, 0);
}

void MDIForm1Form::mLeave_Click() { Form1().LeaveRoom(); }

void MDIForm1Form::MDIForm_Unload(int& cancel) {
    // The windows in the order they are unloaded, the rooms among them.
    // Unloading a window that is not loaded does nothing, so none of these
    // is created here.
    std::vector<std::pair<int, QString>> order = {
        {0, QStringLiteral("Form1")},      {1, QStringLiteral("frmAbout")},      {7, QStringLiteral("frmHelp")},
        {11, QStringLiteral("frmPricing")}, {12, QStringLiteral("frmPrint")},     {14, QStringLiteral("frmPurchase")},
        {15, QStringLiteral("frmPurchase2")},
    };
    for (const rooms::RoomRow& r : rooms::roomCatalogue())
        order.emplace_back(r.unloadOrder, QString::fromLatin1(r.window));
    std::sort(order.begin(), order.end());
    for (const auto& [rank, name] : order)
        Forms::unload(formIfLoaded(name));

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
