// Start-up, the first-run settings and the two ways the program ends.
#include "app/form1.h"
#include "app/mdiform1.h"
#include "app/startup.h"
#include "app/variables.h"
#include "prices/pricelist.h"
#include "prices/pricing.h"
#include "report/about.h"
#include "report/help.h"
#include "report/print.h"
#include "rooms/basement.h"
#include "rooms/bath.h"
#include "rooms/bedroom.h"
#include "rooms/den.h"
#include "rooms/dining.h"
#include "rooms/exterior.h"
#include "rooms/kitchen.h"
#include "rooms/livingroom.h"
#include "rooms/misc.h"
#include "rooms/recroom.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Application name under which every setting in these tests is read and written;
// firstRunWritesInOrder also expects it as the only application entry in the store file.
const QString kApp = QStringLiteral("Rarizarez");

// Returns the marker "<absent>" for a missing key, so a test can tell a key that was never written
// from one stored as an empty string, such as "County Assessor Link".
QString stored(const QString& section, const QString& key) {
    return GetSetting(kApp, section, key, QStringLiteral("<absent>"));
}

// Raw bytes of the store file, or an empty array when it cannot be opened;
// secondRunWritesNothingAgain compares these bytes across restarts.
QByteArray storeFile() {
    QFile f(SettingsStore::filePath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Widgets alive with this name, those whose deletion is pending included.
int aliveNamed(const QString& name) {
    // A count rather than a yes or no, so a second widget of the same name created while the
    // program ends would show up as 2.
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name)
            ++n;
    return n;
}

// The ten room windows that stateRightAfterStartUp walks to check that each is hidden and sits in
// the frame's room area.
QList<Form*> roomWindows() {
    return {&frmKitchen(), &frmBath(),     &frmBedroom(), &frmLivingRoom(), &frmDining(),
            &frmDen(),     &frmExterior(), &frmMisc(),    &frmBasement(),   &frmRecRoom()};
}

} // namespace

// Each private slot is one Qt Test case, and a slot ending in _data supplies the rows for the slot
// of the same name; cleanup runs after every row.
class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ends the program and empties the recorded windows and messages, so each case begins with no
    // running program and nothing left over from the previous one.
    void cleanup() {
        test::shutDown();
        env().ui.clear();
        test::checkQuiet();
    }

    // Each row is one setting that the first run writes, with the text expected in the store; the
    // three sections hold general settings, prices and rental prices.
    void firstRunWritesDefaults_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString s = QStringLiteral("Settings"), p = QStringLiteral("Prices"), r = QStringLiteral("RentalPrices");
        QTest::newRow("RunOnce") << s << "RunOnce" << "2";
        QTest::newRow("PrintPic") << s << "PrintPic" << "True";
        QTest::newRow("ForeTaxCents") << s << "ForeTaxCents" << ".45";
        QTest::newRow("ForeTaxDollar") << s << "ForeTaxDollar" << "100.00";
        QTest::newRow("assessor link") << s << "County Assessor Link" << "";
        QTest::newRow("deeds link") << s << "County Deeds Link" << "";
        QTest::newRow("MLS link") << s << "MLS Link" << "";
        QTest::newRow("maps link") << s << "Maps Link" << "https://www.openstreetmap.org";
        QTest::newRow("first price") << p << "Plants" << "5.00";
        // "Sink" is written twice during the first run, and the value stored is the one from the
        // later write.
        QTest::newRow("doubled Sink, last write") << p << "Sink" << "75.00";
        // Asking for "SINK" finds the same value, so key lookup here ignores case.
        QTest::newRow("Sink in any case") << p << "SINK" << "75.00";
        QTest::newRow("A/C") << p << "A/C" << "4000.00";
        // Whole-number prices are stored as written, with no decimals added.
        QTest::newRow("whole-number price") << p << "Tree Removal" << "750";
        QTest::newRow("Electrician") << p << "Electrician" << "1500";
        QTest::newRow("unread key") << p << "Refridgerator" << "650.00";
        QTest::newRow("Contingency %") << p << "Contingency %" << "10";
        QTest::newRow("UDIncrement") << p << "UDIncrement" << ".25";
        QTest::newRow("first rental") << r << "Press. Wash 2000" << "78.00";
        QTest::newRow("rental with parentheses") << r << "Tamper (Manual)" << "14.00";
        QTest::newRow("last rental") << r << "Ext Ladder 40" << "44.00";
    }
    void firstRunWritesDefaults() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // Every row restarts from the first run, so the check covers the defaults only and no
        // earlier row's writes.
        test::startFirstRun();
        QCOMPARE(stored(section, key), value);
        // What is in the store is what reached the file.
        SettingsStore::reload();
        QCOMPARE(stored(section, key), value);
    }

    // The first run's writes, as the store file keeps them: keys in the
    // order of their first write, each written key once.
    void firstRunWritesInOrder() {
        test::startFirstRun();
        QFile f(SettingsStore::filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The store is a JSON array of applications; each has a "name" and "sections", each
        // section has a "name" and "keys", and each key is a [key, value] pair.
        const QJsonArray apps = QJsonDocument::fromJson(f.readAll()).array();
        QCOMPARE(apps.size(), 1);
        QCOMPARE(apps[0].toObject().value("name").toString(), kApp);
        // Key names per section, in file order; only the first element of each pair is kept.
        QHash<QString, QStringList> keys;
        for (const QJsonValue& section : apps[0].toObject().value("sections").toArray())
            for (const QJsonValue& kv : section.toObject().value("keys").toArray())
                keys[section.toObject().value("name").toString()] << kv.toArray()[0].toString();
        QCOMPARE(keys.value("Settings"),
                 (QStringList{"RunOnce", "PrintPic", "ForeTaxCents", "ForeTaxDollar", "County Assessor Link",
                              "County Deeds Link", "MLS Link", "Maps Link"}));
        const QStringList prices = keys.value("Prices");
        QCOMPARE(prices.size(), 149); // 151 writes, "Sink" and "Electrician" twice
        QCOMPARE(prices.first(), QStringLiteral("Plants"));
        // A repeated key keeps the place of its first write, so these positions count each key
        // once; 151 writes less the second "Sink" and the second "Electrician" leave 149 keys.
        QCOMPARE(prices.indexOf("Electrician"), 56);
        QCOMPARE(prices.indexOf("Sink"), 85);
        QCOMPARE(prices.indexOf("Toilet"), 121);
        QCOMPARE(prices.last(), QStringLiteral("UDIncrement"));
        const QStringList rentals = keys.value("RentalPrices");
        // Rental prices have no repeated key, so their 31 writes give 31 keys.
        QCOMPARE(rentals.size(), 31);
        QCOMPARE(rentals.first(), QStringLiteral("Press. Wash 2000"));
        QCOMPARE(rentals.last(), QStringLiteral("Ext Ladder 40"));
    }

    void priceListShowsTheStore() {
        test::startFirstRun();
        frmPricingForm& p = frmPricing();
        int rows = 0;
        // Each pair is an array of text boxes and the array of labels beside it; a label's caption
        // is the key under "Prices" whose value the matching box shows, and the exterior group
        // uses Label1.
        for (auto pair : {std::pair{&p.txtGlobal, &p.LabelGlobal}, {&p.txtKitchen, &p.LabelKit},
                          {&p.txtBath, &p.LabelBath}, {&p.txtBedrooms, &p.LabelBR}, {&p.txtLivingRoom, &p.LabelLR},
                          {&p.txtDiningRoom, &p.LabelDR}, {&p.txtDen, &p.LabelDen}, {&p.txtBasement, &p.LabelBase},
                          {&p.txtExterior, &p.Label1}, {&p.txtMisc, &p.LabelMisc}}) {
            // indices() gives only the indices present in the control array, so gaps in an array
            // are skipped.
            for (int i : pair.first->indices()) {
                const QString key = (*pair.second)[i]->caption();
                // Fails with the key's name if a label names a price that the store does not have.
                QVERIFY2(stored(QStringLiteral("Prices"), key) != QLatin1String("<absent>"), qPrintable(key));
                QCOMPARE((*pair.first)[i]->text(), stored(QStringLiteral("Prices"), key));
                ++rows;
            }
        }
        // The ten groups together hold 144 boxes; txtUDIncrement is separate and checked on its
        // own.
        QCOMPARE(rows, 144);
        QCOMPARE(p.txtKitchen[10]->text(), QStringLiteral("75.00"));
        QCOMPARE(p.txtBath[13]->text(), QStringLiteral("75.00"));
        // txtGlobal[17] holds the contingency percent; the totals tests change it and the
        // contingency follows, e.g. 20 gives $1,000.00 on a $5,000.00 rehab.
        QCOMPARE(p.txtGlobal[17]->text(), QStringLiteral("10"));
        QCOMPARE(p.txtUDIncrement->text(), QStringLiteral(".25"));
        QCOMPARE(p.caption(), QStringLiteral("Rarizarez - Price List"));
    }

    void secondRunWritesNothingAgain() {
        test::startFirstRun();
        // A user's edit to a setting and to a price box; txtGlobal[5] is the paint price, whose
        // default is 24.00.
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("Maps Link"), QStringLiteral("https://maps.example"));
        frmPricing().txtGlobal[5]->setText(QStringLiteral("30.00"));
        // After this restart the edited price reaches the box, the kitchen label and
        // KitPaintPrice, so editing the box wrote it to the store.
        test::startAgain();
        // The baseline is taken after one restart, so the comparison covers only what a start-up
        // writes to a store whose first run is already done.
        const QByteArray before = storeFile();
        test::startAgain();
        // Byte-identical after another start-up: a later run rewrites neither the defaults nor
        // anything else.
        QCOMPARE(storeFile(), before);
        QCOMPARE(stored(QStringLiteral("Settings"), QStringLiteral("Maps Link")), QStringLiteral("https://maps.example"));
        QCOMPARE(frmPricing().txtGlobal[5]->text(), QStringLiteral("30.00"));
        QCOMPARE(frmKitchen().lblKitPaintCost->caption(), QStringLiteral("30.00"));
        QCOMPARE(vars().KitPaintPrice, 30.0);
    }

    void stateRightAfterStartUp() {
        test::startFirstRun();
        QVERIFY(isRunning());
        Form1Form& f = Form1();
        // The frame's caption carries the version; the main window's caption is the bare
        // application name.
        QCOMPARE(MDIForm1().caption(), QStringLiteral("Rarizarez:  1.0.2"));
        QCOMPARE(f.caption(), QStringLiteral("Rarizarez"));
        QVERIFY(f.shownState());
        // Nothing has been calculated yet, so there is nothing to save.
        QVERIFY(!f.mSave->enabled());
        // The three menu checks mirror the three flags in vars(): contingency on, prepay off, and
        // print picture on because the first run stored PrintPic as "True".
        QVERIFY(f.m10->checked());
        QVERIFY(!f.mprepay->checked());
        QVERIFY(f.mPrintPic->checked());
        QCOMPARE(vars().UseContingency, vb::True);
        QCOMPARE(vars().UsePrepay, vb::False);
        QCOMPARE(vars().PrintPicture, vb::True);
        QVERIFY(f.Picture2->isHidden());

        const QString zero = QStringLiteral("$0.00");
        for (Label* l : {f.lblRehabTotal, f.lblPrePay, f.lblUtilitiesCost, f.lblCarryCost, f.lblTotalInvestment})
            QCOMPARE(l->caption(), zero);
        QCOMPARE(f.txtContingency->text(), zero);
        QCOMPARE(f.txtProfit->text(), zero);
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("0"));
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("0"));
        // Counts the total labels by their tooltip; the row captions share that tooltip, so labels
        // named lblRoomCaption are skipped.
        int copies = 0;
        for (Label* l : f.findChildren<Label*>()) {
            if (l->objectName().startsWith(QLatin1String("lblRoomCaption")))
                continue;
            if (l->toolTip() == QLatin1String("This is the total of this room")) {
                QCOMPARE(l->caption(), zero);
                ++copies;
            }
        }
        // 18 is one copy for each room row that totalsColumnInOrder walks.
        QCOMPARE(copies, 18);

        // Start-up builds the frame, the main window and the kitchen it
        // chooses "None" in; the price list's prices are loaded without
        // their window.
        QStringList loaded;
        for (Form* w : Forms::loaded())
            loaded << w->objectName();
        // The list is compared in full and in order, so loading any other window at start-up, or
        // loading these in a different order, fails here.
        QCOMPARE(loaded, (QStringList{"MDIForm1", "Form1", "frmKitchen"}));
        QVERIFY(priceListLoaded());

        // Every room, once opened, is hidden and placed over the room area.
        for (Form* room : roomWindows()) {
            QVERIFY2(!room->shownState(), qPrintable(room->objectName()));
            // Each room's outer window is at (225, 93) and is a sub-window of the frame's MDI
            // area.
            QCOMPARE(room->outer()->pos(), QPoint(225, 93));
            QVERIFY(room->subWindow() && room->subWindow()->mdiArea() == MDIForm1().area());
        }
        QVERIFY(!frmKitchen().caption().isEmpty());
        // A sub-window's title follows its form's caption.
        QCOMPARE(frmKitchen().subWindow()->windowTitle(), frmKitchen().caption());
        QCOMPARE(Form1().subWindow()->windowTitle(), QStringLiteral("Rarizarez"));
        QVERIFY(!Forms::isLoaded<frmPricingForm>());
        QVERIFY(!frmPricing().shownState());
        QVERIFY(!Forms::isLoaded<frmPrintForm>());
        QVERIFY(!Forms::isLoaded<frmAboutForm>());
        QVERIFY(!Forms::isLoaded<frmHelpForm>());
        // The sixth counter option is selected at start, with a counter total of "0".
        QVERIFY(frmKitchen().optKitCounter[5]->value());
        QCOMPARE(frmKitchen().txtCounterTotal->text(), QStringLiteral("0"));

        // The unit prices handed to the rooms.
        QCOMPARE(frmKitchen().lblKitPaintCost->caption(), QStringLiteral("24.00"));
        // Captions are compared as exact text: paint shows two decimals, while baseboard, crown,
        // siding and sod show the shortest form, so a change to either format fails here.
        QCOMPARE(frmKitchen().lblKitBaseboardCost->caption(), QStringLiteral("0.5"));
        QCOMPARE(frmKitchen().lblKitCrownCost->caption(), QStringLiteral("4"));
        QCOMPARE(frmKitchen().lblKitChairCost->caption(), QStringLiteral("2.25"));
        // Six bedroom paint labels (indices 0 to 5) and four bath paint labels (0 to 3) each
        // receive the paint price.
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(frmBedroom().lblBRPaintCost[i]->caption(), QStringLiteral("24.00"));
        for (int i = 0; i <= 3; ++i)
            QCOMPARE(frmBath().lblBathPaintCost[i]->caption(), QStringLiteral("24.00"));
        QCOMPARE(frmBasement().txtPaint->text(), QStringLiteral("24.00"));
        QCOMPARE(frmBasement().txtBaseboard->text(), QStringLiteral("0.5"));
        QCOMPARE(frmExterior().lblExtPaintCost->caption(), QStringLiteral("24.00"));
        QCOMPARE(frmExterior().lblSidingCost->caption(), QStringLiteral("12"));
        QCOMPARE(frmExterior().lblExtSodCost->caption(), QStringLiteral("0.18"));
        QCOMPARE(frmRecRoom().lblRecBaseboardCost->caption(), QStringLiteral("0.5"));
        QCOMPARE(frmMisc().txtDrywallCost->text(), QStringLiteral("10.00"));
        QCOMPARE(frmMisc().txtInteriorWallCost->text(), QStringLiteral("9.00"));
        // The chair and siding prices also reach the shared variables, not only the labels.
        QCOMPARE(vars().BRChairPrice[5], 2.25);
        QCOMPARE(vars().SidingPrice, 12.0);

        // The main window's menus in the frame's bar.
        QStringList bar;
        for (QAction* a : MDIForm1().menuBar()->actions())
            bar << a->text();
        // The menus appear in the frame's bar in exactly this order.
        QCOMPARE(bar, (QStringList{"File", "Prices", "Edit", "View", "Calculate", "Help"}));
        // Start-up records nothing in the UI log.
        QVERIFY(env().ui.shown.isEmpty());
    }

    // The rooms of the totals column from the top, each caption beside its
    // copy label.
    void totalsColumnInOrder() {
        test::startFirstRun();
        Form1Form& f = Form1();
        // Index 1 is the copy on the main window, and index 0 is the room window's own label,
        // which the totals tests set alongside it; bedrooms are 5 to 9 for Master to Bedroom 5 and
        // 0 for Office.
        const QList<std::pair<QString, Label*>> rows = {
            {"Kitchen", f.lblKitchenTotal[1]},   {"Master Bedroom", f.lblBRTotal[5]}, {"Bedroom 2", f.lblBRTotal[6]},
            {"Bedroom 3", f.lblBRTotal[7]},      {"Bedroom 4", f.lblBRTotal[8]},      {"Bedroom 5", f.lblBRTotal[9]},
            {"Office", f.lblBRTotal[0]},         {"Rec Room", f.lblRecTotal},         {"Master Bathroom", f.lblBath1Total[1]},
            {"Bathroom 2", f.lblBath2Total[1]},  {"Bathroom 3", f.lblBath3Total[1]},  {"Bathroom 4", f.lblBath4Total[1]},
            {"Dining Room", f.lblDRTotal[1]},    {"Living Room", f.lblLRTotal[1]},    {"Den", f.lblDenTotal[1]},
            {"Exterior", f.lblExtTotal[1]},      {"Miscellaeous", f.lblMiscTotal[1]}, {"Basement", f.lblBasementTotal[1]},
        };
        // Starting below the rehab total, each copy must lie strictly lower than the one before,
        // which fixes the top-to-bottom order.
        int previousY = f.lblRehabTotal->y();
        for (const auto& [caption, copy] : rows) {
            QVERIFY2(copy->y() > previousY, qPrintable(caption));
            previousY = copy->y();
            QCOMPARE(copy->toolTip(), QStringLiteral("This is the total of this room"));
            Label* beside = nullptr;
            // The caption is the direct-child label on the same row to the left of the copy; if
            // several match, the last one found wins.
            for (Label* l : f.findChildren<Label*>(Qt::FindDirectChildrenOnly))
                if (l != copy && l->y() == copy->y() && l->x() < copy->x())
                    beside = l;
            QVERIFY2(beside, qPrintable(caption));
            QCOMPARE(beside->caption(), caption);
            QCOMPARE(beside->toolTip(), QStringLiteral("This is the total of this room"));
        }
        // The investment total sits below the last room row.
        QVERIFY(f.lblTotalInvestment->y() > previousY);
        // Labels that belong to a control array carry their index in parentheses in the object
        // name; single labels do not.
        QCOMPARE(f.lblBRTotal[5]->objectName(), QStringLiteral("lblBRTotal(5)"));
        QCOMPARE(f.lblRecTotal->objectName(), QStringLiteral("lblRecTotal"));
    }

    // Only "False" and "0" leave Print Picture unchecked; "True", "-1", a missing key and any
    // other text all leave it checked.
    void printPicSetting_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("missing") << "<missing>" << true;
        QTest::newRow("not a flag") << "perhaps" << true;
    }
    void printPicSetting() {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        // RunOnce is set to "2" so start-up skips the first-run writes, which would otherwise
        // overwrite PrintPic with "True".
        env().wipe();
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("RunOnce"), QStringLiteral("2"));
        if (stored != QLatin1String("<missing>"))
            SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("PrintPic"), stored);
        // Re-reads the store from the file before start-up, as a new process would.
        SettingsStore::reload();
        startUp();
        QVERIFY(isRunning());
        QCOMPARE(Form1().mPrintPic->checked(), checked);
        // vb::flag turns the bool into vb::True or vb::False for comparison with the program's
        // flag.
        QCOMPARE(vars().PrintPicture, vb::flag(checked));
    }

    // "2" and "2.0" both count as already run, so RunOnce is compared as a number; "1", text that
    // is not a number and an empty value cause the first-run defaults to be written again.
    void runOnceSetting_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("2") << "2" << false;
        QTest::newRow("2.0") << "2.0" << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("not a number") << "twice" << true;
        QTest::newRow("empty") << "" << true;
    }
    void runOnceSetting() {
        QFETCH(QString, stored);
        QFETCH(bool, rewritten);
        test::startFirstRun();
        const QString mine = QStringLiteral("https://maps.example");
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("Maps Link"), mine);
        // Overwrites RunOnce after the first run, so the restart reads this row's value.
        SaveSetting(kApp, QStringLiteral("Settings"), QStringLiteral("RunOnce"), stored);
        test::startAgain();
        QVERIFY(isRunning());
        // The :: prefix reaches the helper function, which the fetched QString named stored hides.
        QCOMPARE(::stored(QStringLiteral("Settings"), QStringLiteral("Maps Link")) == mine, !rewritten);
        QCOMPARE(::stored(QStringLiteral("Settings"), QStringLiteral("RunOnce")),
                 rewritten ? QStringLiteral("2") : stored);
    }

    // Truncated JSON, bytes that are not JSON (the length is given because of the embedded NUL),
    // and no file at all; each must behave like an empty store.
    void damagedOrMissingStore_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("damaged") << QByteArray("{\"Rarizarez\": [1, 2");
        QTest::newRow("not a store") << QByteArray("\x00\x01garbage", 9);
        QTest::newRow("missing") << QByteArray();
    }
    void damagedOrMissingStore() {
        QFETCH(QByteArray, content);
        env().wipe();
        // An empty row means no file is written, and mkpath creates the store's directory for the
        // other rows.
        if (!content.isEmpty()) {
            QDir().mkpath(QFileInfo(SettingsStore::filePath()).absolutePath());
            QFile f(SettingsStore::filePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        SettingsStore::reload();
        startUp();
        QVERIFY(isRunning());
        // An unreadable store leads to the first-run defaults being written, with no window or
        // message shown.
        QCOMPARE(stored(QStringLiteral("Settings"), QStringLiteral("RunOnce")), QStringLiteral("2"));
        QCOMPARE(frmPricing().txtGlobal[5]->text(), QStringLiteral("24.00"));
        QVERIFY(env().ui.shown.isEmpty());
    }

    // A stored price that fails the numeric test: the price list's message
    // while it loads, the box keeps what it can, the rooms get 0, and the
    // program starts.
    void badStoredPrice_data() {
        // messages is the count per key, e.g. "abc" gives 4 messages for each of the three keys,
        // so 12 in all; "." gives none yet still counts as 0 in the rooms.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("messages");
        QTest::newRow("letters") << "abc" << "" << 4;
        QTest::newRow("empty") << "" << "" << 1;
        QTest::newRow("lone point") << "." << "." << 0;
    }
    void badStoredPrice() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, messages);
        test::startFirstRun();
        // Paint, Utilities and the contingency percent are spoiled together, so each message count
        // is multiplied by 3.
        for (const char* key : {"Paint", "Utilities", "Contingency %"})
            SaveSetting(kApp, QStringLiteral("Prices"), QString::fromUtf8(key), stored);
        test::startAgain();
        QVERIFY(isRunning());
        // QStringList(n, s) builds n copies of s, so the log must hold exactly that many messages
        // and no others.
        QCOMPARE(env().ui.messages(), QStringList(messages * 3, QStringLiteral("Please enter a numeric value")));
        // txtGlobal[5] is Paint and txtGlobal[9] is Utilities: letters and empty text leave the
        // box empty, while "." is kept.
        QCOMPARE(frmPricing().txtGlobal[5]->text(), shown);
        QCOMPARE(frmPricing().txtGlobal[9]->text(), shown);
        // Loading does not rewrite the bad value in the store.
        QCOMPARE(::stored(QStringLiteral("Prices"), QStringLiteral("Paint")), stored);
        QCOMPARE(frmKitchen().lblKitPaintCost->caption(), QStringLiteral("0.00"));
        QCOMPARE(vars().KitPaintPrice, 0.0);
        // The totals go on with such a price counted as 0.
        Form1().txtAddDays->setText(QStringLiteral("10"));
        Form1().CalcTotal();
        QCOMPARE(Form1().lblUtilitiesCost->caption(), QStringLiteral("$0.00"));
        // The days come from the added days alone, and utilities stay at $0.00 because the
        // utilities price counts as 0.
        QCOMPARE(Form1().txtDaysTotal->text(), QStringLiteral("10"));
        // Clears the messages this case expected, before cleanup runs.
        env().ui.clear();
    }

    // File > Exit and the frame's close box end the program alike: no
    // question, every window gone, nothing created on the way out.
    void shutdown_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("File > Exit") << false;
        QTest::newRow("close box") << true;
    }
    void shutdown() {
        QFETCH(bool, closeBox);
        test::startFirstRun();
        // With the price list and the about window open and the save item enabled, ending the
        // program must still ask nothing.
        frmPricing().Show();
        frmAbout().Show();
        Form1().mSave->setEnabled(true); // unsaved changes ask nothing either
        // Baseline bath paint price, which must read 0 once the program has ended.
        QCOMPARE(vars().BathPaintPrice[0], 24.0);
        if (closeBox)
            MDIForm1().close();
        else
            Form1().mExit->trigger();
        QVERIFY(!isRunning());
        QVERIFY(programEnded());
        // No form stays loaded and nothing is recorded as shown.
        QVERIFY(Forms::loaded().isEmpty());
        QVERIFY(env().ui.shown.isEmpty());
        // Windows built during the run remain exactly once, counting those whose deletion is
        // pending, so none is created again while closing; help and print were never built, so
        // they count 0.
        for (const QString& name : {QStringLiteral("Form1"), QStringLiteral("frmKitchen"), QStringLiteral("frmPricing"),
                                    QStringLiteral("MDIForm1")})
            QCOMPARE(aliveNamed(name), 1);
        QCOMPARE(aliveNamed(QStringLiteral("frmHelp")), 0);
        QCOMPARE(aliveNamed(QStringLiteral("frmPrint")), 0);
        // Ending the program resets the room price arrays in vars() to 0.
        for (int i = 0; i <= 4; ++i)
            QCOMPARE(vars().BathPaintPrice[i], 0.0);
        for (int i = 0; i <= 5; ++i) {
            QCOMPARE(vars().BRPaintPrice[i], 0.0);
            QCOMPARE(vars().BRChairPrice[i], 0.0);
        }

        // The program starts again in the same process.
        test::startAgain();
        QVERIFY(isRunning());
        QCOMPARE(MDIForm1().caption(), QStringLiteral("Rarizarez:  1.0.2"));
        // The restart loads the prices again.
        QCOMPARE(vars().BathPaintPrice[0], 24.0);
    }

    void reportHelpAboutLoadShowAndUnload() {
        test::startFirstRun();
        // Printing leaves the print window unloaded afterwards.
        frmPrint().StartPrinting();
        QVERIFY(!Forms::isLoaded<frmPrintForm>());
        frmHelp().Show();
        QVERIFY(frmHelp().shownState());
        frmAbout().Show();
        QVERIFY(frmAbout().shownState());
        // unload returns true for a loaded window and leaves the program running.
        QVERIFY(Forms::unload<frmAboutForm>());
        QVERIFY(Forms::unload<frmHelpForm>());
        QVERIFY(!Forms::isLoaded<frmAboutForm>());
        QVERIFY(isRunning());
    }
};

RZ_TEST_MAIN(StartupTest)
#include "tst_startup.moc"
