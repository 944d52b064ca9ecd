/*
 * Registers every window under its name, pairing each name with a function that returns that
 * window through its accessor. registerWindows hands each pair to registerWindow, so formByName
 * can later reach a window by the same text. For the windows shown here, the name matches the one
 * each window gives its Form constructor.
 */
#include "app/windows.h"

#include "app/form1.h"
#include "app/mdiform1.h"
#include "calculators/foretax.h"
#include "calculators/purchase.h"
#include "calculators/purchase2.h"
#include "prices/pricing.h"
#include "prices/rental.h"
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

namespace rarizarez {

namespace {
// T is the window class and Accessor its getter. The lambda captures nothing, so each
// instantiation is its own function returning the window as its Form base.
template <class T, T& (*Accessor)()> void add(const char* name) {
    registerWindow(QString::fromLatin1(name), []() -> Form& { return Accessor(); });
}
} // namespace

// A window left out of this list cannot be reached by name; each name is registered once.
void registerWindows() {
    add<MDIForm1Form, MDIForm1>("MDIForm1");
    add<Form1Form, Form1>("Form1");
    add<frmKitchenForm, frmKitchen>("frmKitchen");
    add<frmBathForm, frmBath>("frmBath");
    add<frmBedroomForm, frmBedroom>("frmBedroom");
    add<frmLivingRoomForm, frmLivingRoom>("frmLivingRoom");
    add<frmDiningForm, frmDining>("frmDining");
    add<frmDenForm, frmDen>("frmDen");
    add<frmExteriorForm, frmExterior>("frmExterior");
    add<frmMiscForm, frmMisc>("frmMisc");
    add<frmBasementForm, frmBasement>("frmBasement");
    add<frmRecRoomForm, frmRecRoom>("frmRecRoom");
    add<frmPricingForm, frmPricing>("frmPricing");
    add<FormRentalForm, FormRental>("FormRental");
    add<frmPurchaseForm, frmPurchase>("frmPurchase");
    add<frmPurchase2Form, frmPurchase2>("frmPurchase2");
    add<frmForeTaxForm, frmForeTax>("frmForeTax");
    add<frmPrintForm, frmPrint>("frmPrint");
    add<frmHelpForm, frmHelp>("frmHelp");
    add<frmAboutForm, frmAbout>("frmAbout");
}

} // namespace rarizarez
