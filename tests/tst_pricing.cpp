// The price list window: typing, refusing, leaving, closing.
#include "app/form1.h"
#include "app/startup.h"
#include "app/variables.h"
#include "prices/pricing.h"
#include "rooms/bedroom.h"
#include "rooms/kitchen.h"
#include "rooms/livingroom.h"
#include "rooms/misc.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Exercises the price list window frmPricing through focus, keystrokes and closing. Every accepted
// change is written at once to the Prices section of the settings store, read back here with
// stored, under a key taken from the row's label caption. Leaving a box formats it to two
// decimals, and refused text brings back what the box held on entry, with a message. Room windows
// only get new prices when the list is closed or unloaded, which also enables Save. focus and
// shownPriceList give a box real focus in an active window so the enter and leave handling runs as
// it would for a user.
QString stored(const QString& key) {
    // The default "<absent>" tells a missing key apart from any stored price.
    return GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Prices"), key, QStringLiteral("<absent>"));
}

void focus(TextBox* box) {
    box->setFocus();
    // Processing events lets the focus change and the box's enter handling run before the check.
    QCoreApplication::processEvents();
    QCOMPARE(activeControl(), static_cast<QWidget*>(box));
}

frmPricingForm& shownPriceList() {
    frmPricingForm& p = frmPricing();
    p.Show();
    // Without an active window the box would not become activeControl() in focus().
    QApplication::setActiveWindow(&p);
    return p;
}

} // namespace

class PricingTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    void validKeystrokesAreStoredAndLeavingFormats() {
        frmPricingForm& p = shownPriceList();
        focus(p.txtGlobal[5]);
        // Entering a box selects its whole text, so the first keystroke replaces 24.00 rather than
        // appending to it.
        QCOMPARE(p.txtGlobal[5]->selectedText(), QStringLiteral("24.00"));
        QTest::keyClicks(p.txtGlobal[5], QStringLiteral("3"));
        // Each accepted keystroke is stored at once, unformatted.
        QCOMPARE(stored(QStringLiteral("Paint")), QStringLiteral("3"));
        QTest::keyClicks(p.txtGlobal[5], QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("Paint")), QStringLiteral("30"));
        QCOMPARE(vars().IsNumber, vb::True);
        // The rooms' paint prices wait for the next hand-over.
        QCOMPARE(frmKitchen().lblKitPaintCost->caption(), QStringLiteral("24.00"));
        focus(p.txtGlobal[6]);
        // Leaving formats to two decimals, both in the box and in the store.
        QCOMPARE(p.txtGlobal[5]->text(), QStringLiteral("30.00"));
        QCOMPARE(stored(QStringLiteral("Paint")), QStringLiteral("30.00"));
        // A price may start with its decimal point; leaving keeps a lone point.
        QTest::keyClicks(p.txtGlobal[6], QStringLiteral("."));
        QCOMPARE(stored(QStringLiteral("Baseboard")), QStringLiteral("."));
        focus(p.txtGlobal[7]);
        // The lone point is accepted and left unformatted when the box is left.
        QCOMPARE(p.txtGlobal[6]->text(), QStringLiteral("."));
        // A negative price is a price.
        p.txtGlobal[7]->setText(QStringLiteral("-5"));
        QCOMPARE(stored(QStringLiteral("Chair Molding")), QStringLiteral("-5"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void refusedTextPutsBackTheTextFromEntering_data() {
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("before");
        // Each row names the box array, its index, the text typed after what the box holds, and
        // the text it held on entry; index -1 marks the single txtUDIncrement box.
        QTest::newRow("letters") << "txtGlobal" << 5 << "abc" << "24.00";
        QTest::newRow("emptied") << "txtKitchen" << 11 << "" << "125.00";
        QTest::newRow("lone sign") << "txtMisc" << 18 << "-" << "4000.00";
        QTest::newRow("basement row") << "txtBasement" << 1 << "x" << "18500.00";
        QTest::newRow("arrow step") << "txtUDIncrement" << -1 << "q" << ".25";
    }
    void refusedTextPutsBackTheTextFromEntering() {
        QFETCH(QString, array);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, before);
        frmPricingForm& p = shownPriceList();
        auto* box = p.findChild<TextBox*>(controlName(array, index));
        QVERIFY(box);
        // The box entered before must not lend its text.
        focus(p.txtDen[0]);
        focus(box);
        // The empty row deletes all the text instead of typing, so an emptied box is refused like
        // letters.
        if (typed.isEmpty()) {
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Delete);
        } else {
            QTest::keyClick(box, Qt::Key_End);
            // Typing at the end appends, e.g. 24.00 becomes 24.00abc, which is refused.
            QTest::keyClicks(box, typed);
        }
        QCOMPARE(box->text(), before);
        QVERIFY(!env().ui.messages().isEmpty());
        // Every dialog shown, not just the first, must be the numeric-value message.
        for (const test::Shown& s : std::as_const(env().ui.shown)) {
            QCOMPARE(s.text, QStringLiteral("Please enter a numeric value"));
            QCOMPARE(s.title, QStringLiteral("Rarizarez"));
            QCOMPARE(s.style, int(vbOKOnly));
        }
        // The key is the caption of the label at the same index in the matching label array, or
        // UDIncrement for the single box; the store must hold the restored text.
        const QString key = index < 0 ? QStringLiteral("UDIncrement")
                                      : p.findChild<Label*>(controlName(array == "txtGlobal" ? "LabelGlobal"
                                                                        : array == "txtKitchen" ? "LabelKit"
                                                                        : array == "txtMisc"    ? "LabelMisc"
                                                                                                : "LabelBase",
                                                                        index))
                                            ->caption();
        QCOMPARE(stored(key), before);
        // Clears the recorded dialogs before the next data row.
        env().ui.clear();
    }

    void sinkRowsShareOneStoredPrice() {
        frmPricingForm& p = shownPriceList();
        focus(p.txtKitchen[10]);
        // Kitchen row 10 and bath row 13 share one key, yet the bath box is not refreshed while
        // the window stays open.
        QTest::keyClicks(p.txtKitchen[10], QStringLiteral("90"));
        QCOMPARE(p.txtBath[13]->text(), QStringLiteral("75.00"));
        // Unloading and touching frmPricing() again reloads every box from the store; both show 90
        // unformatted because focus never left the kitchen box.
        QVERIFY(Forms::unload<frmPricingForm>());
        QCOMPARE(frmPricing().txtBath[13]->text(), QStringLiteral("90"));
        QCOMPARE(frmPricing().txtKitchen[10]->text(), QStringLiteral("90"));
    }

    // Closing the window hands the prices to the rooms; hiding does not.
    void closingHandsThePricesOver_data() {
        QTest::addColumn<bool>("closeBox");
        // One row closes the window as a user would, the other unloads it from code; both must
        // hand the prices over.
        QTest::newRow("close box") << true;
        QTest::newRow("unload from code") << false;
    }
    void closingHandsThePricesOver() {
        QFETCH(bool, closeBox);
        frmPricingForm& p = shownPriceList();
        p.txtGlobal[5]->setText(QStringLiteral("30"));
        p.txtGlobal[6]->setText(QStringLiteral("0.75"));
        p.txtMisc[8]->setText(QStringLiteral("12.50"));
        p.Hide();
        // Hiding is no hand-over: the kitchen label still shows the old 24.00.
        QCOMPARE(frmKitchen().lblKitPaintCost->caption(), QStringLiteral("24.00"));
        // The arrows' nudging is gone after the hand-over too.
        vars().LRBaseboardPrice = 0.75 + 0.25;
        frmLivingRoom().lblLRBaseboardCost->setCaption(QStringLiteral("1"));
        // Save is disabled so the hand-over can be seen enabling it.
        Form1().mSave->setEnabled(false);
        if (closeBox)
            p.close();
        else
            QVERIFY(Forms::unload<frmPricingForm>());
        QVERIFY(!Forms::isLoaded<frmPricingForm>());
        QCOMPARE(frmKitchen().lblKitPaintCost->caption(), QStringLiteral("30.00"));
        QCOMPARE(vars().KitPaintPrice, 30.0);
        // All six bedroom paint labels, 0 to 5, take the new price.
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(frmBedroom().lblBRPaintCost[i]->caption(), QStringLiteral("30.00"));
        // The hand-over overwrites the nudged 1 with the list's 0.75.
        QCOMPARE(frmLivingRoom().lblLRBaseboardCost->caption(), QStringLiteral("0.75"));
        QCOMPARE(vars().LRBaseboardPrice, 0.75);
        // The drywall price goes into a text box on frmMisc rather than a label.
        QCOMPARE(frmMisc().txtDrywallCost->text(), QStringLiteral("12.50"));
        // The next touch loads the price list again, from the store.
        QCOMPARE(frmPricing().txtGlobal[5]->text(), QStringLiteral("30"));
        QVERIFY(Form1().mSave->enabled());
    }

    void missingKeysReadAsOneAndAreStored() {
        // The running program is shut down and the store wiped before starting again, so every
        // price key is missing.
        test::shutDown();
        env().wipe();
        // Only RunOnce is written back before startUp; the price keys stay absent.
        SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("RunOnce"),
                    QStringLiteral("2"));
        startUp();
        // A missing key reads as 1 and is written back to the store at once.
        QCOMPARE(frmPricing().txtExterior[24]->text(), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("Tree Removal")), QStringLiteral("1"));
        QCOMPARE(frmPricing().txtUDIncrement->text(), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("UDIncrement")), QStringLiteral("1"));
        // The rooms receive the 1 as well, shown as 1.00 on the kitchen label.
        QCOMPARE(frmKitchen().lblKitPaintCost->caption(), QStringLiteral("1.00"));
    }

    void rowsCarryTheirNamesAndTooltips() {
        frmPricingForm& p = frmPricing();
        // Array boxes are named with their index in parentheses.
        QCOMPARE(p.txtGlobal[5]->objectName(), QStringLiteral("txtGlobal(5)"));
        QCOMPARE(p.txtGlobal[5]->toolTip(), QStringLiteral("Enter the average cost of A GALLON OF PAINT"));
        QCOMPARE(p.txtExterior[8]->toolTip(), QStringLiteral("Enter the cost per plank of siding"));
        QCOMPARE(p.txtMisc[8]->toolTip(), QStringLiteral("Enter the cost of a sheet of drywall (sheetrock)"));
        QCOMPARE(p.Label1[24]->caption(), QStringLiteral("Tree Removal"));
        QCOMPARE(p.Frame1[6]->title(), QStringLiteral("Dining/Living Room"));
        // Frame1 has no index 7; the basement has its own Frame2.
        QVERIFY(!p.Frame1.has(7));
        QCOMPARE(p.Frame2->title(), QStringLiteral("Basement"));
        // The living room and dining room boxes share one parent widget.
        QCOMPARE(p.txtLivingRoom[0]->parentWidget(), p.txtDiningRoom[0]->parentWidget());
    }
};

RZ_TEST_MAIN(PricingTest)
#include "tst_pricing.moc"
