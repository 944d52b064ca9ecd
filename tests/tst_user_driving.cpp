// The windows driven as a user drives them, with the mouse and the keyboard:
// a click into a box selects its text so that typing replaces it, a refused
// text leaves a "0" the next keys go on from, an open room stays over the main
// window and covers its room area, the tab strip and the menus answer the
// keyboard, the focus starts in the address box, and windows open where the
// user sees them.
#include "app/form1.h"
#include "app/mdiform1.h"
#include "platform/platform.h"
#include "prices/pricing.h"
#include "rooms/catalogue.h"
#include "rooms/kitchen.h"
#include "support/app_fixture.h"
#include "support/test_env.h"
#include "support/user.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

const QString kRefused = QStringLiteral("Please enter a numeric value");

enum class Where { Deal, Room, PriceList };

TextBox* boxIn(Where where) {
    switch (where) {
    case Where::Deal:
        return Form1().txtPurchase;
    case Where::Room:
        return static_cast<frmKitchenForm*>(test::openRoomFromTab(QStringLiteral("Kitchen")))->txtKitFloorSF;
    case Where::PriceList:
        frmPricing().Show();
        QApplication::setActiveWindow(&frmPricing());
        return frmPricing().txtGlobal[5];
    }
    return nullptr;
}

// Clicks a box near its right end, past its text, as a user clicks into it.
void clickInto(TextBox* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QCoreApplication::processEvents();
}

QMdiSubWindow* topChild() {
    const QList<QMdiSubWindow*> stack = MDIForm1().area()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (!(*it)->isHidden())
            return *it;
    return nullptr;
}

QStringList menuBarCaptions() {
    QStringList captions;
    for (QAction* a : MDIForm1().menuBar()->actions())
        captions << a->text();
    return captions;
}

// What the user sees at a point of the main window: the topmost of its
// controls there, or null where the room area is covered.
QWidget* seenAt(const QPoint& p) {
    QWidget* w = Form1().childAt(p);
    while (w && w->objectName().isEmpty() && w->parentWidget() != &Form1())
        w = w->parentWidget();
    return w && !w->objectName().isEmpty() ? w : nullptr;
}

} // namespace

class UserDrivingTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:
    void clickThenTypeReplacesTheText_data() {
        QTest::addColumn<int>("where");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::newRow("money box") << int(Where::Deal) << "0"
                                   << "100000";
        QTest::newRow("room box") << int(Where::Room) << "0"
                                  << "150";
        QTest::newRow("price list box") << int(Where::PriceList) << "24.00"
                                        << "30";
    }
    void clickThenTypeReplacesTheText() {
        QFETCH(int, where);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QApplication::setActiveWindow(&MDIForm1());
        TextBox* box = boxIn(Where(where));
        QCOMPARE(box->text(), before);
        QVERIFY(!box->hasFocus());
        clickInto(box);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->selectedText(), before);
        QCOMPARE(box->selStart(), 0);
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), typed);
        QVERIFY(env().ui.messages().isEmpty());

        // A click in a box that already has the focus only moves the caret.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QVERIFY(!box->hasSelectedText());
    }

    // A refused key leaves a "0" with the caret after it and nothing
    // selected: the next keys go on from it, so "-.5" is one refusal and
    // 0.5, and "-5" gives "05", which reads 5. Entering a box by a click or
    // by the Tab key still selects its whole text.
    void keysAfterARefusalGoOnFromTheZero_data() {
        QTest::addColumn<int>("where");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left"); // once the Tab key has left the box
        QTest::newRow("money box, -5") << int(Where::Deal) << "-5" << "05" << "$5.00";
        QTest::newRow("money box, -.5") << int(Where::Deal) << "-.5" << "0.5" << "$0.50";
        QTest::newRow("room box, -5") << int(Where::Room) << "-5" << "05" << "05";
        QTest::newRow("room box, -.5") << int(Where::Room) << "-.5" << "0.5" << "0.5";
    }
    void keysAfterARefusalGoOnFromTheZero() {
        QFETCH(int, where);
        QFETCH(QString, keys);
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QApplication::setActiveWindow(&MDIForm1());
        TextBox* box = boxIn(Where(where));
        clickInto(box);
        QCOMPARE(box->selectedText(), box->text());
        QTest::keyClick(box, keys[0].toLatin1());
        QCOMPARE(box->text(), QStringLiteral("0"));
        QVERIFY(!box->hasSelectedText());
        QCOMPARE(box->cursorPosition(), 1);
        QTest::keyClicks(box, keys.mid(1));
        QCOMPARE(env().ui.messages(), QStringList{kRefused});
        QCOMPARE(box->text(), typed);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->text(), left);
        auto* next = qobject_cast<TextBox*>(activeControl());
        if (Where(where) == Where::Deal) {
            QVERIFY(next);
            QCOMPARE(next->selectedText(), next->text());
            // The amount as read is the whole investment.
            QCOMPARE(Form1().lblTotalInvestment->caption(), left);
        }
    }

    void anOpenRoomStaysOverTheMainWindow() {
        Form1Form& main = Form1();
        Form* kitchen = test::openRoomFromTab(QStringLiteral("Kitchen"));
        QVERIFY(kitchen);
        QCOMPARE(topChild(), kitchen->subWindow());

        // Around the room, inside the room area, nothing of the worksheet,
        // the details or the comparables shows.
        const QRect area = main.Shape2->geometry();
        const QRect room(main.mapFrom(MDIForm1().area()->viewport(), kitchen->outer()->pos()),
                         kitchen->outer()->size());
        const QList<QPoint> around = {
            {room.right() + 6, area.top() + area.height() / 2},
            {room.right() + 6, room.bottom() - 2},
            {area.left() + area.width() / 2, room.bottom() + 6},
            {room.left() + 20, room.bottom() + 6},
            {room.right() + 6, room.top() + 20},
        };
        for (const QPoint& p : around) {
            QVERIFY2(area.contains(p) && !room.contains(p),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            QWidget* seen = seenAt(p);
            QVERIFY2(!seen, qPrintable(QStringLiteral("%1 shows at %2,%3")
                                           .arg(seen ? seen->objectName() : QString())
                                           .arg(p.x())
                                           .arg(p.y())));
        }

        // A click on the totals column leaves the room on top and active.
        for (QWidget* column :
             {static_cast<QWidget*>(main.lblKitchenTotal[1]), static_cast<QWidget*>(main.txtProfit)}) {
            QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(4, column->height() / 2));
            QTRY_COMPARE(topChild(), kitchen->subWindow());
            QCOMPARE(MDIForm1().activeChild(), kitchen);
            QCOMPARE(menuBarCaptions(), QStringList{QStringLiteral("Leave This Room")});
            QCOMPARE(main.txtTitle->text(), QStringLiteral("KITCHEN"));
        }

        // The title cannot be typed into; a click on it leaves the room.
        QTest::keyClicks(main.txtTitle, QStringLiteral("X"));
        QCOMPARE(main.txtTitle->text(), QStringLiteral("KITCHEN"));
        QTest::mouseClick(main.txtTitle, Qt::LeftButton);
        QVERIFY(!kitchen->shownState());
        QCOMPARE(main.txtTitle->text(), QString());
        QCOMPARE(MDIForm1().activeChild(), &main);
        QCOMPARE(menuBarCaptions().first(), QStringLiteral("File"));
        for (const QPoint& p : around)
            QVERIFY(seenAt(p));
    }

    // The About window, a child without menus, stays over the main window
    // too, but lets the main window have the focus.
    void aboutLeavesTheMainWindowUsable() {
        QApplication::setActiveWindow(&MDIForm1());
        formByName(QStringLiteral("frmAbout"))->Show();
        Form* about = formIfLoaded(QStringLiteral("frmAbout"));
        QTest::mouseClick(Form1().txtAsking, Qt::LeftButton);
        QTRY_COMPARE(topChild(), about->subWindow());
        QCOMPARE(MDIForm1().activeChild(), &Form1());
        QVERIFY(Form1().txtAsking->hasFocus());
        // Opened in the middle of the frame's client area.
        const QRect client = MDIForm1().area()->viewport()->rect();
        QVERIFY(client.contains(about->outer()->geometry()));
        QVERIFY(qAbs(about->outer()->geometry().center().x() - client.center().x()) <= 1);
        QVERIFY(qAbs(about->outer()->geometry().center().y() - client.center().y()) <= 1);
    }

    void theTabStripReachesEveryRoomFromTheKeyboard() {
        Form1Form& main = Form1();
        QApplication::setActiveWindow(&MDIForm1());
        auto openRoom = []() -> QString {
            for (const rooms::RoomRow& r : rooms::roomCatalogue())
                if (Form* w = formIfLoaded(QString::fromLatin1(r.window)); w && w->shownState())
                    return QString::fromUtf8(r.tab);
            return QString();
        };
        QStringList tabs;
        for (const rooms::RoomRow& r : rooms::roomCatalogue())
            tabs << QString::fromUtf8(r.tab);

        // The strip takes the focus; its arrow keys open the neighbour.
        auto arrow = [&main](Qt::Key key) {
            main.LeaveRoom();
            main.TabStrip1->setFocus();
            QVERIFY(main.TabStrip1->hasFocus());
            QTest::keyClick(main.TabStrip1, key);
        };
        arrow(Qt::Key_Right);
        QCOMPARE(openRoom(), tabs[1]);
        QCOMPARE(main.txtTitle->text(), QStringLiteral("BATHROOMS"));
        arrow(Qt::Key_Left);
        QCOMPARE(openRoom(), tabs[0]);
        // At the first tab, Left goes nowhere.
        arrow(Qt::Key_Left);
        QCOMPARE(openRoom(), QString());
        QCOMPARE(main.TabStrip1->selectedItem(), 1);

        // Ctrl+Tab from wherever the focus is walks every room and round.
        for (int i = 1; i <= tabs.size(); ++i) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(openRoom(), tabs[i % tabs.size()]);
            QCOMPARE(MDIForm1().activeChild()->objectName(),
                     QString::fromLatin1(rooms::roomByTab(tabs[i % tabs.size()])->window));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(openRoom(), tabs.last());
        QCOMPARE(main.txtTitle->text(), QStringLiteral("REC ROOM"));
    }

    void theFocusStartsInTheAddressBox() {
        QCOMPARE(Form1().focusWidget(), static_cast<QWidget*>(Form1().txtAddress));
        QApplication::setActiveWindow(&MDIForm1());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1().txtAddress));
        QCOMPARE(activeControl(), static_cast<QWidget*>(Form1().txtAddress));
    }

    void altOpensTheMenus() {
        QApplication::setActiveWindow(&MDIForm1());
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_Alt);
        QMenuBar* bar = MDIForm1().menuBar();
        QVERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("File"));
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("Prices"));
        QTest::keyClick(bar, Qt::Key_Down);
        QMenu* prices = bar->activeAction()->menu();
        QVERIFY(prices && prices->isVisible());
        QTest::keyClick(prices, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
    }

    void topLevelWindowsOpenOverTheFrame_data() {
        QTest::addColumn<QString>("window");
        for (const char* w :
             {"frmPricing", "FormRental", "frmPurchase", "frmPurchase2", "frmForeTax", "frmHelp"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void topLevelWindowsOpenOverTheFrame() {
        QFETCH(QString, window);
        MDIForm1Form& frame = MDIForm1();
        const QRect screen = frame.screen()->availableGeometry();
        // A frame smaller than the screen, away from its corner.
        frame.setGeometry(screen.left() + 40, screen.top() + 30, screen.width() - 80, screen.height() - 60);
        Form* w = formByName(window);
        w->Show();
        const QRect r = w->frameGeometry();
        const QRect f = frame.frameGeometry();
        // Along each side: in the middle of the frame where it fits in the
        // frame (the border the window gets when shown may shift it by a
        // pixel or two), within the screen where it fits on it, and from
        // the screen's edge where it does not.
        auto along = [](int start, int length, int frameStart, int frameLength, int screenStart,
                        int screenLength) {
            if (length > screenLength)
                return start == screenStart;
            if (start < screenStart || start + length > screenStart + screenLength)
                return false;
            return length > frameLength || qAbs((start + length / 2) - (frameStart + frameLength / 2)) <= 3;
        };
        QVERIFY2(along(r.left(), r.width(), f.left(), f.width(), screen.left(), screen.width()),
                 qPrintable(QStringLiteral("x %1 w %2").arg(r.left()).arg(r.width())));
        QVERIFY2(along(r.top(), r.height(), f.top(), f.height(), screen.top(), screen.height()),
                 qPrintable(QStringLiteral("y %1 h %2").arg(r.top()).arg(r.height())));
    }
};

RZ_TEST_MAIN(UserDrivingTest)
#include "tst_user_driving.moc"
