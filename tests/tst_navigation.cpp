// Moving between the rooms, the menu bars, the commands that show windows,
// File > Print and the print-picture switch, on the real program.
#include "app/form1.h"
#include "app/mdiform1.h"
#include "app/variables.h"
#include "calculators/foretax.h"
#include "prices/pricing.h"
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
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// The ten room windows in one fixed order, so visibleRooms lists open rooms in this order
// whichever was opened first.
QList<Form*> rooms() {
    return {&frmKitchen(), &frmBath(),     &frmBedroom(), &frmLivingRoom(), &frmDining(),
            &frmDen(),     &frmExterior(), &frmMisc(),    &frmBasement(),   &frmRecRoom()};
}

// Keeps the object names of the rooms whose shownState is set. Comparing the result with a
// one-element list proves that exactly one room shows, and which one.
QStringList visibleRooms() {
    QStringList out;
    for (Form* r : rooms())
        if (r->shownState())
            out << r->objectName();
    return out;
}

// Reads the captions of the frame window's menu bar in order. Tests compare the result with
// kMainBar or with the single "Leave This Room" entry to tell whose menus the frame is showing.
QStringList frameBar() {
    QStringList out;
    for (QAction* a : MDIForm1().menuBar()->actions())
        out << a->text();
    return out;
}

// The frame's bar while no room is open: the six top-level captions of the main window's menus, in
// the same order.
const QStringList kMainBar = {"File", "Prices", "Edit", "View", "Calculate", "Help"};

// Finds a menu item among Form1's children by object name, or null if no child has that name.
MenuItem* item(const QString& name) { return Form1().findChild<MenuItem*>(name); }

// The user's choice of a menu item.
void choose(const QString& name) {
    MenuItem* m = item(name);
    // QVERIFY2 returns from this helper only, so a missing item logs a failure that carries its
    // name and triggers nothing.
    QVERIFY2(m, qPrintable(name));
    // Triggering the action runs the item's handler without opening the menu.
    m->action()->trigger();
}

// Clicks the centre of the first tab whose text equals the caption, so the strip handles a real
// mouse press. For example, "Rec Room" is looked for across all indexes from 0 to count minus one.
void clickTab(const QString& caption) {
    TabStrip* strip = Form1().TabStrip1;
    for (int i = 0; i < strip->count(); ++i) {
        if (strip->tabText(i) == caption) {
            QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(i).center());
            return;
        }
    }
    // Reached only when no tab's text matched; the failure message names the caption that was
    // missing.
    QFAIL(qPrintable(QStringLiteral("no tab ") + caption));
}

// Looks through the loaded forms for the given object name and returns null for a window that was
// never loaded, so callers check the result before using it.
Form* loadedNamed(const QString& name) {
    for (Form* f : Forms::loaded())
        if (f->objectName() == name)
            return f;
    return nullptr;
}

// The report window exists until its deletion runs, so a print that opened
// it can be told from one that did not.
bool reportOpened() {
    // Every widget is scanned, hidden ones included, so a report window that is no longer shown
    // but not yet deleted still counts.
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("frmPrint"))
            return true;
    return false;
}

} // namespace

// QTest runs each slot ending in _data to supply rows for the slot of the same name, and then runs
// that slot once per row.
class NavigationTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    // Every menu, item, caption and separator, in order, typos included.
    void menuBarOfTheMainWindow() {
        // Each menu gives "objectName=caption", and each of its actions gives an indented line.
        // Separators have no text, so they show as " -".
        QStringList got;
        for (MenuItem* menu : Form1().menus()) {
            got << menu->objectName() + QLatin1Char('=') + menu->caption();
            for (QAction* a : menu->menu()->actions())
                got << QStringLiteral("  ") + a->objectName() +
                           (a->isSeparator() ? QStringLiteral(" -") : QLatin1Char('=') + a->text());
        }
        const QStringList expected = {
            "mFile=File",
            "  mNew=New",
            "  mOpen=Open",
            "  mSave=Save",
            "  mSaveAs=Save As",
            "  mSep1 -",
            "  mPrint=Print",
            "  mSep2 -",
            "  mExit=Exit",
            "mEdit=Prices",
            "  mPrice=Prices",
            "  mRental=Rental Prices",
            "mRules(0)=Edit",
            "  mprepay=Use 1% Prepay Penalty",
            "  mSep3(0) -",
            "  m10=Use Contigency",
            "  mSep4 -",
            "  mSetLink=Set County Assessor Link",
            "  mSetDeed=Set County Register of Deeds Link",
            "  mSetMLS=Set Local MLS Link",
            "  mSetMap=Set Map Link",
            "  mSep7 -",
            "  mPrintPic=Printing to inlcude house picture",
            "mView=View",
            "  mKitchen=Kitchen",
            "  mBath=Bathrooms",
            "  mBedrooms=Bedrooms",
            "  MDen=Den",
            "  mDiningRoom=Dining Room",
            "  mLivingRoom=Living Room",
            "  mMisc=Miscellaneous",
            "  mExterior=Exterior",
            "mCalculate=Calculate",
            "  mBids=Calculate High and Low Bids (for this property)",
            "  mBidsNew=Calculate High and Low Bids (New Property)",
            "  mCalcOfferr=Calculate Offer based on Percent off Asking",
            "  mForcloseTax=Calculate Foreclosure Tax",
            "mHelp=Help",
            "  mGetHelp=Get Help Now",
            "  mBugReport=Bug Report",
            "  mSuggest=Suggestions",
            "  mTestamonial=Testimonials",
            "  mSep5 -",
            "  mAbout=About",
        };
        QCOMPARE(got, expected);
        // mRules is indexed like an array. Its element 0 must be the same object as the third
        // top-level menu, the one captioned "Edit".
        QCOMPARE(Form1().mRules[0], Form1().menus().at(2));
        // At start-up the contingency item is ticked and the prepay item is not.
        QVERIFY(Form1().m10->checked());
        QVERIFY(!Form1().mprepay->checked());
        QCOMPARE(frameBar(), kMainBar);
    }

    void afterStartUpNoRoomIsOpen() {
        // Windows sized at design show at that size in the frame, as far as
        // the frame's client area allows.
        QCOMPARE(frmKitchen().size(), QSize(tw(11460), tw(8070)));
        // Each listed control must lie wholly inside the main window's rectangle, so none of them
        // is clipped at start-up.
        const QRect form = Form1().rect();
        for (QWidget* w : std::initializer_list<QWidget*>{Form1().Frame1, Form1().Frame2, Form1().txtDaysTotal,
                                                          Form1().txtProfit, Form1().TabStrip1})
            QVERIFY2(form.contains(w->geometry()), qPrintable(w->objectName()));
        QCOMPARE(visibleRooms(), QStringList());
        QCOMPARE(Form1().txtTitle->text(), QString());
        // One tab per room, ten in all, matching rooms().
        QCOMPARE(Form1().TabStrip1->count(), 10);
        QCOMPARE(Form1().TabStrip1->toolTip(), QStringLiteral("Click the room you wish to budget"));
        QVERIFY(!Form1().txtTitle->tabStop());
    }

    // The menu rows cover the eight rooms the View menu offers, and the tab rows cover all ten.
    // The expected title can depend on the route: the bathroom reads "BATH" from the menu but
    // "BATHROOMS" from its tab.
    void openRoom_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("menu kitchen") << true << "mKitchen" << "frmKitchen" << "KITCHEN";
        QTest::newRow("menu bathrooms") << true << "mBath" << "frmBath" << "BATH";
        QTest::newRow("menu bedrooms") << true << "mBedrooms" << "frmBedroom" << "BEDROOMS";
        QTest::newRow("menu den") << true << "MDen" << "frmDen" << "DEN";
        QTest::newRow("menu dining") << true << "mDiningRoom" << "frmDining" << "DINING  ROOM";
        QTest::newRow("menu living") << true << "mLivingRoom" << "frmLivingRoom" << "LIVING  ROOM";
        QTest::newRow("menu misc") << true << "mMisc" << "frmMisc" << "MISC.";
        QTest::newRow("menu exterior") << true << "mExterior" << "frmExterior" << "EXTERIOR";
        QTest::newRow("tab kitchen") << false << "Kitchen" << "frmKitchen" << "KITCHEN";
        QTest::newRow("tab bathrooms") << false << "Bathrooms" << "frmBath" << "BATHROOMS";
        QTest::newRow("tab living") << false << "Living Room" << "frmLivingRoom" << "LIVING  ROOM";
        QTest::newRow("tab bedrooms") << false << "Bedrooms" << "frmBedroom" << "BEDROOMS";
        QTest::newRow("tab dining") << false << "Dining Room" << "frmDining" << "DINING  ROOM";
        QTest::newRow("tab den") << false << "Den" << "frmDen" << "DEN";
        QTest::newRow("tab exterior") << false << "Exterior" << "frmExterior" << "EXTERIOR";
        QTest::newRow("tab misc") << false << "Miscellaneous" << "frmMisc" << "MISC.";
        QTest::newRow("tab basement") << false << "Basement" << "frmBasement" << "BASEMENT";
        QTest::newRow("tab rec room") << false << "Rec Room" << "frmRecRoom" << "REC ROOM";
    }
    void openRoom() {
        QFETCH(bool, fromMenu);
        QFETCH(QString, choice);
        QFETCH(QString, window);
        QFETCH(QString, title);
        // Another room is open first: opening this one closes it.
        clickTab(QStringLiteral("Exterior"));
        // Read after the Exterior tab is selected, so the menu route can be shown to leave that
        // selection where it was.
        const int tabBefore = Form1().TabStrip1->currentIndex();
        if (fromMenu)
            choose(choice);
        else
            clickTab(choice);
        QCOMPARE(visibleRooms(), QStringList{window});
        QCOMPARE(Form1().txtTitle->text(), title);
        // A room window has no menus: the frame shows its own.
        QCOMPARE(frameBar(), QStringList{QStringLiteral("Leave This Room")});
        // Only the menu route is checked: choosing a room from View must not move the tab
        // selection.
        if (fromMenu)
            QCOMPARE(Form1().TabStrip1->currentIndex(), tabBefore);
        // Placed over the room area.
        Form* room = loadedNamed(window);
        QVERIFY(room);
        // Every room's sub-window is expected at the same point in the frame, (225, 93).
        QCOMPARE(room->subWindow()->pos(), QPoint(225, 93));
    }

    // View must hold exactly eight actions and none captioned Basement or Rec Room, so those two
    // rooms are reachable only from the tab strip.
    void basementAndRecRoomOnlyFromTabs() {
        QStringList view;
        for (QAction* a : Form1().mView->menu()->actions())
            view << a->text();
        QVERIFY(!view.contains(QStringLiteral("Basement")));
        QVERIFY(!view.contains(QStringLiteral("Rec Room")));
        QCOMPARE(view.size(), 8);
    }

    void unknownTabCaptionOpensNothing() {
        clickTab(QStringLiteral("Den"));
        // Tab 9, the last of the ten, gets a caption that no room has. After the click no room is
        // visible, yet the title still reads "DEN".
        Form1().TabStrip1->setTabText(9, QStringLiteral("Attic"));
        clickTab(QStringLiteral("Attic"));
        QCOMPARE(visibleRooms(), QStringList());
        QCOMPARE(Form1().txtTitle->text(), QStringLiteral("DEN"));
    }

    void leaveRoom_data() {
        // Three ways out of a room: the frame's Leave This Room action, a click on the title box,
        // or shrinking the main window's sub-window by 20 pixels in height.
        QTest::addColumn<QString>("way");
        QTest::newRow("Leave This Room") << "leave";
        QTest::newRow("title box") << "title";
        QTest::newRow("resize") << "resize";
    }
    void leaveRoom() {
        QFETCH(QString, way);
        choose(QStringLiteral("mPrice"));
        choose(QStringLiteral("mForcloseTax"));
        QVERIFY(frmPricing().isVisible());
        QVERIFY(frmForeTax().isVisible());
        // Opening a room hides the price list and the foreclosure tax.
        clickTab(QStringLiteral("Bathrooms"));
        QVERIFY(!frmPricing().isVisible());
        QVERIFY(!frmForeTax().isVisible());
        QCOMPARE(visibleRooms(), QStringList{QStringLiteral("frmBath")});

        // Shown again while the bathroom is open, so the checks after leaving can tell that
        // leaving does not hide them.
        choose(QStringLiteral("mPrice"));
        choose(QStringLiteral("mForcloseTax"));
        QVERIFY(frmPricing().isVisible());
        QVERIFY(frmForeTax().isVisible());
        if (way == QLatin1String("leave")) {
            QCOMPARE(frameBar(), QStringList{QStringLiteral("Leave This Room")});
            MDIForm1().mLeave->action()->trigger();
        } else if (way == QLatin1String("title")) {
            QTest::mouseClick(Form1().txtTitle, Qt::LeftButton);
        } else {
            Form1().subWindow()->resize(Form1().subWindow()->size() + QSize(0, -20));
            QCoreApplication::processEvents();
        }
        QCOMPARE(visibleRooms(), QStringList());
        QCOMPARE(Form1().txtTitle->text(), QString());
        // Leaving leaves the price list and the foreclosure tax alone, and
        // the main window's menus come back.
        QVERIFY(frmPricing().isVisible());
        QVERIFY(frmForeTax().isVisible());
        QCOMPARE(frameBar(), kMainBar);
        // After leaving, the frame's active child must be the main window itself.
        QCOMPARE(MDIForm1().activeChild(), static_cast<Form*>(&Form1()));
    }

    // Each row pairs a menu item with the object name of the window it must show.
    void commandsShowWindows_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("window");
        QTest::newRow("price list") << "mPrice" << "frmPricing";
        QTest::newRow("help") << "mGetHelp" << "frmHelp";
        QTest::newRow("about") << "mAbout" << "frmAbout";
        QTest::newRow("rental prices") << "mRental" << "FormRental";
        QTest::newRow("bids, this property") << "mBids" << "frmPurchase";
        QTest::newRow("bids, new property") << "mBidsNew" << "frmPurchase2";
        QTest::newRow("foreclosure tax") << "mForcloseTax" << "frmForeTax";
    }
    void commandsShowWindows() {
        QFETCH(QString, choice);
        QFETCH(QString, window);
        // The kitchen is opened by tab and then again from the menu, and then left, so every row
        // starts with no room open.
        clickTab(QStringLiteral("Kitchen"));
        choose(QStringLiteral("mKitchen")); // the tab's room again, now from the menu
        MDIForm1().mLeave->action()->trigger();
        choose(choice);
        Form* shown = loadedNamed(window);
        QVERIFY(shown);
        // Only the chosen window's state is checked. The rooms are checked below.
        QVERIFY(shown->shownState());
        // Showing a window hides nothing.
        QCOMPARE(visibleRooms(), QStringList());
    }

    void print_data() {
        // In the cancelled row the copies column goes unused, and the expected count falls back to
        // the 7 set before printing.
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("copies");
        QTest::newRow("3 copies") << true << 3;
        QTest::newRow("1 copy") << true << 1;
        QTest::newRow("cancelled") << false << 0;
    }
    void print() {
        QFETCH(bool, ok);
        QFETCH(int, copies);
        // Neither accepted row answers 7, so an unchanged 7 shows that a cancelled dialog wrote no
        // copy count.
        vars().PrintCopies = 7;
        // Sets the answer the test environment gives when the print dialog is shown: accepted or
        // not, with that many copies.
        env().ui.answerPrint(ok, copies);
        choose(QStringLiteral("mPrint"));
        // Exactly one dialog is shown, of kind "print", and it does not offer printing a
        // selection.
        QCOMPARE(env().ui.shown.size(), 1);
        QCOMPARE(env().ui.shown.first().kind, QStringLiteral("print"));
        QVERIFY(!env().ui.shown.first().print.allowSelection);
        // PrintCopies is a short. For example, row "3 copies" expects 3, and row "cancelled"
        // expects the 7 set above.
        QCOMPARE(vars().PrintCopies, short(ok ? copies : 7));
        // The report window is created only when the dialog is accepted. In every row the print
        // form is no longer loaded once the command returns.
        QCOMPARE(reportOpened(), ok);
        QVERIFY(!Forms::isLoaded<frmPrintForm>());
        QVERIFY(env().ui.messages().isEmpty());
    }

    void printPictureSwitchSurvivesRestart() {
        // The switch starts ticked with PrintPicture True. Each toggle flips both values and
        // stores "False" or "True" under Settings/PrintPic. The "?" default would appear only if
        // the key were missing.
        QVERIFY(Form1().mPrintPic->checked());
        QCOMPARE(vars().PrintPicture, vb::True);
        choose(QStringLiteral("mPrintPic"));
        QVERIFY(!Form1().mPrintPic->checked());
        QCOMPARE(vars().PrintPicture, vb::False);
        QCOMPARE(GetSetting("Rarizarez", "Settings", "PrintPic", "?"), QStringLiteral("False"));

        // After the restart the stored "False" is read back, both into the menu tick and into
        // PrintPicture, before the switch is toggled on again.
        test::startAgain();
        QVERIFY(!Form1().mPrintPic->checked());
        QCOMPARE(vars().PrintPicture, vb::False);
        choose(QStringLiteral("mPrintPic"));
        QVERIFY(Form1().mPrintPic->checked());
        QCOMPARE(vars().PrintPicture, vb::True);
        QCOMPARE(GetSetting("Rarizarez", "Settings", "PrintPic", "?"), QStringLiteral("True"));
    }
};

RZ_TEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
