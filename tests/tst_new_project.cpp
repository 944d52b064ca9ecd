// File > New: the whole project back to an empty one, window by window, with
// the price list applied again.
#include "app/form1.h"
#include "app/handover.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricelist.h"
#include "project/newproject.h"
#include "rooms/bath.h"
#include "rooms/catalogue.h"
#include "rooms/kitchen.h"
#include "support/app_fixture.h"
#include "support/test_env.h"
#include "support/window_dump.h"

using namespace rarizarez;
using rarizarez::test::env;

namespace {

using A = PriceArray;

// Reads a control's text by window, name and index. The default index -1 is used for controls that
// are addressed without one.
QString textOf(const char* window, const char* name, int index = -1) {
    return text(ref(window, name, index));
}
void put(const char* window, const char* name, const QString& t, int index = -1) {
    setText(ref(window, name, index), t);
}
// Setting the value to 1 ticks a check box. Option buttons are selected elsewhere with -1.
void tick(const char* window, const char* name, int index = -1) {
    setValue(ref(window, name, index), 1);
}

// The texts every written control ends with: the last value the tables
// write, unless the hand-over writes it again afterwards.
QMap<QString, QString> writtenEndTexts() {
    QMap<QString, QString> out;
    // Expands each step's first..last index range over its cells. For example, a step running from
    // 0 to 3 gives four paths for every cell it names. Value cells are stored as integer text so
    // they compare directly with endText.
    for (const project::ResetSection& section : project::resetSections())
        for (const project::ResetStep& step : section.steps)
            for (const project::ResetCell& cell : step.cells)
                for (int i = step.first; i <= step.last; ++i) {
                    const ControlRef r{QString::fromLatin1(section.window), QString::fromLatin1(cell.name),
                                       i};
                    out.insert(r.path(), cell.prop == Prop::Value ? QString::number(cell.value.toInt())
                                                                  : cell.value.toString());
                }
    // Hand-over writes are inserted last, so where one targets a path a table cell also wrote, the
    // hand-over text wins.
    for (const HandOverWrite& w : handOverWrites())
        out.insert(w.target.path(), w.text());
    return out;
}

QString endText(const ControlRef& r) {
    // Text boxes and labels compare by their text. Any other control compares by its value, with
    // -1 reported as 1, so a selected option button matches a table value of 1.
    QObject* o = resolve(r);
    if (qobject_cast<TextBox*>(o) || qobject_cast<Label*>(o))
        return text(r);
    return QString::number(value(r) == -1 ? 1 : value(r));
}

// Fills the main window as an investor would.
void fillMainWindow() {
    // Almost every field gets a non-empty value, so a reset that skipped one would leave it
    // visibly different from its end text.
    Form1Form& f = Form1();
    f.txtAddress->setText(QStringLiteral("12 Elm Street"));
    for (TextBox* b : {f.txtClosingCost, f.txtMarketValue, f.txtPurchase, f.txtMortgagePayment, f.txtAsking,
                       f.txtTitleIns, f.txtHomeWarranty, f.txtInvestor, f.txtTaxes, f.txtHOA, f.txtAssign,
                       f.txtPayoffLiens, f.txtPayoff1st, f.txtPayoff2nd, f.txtHOIns})
        b->setText(QStringLiteral("1500"));
    f.txtAddDays->setText(QStringLiteral("45"));
    f.chkUsePercentage->setValue(CheckBox::Checked);
    f.txtPercent->setText(QStringLiteral("5"));
    f.m10->trigger();     // contingency off
    f.mprepay->trigger(); // prepay on
    for (const char* name : {"txtSubdiv", "txtYB", "txtType", "txtLastSale"})
        put("Form1", name, QStringLiteral("x"));
    f.txtLastSaleAmt->setText(QStringLiteral("$90,000.00"));
    f.txtTaxValue->setText(QStringLiteral("100000"));
    for (int row = 0; row < 4; ++row) {
        f.txtMLS[row]->setText(QStringLiteral("M%1").arg(row));
        f.txtMLSPrice[row]->setText(QStringLiteral("150000"));
        f.txtMLSDate[row]->setText(QStringLiteral("01/02/2026"));
        f.chkMLSUpdated[row]->setValue(CheckBox::Checked);
    }
    // Both picture variables point at a file so the tests can see the reset empty them.
    vars().PicturePath = QStringLiteral("/somewhere/house.jpg");
    vars().PictureFileName = QStringLiteral("/somewhere/house.jpg");
}

void fillKitchen() {
    const char* w = "frmKitchen";
    // Option buttons are selected with -1, the value endText reports as 1.
    setValue(ref(w, "optKitCounter", 0), -1);
    setValue(ref(w, "optKitFloor", 1), -1);
    setValue(ref(w, "optCabinets", 0), -1);
    for (const char* n :
         {"txtKitFloorSF", "txtKitCabDoor", "txtKitCabDrawer", "txtKitPaintSF", "txtKitBaseboardLF",
          "txtKitCrownLF", "txtKitChairLF", "txtNumKitLights", "txtDays"})
        put(w, n, QStringLiteral("12"));
    for (const char* n :
         {"chkKitSink", "chkKitFaucet", "chkMicrowave", "chkOven", "chkDishWasher", "chkFridge",
          "chkKitLight", "chkHood", "chkAddCabinets", "chkKitPaintDoors", "chkKitRemWallpaper"})
        tick(w, n);
    // Window and blinds boxes are control arrays. Four entries each are filled here.
    for (int i = 0; i < 4; ++i) {
        put(w, "txtKitWindowCost", QStringLiteral("300"), i);
        put(w, "txtWindowBlindsCost", QStringLiteral("40"), i);
    }
    for (const char* n : {"txtKitNumOutletCovers", "txtKitNumOutlets", "txtKitNumSwitches"})
        put(w, n, QStringLiteral("4"));
    put(w, "txtKitTotalSwitchPlates", QStringLiteral("77")); // typed beside a count of "0"
    put(w, "txtMiscExp", QStringLiteral("250"));
    put(w, "txtMiscDescript", QStringLiteral("Pantry door"));
}

void fillBathrooms() {
    const char* w = "frmBath";
    // All four bathrooms get the same ticks and amounts, so any one of them left unreset shows up
    // in the comparison.
    for (int b = 0; b < 4; ++b) {
        for (const char* n : {"chkToilet", "chkVanity", "chkMedCab", "chkBathDoor", "chkBathLight",
                              "chkBathPaintDoors", "chkSink"})
            tick(w, n, b);
        for (const char* n : {"txtBathFloorSF", "txtBathPaintSF", "txtBathBaseboardLF", "txtNumBathDoors",
                              "txtNumBathLights", "txtDays", "txtBathNumOutlets"})
            put(w, n, QStringLiteral("3"), b);
        put(w, "txtTubCost", QStringLiteral("450"), b); // an amount typed without its tick
        put(w, "txtTotalBathCaulk", QStringLiteral("9"), b);
        put(w, "txtMiscExp", QStringLiteral("20"), b);
        put(w, "txtMiscDescript", QStringLiteral("Grab bar"), b);
    }
    // The bathroom window costs run as one array of eight entries, separate from the per-bathroom
    // loop above.
    for (int i = 0; i < 8; ++i)
        put(w, "txtBathWindowCost", QStringLiteral("200"), i);
    setValue(ref(w, "optBath2Floor", 2), -1);
}

// The controls whose end text after New differs from what the tables write,
// because a handler the reset sets off writes them again.
QMap<QString, QString> handlerEndTexts(bool filled) {
    QMap<QString, QString> out = {
        // Their window's calculation writes "0.00" while their tick is clear.
        {"frmMisc.txtRepairJoist", "0.00"},
        {"frmMisc.txtRoomAdditionTotal", "0.00"},
        // The incentive's gate keeps "0" while its tick is clear.
        {"frmMisc.txtPoolTable", "0"},
        // So do the basement's construction rows.
        {"frmBasement.txtBedroomBaseCost", "0"},
        {"frmBasement.txtBathroomBaseCost", "0"},
        {"frmBasement.txtHalfBathroomBaseCost", "0"},
        {"frmBasement.txtWallsBaseCost", "0"},
        {"frmBasement.txtTheaterRoom", "0"},
        {"frmBasement.txtExercise", "0"},
        {"frmBasement.txtWetBar", "0"},
    };
    // The planters mix and the ties: their amounts follow the area and count
    // only when these change.
    out.insert("frmExterior.txtPlantMixTotal", filled ? "$0.00" : "0");
    out.insert("frmExterior.txtLandscapeTies", filled ? "0.00" : "$0.00");
    // Only the filled run ticks the paint-door and wallpaper boxes, so only then do their amounts
    // end as "0.00". A New on an empty project leaves them at the tables' text.
    if (filled) {
        // A paint-doors or wallpaper tick cleared after its box writes "0.00".
        out.insert("frmKitchen.txtKitPaintDoors", "0.00");
        out.insert("frmKitchen.txtKitRemWallpaper", "0.00");
        // Four bathrooms and six bedrooms, matching the indexes fillBathrooms and fillBedrooms
        // write.
        for (int b = 0; b < 4; ++b)
            out.insert(QStringLiteral("frmBath.txtBathPaintDoors(%1)").arg(b), "0.00");
        for (int r = 0; r < 6; ++r)
            out.insert(QStringLiteral("frmBedroom.txtBRPaintDoors(%1)").arg(r), "0.00");
        for (const char* w :
             {"frmLivingRoom.txtLRPaintDoors", "frmDining.txtDiningPaintDoors", "frmDen.txtDenPaintDoors",
              "frmLivingRoom.txtLRRemWallpaper", "frmDining.txtDiningRemWallpaper",
              "frmDen.txtDenRemWallpaper", "frmRecRoom.txtRecPaintDoors", "frmRecRoom.txtRecRemWallpaper"})
            out.insert(QString::fromLatin1(w), "0.00");
        // The commission percent changed back to 6: cost to sell is the plain 0.
        out.insert("Form1.txtSaleCost", "0");
    }
    return out;
}

// Compares every control the reset writes with its expected end text.
QStringList wrongEndTexts(bool filled) {
    // Starts from the tables' and the hand-over's texts. The handler entries are inserted
    // afterwards, so they override both.
    QMap<QString, QString> expected = writtenEndTexts();
    const QMap<QString, QString> handled = handlerEndTexts(filled);
    for (auto it = handled.begin(); it != handled.end(); ++it)
        expected.insert(it.key(), it.value());
    QStringList wrong;
    // The same path may be named more than once, and the contains check keeps a single report line
    // for it. Controls that do not exist are skipped here; everyTableNamesRealControls reports
    // them.
    for (const ControlRef& r : project::resetTargets()) {
        if (!exists(r))
            continue; // the table test names it
        // A path with no expected entry is compared with an empty string.
        const QString want = expected.value(r.path());
        const QString got = endText(r);
        if (got != want && !wrong.contains(r.path()))
            wrong << QStringLiteral("%1: '%2', expected '%3'").arg(r.path(), got, want);
    }
    return wrong;
}

// Lists every room total, both its own cell and its copy, that does not read "$0.00". It does the
// same for the main window's summary labels and boxes, and adds both day counts when either is not
// "0". An empty list means every total was cleared.
QStringList nonZeroTotals() {
    QStringList out;
    for (const rooms::RoomTotal* t : rooms::totalsByColumn()) {
        for (const ControlRef& r : {t->own, t->copy})
            if (text(r) != QLatin1String("$0.00"))
                out << r.path() + QLatin1Char('=') + text(r);
    }
    Form1Form& f = Form1();
    for (Label* l : {f.lblRehabTotal, f.lblPrePay, f.lblUtilitiesCost, f.lblCarryCost, f.lblTotalInvestment})
        if (l->caption() != QLatin1String("$0.00"))
            out << l->objectName() + QLatin1Char('=') + l->caption();
    for (TextBox* b : {f.txtContingency, f.txtProfit})
        if (b->text() != QLatin1String("$0.00"))
            out << b->objectName() + QLatin1Char('=') + b->text();
    if (f.txtTotalDays->text() != QLatin1String("0") || f.txtDaysTotal->text() != QLatin1String("0"))
        out << QStringLiteral("days %1 %2").arg(f.txtTotalDays->text(), f.txtDaysTotal->text());
    return out;
}

void fillSingleRoom(const char* w, const QString& p) {
    // Puts the room prefix into each name pattern. For example, prefix "DR" turns "txtNum%1Doors"
    // into "txtNumDRDoors". The returned bytes live until the end of the statement that uses
    // constData.
    auto n = [&p](const char* pattern) { return QString::fromLatin1(pattern).arg(p).toLatin1(); };
    setValue(ref(w, n("opt%1Floor").constData(), 1), -1);
    for (const char* pattern : {"txt%1FloorSF", "txt%1PaintSF", "txt%1BaseboardLF", "txt%1CrownLF",
                                "txt%1ChairLF", "txtNum%1Doors", "txtNum%1Lights", "txt%1NumOutlets"})
        put(w, n(pattern).constData(), QStringLiteral("6"));
    for (const char* pattern : {"chk%1Door", "chk%1Light", "chk%1PaintDoors", "chk%1RemWallpaper"})
        tick(w, n(pattern).constData());
    put(w, "txtDays", QStringLiteral("2"));
    put(w, "txtMiscExp", QStringLiteral("35"));
    // Only window entry 2 gets a cost, so a reset that handled the first entries alone would still
    // leave a visible amount.
    put(w, n("txt%1WindowCost").constData(), QStringLiteral("310"), 2);
    put(w, n("txtTotal%1Caulk").constData(), QStringLiteral("8")); // beside a count of "0"
}

void fillBedrooms() {
    const char* w = "frmBedroom";
    for (int r = 0; r < 6; ++r) {
        for (const char* n : {"chkBRDoor", "chkBRLight", "chkBRCeilingFan", "chkBRPaintDoors"})
            tick(w, n, r);
        for (const char* n : {"txtBRFloorSF", "txtBRPaintSF", "txtBRBaseboardLF", "txtNumBRDoors",
                              "txtBRNumOutlets", "txtDays"})
            put(w, n, QStringLiteral("5"), r);
        put(w, "txtMiscExp", QStringLiteral("15"), r);
    }
    // All 24 bedroom window boxes get a cost, across the six bedrooms filled above.
    for (int i = 0; i < 24; ++i)
        put(w, "txtBRWindowCost", QStringLiteral("120"), i);
    setValue(ref(w, "optBRFloor", 13), -1); // the master bedroom's carpet
}

void fillExterior() {
    const char* w = "frmExterior";
    for (const char* n :
         {"chkExtPlants", "chkExtDeck", "chkSprinkler", "chkExtRoof", "chkMulch", "chkPlantersMix",
          "chkLandscapeTies", "chkRetainWall", "chkStucco", "chkGutterGuards"})
        tick(w, n);
    for (const char* n : {"txtNumExtPlants", "txtSFExtDeck", "txtExtSodSF", "txtMulchSF",
                          "txtNumLandscapeTies", "txtExtPaintSF", "txtNumSiding", "txtDays"})
        put(w, n, QStringLiteral("30"));
    setValue(ref(w, "optGarageDoor", 1), -1);
    tick(w, "chkCustomGarage");
}

void fillMisc() {
    const char* w = "frmMisc";
    for (const char* n :
         {"chkFrontDoor", "chkWashMachine", "chkCleanCarpet", "chkPermits", "chkLawFee", "chkDrywall",
          "chkInteriorWall", "chkRoomAddition", "chkJoistRepair", "chkPoolTable", "chkRaiseHouse"})
        tick(w, n);
    put(w, "txtNumSheetsDrywall", QStringLiteral("20"));
    put(w, "txtLFInteriorWall", QStringLiteral("16"));
    put(w, "txtRoomAdditionTotal", QStringLiteral("25000"));
    put(w, "txtRepairJoist", QStringLiteral("800"));
    put(w, "txtRaiseHouse", QStringLiteral("9000"));
    // Only tool rentals 3 and 17 are ticked, one near each end of the range.
    for (int tool : {3, 17})
        tick(w, "chkToolRent", tool);
    put(w, "txtDays", QStringLiteral("4"));
    put(w, "txtMiscExp", QStringLiteral("100"));
}

void fillBasement() {
    const char* w = "frmBasement";
    setValue(ref(w, "optBaseFloor", 1), -1);
    for (const char* n : {"chkBaseDoor", "chkBaseLight", "chkFireplaceBase", "chkBedroomBase",
                          "chkFullBathBase", "chkWallsBase", "chkTheaterRoom", "chkWetBar"})
        tick(w, n);
    for (const char* n : {"txtBaseFloorSF", "txtBasePaintSF", "txtBaseBaseboardLF", "txtBaseCrownLF",
                          "txtNumBaseDoors", "txtNumBaseLights", "txtBaseNumOutlets", "txtDaysBase"})
        put(w, n, QStringLiteral("7"));
    put(w, "txtNumBRBase", QStringLiteral("2"));
    put(w, "txtNumFullBath", QStringLiteral("1"));
    put(w, "txtBaseWindowCost", QStringLiteral("180"), 1);
    put(w, "txtBaseWindowBlindsCost", QStringLiteral("30"), 3);
    put(w, "txtTotalBaseCaulk", QStringLiteral("6")); // beside a count of "0"
    put(w, "txtMiscExp", QStringLiteral("75"));
    put(w, "txtMiscDescript", QStringLiteral("Sump pump"));
}

void fillEverything() {
    // Every window is filled before New, so one run exercises every reset section.
    fillMainWindow();
    fillKitchen();
    fillBathrooms();
    fillBedrooms();
    fillSingleRoom("frmDen", QStringLiteral("Den"));
    fillSingleRoom("frmDining", QStringLiteral("DR"));
    fillSingleRoom("frmLivingRoom", QStringLiteral("LR"));
    fillSingleRoom("frmRecRoom", QStringLiteral("Rec"));
    tick("frmRecRoom", "chkRecFirplaceInsert");
    fillBasement();
    fillMisc();
    fillExterior();
}

} // namespace

class NewProjectTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:

    // Every control the reset names exists, on every window.
    void everyTableNamesRealControls() {
        int n = 0;
        for (const ControlRef& r : project::resetTargets()) {
            QVERIFY2(exists(r), qPrintable(r.path()));
            ++n;
        }
        // A lower bound on the number of targets, so a table list that came back nearly empty
        // fails rather than passing vacuously.
        QVERIFY(n > 500);
    }

    // A project filled in every window ends empty: each control the reset
    // writes shows its end text, every total is nothing, no message shows.
    void filledProjectEndsEmpty() {
        fillEverything();
        // A non-zero rehab total shows the filled values reached the calculations before the
        // reset.
        QVERIFY(Form1().lblRehabTotal->caption() != QLatin1String("$0.00"));
        env().ui.clear();
        // Answers No to the save question, so New goes on without saving. Exactly one message box
        // is expected, with that text, title and style.
        env().ui.answerMsgBox(vbNo);
        Form1().mNew->trigger();
        QCOMPARE(env().ui.shown.size(), 1);
        QCOMPARE(env().ui.shown[0].text, QStringLiteral("Do you want to save the current project?"));
        QCOMPARE(env().ui.shown[0].title, QStringLiteral("Save Project?"));
        QCOMPARE(env().ui.shown[0].style, 292);
        env().ui.clear();
        const QStringList wrong = wrongEndTexts(true);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        const QStringList totals = nonZeroTotals();
        QVERIFY2(totals.isEmpty(), qPrintable(totals.join(QLatin1Char(' '))));
        QVERIFY(env().ui.messages().isEmpty());
        // The room day variables must all be back to zero, not only the boxes showing them.
        QCOMPARE(vars().KitchenDays + vars().BathDays + vars().LivingRoomDays + vars().MiscDays +
                     vars().BedroomDays,
                 0.0);
        QCOMPARE(vars().GarageDoorPrice, 0.0);
        QCOMPARE(Form1().caption(), QStringLiteral("rarizarez"));
        QVERIFY(vars().ProjectFileName.isEmpty());
        // After New, the sixth kitchen counter option, index 5, is the one selected.
        QVERIFY(frmKitchen().optKitCounter[5]->value());

        // A second New right after the first.
        Form1().NewFile();
        // A second reset on an already empty project uses the unfilled handler texts, where the
        // planters mix and ties swap their "0" and "$0.00" forms.
        const QStringList second = wrongEndTexts(false);
        QVERIFY2(second.isEmpty(), qPrintable(second.join(QLatin1Char('\n'))));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void mainWindowSection_data() {
        QTest::addColumn<bool>("commission");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("saleCost");
        // The cost to sell ends "$0.00" while the percent is left at 6, ticked or not. It ends "0"
        // when a percent of 5 is reset to 6.
        QTest::newRow("commission off, percent 6") << false << "6"
                                                   << "$0.00";
        QTest::newRow("commission on, percent 6") << true << "6"
                                                  << "$0.00";
        QTest::newRow("commission on, percent 5") << true << "5"
                                                  << "0";
    }
    void mainWindowSection() {
        QFETCH(bool, commission);
        QFETCH(QString, percent);
        QFETCH(QString, saleCost);
        Form1Form& f = Form1();
        f.txtMarketValue->setText(QStringLiteral("200000"));
        if (commission)
            f.chkUsePercentage->setValue(CheckBox::Checked);
        f.txtPercent->setText(percent);
        f.m10->trigger();
        f.mprepay->trigger();
        // The picture state is spoiled first: both paths set, the house picture hidden and
        // cleared, and Picture2 shown. New must bring back the 400 by 300 default photo in
        // picHouse and hide Picture2.
        vars().PicturePath = vars().PictureFileName = QStringLiteral("/tmp/x.jpg");
        f.picHouse->hide();
        f.Picture2->show();
        f.picHouse->clearPicture();
        f.NewFile();
        QCOMPARE(f.txtSaleCost->text(), saleCost);
        QCOMPARE(f.chkUsePercentage->value(), 0);
        QCOMPARE(f.txtPercent->text(), QStringLiteral("6"));
        // After the reset the percent box and its label are disabled, matching the cleared
        // commission tick.
        QVERIFY(!f.txtPercent->isEnabled() && !f.lblPercent->isEnabled());
        QVERIFY(!f.txtSaleCost->locked());
        QVERIFY(f.m10->checked() && !f.mprepay->checked());
        QCOMPARE(vars().UseContingency, vb::True);
        QCOMPARE(vars().UsePrepay, vb::False);
        QVERIFY(vars().PicturePath.isEmpty() && vars().PictureFileName.isEmpty());
        QVERIFY(!f.picHouse->isHidden() && f.Picture2->isHidden());
        QCOMPARE(f.picHouse->picture().size(), QSize(400, 300)); // the default photo
        QCOMPARE(f.txtAddress->text(), QStringLiteral("Address"));
        QVERIFY(f.mSave->enabled());
    }

    // The comparables and the tax value are emptied without a message, and
    // every row shows the date pattern.
    void comparablesAndTaxValueEmptyQuietly() {
        fillMainWindow();
        env().ui.clear();
        Form1Form& f = Form1();
        f.NewFile();
        QVERIFY(env().ui.messages().isEmpty());
        for (int row = 0; row < 4; ++row) {
            // Every one of the four comparable rows loses its price and its updated tick, and its
            // date box shows the pattern rather than being empty.
            QCOMPARE(f.txtMLSPrice[row]->text(), QString());
            QCOMPARE(f.txtMLSDate[row]->text(), QStringLiteral("dd/mm/yyyy"));
            QCOMPARE(f.chkMLSUpdated[row]->value(), 0);
        }
        QCOMPARE(f.txtTaxValue->text(), QString());
        QCOMPARE(f.txtTaxValue20->text(), QString());
    }

    // The price list as it stands reaches every room; floor prices start
    // again from nothing.
    void newAppliesThePriceListAgain() {
        // The price list is changed before New, so the room texts afterwards show the list as it
        // stands, not the list at start-up.
        setPriceAndClose();
        Form1().NewFile();
        QMap<QString, QString> last;
        // Several writes can target one control. The map keeps the last text per path, and each
        // control must show that one.
        for (const HandOverWrite& w : handOverWrites())
            last.insert(w.target.path(), w.text());
        for (const HandOverWrite& w : handOverWrites())
            QCOMPARE(text(w.target), last.value(w.target.path()));
        // Global price 5 was entered as "31.5" and reaches the kitchen's paint cost label as
        // "31.50".
        QCOMPARE(text(ref("frmKitchen", "lblKitPaintCost")), QStringLiteral("31.50"));
        QCOMPARE(vars().KitFloorPrice, 0.0);
        QCOMPARE(vars().LRFloorPrice, 0.0);
        QCOMPARE(vars().DenFloorPrice, 0.0);
        for (double price : vars().BRFloorPrice)
            QCOMPARE(price, 0.0);
        QCOMPARE(vars().GarageDoorPrice, 0.0);
    }

    // Nothing a previous project left behind stops the reset or shows a message.
    void spoiledBoxesNeitherStopNorTalk() {
        // A lone "." and "abc" are not numbers. The reset must still finish, stay silent and bring
        // the day boxes, day variables and total days back to zero.
        put("frmKitchen", "txtDays", QStringLiteral("."));
        put("frmBath", "txtDays", QStringLiteral("."), 2);
        put("frmKitchen", "txtKitNumOutlets", QStringLiteral("abc"));
        put("frmMisc", "txtDays", QStringLiteral("."));
        // Index 0 of the kitchen floor options is selected, so the reset also has a chosen floor
        // option to clear.
        setValue(ref("frmKitchen", "optKitFloor", 0), -1);
        env().ui.clear();
        Form1().NewFile();
        QVERIFY(env().ui.messages().isEmpty());
        QCOMPARE(textOf("frmKitchen", "txtDays"), QStringLiteral("0"));
        QCOMPARE(textOf("frmBath", "txtDays", 2), QStringLiteral("0"));
        QCOMPARE(vars().KitchenDays + vars().BathDays + vars().MiscDays, 0.0);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0"));
    }

  private:
    static void setPriceAndClose() {
        // Sets global price 5 to 31.5 and global price 0 to 9.99.
        priceList().setText(A::Global, 5, QStringLiteral("31.5"));
        priceList().setText(A::Global, 0, QStringLiteral("9.99"));
    }
};

RZ_TEST_MAIN(NewProjectTest)
#include "tst_new_project.moc"
