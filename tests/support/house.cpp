/*
 * Fills every window of a project as a user would, through typing, clicks, arrow steps and tab
 * changes on the running program's forms. fillDealKitchenAndBaths() works on the main window, the
 * kitchen and the bathrooms through their members and through looked-up bathroom controls.
 * fillTheOtherRooms() hands each remaining room a list of text steps. fillHouse() runs the two in
 * that order, and housePicture() makes the image file whose path the picture's file dialog is
 * given.
 */
#include "support/house.h"

#include "app/form1.h"
#include "app/mdiform1.h"
#include "rooms/bath.h"
#include "rooms/bedroom.h"
#include "rooms/kitchen.h"
#include "support/test_env.h"
#include "support/user.h"

#include <QImage>
#include <QtTest/QtTest>

namespace rarizarez::test {

namespace {

// Bathroom controls come in arrays, one per bathroom tab, so they are found on the bath form by
// the name controlName() builds from the base name and index; findChild() gives null when no
// control has that name and type.
TextBox* bathBox(const char* name, int i) {
    return frmBath().findChild<TextBox*>(controlName(QString::fromLatin1(name), i));
}
// The same lookup for tick boxes; a name that belongs only to a text box gives null here.
CheckBox* bathCheck(const char* name, int i) {
    return frmBath().findChild<CheckBox*>(controlName(QString::fromLatin1(name), i));
}

} // namespace

// Fills a 320 by 200 image with one colour; the .png suffix makes QImage::save() write PNG, and
// the returned path is what the picture dialog is later given.
QString housePicture(const QString& folder) {
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    const QString path = folder + QStringLiteral("/house.png");
    image.save(path);
    return path;
}

// Everything the record holds of the main window, the kitchen and the four
// bathrooms, typed and clicked in as the investor does.
static void fillDealKitchenAndBaths(const QString& picture) {
    // The main window's fields go first; each box in the tables below is typed in array order, so
    // the boxes are filled in the same order every run.
    Form1Form& m = Form1();
    type(m.txtAddress, QStringLiteral("12 Elm Street"));
    // Each pair is a box and the text typed into it; the Latin-1 literals become QString in the
    // loop.
    const std::pair<TextBox*, const char*> deal[] = {
        {m.txtAsking, "189900"},    {m.txtMarketValue, "245000"},
        {m.txtPurchase, "150000"},  {m.txtMortgagePayment, "35"},
        {m.txtClosingCost, "3200"}, {m.txtTitleIns, "1500"},
        {m.txtHomeWarranty, "450"}, {m.txtInvestor, "20000"},
        {m.txtAssign, "2500"},      {m.txtPayoffLiens, "1200"},
        {m.txtPayoff1st, "90000"},  {m.txtPayoff2nd, "10000"},
        {m.txtTaxes, "1800"},       {m.txtHOA, "300"},
        {m.txtHOIns, "900"},        {m.txtAddDays, "60"},
    };
    for (const auto& [box, text] : deal)
        type(box, QString::fromLatin1(text));
    // The tick goes before the percent, so the percent is typed with that option already on.
    click(m.chkUsePercentage);
    type(m.txtPercent, QStringLiteral("5"));
    // Property details, typed in table order after the percent; the land size has a decimal and
    // some boxes get 0 rather than being left empty.
    const std::pair<TextBox*, const char*> details[] = {
        {m.txtSubdiv, "Maple Ridge Estates Phase"},
        {m.txtYB, "1987"},
        {m.txtType, "Ranch"},
        {m.txtTSF, "1850"},
        {m.txtHSF, "1600"},
        {m.txtFSF, "1600"},
        {m.txt1st, "1600"},
        {m.txt2nd, "0"},
        {m.txtBase, "250"},
        {m.txtExtra, "0"},
        {m.txtGarage, "400"},
        {m.txtLand, "0.25"},
        {m.txtLastSale, "04/15/2015"},
        {m.txtLastSaleAmt, "98000"},
        {m.txtTaxValue, "120000"},
    };
    for (const auto& [box, text] : details)
        type(box, QString::fromLatin1(text));
    // Four comparables, one row each; the texts are built from the row number, so row 2 gets
    // square feet 1720 and price 232000, and only rows 0 and 2 get the updated tick.
    for (int row = 0; row < 4; ++row) {
        type(m.txtMLS[row], QStringLiteral("A12345%1").arg(row));
        type(m.txtMLSAddress[row], QStringLiteral("%1 Oak Lane").arg(10 + row));
        type(m.txtMLSsf[row], QStringLiteral("17%1").arg(row * 10));
        type(m.txtMLSPrice[row], QStringLiteral("23%1000").arg(row));
        type(m.txtMLSDate[row], QStringLiteral("01/1%1/2024").arg(row));
        type(m.txtMLSDOM[row], QStringLiteral("4%1").arg(row));
        if (row % 2 == 0)
            click(m.chkMLSUpdated[row]);
    }
    // leave() follows the last typed box and comes before the menu actions and the picture button,
    // so the typing is finished before they run.
    leave();
    // Two menu actions, triggered directly rather than through a click, in this order.
    m.mprepay->trigger();
    m.m10->trigger();
    // The answer has to be in place before the click, since the dialog is shown and answered
    // during it.
    env().ui.answerFile(picture);
    QTest::mouseClick(m.cmdLoadPic, Qt::LeftButton);

    // The kitchen form is fetched before its tab is opened; the later steps use its members
    // directly.
    frmKitchenForm& w = frmKitchen();
    openRoomFromTab(QStringLiteral("Kitchen"));
    click(w.optKitCounter[0]);
    click(w.optKitFloor[2]);
    type(w.txtKitFloorSF, QStringLiteral("180"));
    // The floor arrow is stepped twice here; where no count is given, an arrow is stepped once.
    up(w.UDKitFloor, 2);
    click(w.optCabinets[0]);
    type(w.txtKitCabDoor, QStringLiteral("18"));
    type(w.txtKitCabDrawer, QStringLiteral("9"));
    up(w.UDKitCabDoor);
    // Four windows: the third is typed as 0 in both its window and blinds boxes, and the fourth
    // has lower amounts than the first two.
    const char* windows[] = {"350", "350", "0", "275"};
    const char* blinds[] = {"65", "65", "0", "40"};
    for (int i = 0; i < 4; ++i) {
        type(w.txtKitWindowCost[i], QString::fromLatin1(windows[i]));
        type(w.txtWindowBlindsCost[i], QString::fromLatin1(blinds[i]));
    }
    // Eleven tick boxes, each clicked once, in list order.
    for (CheckBox* c : {w.chkKitSink, w.chkKitFaucet, w.chkMicrowave, w.chkOven, w.chkDishWasher, w.chkFridge,
                        w.chkHood, w.chkKitLight, w.chkKitRemWallpaper, w.chkKitPaintDoors, w.chkAddCabinets})
        click(c);
    // Counts that go with the ticks just made: four lights, paint at 3 stepped up once, 40 feet of
    // baseboard stepped up three times and 32 feet of crown.
    type(w.txtNumKitLights, QStringLiteral("4"));
    type(w.txtKitPaintSF, QStringLiteral("3"));
    up(w.UDKitPaint);
    type(w.txtKitBaseboardLF, QStringLiteral("40"));
    up(w.UDKitBaseboard, 3);
    type(w.txtKitCrownLF, QStringLiteral("32"));
    // Finishing-touch counts, typed in table order.
    const std::pair<TextBox*, const char*> touches[] = {
        {w.txtKitNumOutletCovers, "6"}, {w.txtKitNumOutlets, "4"}, {w.txtKitNumSwitchPlates, "3"},
        {w.txtKitNumSwitches, "2"},     {w.txtNumKitCaulk, "2"},
    };
    for (const auto& [box, text] : touches)
        type(box, QString::fromLatin1(text));
    // A total typed over the one the count works out.
    type(w.txtKitTotalSwitchPlates, QStringLiteral("7.00"));
    // The expense, its description and the days are typed last, after every other kitchen change.
    type(w.txtMiscExp, QStringLiteral("250"));
    type(w.txtMiscDescript, QStringLiteral("Backsplash tile"));
    type(w.txtDays, QStringLiteral("12"));

    // Bath controls sharing a name come as arrays over the four tabs, so each bath is reached by
    // setting its tab and then using index i.
    frmBathForm& t = frmBath();
    openRoomFromTab(QStringLiteral("Bathrooms"));
    // Twelve accessory ticks; the loop below picks which of them each bath gets.
    const char* accessories[] = {"chkToilet",    "chkVanityTop",  "chkVanity",    "chkTub",
                                 "chkShower",    "chkSinkFaucet", "chkTubFaucet", "chkShowerHead",
                                 "chkTowelRack", "chkMirror",     "chkMedCab",    "chkSink"};
    // Each bath has its own floor option array, picked per tab through a member pointer.
    ControlArray<OptionButton> frmBathForm::*floors[] = {
        &frmBathForm::optBathFloor, &frmBathForm::optBath2Floor, &frmBathForm::optBath3Floor,
        &frmBathForm::optBath4Floor};
    for (int i = 0; i < 4; ++i) {
        t.SSTab1->setTab(i);
        // Each bathroom has a share of the accessories of its own.
        for (int a = i; a < 12; a += i + 1)
            click(bathCheck(accessories[a], i));
        // The floor option is the one after the bath's number, wrapping round, so bath 0 gets
        // option 1 and bath 3 gets option 0.
        click((t.*floors[i])[(i + 1) % 4]);
        // Sizes grow with the bath: floors of 40, 50, 60 and 70 square feet, and baseboard of 20
        // to 23 feet stepped as many times as the bath's number, so bath 0's baseboard arrow is
        // not stepped at all.
        type(bathBox("txtBathFloorSF", i), QString::number(40 + 10 * i));
        type(bathBox("txtBathBaseboardLF", i), QString::number(20 + i));
        up(t.UDBathBaseboard[i], i);
        // Bath 0 gets 0 feet of crown and 0 of chair rail.
        type(bathBox("txtBathCrownLF", i), QString::number(i * 5));
        type(bathBox("txtBathChairLF", i), QString::number(i));
        click(bathCheck("chkBathDoor", i));
        // Baths 0 and 2 get one door; baths 1 and 3 get two.
        type(bathBox("txtNumBathDoors", i), QString::number(1 + i % 2));
        click(bathCheck("chkBathLight", i));
        type(bathBox("txtNumBathLights", i), QString::number(2));
        type(bathBox("txtBathLightCost", i), QStringLiteral("60.00"));
        // Paint goes from 1 to 4 across the baths, with 2 to 5 arrow steps.
        type(bathBox("txtBathPaintSF", i), QString::number(1 + i));
        up(t.UDBathPaint[i], 2 + i);
        // Window and blinds boxes are numbered in one run with two per bath, unlike the other
        // boxes: bath 1 uses window box 2 and blinds box 3.
        type(bathBox("txtBathWindowCost", 2 * i), QString::number(250 + i));
        type(bathBox("txtBathWindowBlindsCost", 2 * i + 1), QString::number(45));
        type(bathBox("txtDays", i), QString::number(3 + i));
        type(bathBox("txtBathNumOutletCovers", i), QString::number(2 + i));
        type(bathBox("txtBathNumSwitches", i), QString::number(1));
        // The switch total and the sink price are typed as amounts with cents rather than left to
        // the count and the price list.
        type(bathBox("txtBathTotalSwitches", i), QStringLiteral("9.50"));
        // The expense grows by 100 per bath, from 100 for bath 0 to 400 for bath 3.
        type(bathBox("txtMiscExp", i), QString::number(100 * (i + 1)));
        type(bathBox("txtMiscDescript", i), QStringLiteral("Grab bars %1").arg(i + 1));
        type(bathBox("txtSink", i), QStringLiteral("180.00"));
        // Bath 1 alone skips painted doors, and bath 3 alone gets wallpaper removal.
        if (i != 1)
            click(bathCheck("chkBathPaintDoors", i));
        if (i == 3)
            click(bathCheck("chkBathRemWallpaper", i));
    }
    // The bath window ends back on its first tab.
    t.SSTab1->setTab(0);
    leave();
}


// Every other room of the house, filled in as the investor does: choices,
// quantities, prices stepped by the arrows, ticks, amounts typed over the
// price list's, finishing touches, expenses and days.
static void fillTheOtherRooms() {
    // Each room is opened from its tab and given a list of text steps: a control name, with (n)
    // picking one control of an array, =text for what goes into it, +n or -n after an up-down for
    // arrow steps, and page n for a tab of the room.
    act(openRoomFromTab(QStringLiteral("Living Room")), {"optLRFloor(3)",
                                                               "txtLRFloorSF=200",
                                                               "UDLRFloor+2",
                                                               "txtLRWindowCost(0)=300",
                                                               "txtLRWindowCost(1)=300",
                                                               "txtLRWindowBlindsCost(0)=45",
                                                               "txtLRPaintSF=2",
                                                               "UDLRPaint+4",
                                                               "txtLRBaseboardLF=60",
                                                               "UDLRBaseboard+1",
                                                               "txtLRCrownLF=40",
                                                               "txtLRChairLF=20",
                                                               "UDLRChair-1",
                                                               "chkLRDoor",
                                                               "txtNumLRDoors=2",
                                                               "txtLRDoorCost=95",
                                                               "chkLRLight",
                                                               "txtNumLRLights=3",
                                                               "txtLRNumOutletCovers=6",
                                                               "txtLRNumOutlets=4",
                                                               "txtLRNumSwitchPlates=2",
                                                               "txtLRTotalSwitchPlates=7.00",
                                                               "txtLRNumSwitches=2",
                                                               "txtNumLRCaulk=1",
                                                               "chkLRPaintDoors",
                                                               "chkLRRemWallpaper",
                                                               "txtLRRemWallpaper=350",
                                                               "txtMiscExp=125",
                                                               "txtMiscDescript=Fireplace screen",
                                                               "txtDays=4"});
    // In the dining room, paint at 1.5 is stepped down twice and crown is stepped up three times,
    // while the light and door-paint amounts are typed as prices.
    act(openRoomFromTab(QStringLiteral("Dining Room")),
        {"optDRFloor(0)", "txtDRFloorSF=150", "txtDRWindowCost(2)=280", "txtDRPaintSF=1.5", "UDDRPaint-2",
         "txtDRCrownLF=36", "UDDRCrown+3", "chkDRLight", "txtNumDRLights=1", "txtDRLightCost=240",
         "txtDRNumSwitches=1", "chkDRPaintDoors", "txtDiningPaintDoors=80", "chkDRRemWallpaper",
         "txtMiscExp=60", "txtMiscDescript=Chandelier", "txtDays=2"});
    // The den gets a fireplace insert with its price and a mantle, an outlet total typed as 12.50,
    // and no expense description.
    act(openRoomFromTab(QStringLiteral("Den")),
        {"optDenFloor(2)", "txtDenFloorSF=220", "txtDenWindowBlindsCost(3)=55", "txtDenPaintSF=3",
         "chkDenFirplaceInsert", "txtDenFireplace=900", "chkDenFirplaceMantle", "txtDenBaseboardLF=70",
         "UDDenBaseboard+2", "chkDenDoor", "txtNumDenDoors=1", "txtDenNumOutlets=5",
         "txtDenTotalOutlets=12.50", "txtNumDenCaulk=2", "chkDenRemWallpaper", "txtMiscExp=40", "txtDays=3"});
    // The rec room has no floor option step; only its square feet are given.
    act(openRoomFromTab(QStringLiteral("Rec Room")),
        {"txtRecFloorSF=300", "txtRecWindowCost(0)=310", "txtRecPaintSF=4", "UDRecPaint+1",
         "chkRecFirplaceSurround", "txtRecFireplaceSurround=1200", "txtRecChairLF=50", "chkRecLight",
         "txtNumRecLights=4", "txtRecNumOutletCovers=8", "chkRecPaintDoors", "txtRecPaintDoors=60",
         "txtMiscExp=90", "txtMiscDescript=Wet bar sink", "txtDays=5"});
    // The bedrooms window is opened once, and each page of kBedroomPages is filled in turn with
    // steps built for it.
    Form* bedrooms = openRoomFromTab(QStringLiteral("Bedrooms"));
    for (const rooms::BedroomPage& page : rooms::kBedroomPages) {
        const int p = page.tab;
        // room() adds the page's room number as the index and tab() adds its tab number; for page
        // 3, tab("txtDays") gives "txtDays(3)".
        auto room = [&page](const char* name) {
            return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(page.room);
        };
        auto tab = [p](const char* name) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(p); };
        // Values grow with the page: page 2 gets floor option floors[2], 120 square feet, a window
        // at 202, paint 1 stepped twice, an expense of 150 and 4 days.
        QStringList steps{QStringLiteral("page %1").arg(p),
                          QStringLiteral("optBRFloor(%1)").arg(page.floors[std::size_t(p % 3)]),
                          room("txtBRFloorSF") + QStringLiteral("=%1").arg(100 + 10 * p),
                          QStringLiteral("txtBRWindowCost(%1)=%2").arg(page.windows[0]).arg(200 + p),
                          QStringLiteral("txtBRWindowBlindsCost(%1)=40").arg(page.windows[1]),
                          room("txtBRPaintSF") + QStringLiteral("=%1").arg(1 + p % 2),
                          room("UDBRPaint") + QStringLiteral("+%1").arg(p),
                          room("txtBRBaseboardLF") + QStringLiteral("=40"),
                          room("chkBRLight"),
                          room("txtNumBRLights") + QStringLiteral("=2"),
                          tab("txtBRNumOutletCovers") + QStringLiteral("=4"),
                          tab("txtBRNumSwitches") + QStringLiteral("=1"),
                          tab("txtBRTotalSwitches") + QStringLiteral("=9.50"),
                          tab("txtMiscExp") + QStringLiteral("=%1").arg(50 * (p + 1)),
                          tab("txtMiscDescript") + QStringLiteral("=Closet shelf %1").arg(p),
                          tab("txtDays") + QStringLiteral("=%1").arg(2 + p)};
        // Optional steps by page: even pages get a door, pages divisible by three a ceiling fan,
        // each page other than 1 painted doors, and page 5 wallpaper removal at 400.
        if (p % 2 == 0)
            steps << room("chkBRDoor") << room("txtNumBRDoors") + QStringLiteral("=1");
        if (p % 3 == 0)
            steps << room("chkBRCeilingFan");
        if (p != 1)
            steps << room("chkBRPaintDoors");
        if (p == 5)
            steps << room("chkBRRemWallpaper") << room("txtBRRemWallpaper") + QStringLiteral("=400");
        act(bedrooms, steps);
    }
    // Back to the first page once all pages are filled.
    act(bedrooms, {"page 0"});
    // The exterior gets ticks with their counts, sizes or prices, sod and paint each stepped by
    // their arrows, garage door option 3, and 100 of siding stepped once.
    act(openRoomFromTab(QStringLiteral("Exterior")), {"chkExtPlants",
                                                            "txtNumExtPlants=12",
                                                            "chkExtTrees",
                                                            "txtNumExtTrees=2",
                                                            "txtExtTreeCost=150",
                                                            "txtExtSodSF=500",
                                                            "UDExtSod+1",
                                                            "chkPlantersMix",
                                                            "chkMulch",
                                                            "txtMulchSF=300",
                                                            "chkSprinkler",
                                                            "chkExtShed",
                                                            "chkExtDeck",
                                                            "txtSFExtDeck=120",
                                                            "chkExtFence",
                                                            "txtLFExtFence=80",
                                                            "chkExtFenceGate",
                                                            "chkExtRoof",
                                                            "txtRoofCost=8500",
                                                            "chkExtCleanUp",
                                                            "chkExtPavement",
                                                            "chkGarbageBin",
                                                            "txtExtPaintSF=5",
                                                            "UDExtPaint+2",
                                                            "chkExtGutters",
                                                            "txtLFExtGutters=120",
                                                            "optGarageDoor(3)",
                                                            "chkCustomGarage",
                                                            "chkExtOpener",
                                                            "chkExtEye",
                                                            "txtNumSiding=100",
                                                            "UDSiding+1",
                                                            "chkTreeStump",
                                                            "chkRetainWall",
                                                            "txtRetainWall=2500",
                                                            "chkStoneWork",
                                                            "chkLandscapeTies",
                                                            "txtNumLandscapeTies=10",
                                                            "chkGutterGuards",
                                                            "txtMiscExp=300",
                                                            "txtMiscDescript=Mailbox",
                                                            "txtDays=6"});
    // Miscellaneous spans three pages: items on page 0; drywall, walls, the addition and repairs
    // on page 1; tool rentals 0, 12 and 30 on page 2, with rental 12 priced; then back to page 0
    // for the days.
    act(openRoomFromTab(QStringLiteral("Miscellaneous")), {"chkFrontDoor",
                                                                 "chkGlassDoor",
                                                                 "txtGlassDoorCost=450",
                                                                 "chkWaterHeater",
                                                                 "chkAC",
                                                                 "chkCleanCarpet",
                                                                 "chkTitleSearch",
                                                                 "chkTaxesOwed",
                                                                 "chkLawFee",
                                                                 "txtLawFee=1500",
                                                                 "chkPoolTable",
                                                                 "txtPoolTable=750",
                                                                 "chkStaging",
                                                                 "chkPermits",
                                                                 "chkGasPressureTest",
                                                                 "chkReplumb",
                                                                 "chkDewinterize",
                                                                 "txtMiscExp=80",
                                                                 "txtMiscDescript=Locksmith",
                                                                 "page 1",
                                                                 "chkDrywall",
                                                                 "txtNumSheetsDrywall=20",
                                                                 "chkInteriorWall",
                                                                 "txtLFInteriorWall=20",
                                                                 "txtInteriorWallCost=3.50",
                                                                 "chkRoomAddition",
                                                                 "txtRoomAdditionTotal=15000",
                                                                 "chkJoistRepair",
                                                                 "txtRepairJoist=1200",
                                                                 "ChkFrontPorch",
                                                                 "chkRaiseHouse",
                                                                 "txtRaiseHouse=9000",
                                                                 "page 2",
                                                                 "chkToolRent(0)",
                                                                 "chkToolRent(12)",
                                                                 "txtToolRent(12)=55",
                                                                 "chkToolRent(30)",
                                                                 "page 0",
                                                                 "txtDays=3"});
    // In the basement, the floor, paint and baseboard prices are typed as amounts, and the days
    // box is txtDaysBase rather than txtDays.
    act(openRoomFromTab(QStringLiteral("Basement")), {"optBaseFloor(1)",
                                                            "txtBaseFloorSF=400",
                                                            "txtBaseFloorCost=2.75",
                                                            "txtBaseWindowCost(1)=260",
                                                            "txtBasePaintSF=4",
                                                            "txtPaint=27.50",
                                                            "txtBaseBaseboardLF=100",
                                                            "txtBaseboard=1.25",
                                                            "chkBaseDoor",
                                                            "txtNumBaseDoors=3",
                                                            "chkBaseLight",
                                                            "txtNumBaseLights=6",
                                                            "chkFireplaceBase",
                                                            "chkBedroomBase",
                                                            "txtNumBRBase=2",
                                                            "txtBedroomBaseCost=24000",
                                                            "chkFullBathBase",
                                                            "txtNumFullBath=1",
                                                            "chkWallsBase",
                                                            "chkTheaterRoom",
                                                            "txtTheaterRoom=8500",
                                                            "chkWetBar",
                                                            "txtBaseNumOutletCovers=10",
                                                            "txtBaseNumOutlets=8",
                                                            "txtBaseTotalOutlets=30.00",
                                                            "txtBaseNumSwitchPlates=4",
                                                            "txtBaseNumSwitches=4",
                                                            "txtNumBaseCaulk=2",
                                                            "txtMiscExp=200",
                                                            "txtMiscDescript=Egress window",
                                                            "txtDaysBase=10"});
    // Ends with leave() after the basement's last step.
    leave();}

void fillHouse(const QString& picture) {
    // The main window, kitchen and baths come first, then the other rooms, each part ending with
    // leave().
    fillDealKitchenAndBaths(picture);
    fillTheOtherRooms();
}

} // namespace rarizarez::test
