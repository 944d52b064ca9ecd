// Moving between the main window and the room windows, the commands that
// show the other windows, File > Print and the print-picture switch.
#include "app/form1.h"

#include "app/variables.h"
#include "prices/pricing.h"
#include "report/about.h"
#include "report/help.h"
#include "report/print.h"
#include "rooms/catalogue.h"

#include <QFont>

#include <string_view>

namespace rarizarez {

namespace {

// Hides a window; in the classic order hiding loads a window not loaded yet,
// otherwise there is nothing to hide.
void hideWindow(const char* name) {
    Form* w = rooms::eagerRooms() ? formByName(QString::fromLatin1(name)) : formIfLoaded(QString::fromLatin1(name));
    if (w)
        w->Hide();
}

// Leaving a room hides the ten rooms in their order; opening one hides the
// price list and the foreclosure-tax window too, just before the rec room.
void hideRooms(bool withPriceWindows) {
    for (const rooms::RoomRow* r : rooms::roomsByHideOrder()) {
        if (withPriceWindows && std::string_view(r->window) == "frmRecRoom") {
            hideWindow("frmPricing");
            hideWindow("frmForeTax");
        }
        hideWindow(r->window);
    }
}

void openRoom(const rooms::RoomRow& room, Form1Form& main, const char* title) {
    formByName(QString::fromLatin1(room.window))->Show();
    main.txtTitle->setText(QString::fromUtf8(title));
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
    for (const rooms::RoomRow& r : rooms::roomCatalogue())
        TabStrip1->addTab(QString::fromUtf8(r.tab));
    placeTw(TabStrip1, 3885, 240, 11235, 465);

    roomCover_ = new QWidget(this);
    roomCover_->setAutoFillBackground(true);
    roomCover_->setPalette(Shape2->palette());
    // From the room area's corner to the window's far edges: the details
    // and comparables reach a little past the area's right edge.
    roomCover_->setGeometry(QRect(Shape2->geometry().topLeft(), rect().bottomRight()));
    roomCover_->hide();

    txtTitle = new TextBox(this, QStringLiteral("txtTitle"));
    QFont titleFont(QStringLiteral("Mufferaw"), 18);
    titleFont.setBold(true);
    txtTitle->setFont(titleFont);
    txtTitle->setAlignment(Qt::AlignCenter);
    // Only the navigation writes the title; a click on it leaves the room
    // without taking the focus from the room's window.
    txtTitle->setLocked(true);
    txtTitle->setFocusPolicy(Qt::NoFocus);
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

void Form1Form::coverRoomArea(bool covered) {
    if (covered == roomCover_->isVisible())
        return;
    roomCover_->setVisible(covered);
    if (covered) {
        // Over the worksheet, under the title and its frame.
        roomCover_->raise();
        Shape3->raise();
        txtTitle->raise();
    }
}

void Form1Form::LeaveRoom() {
    hideRooms(false);
    txtTitle->setText(QString());
}

void Form1Form::openRoomFromMenu(MenuItem* item) {
    const rooms::RoomRow* r = rooms::roomByViewItem(item->objectName());
    HideForms();
    if (r)
        openRoom(*r, *this, r->titleFromMenu);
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
    if (const rooms::RoomRow* r = rooms::roomByTab(TabStrip1->tabCaption(TabStrip1->selectedItem())))
        openRoom(*r, *this, r->titleFromTab);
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
    SaveSetting(appName(), QStringLiteral("Settings"), QStringLiteral("PrintPic"),
                mPrintPic->checked() ? QStringLiteral("True") : QStringLiteral("False"));
}

} // namespace rarizarez
