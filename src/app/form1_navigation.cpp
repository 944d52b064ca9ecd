// Moving between the main window and the room windows, the commands that
// show the other windows, File > Print and the print-picture switch.
#include "app/form1.h"

#include "app/variables.h"
#include "calculators/foretax.h"
#include "prices/pricing.h"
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
#include "report/about.h"
#include "report/help.h"
#include "report/print.h"

#include <QFont>

namespace rarizarez {

namespace {

// One room: its window, its tab, its View menu item and the title each route
// writes. The bathrooms are the only room titled differently from the menu.
struct Room {
    Form& (*window)();
    const char* tab;
    MenuItem* Form1Form::*viewItem; // null: only the tab strip opens it
    const char* titleFromTab;
    const char* titleFromMenu;
};

// Tab order left to right.
const Room kRooms[] = {
    {[]() -> Form& { return frmKitchen(); }, "Kitchen", &Form1Form::mKitchen, "KITCHEN", "KITCHEN"},
    {[]() -> Form& { return frmBath(); }, "Bathrooms", &Form1Form::mBath, "BATHROOMS", "BATH"},
    {[]() -> Form& { return frmLivingRoom(); }, "Living Room", &Form1Form::mLivingRoom, "LIVING  ROOM",
     "LIVING  ROOM"},
    {[]() -> Form& { return frmBedroom(); }, "Bedrooms", &Form1Form::mBedrooms, "BEDROOMS", "BEDROOMS"},
    {[]() -> Form& { return frmDining(); }, "Dining Room", &Form1Form::mDiningRoom, "DINING  ROOM",
     "DINING  ROOM"},
    {[]() -> Form& { return frmDen(); }, "Den", &Form1Form::MDen, "DEN", "DEN"},
    {[]() -> Form& { return frmExterior(); }, "Exterior", &Form1Form::mExterior, "EXTERIOR", "EXTERIOR"},
    {[]() -> Form& { return frmMisc(); }, "Miscellaneous", &Form1Form::mMisc, "MISC.", "MISC."},
    {[]() -> Form& { return frmBasement(); }, "Basement", nullptr, "BASEMENT", nullptr},
    {[]() -> Form& { return frmRecRoom(); }, "Rec Room", nullptr, "REC ROOM", nullptr},
};

// Leaving a room hides the ten rooms in this order; opening one hides the
// price list and the foreclosure-tax window too, just before the rec room.
void hideRooms(bool withPriceWindows) {
    frmBath().Hide();
    frmKitchen().Hide();
    frmBedroom().Hide();
    frmLivingRoom().Hide();
    frmDining().Hide();
    frmDen().Hide();
    frmExterior().Hide();
    frmMisc().Hide();
    frmBasement().Hide();
    if (withPriceWindows) {
        frmPricing().Hide();
        frmForeTax().Hide();
    }
    frmRecRoom().Hide();
}

const Room* roomForMenu(const Form1Form& f, const MenuItem* item) {
    for (const Room& r : kRooms)
        if (r.viewItem && f.*r.viewItem == item)
            return &r;
    return nullptr;
}

} // namespace

void Form1Form::buildNavigation() {
    Shape1 = new Shape(this, QStringLiteral("Shape1"));
    placeTw(Shape1, 3780, 60, 11415, 900);
    Shape3 = new Shape(this, QStringLiteral("Shape3"));
    Shape3->setStyleSheet(QStringLiteral("#Shape3 { border: 1px solid palette(dark); border-radius: 8px; }"));
    placeTw(Shape3, 4620, 795, 2640, 555);

    TabStrip1 = new TabStrip(this, QStringLiteral("TabStrip1"));
    TabStrip1->setFont(QFont(QStringLiteral("Tahoma")));
    TabStrip1->setToolTip(QStringLiteral("Click the room you wish to budget"));
    for (const Room& r : kRooms)
        TabStrip1->addTab(QString::fromUtf8(r.tab));
    placeTw(TabStrip1, 3885, 240, 11235, 465);

    txtTitle = new TextBox(this, QStringLiteral("txtTitle"));
    QFont titleFont(QStringLiteral("Mufferaw"), 18);
    titleFont.setBold(true);
    txtTitle->setFont(titleFont);
    txtTitle->setAlignment(Qt::AlignCenter);
    txtTitle->setTabStop(false);
    // The rounded frame around it is its border; the box's own frame and
    // margins would leave the 18-point title no room.
    txtTitle->setFrame(false);
    txtTitle->setTextMargins(0, 0, 0, 0);
    txtTitle->setContentsMargins(0, 0, 0, 0);
    placeTw(txtTitle, 4695, 855, 2505, 435);

    CommonDialog1 = new CommonDialog(this, QStringLiteral("CommonDialog1"));

    TabStrip1->onClick = [this] { TabStrip1_Click(); };
    txtTitle->onClick = [this] { txtTitle_Click(); };
}

void Form1Form::HideForms() { hideRooms(true); }

void Form1Form::LeaveRoom() {
    hideRooms(false);
    txtTitle->setText(QString());
}

void Form1Form::openRoomFromMenu(MenuItem* item) {
    const Room* r = roomForMenu(*this, item);
    HideForms();
    if (!r)
        return;
    r->window().Show();
    txtTitle->setText(QString::fromUtf8(r->titleFromMenu));
}

void Form1Form::mKitchen_Click() { openRoomFromMenu(mKitchen); }
void Form1Form::mBath_Click() { openRoomFromMenu(mBath); }
void Form1Form::mBedrooms_Click() { openRoomFromMenu(mBedrooms); }
void Form1Form::MDen_Click() { openRoomFromMenu(MDen); }
void Form1Form::mDiningRoom_Click() { openRoomFromMenu(mDiningRoom); }
void Form1Form::mLivingRoom_Click() { openRoomFromMenu(mLivingRoom); }
void Form1Form::mMisc_Click() { openRoomFromMenu(mMisc); }
void Form1Form::mExterior_Click() { openRoomFromMenu(mExterior); }

void Form1Form::TabStrip1_Click() {
    HideForms();
    const QString caption = TabStrip1->tabCaption(TabStrip1->selectedItem());
    for (const Room& r : kRooms) {
        if (caption == QString::fromUtf8(r.tab)) {
            r.window().Show();
            txtTitle->setText(QString::fromUtf8(r.titleFromTab));
            return;
        }
    }
}

void Form1Form::Form_Resize() { LeaveRoom(); }
void Form1Form::txtTitle_Click() { LeaveRoom(); }

void Form1Form::mPrice_Click() { frmPricing().Show(); }
void Form1Form::mGetHelp_Click() { frmHelp().Show(); }
void Form1Form::mAbout_Click() { frmAbout().Show(); }

void Form1Form::mPrint_Click() {
    // Cancelling the dialog raises an error that ends the command without a
    // word; the report tells of its own failures.
    try {
        CommonDialog1->CancelError = true;
        CommonDialog1->Flags = CommonDialog::cdlPDNoSelection;
        CommonDialog1->ShowPrinter();
        vars().PrintCopies = short(vb::cint(double(CommonDialog1->Copies)));
        frmPrint().StartPrinting();
    } catch (const RuntimeError&) {
    }
}

void Form1Form::mPrintPic_Click() {
    mPrintPic->setChecked(!mPrintPic->checked());
    vars().PrintPicture = vb::flag(mPrintPic->checked());
    SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("PrintPic"),
                mPrintPic->checked() ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace rarizarez
