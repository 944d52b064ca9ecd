// Room windows are created when first needed, not at start-up: what the
// user sees must be exactly what a program that loads every room window at
// start-up shows, after a first and a second run and after hand-overs of
// changed prices, whichever rooms were opened before.
#include "app/form1.h"
#include "app/handover.h"
#include "app/startup.h"
#include "platform/platform.h"
#include "prices/pricelist.h"
#include "rooms/catalogue.h"
#include "support/app_fixture.h"
#include "support/test_env.h"
#include "support/window_dump.h"

#include <QApplication>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

using A = PriceArray;

struct Run {
    test::Dump dump;
    QStringList messages;
};

enum Scenario { FirstRun, SecondRun, ChangedPrices, ChangedAfterOpening, RefusedPrice, ZeroPrices };

void changePrices(const QList<std::tuple<A, int, const char*>>& rows) {
    for (const auto& [array, index, text] : rows)
        priceList().setText(array, index, QString::fromLatin1(text));
    // What closing the price list does.
    Form1().SetVariables();
}

Run run(Scenario scenario, bool eager) {
    rooms::setEagerRooms(eager);
    test::startFirstRun();
    switch (scenario) {
    case FirstRun: break;
    case SecondRun: test::startAgain(); break;
    case ChangedPrices:
        changePrices({{A::Global, 5, "30.5"}, {A::Global, 6, ".75"}, {A::Global, 8, "4.10"},
                      {A::Exterior, 8, "14"}, {A::Exterior, 3, ".2"}, {A::Misc, 8, "11.00"}});
        break;
    case ChangedAfterOpening:
        formByName(QStringLiteral("frmBath"));
        formByName(QStringLiteral("frmMisc"));
        changePrices({{A::Global, 7, "3"}, {A::Misc, 10, "9.5"}});
        changePrices({{A::Global, 7, "2.25"}});
        break;
    case RefusedPrice: changePrices({{A::Misc, 8, "."}, {A::Global, 5, "."}}); break;
    case ZeroPrices:
        changePrices({{A::Global, 5, "0"}, {A::Global, 6, "0"}, {A::Global, 7, "0"}, {A::Global, 8, "0"},
                      {A::Exterior, 3, "0"}, {A::Exterior, 8, "0"}, {A::Misc, 8, "0"}, {A::Misc, 10, "0"}});
        break;
    }
    Run r;
    r.messages = env().ui.messages();
    r.dump = test::dumpProgram();
    // Opening the windows afterwards shows nothing more.
    r.messages << QStringLiteral("--") << env().ui.messages().mid(r.messages.size());
    test::shutDown();
    env().ui.clear();
    rooms::setEagerRooms(false);
    return r;
}

} // namespace

class WindowLoadingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {
        rooms::setEagerRooms(false);
        test::shutDown();
        test::checkQuiet();
    }

    void sameAsLoadingEveryWindowAtStart_data() {
        QTest::addColumn<int>("scenario");
        QTest::newRow("first run") << int(FirstRun);
        QTest::newRow("second run") << int(SecondRun);
        QTest::newRow("hand-over of changed prices") << int(ChangedPrices);
        QTest::newRow("hand-overs after opening rooms") << int(ChangedAfterOpening);
        QTest::newRow("hand-over of refused prices") << int(RefusedPrice);
        QTest::newRow("hand-over of zero prices") << int(ZeroPrices);
    }
    void sameAsLoadingEveryWindowAtStart() {
        QFETCH(int, scenario);
        const Run eager = run(Scenario(scenario), true);
        const Run lazy = run(Scenario(scenario), false);
        QVERIFY(eager.dump.size() > 1000);
        const QStringList diff = test::differences(eager.dump, lazy.dump);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1Char('\n'))));
        QCOMPARE(lazy.messages, eager.messages);
    }

    // Start-up creates the frame, the main window and the kitchen, and no
    // other window: the cost of starting does not grow with the rooms.
    void startUpCreatesOnlyWhatItTouches() {
        test::startFirstRun();
        QStringList loaded;
        for (Form* w : Forms::loaded())
            loaded << w->objectName();
        QCOMPARE(loaded, (QStringList{"MDIForm1", "Form1", "frmKitchen"}));
        int widgets = 0;
        for (QWidget* w : QApplication::allWidgets()) {
            if (w->objectName() == QLatin1String("frmPricing") || w->window()->objectName().startsWith("frmPricing"))
                QFAIL("the price list window was built");
            ++widgets;
        }
        qInfo("start-up built %d widgets", widgets);
        // Every room window but the kitchen is built on first use.
        for (const rooms::RoomRow& r : rooms::roomCatalogue())
            QCOMPARE(formIfLoaded(QString::fromLatin1(r.window)) != nullptr,
                     r.window == std::string_view("frmKitchen"));
    }

    // Every control the tables name exists: the catalogue's totals and
    // copies, the hand-over's targets, and each room's own lines (a room's
    // tables are checked when its window builds them).
    void everyReferenceResolves() {
        test::startFirstRun();
        for (const rooms::RoomRow& r : rooms::roomCatalogue()) {
            QVERIFY2(formByName(QString::fromLatin1(r.window)), r.window);
            for (const rooms::RoomTotal& t : r.totals) {
                QVERIFY2(qobject_cast<Label*>(resolve(t.own)), qPrintable(t.own.path()));
                QVERIFY2(qobject_cast<Label*>(resolve(t.copy)), qPrintable(t.copy.path()));
            }
        }
        for (const HandOverWrite& w : handOverWrites())
            QVERIFY2(exists(w.target), qPrintable(w.target.path()));
        for (const QString& name : windowNames())
            QVERIFY2(formByName(name) && formByName(name)->objectName() == name, qPrintable(name));
        QVERIFY(!formByName(QStringLiteral("frmNowhere")));
    }

    // A design text in the hand-over table is what the control shows when
    // its window has loaded before any hand-over: the hand-over decides
    // from it whether a room it did not build would have recalculated.
    void handOverDesignTextsMatchTheWindows() {
        // Loading every room at start-up, each loads before the first hand-over.
        QMap<QString, QString> seen;
        Forms::setLoadObserver([&seen](Form& form) {
            for (const HandOverWrite& w : handOverWrites())
                if (w.target.window == form.objectName() && !seen.contains(w.target.path()))
                    seen.insert(w.target.path(), text(w.target));
        });
        rooms::setEagerRooms(true);
        test::startFirstRun();
        Forms::setLoadObserver(nullptr);
        for (const HandOverWrite& w : handOverWrites()) {
            // The kitchen loads at the start, before any price is handed over.
            if (w.target.window == QLatin1String("frmKitchen"))
                continue;
            QVERIFY2(seen.contains(w.target.path()), qPrintable(w.target.path()));
            QCOMPARE(seen.value(w.target.path()), QString::fromLatin1(w.design));
        }
    }
};

RZ_TEST_MAIN(WindowLoadingTest)
#include "tst_window_loading.moc"
