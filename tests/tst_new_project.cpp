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

QString textOf(const char* window, const char* name, int index = -1) { return text(ref(window, name, index)); }
void put(const char* window, const char* name, const QString& t, int index = -1) { setText(ref(window, name, index), t); }
void tick(const char* window, const char* name, int index = -1) { setValue(ref(window, name, index), 1); }

// The texts every written control ends with: the last value the tables
// write, unless the hand-over writes it again afterwards.
QMap<QString, QString> writtenEndTexts() {
    QMap<QString, QString> out;
    for (const project::ResetSection& section : project::resetSections())
        for (const project::ResetStep& step : section.steps)
            for (const project::ResetCell& cell : step.cells)
                for (int i = step.first; i <= step.last; ++i) {
                    const ControlRef r{QString::fromLatin1(section.window), QString::fromLatin1(cell.name), i};
                    out.insert(r.path(), cell.prop == Prop::Value ? QString::number(cell.value.toInt())
                                                                  : cell.value.toString());
                }
    for (const HandOverWrite& w : handOverWrites())
        out.insert(w.target.path(), w.text());
    return out;
}

QString endText(const ControlRef& r) {
    QObject* o = resolve(r);
    if (qobject_cast<TextBox*>(o) || qobject_cast<Label*>(o))
        return text(r);
    return QString::number(value(r) == -1 ? 1 : value(r));
}

// Fills the main window as an investor would.
void fillMainWindow() {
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
    vars().PicturePath = QStringLiteral("/somewhere/house.jpg");
    vars().PictureFileName = QStringLiteral("/somewhere/house.jpg");
}

void fillKitchen() {
    const char* w = "frmKitchen";
    setValue(ref(w, "optKitCounter", 0), -1);
    setValue(ref(w, "optKitFloor", 1), -1);
    setValue(ref(w, "optCabinets", 0), -1);
    for (const char* n : {"txtKitFloorSF", "txtKitCabDoor", "txtKitCabDrawer", "txtKitPaintSF", "txtKitBaseboardLF",
                          "txtKitCrownLF", "txtKitChairLF", "txtNumKitLights", "txtDays"})
        put(w, n, QStringLiteral("12"));
    for (const char* n : {"chkKitSink", "chkKitFaucet", "chkMicrowave", "chkOven", "chkDishWasher", "chkFridge",
                          "chkKitLight", "chkHood", "chkAddCabinets", "chkKitPaintDoors", "chkKitRemWallpaper"})
        tick(w, n);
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
    for (int b = 0; b < 4; ++b) {
        for (const char* n : {"chkToilet", "chkVanity", "chkMedCab", "chkBathDoor", "chkBathLight", "chkBathPaintDoors",
                              "chkSink"})
            tick(w, n, b);
        for (const char* n : {"txtBathFloorSF", "txtBathPaintSF", "txtBathBaseboardLF", "txtNumBathDoors",
                              "txtNumBathLights", "txtDays", "txtBathNumOutlets"})
            put(w, n, QStringLiteral("3"), b);
        put(w, "txtTubCost", QStringLiteral("450"), b); // an amount typed without its tick
        put(w, "txtBathTotalCaulk", QStringLiteral("9"), b);
        put(w, "txtMiscExp", QStringLiteral("20"), b);
        put(w, "txtMiscDescript", QStringLiteral("Grab bar"), b);
    }
    for (int i = 0; i < 8; ++i)
        put(w, "txtBathWindowCost", QStringLiteral("200"), i);
    setValue(ref(w, "optBath2Floor", 2), -1);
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
        QVERIFY(n > 500);
    }
};

RZ_TEST_MAIN(NewProjectTest)
#include "tst_new_project.moc"
