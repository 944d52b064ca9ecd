#pragma once
// The main window: the deal worksheet, the totals column of the rooms and the
// grand totals, over the area in which the room windows are shown.

#include "platform/commondialog.h"
#include "platform/platform.h"

#include <vector>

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
    // Puts the main window and every room window back to an empty project
    // and applies the price list again.
    void NewFile();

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


    // ------------------------------------------------------------------
    // The investor's side of the window: handlers of the deal worksheet,
    // property details and comparables, room navigation, File > Print.
    // ------------------------------------------------------------------

    // Leave handlers with more to do than re-format their box; the project
    // files run every box's leave handler by name (runLeave).
    void txtMarketValue_LostFocus();
    void txtPurchase_LostFocus();
    void txtTaxValue_LostFocus();
    void txtMLSPrice_LostFocus(int Index);

    // The realtor commission and the address filter.
    void chkUsePercentage_Click();
    void txtPercent_Change();
    void txtAddress_KeyPress(int& KeyAscii);

    // Property details and comparables.
    Frame* Frame2; // "Property Details"
    Frame* Frame1; // "Comparables Properties"
    ControlArray<Label> Label4; // captions of the details, headers of the comparables
    TextBox *txtSubdiv, *txtYB, *txtType, *txtTSF, *txtHSF, *txtFSF, *txt1st, *txt2nd, *txtBase, *txtExtra,
        *txtGarage, *txtLand, *txtLastSale, *txtLastSaleAmt, *txtTaxValue, *txtTaxValue20;
    ControlArray<TextBox> txtMLS, txtMLSAddress, txtMLSsf, txtMLSPrice, txtMLSDate, txtMLSDOM; // rows 0..3
    ControlArray<CheckBox> chkMLSUpdated;
    void txtTaxValue_Change();
    void txtMLSPrice_Change(int Index);
    void chkMLSUpdated_Click(int Index);

    // Room navigation.
    Shape* Shape1; // frames the tab strip
    Shape* Shape3; // frames the title
    TabStrip* TabStrip1;
    TextBox* txtTitle;
    // Hides every room window, the price list and the foreclosure-tax window.
    void HideForms();
    // Hides the ten room windows and empties the title.
    void LeaveRoom();
    // While a room window is shown the room area is covered, so that none
    // of the worksheet, details or comparables shows around the room.
    void coverRoomArea(bool covered);
    void TabStrip1_Click();
    void mKitchen_Click();
    void mBath_Click();
    void mBedrooms_Click();
    void MDen_Click();
    void mDiningRoom_Click();
    void mLivingRoom_Click();
    void mMisc_Click();
    void mExterior_Click();
    void Form_Resize() override;
    void txtTitle_Click();

    // Commands that show a window, File > Print, the print-picture switch.
    void mPrice_Click();
    void mGetHelp_Click();
    void mAbout_Click();
    void mPrint_Click();
    void mPrintPic_Click();

private:
    // The copies of the room totals in the order the grand total reads them.
    std::vector<Label*> copiesBySum_;
    QWidget* roomCover_ = nullptr;
    void buildTotalsColumn();
    void buildDealWorksheet();
    void buildMenus();
    void buildNavigation();
    void buildPropertyDetails();
    void buildComparables();
    void wireDealWorksheet();
    void setTabOrder();
    void openRoomFromMenu(MenuItem* item);
    // Handler families shared by many boxes.
    void numericCheck(TextBox* box, bool recalc);
    void currencyOnLeave(TextBox* box);
    void selectAllAndMarkChanged(TextBox* box);
    double costToSell() const;

    // ---------------------------------------------------------------------
    // Web links, house picture, log and offers (form1_links.cpp,
    // form1_picture.cpp, form1_offers.cpp).
public:
    CommandButton* cmdLookup = nullptr;
    CommandButton* cmdDeeds = nullptr;
    CommandButton* cmdMLS = nullptr;
    CommandButton* cmdMaps = nullptr;
    // Opens a web address in the user's browser; every failure stays silent.
    void Navigate(const QString& address);
    void cmdLookup_Click();
    void cmdDeeds_Click();
    void cmdMLS_Click();
    void cmdMaps_Click();
    void mSetLink_Click();
    void mSetDeed_Click();
    void mSetMLS_Click();
    void mSetMap_Click();
    void mBugReport_Click();
    void mSuggest_Click();
    void mTestamonial_Click();

    CommandButton* cmdLoadPic = nullptr;
    CommandButton* cmdErasePic = nullptr;
    // Sizes picHouse to the picture put into it, then shows the picture in
    // the box that fits it, or refuses a portrait.
    void ResizePic();
    void cmdLoadPic_Click();
    void cmdErasePic_Click();

    // Appends one line to the log: the three texts joined by two blanks.
    void WriteToLog(const QString& first, const QString& second, const QString& third);
    // The four-line block of a routine that logs its runs.
    void WriteLogBlock(const QString& routine, int errorNumber, const QString& description);
    CommandButton* cmdPercent = nullptr;
    void cmdPercent_Click();
    void mCalcOfferr_Click();
    // The windows of the Rental Prices and Calculate menus.
    void mRental_Click();
    void mBids_Click();
    void mBidsNew_Click();
    void mForcloseTax_Click();
    CommonDialog* CommonDialog1 = nullptr;

    // Loads a picture file into picHouse, sized to it, as the classic picture
    // loading did: raises 53 for a name that names no file, 75 for one that
    // is no regular file and 481 for a file that holds no picture; picHouse
    // keeps its picture then.
    void LoadHousePicture(const QString& path);
    // The default photo in picHouse, sized to it.
    void ShowDefaultPhoto();

    // ---------------------------------------------------------------------
    // Project files (src/project/): the File menu's commands, the record's
    // save and open, and what the window shows while a file is read.
    Label* lblLoad = nullptr;
    ProgressBar* ProgressBar1 = nullptr;
    // The paths the commands hand to SaveFile and OpenFile.
    QString SaveFileName;
    QString OpenFileName;
    void mNew_Click();
    void mOpen_Click();
    void mSave_Click();
    void mSaveAs_Click();
    // Writes the project to SaveFileName; false when nothing was written
    // (the user has been told why).
    bool SaveFile();
    // Reads OpenFileName into the windows; raises when the file cannot be
    // read, before anything is restored.
    void OpenFile();

private:
    void buildProjectFiles();
    // Save (or Save As): false when cancelled or not written.
    bool saveProject(bool saveAs);
    void buildLinks();
    void buildPicture();
    void buildOffers();
    void openLink(int row);
    void askLink(int row);
    void showHousePicture(const QImage& image);
    bool fitPicture();
    // ---------------------------------------------------------------------
};

inline Form1Form& Form1() { return Forms::get<Form1Form>(); }

} // namespace rarizarez
