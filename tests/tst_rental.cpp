// The tool rental prices window and its settings.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/rental.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Tests the rental prices window, which loads its 31 price boxes from the RentalPrices section of
// the settings store, writes typed prices back there and formats them on leaving. stored() and
// store() read and write that section directly, so tests can seed it and check it apart from the
// window; "<absent>" marks a key that is not there. storeFirstRun() writes the first-run keys and
// values, and focus() moves focus through the event loop so the entry and leaving handlers run.
// The slots compare the boxes, the store and the message boxes collected in env().ui.
QString stored(const QString& key, const QString& fallback = QStringLiteral("<absent>")) {
    return GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("RentalPrices"), key, fallback);
}
void store(const QString& key, const QString& value) {
    SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("RentalPrices"), key, value);
}

// The first-run rental writes, by position: the keys of the six placeholder
// rows are not their captions.
const QStringList kFirstRunKeys = {"Press. Wash 2000",
                                   "Press. Wash 3500",
                                   "Air Compress Gas",
                                   "Air Compress Elec",
                                   "Floor Stapler Air",
                                   "Framing Nailer",
                                   "Roofing Nailer",
                                   "3/8 in. Floor Stapler",
                                   "Floor Nailer",
                                   "Finish Nailer",
                                   "Vibrate Compactor",
                                   "Tamper (Manual)",
                                   "Wallpaper Steamer",
                                   "Texture Sprayer",
                                   "Paint Sprayer",
                                   "Tiller Rear Tine",
                                   "Tile Saw",
                                   "Chainsaw 20 in. Gas",
                                   "Concrete Saw 14 in.",
                                   "Concrete Saw 12 in.",
                                   "Cement Mixer",
                                   "Jamb Saw",
                                   "Sliding Compound Miter",
                                   "Demo Hammer Sm",
                                   "Demo Hammer Lg",
                                   "1/2 in. Hammer Drill",
                                   "Floor Sander Drum",
                                   "Mini Trencher",
                                   "Trencher Heavy D",
                                   "Panel Lift Drywall",
                                   "Ext Ladder 40"};
// Values pair with kFirstRunKeys by position; both lists hold 31 entries, one per price box, so
// index 16 is "Tile Saw" at "52.00".
const QStringList kFirstRunValues = {
    "78.00", "102.00", "42.00", "29.00", "32.00", "32.00",  "32.00",  "30.00", "32.00", "32.00", "74.00",
    "14.00", "36.00",  "60.00", "82.00", "90.00", "52.00",  "53.00",  "60.00", "50.00", "40.00", "27.00",
    "46.00", "50.00",  "58.00", "24.00", "52.00", "110.00", "200.00", "30.00", "44.00"};

// The batch object lives across all 31 writes and ends when the function returns.
void storeFirstRun() {
    SettingsBatch batch;
    for (int i = 0; i < kFirstRunKeys.size(); ++i)
        store(kFirstRunKeys[i], kFirstRunValues[i]);
}

void focus(FormRentalForm& f, int index) {
    f.txtRental[index]->setFocus();
    // Processing events lets the focus change arrive, so the entry handler of this box and the
    // leaving handler of the previous one have run before the check.
    QCoreApplication::processEvents();
    // A failed QCOMPARE here returns from focus() only; the calling slot carries on.
    QCOMPARE(activeControl(), static_cast<QWidget*>(f.txtRental[index]));
}

} // namespace

class RentalTest : public test::WindowTest {
    Q_OBJECT
  private Q_SLOTS:

    // Takes the first-run path and then opens the window from the main menu. It checks that the
    // window is loaded and shown with the same prices as one loaded after storeFirstRun().
    void theMenuShowsTheFirstRunPrices() {
        test::startFirstRun();
        env().ui.clear();
        Form1().mRental->trigger();
        FormRentalForm* f = Forms::ifLoaded<FormRentalForm>();
        QVERIFY(f);
        QVERIFY(f->shownState());
        // At these six positions the window reads a key the first run did not write, so the box
        // shows "1".
        const QList<int> placeholders = {0, 2, 3, 7, 9, 14};
        for (int i = 0; i < 31; ++i)
            QCOMPARE(f->txtRental[i]->text(),
                     placeholders.contains(i) ? QStringLiteral("1") : kFirstRunValues[i]);
        // The keys written for the placeholder positions stay unread.
        QCOMPARE(stored(QStringLiteral("Press. Wash 2000")), QStringLiteral("78.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void firstRunPricesShowPlaceholdersAsOne() {
        storeFirstRun();
        FormRentalForm& f = FormRental();
        QCOMPARE(f.caption(), QStringLiteral("Rarizarez - Rental Prices"));
        // The control array holds 31 boxes, each named with its index in parentheses.
        QCOMPARE(f.txtRental.count(), 31);
        const QList<int> placeholders = {0, 2, 3, 7, 9, 14};
        for (int i = 0; i < 31; ++i) {
            const QString expected = placeholders.contains(i) ? QStringLiteral("1") : kFirstRunValues[i];
            QCOMPARE(f.txtRental[i]->text(), expected);
            QCOMPARE(f.txtRental[i]->objectName(), QStringLiteral("txtRental(%1)").arg(i));
        }
        QCOMPARE(f.lblRental[16]->caption(), QStringLiteral("Tile Saw"));
        QCOMPARE(f.lblRental[14]->caption(), QStringLiteral("f"));
        // A missing key is stored as "1" by the load; the unread first-run
        // keys stay untouched.
        QCOMPARE(stored(QStringLiteral("a")), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("Paint Sprayer")), QStringLiteral("82.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void typedPriceIsStoredAndFormattedOnLeaving() {
        storeFirstRun();
        FormRentalForm& f = FormRental();
        f.Show();
        QApplication::setActiveWindow(&f);
        focus(f, 16);
        // Focusing selects the whole text, so the typed "85" replaces "52.00".
        QCOMPARE(f.txtRental[16]->selectedText(), QStringLiteral("52.00"));
        QTest::keyClicks(f.txtRental[16], QStringLiteral("85"));
        // Every keystroke is stored at once, unformatted.
        QCOMPARE(stored(QStringLiteral("Tile Saw")), QStringLiteral("85"));
        QCOMPARE(vars().IsNumber, vb::True);
        // Leaving formats the price to two decimals and stores the formatted text as well.
        focus(f, 17);
        QCOMPARE(f.txtRental[16]->text(), QStringLiteral("85.00"));
        QCOMPARE(stored(QStringLiteral("Tile Saw")), QStringLiteral("85.00"));
        // A price may be typed starting with its decimal point; leaving keeps
        // the lone point, which the line format leaves alone.
        QTest::keyClicks(f.txtRental[17], QStringLiteral("."));
        QCOMPARE(stored(QStringLiteral("Chainsaw 20 in. Gas")), QStringLiteral("."));
        focus(f, 18);
        QCOMPARE(f.txtRental[17]->text(), QStringLiteral("."));
        QVERIFY(env().ui.messages().isEmpty());
        // The next load reads what was stored.
        Forms::unload<FormRentalForm>();
        QCOMPARE(FormRental().txtRental[16]->text(), QStringLiteral("85.00"));
        QCOMPARE(FormRental().txtRental[17]->text(), QStringLiteral("."));
    }

    void refusedTextPutsBackTheTextFromEntering_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("emptied") << QString();
        QTest::newRow("lone sign") << QStringLiteral("-");
    }
    // Each refused input puts back the text the box had on entering, "40.00", and leaves that
    // value in the store. The rows cover letters, an emptied box and a lone minus sign.
    void refusedTextPutsBackTheTextFromEntering() {
        QFETCH(QString, typed);
        storeFirstRun();
        FormRentalForm& f = FormRental();
        f.Show();
        QApplication::setActiveWindow(&f);
        focus(f, 20);
        // An empty row means deleting the selected text rather than typing.
        if (typed.isEmpty())
            QTest::keyClick(f.txtRental[20], Qt::Key_Delete);
        else
            QTest::keyClicks(f.txtRental[20], typed);
        QCOMPARE(f.txtRental[20]->text(), QStringLiteral("40.00"));
        QCOMPARE(stored(QStringLiteral("Cement Mixer")), QStringLiteral("40.00"));
        QVERIFY(!env().ui.messages().isEmpty());
        // However many messages the keystrokes caused, each one is the same OK-only box under the
        // program's title.
        for (const test::Shown& s : std::as_const(env().ui.shown)) {
            QCOMPARE(s.text, QStringLiteral("Please enter a numeric value"));
            QCOMPARE(s.title, QStringLiteral("Rarizarez"));
            QCOMPARE(s.style, int(vbOKOnly));
        }
        // The text from entering comes back, not the one of the box entered before.
        env().ui.clear();
        focus(f, 21);
        QTest::keyClicks(f.txtRental[21], QStringLiteral("z"));
        // Box 21 was entered holding "27.00", so a refusal there restores "27.00" and not box 20's
        // "40.00".
        QCOMPARE(f.txtRental[21]->text(), QStringLiteral("27.00"));
        QCOMPARE(env().ui.messages().size(), 1);
    }

    // A stored value that is not a number leaves the box empty and shows the message twice during
    // the load. The bad text stays in the store instead of being replaced by "1".
    void badStoredValueIsShownTwiceAndLeftInTheStore() {
        store(QStringLiteral("Jamb Saw"), QStringLiteral("cheap"));
        FormRentalForm& f = FormRental();
        QCOMPARE(f.txtRental[21]->text(), QString());
        QCOMPARE(env().ui.messages(), QStringList({QStringLiteral("Please enter a numeric value"),
                                                   QStringLiteral("Please enter a numeric value")}));
        QCOMPARE(stored(QStringLiteral("Jamb Saw")), QStringLiteral("cheap"));
        // Without storeFirstRun() nothing else is stored, so box 22 shows the "1" written for a
        // missing key.
        QCOMPARE(f.txtRental[22]->text(), QStringLiteral("1"));
    }
};

RZ_TEST_MAIN(RentalTest)
#include "tst_rental.moc"
