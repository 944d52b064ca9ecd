#pragma once
// The main window: the deal worksheet, the totals column of the rooms and the
// grand totals, over the area in which the room windows are shown.

#include "platform/platform.h"

namespace rarizarez {

class Form1Form : public Form {
    Q_OBJECT
public:
    Form1Form();

    void Form_Load() override;

    // Grand totals of the deal and the rooms.
    void CalcTotal();
    // Hands the adjustable unit prices of the price list to the rooms.
    void SetVariables();
    // Writes every first-run value of the settings store.
    void LoadRegistry();

    // Menu handlers.
    void m10_Click();
    void mprepay_Click();
    void mExit_Click();

    // Pictures and the anchor of the room windows.
    PictureBox* picHouse;
    PictureBox* Picture2;
    Shape* Shape2;

    // Copies of the room totals, in the totals column.
    ControlArray<Label> lblKitchenTotal;
    ControlArray<Label> lblBath1Total, lblBath2Total, lblBath3Total, lblBath4Total;
    ControlArray<Label> lblBRTotal; // 0 office, 5 master bedroom, 6..9 bedrooms 2..5
    ControlArray<Label> lblLRTotal, lblDRTotal, lblDenTotal, lblExtTotal, lblMiscTotal, lblBasementTotal;
    Label* lblRecTotal;

    // Outputs of the grand totals.
    Label* lblRehabTotal;
    Label* lblPrePay;
    Label* lblUtilitiesCost;
    Label* lblCarryCost;
    Label* lblTotalInvestment;
    TextBox* txtProfit;

    // The deal worksheet.
    TextBox* txtAddress;
    TextBox* txtAsking;
    TextBox* txtMarketValue;
    TextBox* txtPurchase;
    TextBox* txtMortgagePayment;
    TextBox* txtContingency;
    TextBox* txtClosingCost;
    TextBox* txtSaleCost;
    CheckBox* chkUsePercentage;
    TextBox* txtPercent;
    Label* lblPercent;
    TextBox* txtTitleIns;
    TextBox* txtHomeWarranty;
    TextBox* txtInvestor;
    TextBox* txtAssign;
    TextBox* txtPayoffLiens;
    TextBox* txtPayoff1st;
    TextBox* txtPayoff2nd;
    TextBox* txtTaxes;
    TextBox* txtHOA;
    TextBox* txtHOIns;
    TextBox* txtTotalDays;
    TextBox* txtAddDays;
    TextBox* txtDaysTotal;

    // Menus, in the order of the menu bar. Items without a handler here get
    // theirs with the windows they open.
    MenuItem* mFile;
    MenuItem *mNew, *mOpen, *mSave, *mSaveAs, *mPrint, *mExit;
    MenuItem* mEdit; // caption "Prices"
    MenuItem *mPrice, *mRental;
    ControlArray<MenuItem> mRules; // element 0, caption "Edit"
    MenuItem *mprepay, *m10, *mSetLink, *mSetDeed, *mSetMLS, *mSetMap, *mPrintPic;
    MenuItem* mView;
    MenuItem *mKitchen, *mBath, *mBedrooms, *MDen, *mDiningRoom, *mLivingRoom, *mMisc, *mExterior;
    MenuItem* mCalculate;
    MenuItem *mBids, *mBidsNew, *mCalcOfferr, *mForcloseTax;
    MenuItem* mHelp;
    MenuItem *mGetHelp, *mBugReport, *mSuggest, *mTestamonial, *mAbout;

private:
    void buildTotalsColumn();
    void buildDealWorksheet();
    void buildMenus();
};

inline Form1Form& Form1() { return Forms::get<Form1Form>(); }

} // namespace rarizarez
