#include "app/form1.h"

namespace rarizarez {

namespace {

// One item of a menu: the member that keeps it, its name and caption; a row
// without a member is a separator with that name.
struct Item {
    MenuItem* Form1Form::*member;
    const char* name;
    const char* caption;
};

void addItems(Form1Form* form, MenuItem* menu, std::initializer_list<Item> items) {
    for (const Item& i : items) {
        if (!i.member)
            menu->addSeparator(QString::fromUtf8(i.name));
        else
            form->*i.member = menu->add(QString::fromUtf8(i.name), QString::fromUtf8(i.caption));
    }
}

} // namespace

void Form1Form::buildMenus() {
    mFile = addMenu(QStringLiteral("mFile"), QStringLiteral("File"));
    addItems(this, mFile,
             {{&Form1Form::mNew, "mNew", "New"},
              {&Form1Form::mOpen, "mOpen", "Open"},
              {&Form1Form::mSave, "mSave", "Save"},
              {&Form1Form::mSaveAs, "mSaveAs", "Save As"},
              {nullptr, "mSep1", nullptr},
              {&Form1Form::mPrint, "mPrint", "Print"},
              {nullptr, "mSep2", nullptr},
              {&Form1Form::mExit, "mExit", "Exit"}});

    mEdit = addMenu(QStringLiteral("mEdit"), QStringLiteral("Prices"));
    addItems(this, mEdit,
             {{&Form1Form::mPrice, "mPrice", "Prices"}, {&Form1Form::mRental, "mRental", "Rental Prices"}});

    mRules.set(0, addMenu(controlName(QStringLiteral("mRules"), 0), QStringLiteral("Edit")));
    addItems(this, mRules[0],
             {{&Form1Form::mprepay, "mprepay", "Use 1% Prepay Penalty"},
              {nullptr, "mSep3(0)", nullptr},
              {&Form1Form::m10, "m10", "Use Contigency"},
              {nullptr, "mSep4", nullptr},
              {&Form1Form::mSetLink, "mSetLink", "Set County Assessor Link"},
              {&Form1Form::mSetDeed, "mSetDeed", "Set County Register of Deeds Link"},
              {&Form1Form::mSetMLS, "mSetMLS", "Set Local MLS Link"},
              {&Form1Form::mSetMap, "mSetMap", "Set Map Link"},
              {nullptr, "mSep7", nullptr},
              {&Form1Form::mPrintPic, "mPrintPic", "Printing to inlcude house picture"}});

    mView = addMenu(QStringLiteral("mView"), QStringLiteral("View"));
    addItems(this, mView,
             {{&Form1Form::mKitchen, "mKitchen", "Kitchen"},
              {&Form1Form::mBath, "mBath", "Bathrooms"},
              {&Form1Form::mBedrooms, "mBedrooms", "Bedrooms"},
              {&Form1Form::MDen, "MDen", "Den"},
              {&Form1Form::mDiningRoom, "mDiningRoom", "Dining Room"},
              {&Form1Form::mLivingRoom, "mLivingRoom", "Living Room"},
              {&Form1Form::mMisc, "mMisc", "Miscellaneous"},
              {&Form1Form::mExterior, "mExterior", "Exterior"}});

    mCalculate = addMenu(QStringLiteral("mCalculate"), QStringLiteral("Calculate"));
    addItems(this, mCalculate,
             {{&Form1Form::mBids, "mBids", "Calculate High and Low Bids (for this property)"},
              {&Form1Form::mBidsNew, "mBidsNew", "Calculate High and Low Bids (New Property)"},
              {&Form1Form::mCalcOfferr, "mCalcOfferr", "Calculate Offer based on Percent off Asking"},
              {&Form1Form::mForcloseTax, "mForcloseTax", "Calculate Foreclosure Tax"}});

    mHelp = addMenu(QStringLiteral("mHelp"), QStringLiteral("Help"));
    addItems(this, mHelp,
             {{&Form1Form::mGetHelp, "mGetHelp", "Get Help Now"},
              {&Form1Form::mBugReport, "mBugReport", "Bug Report"},
              {&Form1Form::mSuggest, "mSuggest", "Suggestions"},
              {&Form1Form::mTestamonial, "mTestamonial", "Testimonials"},
              {nullptr, "mSep5", nullptr},
              {&Form1Form::mAbout, "mAbout", "About"}});

    m10->setChecked(true);
    mprepay->action()->setCheckable(true);
    mPrintPic->action()->setCheckable(true);

    m10->onClick = [this] { m10_Click(); };
    mprepay->onClick = [this] { mprepay_Click(); };
    mExit->onClick = [this] { mExit_Click(); };
}

} // namespace rarizarez
