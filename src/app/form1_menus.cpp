// The main window's menu bar, built from one table. While the main window is
// the active child the frame shows this bar; a room window brings back the
// frame's own "Leave This Room".
#include "app/form1.h"

namespace rarizarez {

namespace {

// Each table row is one of three kinds. A Menu row opens a top-level menu, and the Item and
// Separator rows after it join that menu until the next Menu row. The table must therefore begin
// with a Menu row.
enum class Row { Menu, Item, Separator };
// A switch carries a check mark, set or not at design.
enum class Mark { None, Off, On };

// One entry of the menu bar table. buildMenus reads only the fields its kind needs, and separators
// carry a null caption, member and handler.
struct MenuRow {
    Row kind;
    // Passed with index through controlName to give the object name of the menu, item or
    // separator.
    const char* name;
    // Only the Edit menu and the separator mSep3 use element 0. The Edit menu's row has no member,
    // so buildMenus stores that menu in mRules at this element.
    int index; // a menu array's element, or -1
    const char* caption;
    // The form member that receives the created menu or item. Every Item row needs one, because
    // buildMenus writes through it unconditionally. A Menu row with null here goes to the mRules
    // array instead.
    MenuItem* Form1Form::*item;
    // Handler bound to the item's onClick. It is null on Menu and Separator rows, and buildMenus
    // never binds those.
    void (Form1Form::*click)();
    // None leaves the item without a check mark. Off and On make it checkable, and On starts it
    // checked, as m10 does.
    Mark mark;
};

using F = Form1Form;

// Menus in the order of the bar, each followed by its items. Items without a
// handler get it with the command they stand for.
const MenuRow kMenuBar[] = {
    {Row::Menu, "mFile", -1, "File", &F::mFile, nullptr, Mark::None},
    {Row::Item, "mNew", -1, "New", &F::mNew, &F::mNew_Click, Mark::None},
    {Row::Item, "mOpen", -1, "Open", &F::mOpen, &F::mOpen_Click, Mark::None},
    {Row::Item, "mSave", -1, "Save", &F::mSave, &F::mSave_Click, Mark::None},
    {Row::Item, "mSaveAs", -1, "Save As", &F::mSaveAs, &F::mSaveAs_Click, Mark::None},
    {Row::Separator, "mSep1", -1, nullptr, nullptr, nullptr, Mark::None},
    {Row::Item, "mPrint", -1, "Print", &F::mPrint, &F::mPrint_Click, Mark::None},
    {Row::Separator, "mSep2", -1, nullptr, nullptr, nullptr, Mark::None},
    {Row::Item, "mExit", -1, "Exit", &F::mExit, &F::mExit_Click, Mark::None},

    {Row::Menu, "mEdit", -1, "Prices", &F::mEdit, nullptr, Mark::None},
    {Row::Item, "mPrice", -1, "Prices", &F::mPrice, &F::mPrice_Click, Mark::None},
    {Row::Item, "mRental", -1, "Rental Prices", &F::mRental, &F::mRental_Click, Mark::None},

    {Row::Menu, "mRules", 0, "Edit", nullptr, nullptr, Mark::None},
    {Row::Item, "mprepay", -1, "Use 1% Prepay Penalty", &F::mprepay, &F::mprepay_Click, Mark::Off},
    {Row::Separator, "mSep3", 0, nullptr, nullptr, nullptr, Mark::None},
    {Row::Item, "m10", -1, "Use Contigency", &F::m10, &F::m10_Click, Mark::On},
    {Row::Separator, "mSep4", -1, nullptr, nullptr, nullptr, Mark::None},
    {Row::Item, "mSetLink", -1, "Set County Assessor Link", &F::mSetLink, &F::mSetLink_Click, Mark::None},
    {Row::Item, "mSetDeed", -1, "Set County Register of Deeds Link", &F::mSetDeed, &F::mSetDeed_Click, Mark::None},
    {Row::Item, "mSetMLS", -1, "Set Local MLS Link", &F::mSetMLS, &F::mSetMLS_Click, Mark::None},
    {Row::Item, "mSetMap", -1, "Set Map Link", &F::mSetMap, &F::mSetMap_Click, Mark::None},
    {Row::Separator, "mSep7", -1, nullptr, nullptr, nullptr, Mark::None},
    {Row::Item, "mPrintPic", -1, "Printing to inlcude house picture", &F::mPrintPic, &F::mPrintPic_Click, Mark::Off},

    {Row::Menu, "mView", -1, "View", &F::mView, nullptr, Mark::None},
    {Row::Item, "mKitchen", -1, "Kitchen", &F::mKitchen, &F::mKitchen_Click, Mark::None},
    {Row::Item, "mBath", -1, "Bathrooms", &F::mBath, &F::mBath_Click, Mark::None},
    {Row::Item, "mBedrooms", -1, "Bedrooms", &F::mBedrooms, &F::mBedrooms_Click, Mark::None},
    {Row::Item, "MDen", -1, "Den", &F::MDen, &F::MDen_Click, Mark::None},
    {Row::Item, "mDiningRoom", -1, "Dining Room", &F::mDiningRoom, &F::mDiningRoom_Click, Mark::None},
    {Row::Item, "mLivingRoom", -1, "Living Room", &F::mLivingRoom, &F::mLivingRoom_Click, Mark::None},
    {Row::Item, "mMisc", -1, "Miscellaneous", &F::mMisc, &F::mMisc_Click, Mark::None},
    {Row::Item, "mExterior", -1, "Exterior", &F::mExterior, &F::mExterior_Click, Mark::None},

    {Row::Menu, "mCalculate", -1, "Calculate", &F::mCalculate, nullptr, Mark::None},
    {Row::Item, "mBids", -1, "Calculate High and Low Bids (for this property)", &F::mBids, &F::mBids_Click, Mark::None},
    {Row::Item, "mBidsNew", -1, "Calculate High and Low Bids (New Property)", &F::mBidsNew, &F::mBidsNew_Click,
     Mark::None},
    {Row::Item, "mCalcOfferr", -1, "Calculate Offer based on Percent off Asking", &F::mCalcOfferr, &F::mCalcOfferr_Click, Mark::None},
    {Row::Item, "mForcloseTax", -1, "Calculate Foreclosure Tax", &F::mForcloseTax, &F::mForcloseTax_Click, Mark::None},

    {Row::Menu, "mHelp", -1, "Help", &F::mHelp, nullptr, Mark::None},
    {Row::Item, "mGetHelp", -1, "Get Help Now", &F::mGetHelp, &F::mGetHelp_Click, Mark::None},
    {Row::Item, "mBugReport", -1, "Bug Report", &F::mBugReport, &F::mBugReport_Click, Mark::None},
    {Row::Item, "mSuggest", -1, "Suggestions", &F::mSuggest, &F::mSuggest_Click, Mark::None},
    {Row::Item, "mTestamonial", -1, "Testimonials", &F::mTestamonial, &F::mTestamonial_Click, Mark::None},
    {Row::Separator, "mSep5", -1, nullptr, nullptr, nullptr, Mark::None},
    {Row::Item, "mAbout", -1, "About", &F::mAbout, &F::mAbout_Click, Mark::None},
};

} // namespace

// Walks kMenuBar once, in order, so the bar's menus and each menu's entries appear in table order.
void Form1Form::buildMenus() {
    // The menu most recently opened by a Menu row, and the one that later items and separators
    // join; null until the first Menu row.
    MenuItem* menu = nullptr;
    for (const MenuRow& r : kMenuBar) {
        const QString name = controlName(QString::fromUtf8(r.name), r.index);
        switch (r.kind) {
        case Row::Menu:
            menu = addMenu(name, QString::fromUtf8(r.caption));
            // A named menu goes to its member. The Edit menu has none, so it goes to element
            // r.index (0) of mRules.
            if (r.item)
                this->*r.item = menu;
            else
                mRules.set(r.index, menu);
            break;
        case Row::Separator:
            menu->addSeparator(name);
            break;
        case Row::Item: {
            MenuItem* item = menu->add(name, QString::fromUtf8(r.caption));
            this->*r.item = item;
            if (r.mark != Mark::None)
                item->action()->setCheckable(true);
            // Runs for every item. Rows marked None or Off start unchecked, so mprepay and
            // mPrintPic start clear while m10 starts checked.
            item->setChecked(r.mark == Mark::On);
            if (r.click)
                item->onClick = [this, click = r.click] { (this->*click)(); };
            break;
        }
        }
    }
}

} // namespace rarizarez
