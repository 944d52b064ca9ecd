// The room line kinds on a small window of two pages.
#include "platform/platform.h"
#include "rooms/lines.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <stdexcept>

using namespace rarizarez;
using namespace rarizarez::rooms;
using rarizarez::test::env;

namespace {

// Passed to paged() to say which of the two maps that room() sets a control follows: PerPage
// controls carry their page as their own index, while the Windows boxes follow the pairing the Log
// comment describes.
enum Map { PerPage = 0, Windows = 1 };

// Two rooms of the same lines; the window boxes sit two per page at 2p, 2p+1.
struct Log {
    // Page numbers passed to room.calc, in call order, so a test can see both how many
    // calculations a change started and which pages they were for; {1, 1, 1} means three runs of
    // page 1.
    QList<int> calcs;
    // Incremented by room.grandTotal; the finishing-touch chain test expects 3 after one count
    // change on page 1.
    int grandTotals = 0;
    // Incremented by room.totalNumDays; daysBox expects it to stay 0 while a days box holds only
    // ".".
    int dayRuns = 0;
    // Copied unchanged into txtCost when chkItem is ticked; a test sets "." so that the box it
    // lands in refuses it.
    QString itemPrice = QStringLiteral("250");
    // Read by the finishing line on each count change; at "2.5", a count of 3 gives "7.50" and 4
    // gives "10.00".
    QString outletPrice = QStringLiteral("2.5");
    // Read on each arrow click, so a change takes effect at the next click; ".25" takes a price of
    // 1 to 1.25, and an unreadable step leaves price, label and lines as they were.
    QString step = QStringLiteral(".25");
    // Price of the first option of each page's floor group; the second option's price is
    // fixedAmount("."), which has no reading.
    QString floorPrice = QStringLiteral("3.50");
    // Called with the page just before that page's sum is formed; left empty, the sum hook does
    // nothing.
    std::function<void(int page)> beforeSum;
};

// Rule becomes the room's EmptyText: Strict refuses an emptied box with the message and "0", while
// Lenient writes "0" silently. Each instantiation is a type of its own, so Forms::get gives one
// window of each.
template <EmptyText Rule> class LinesWindow : public Form {
public:
    // Controls are made first and the tables are registered afterwards. build() comes last because
    // it looks each table name up on the form and throws std::logic_error when a name is missing.
    LinesWindow() : Form(QStringLiteral("frmLines"), Kind::TopLevel) {
        // Each pass makes page i's copy of every per-page control, using i as the control's index,
        // so controlName gives names such as "txtCost(1)".
        for (int i = 0; i < 2; ++i) {
            for (const char* n : {"txtCost", "txtQty", "txtSF", "txtSFTotal", "txtGallons", "txtGalCost", "txtLightCost",
                                  "txtNumLights", "txtLightTotal", "txtNumOutlets", "txtTotalOutlets", "txtDays"})
                new TextBox(this, QString::fromLatin1(n), i);
            for (const char* n : {"lblSFCost", "lblGalCost", "lblTotal", "lblCopy"})
                new Label(this, QString::fromLatin1(n), i);
            new CheckBox(this, QStringLiteral("chkItem"), i);
            new CheckBox(this, QStringLiteral("chkLight"), i);
            new CheckBox(this, QStringLiteral("chkFixed"), i);
            new CheckBox(this, QStringLiteral("chkRent"), i);
            // One up-down per quantity line on each page; its clicks step the page's entry of the
            // shared price by room.step.
            new UpDown(this, QStringLiteral("UDSF"), i);
            new UpDown(this, QStringLiteral("UDGal"), i);
        }
        // Four window boxes, txtWin(0) to txtWin(3); windowBoxesChooseTheirPageByPairs shows that
        // 0 and 1 calculate page 0 and 2 and 3 calculate page 1.
        for (int i = 0; i < 4; ++i)
            new TextBox(this, QStringLiteral("txtWin"), i);
        // Each page's floor options in a group of their own: 0 and 1, 2 and 3.
        for (int p = 0; p < 2; ++p) {
            // Parenting each pair under its own widget keeps page 0's options apart from page 1's.
            // Their indexes 2p + k give optFloor(0) and optFloor(1) for page 0 and optFloor(2) and
            // optFloor(3) for page 1, which are the names the choices table lists.
            auto* group = new QWidget(this);
            for (int k = 0; k < 2; ++k)
                new OptionButton(group, QStringLiteral("optFloor"), 2 * p + k);
        }
        // Made without an index; the tests show it calculates page 0 and is added into page 0's
        // total only.
        new TextBox(this, QStringLiteral("txtLoose"));


        // Each row gives a control, its design text, its edit rule and whether leaving the box
        // reformats it. Cost accepts a lone "$" as "0" without the message, Quantity refuses it,
        // CalcOnly texts without a reading count 0 silently, and None boxes are written only by
        // the lines. Design texts are written without a calculation.
        lines.boxes({
            {paged("txtCost", PerPage), "$0.00", Edit::Cost, true},
            {paged("txtQty", PerPage), "0", Edit::Quantity, false},
            {paged("txtSF", PerPage), "0", Edit::Quantity, false},
            {paged("txtGallons", PerPage), "0", Edit::Quantity, false},
            {paged("txtLightCost", PerPage), "$0.00", Edit::Cost, true},
            {paged("txtNumLights", PerPage), "0", Edit::Quantity, false},
            {paged("txtTotalOutlets", PerPage), "0", Edit::Cost, false},
            {paged("txtWin", Windows, 0), "0", Edit::Cost, true},
            {paged("txtWin", Windows, 1), "0", Edit::Cost, true},
            {one("txtLoose"), "0", Edit::CalcOnly, false},
            {paged("txtSFTotal", PerPage), "$0.00", Edit::None, false},
            {paged("txtGalCost", PerPage), "$0.00", Edit::None, false},
            {paged("txtLightTotal", PerPage), "$0.00", Edit::None, false},
            {paged("txtNumOutlets", PerPage), "0", Edit::None, false},
            {paged("lblSFCost", PerPage), "0.00", Edit::None, false},
            {paged("lblGalCost", PerPage), "24.00", Edit::None, false},
            {paged("lblTotal", PerPage), "0", Edit::None, false},
        });
        // Each row gives a tick, the box it fills, a price source and the text written when the
        // tick is cleared. asIs copies "250" unchanged, lineFormatted turns "70" into "70.00",
        // fixedAmount writes "3000", and byIndex receives the tick's own index, so chkRent(1)
        // gives 40 + 1, shown as "41.00".
        lines.ticks({
            {paged("chkItem", PerPage), paged("txtCost", PerPage), asIs([this] { return log.itemPrice; }), "$0.00"},
            {paged("chkLight", PerPage), paged("txtLightCost", PerPage), lineFormatted([] { return QStringLiteral("70"); }),
             "0.00"},
            {paged("chkFixed", PerPage), paged("txtWin", Windows, 0), fixedAmount("3000"), "$0.00"},
            {paged("chkRent", PerPage), paged("txtWin", Windows, 1),
             byIndex([](int i) { return QStringLiteral("%1.00").arg(40 + i); }), "$0.00"},
        });
        // Quantity box, unit price label, arrows, line total, shared price array and pricing mode.
        // With ByCalc, area is priced at every calculation from the label as it stands. With
        // ByQuantity, paint is priced only when gallons or arrows change, so a new label caption
        // alone leaves the paint cost as it was.
        lines.quantities({
            {paged("txtSF", PerPage), paged("lblSFCost", PerPage), paged("UDSF", PerPage), paged("txtSFTotal", PerPage),
             shared(&Variables::BathBaseboardPrice), Priced::ByCalc},
            {paged("txtGallons", PerPage), paged("lblGalCost", PerPage), paged("UDGal", PerPage),
             paged("txtGalCost", PerPage), shared(&Variables::BathPaintPrice), Priced::ByQuantity},
        });
        // Count times unit cost into the line total. The count is read by its leading number, so
        // "1,000" counts 1 and $70.00 gives "70.00".
        lines.counts({{paged("txtNumLights", PerPage), paged("txtLightCost", PerPage), paged("txtLightTotal", PerPage)}});
        // The count times the price source gives the total. A count without a reading, such as
        // "abc" or ".", stays in the box, counts 0 and brings no message; an emptied count becomes
        // "0".
        lines.finishing({{paged("txtNumOutlets", PerPage), paged("txtTotalOutlets", PerPage), [this] { return log.outletPrice; }}});
        // Each page has a group of options and the prices follow option position, so optFloor(2)
        // takes floorPrice on page 1. The chosen price goes into that page's lblSFCost and from
        // there into BathBaseboardPrice[page]; txtSF is the quantity that decides whether the page
        // is calculated.
        lines.choices({{
            {{"optFloor(0)", "optFloor(1)"}, {"optFloor(2)", "optFloor(3)"}},
            {asIs([this] { return log.floorPrice; }), fixedAmount(".")},
            paged("lblSFCost", PerPage),
            shared(&Variables::BathBaseboardPrice),
            paged("txtSF", PerPage),
        }});
        // Days are summed over both pages into room.totalNumDays; ".05" on page 0 and "2" on page
        // 1 give 2.05, and a page holding only "." counts nothing.
        lines.days(paged("txtDays", PerPage));
        // The terms are added per page into that page's lblTotal and lblCopy. The two Windows
        // terms stand for boxes 2p and 2p + 1, so page 1 adds txtWin(2) and txtWin(3): 10 + 10
        // gives "$20.00".
        lines.sum({{paged("txtCost", PerPage), paged("txtSFTotal", PerPage), paged("txtGalCost", PerPage),
                    paged("txtLightTotal", PerPage), paged("txtTotalOutlets", PerPage), paged("txtWin", Windows, 0),
                    paged("txtWin", Windows, 1), one("txtLoose")},
                   [this](int p) { return findChild<Label*>(controlName(QStringLiteral("lblTotal"), p)); },
                   [this](int p) { return findChild<Label*>(controlName(QStringLiteral("lblCopy"), p)); },
                   [this](int p) {
                       // Hook placed before each page's sum; priceSourcesAndTheHookBeforeTheSum
                       // sets it so that an unticked chkFixed zeroes its box before the sum reads
                       // it.
                       if (log.beforeSum)
                           log.beforeSum(p);
                   }});
        // Resolves every name registered above and throws std::logic_error for a name not on the
        // form, a box listed twice, or a pricing order that leaves out a derived line.
        lines.build();
    }
    // With the default index -1 the name is looked up as given, which finds unindexed controls
    // such as txtLoose.
    TextBox* box(const char* name, int i = -1) const { return findChild<TextBox*>(controlName(QString::fromLatin1(name), i)); }
    Label* label(const char* name, int i) const { return findChild<Label*>(controlName(QString::fromLatin1(name), i)); }
    CheckBox* check(const char* name, int i) const { return findChild<CheckBox*>(controlName(QString::fromLatin1(name), i)); }
    UpDown* arrows(const char* name, int i) const { return findChild<UpDown*>(controlName(QString::fromLatin1(name), i)); }

    // Called from the initializer of lines, before the constructor body has made any control; the
    // lambdas capture this and run only later, once controls and tables are in place.
    Room room() {
        Room room;
        room.pages = 2;
        // One map per Map value, in the order PerPage, Windows.
        room.maps = {{0, 1}, {0, 2}};
        room.emptyText = Rule;
        // Records the page before calculating it, so log.calcs shows the order of runs even when
        // one calculation sets off another.
        room.calc = [this](int p) {
            log.calcs << p;
            lines.calculate(p);
        };
        // Keeps the latest sum of both pages' days in days, which daysBox and the Lenient test
        // compare.
        room.totalNumDays = [this] {
            ++log.dayRuns;
            days = lines.daysTotal();
        };
        // Only counted; nothing else depends on the grand total here.
        room.grandTotal = [this] { ++log.grandTotals; };
        // Returns log.step at each call, so a test can change the step between clicks.
        room.step = [this] { return log.step; };
        return room;
    }

    // Declared before lines: members are built in declaration order, so log and days exist before
    // room() hands lines the lambdas that use them.
    Log log;
    double days = 0;
    // Built last among the members, and given the Room made by room() for this window.
    RoomLines lines{this, room()};
};

using Strict = LinesWindow<EmptyText::Refuse>;
using Lenient = LinesWindow<EmptyText::ZeroSilent>;

// Boxes a clear tick empties, a sum within the sum and a unit price that its
// own box validates, on a window of one page.
class GatedWindow : public Form {
public:
    // A single page with unindexed controls, apart from the two txtT boxes, which a sub-sum adds
    // on their own.
    GatedWindow() : Form(QStringLiteral("frmGated"), Kind::TopLevel) {
        for (const char* n : {"txtA", "txtB", "txtBig", "txtNeg", "txtQ", "txtP", "txtQTotal"})
            new TextBox(this, QString::fromLatin1(n));
        // txtT(0) and txtT(1), the terms of the sub-sum.
        for (int i = 0; i < 2; ++i)
            new TextBox(this, QStringLiteral("txtT"), i);
        new CheckBox(this, QStringLiteral("chkA"));
        new CheckBox(this, QStringLiteral("chkB"));
        new Label(this, QStringLiteral("lblTotal"));
        // txtBig and txtNeg are large enough to hold ±2^53, and txtP is a unit price that is
        // validated as a Quantity box, refusing "x" with the message.
        lines.boxes({
            {one("txtA"), "$0.00", Edit::CalcOnly, false},
            {one("txtB"), "$0.00", Edit::Quantity, false},
            {one("txtBig"), "0", Edit::Quantity, false},
            {one("txtNeg"), "0", Edit::Quantity, false},
            {at("txtT", 0), "$0.00", Edit::Quantity, false},
            {at("txtT", 1), "$0.00", Edit::Quantity, false},
            {one("txtQ"), "0", Edit::Quantity, false},
            {one("txtP"), "$0.00", Edit::Quantity, false},
            {one("txtQTotal"), "$0.00", Edit::None, false},
        });
        // chkA copies "250" as is, while chkB's "40" is written as "40.00".
        lines.ticks({
            {one("chkA"), one("txtA"), asIs([] { return QStringLiteral("250"); }), "$0.00"},
            {one("chkB"), one("txtB"), lineFormatted([] { return QStringLiteral("40"); }), "$0.00"},
        });
        // GateAt::Calculation turns any text in txtA into "0.00" at calculation while chkA is
        // clear. GateAt::Change turns any text written into txtB into "0" at once while chkB is
        // clear, with neither a calculation nor the message.
        lines.gates({
            {one("chkA"), one("txtA"), "0.00", GateAt::Calculation},
            {one("chkB"), one("txtB"), "0", GateAt::Change},
        });
        // No arrows (none()) and no shared price ({}): the price is read from txtP itself, so 4 x
        // 2.5 gives "10.00".
        lines.quantities({{one("txtQ"), one("txtP"), none(), one("txtQTotal"), {}, Priced::ByCalc}});
        // The copy callback returns nullptr, so this window writes only lblTotal.
        lines.sum({{one("txtA"), one("txtB"), one("txtBig"), one("txtNeg"), one("txtQTotal")},
                   [this](int) { return findChild<Label*>(QStringLiteral("lblTotal")); },
                   [](int) { return nullptr; }});
        // txtT(0) and txtT(1) are added together before they join the other terms; the test pairs
        // them with 2^53 and -2^53 to show it.
        lines.subSums({{3, {at("txtT", 0), at("txtT", 1)}}});
        lines.build();
    }
    // Takes the full control name, for example "txtT(0)" for an indexed box.
    TextBox* box(const QString& name) const { return findChild<TextBox*>(name); }
    CheckBox* check(const QString& name) const { return findChild<CheckBox*>(name); }
    QString total() const { return findChild<Label*>(QStringLiteral("lblTotal"))->caption(); }

    // Only calc is set; every other Room field keeps its default.
    Room room() {
        Room room;
        room.calc = [this](int p) {
            ++calcs;
            lines.calculate(p);
        };
        return room;
    }

    // Counts calculations of any page; tests reset it to 0 before the step they measure.
    int calcs = 0;
    // Declared after calcs, so the counter is built before the lambdas that use it are handed
    // over.
    RoomLines lines{this, room()};
};

// The text that tests expect env().ui.messages() to hold after a refused entry.
const QString kMessage = QStringLiteral("Please enter a numeric value");

// Material lines, a surcharged choice and lines priced in an order of the
// room's own, on one page.
class MaterialWindow : public Form {
public:
    // One page of material lines, a door choice with a surcharge, and a room-given order in which
    // line totals are priced.
    MaterialWindow() : Form(QStringLiteral("frmMaterials"), Kind::TopLevel) {
        for (const char* n : {"txtTies", "txtTiesAmount", "txtMulch", "txtMulchAmount", "txtSod", "txtMixAmount",
                              "txtDoor", "txtNum", "txtCost", "txtTotal", "txtSFTotal"})
            new TextBox(this, QString::fromLatin1(n));
        for (const char* n : {"chkTies", "chkMulch", "chkMix", "chkCustom"})
            new CheckBox(this, QString::fromLatin1(n));
        for (const char* n : {"lblSod", "lblTotal", "lblCopy"})
            new Label(this, QString::fromLatin1(n));
        // optDoor(0) to optDoor(2) share one parent, so choosing one clears the others.
        for (int k = 0; k < 3; ++k)
            new OptionButton(this, QStringLiteral("optDoor"), k);
        new CommandButton(this, QStringLiteral("cmdNone"));

        // txtTies and txtMulch are None, so their quantities are never refused. txtSod is also
        // None here but becomes validated through its material row. txtMixAmount is CalcOnly, so a
        // typed amount without a reading counts 0.
        lines.boxes({
            {one("txtTies"), "0", Edit::None, false},
            {one("txtMulch"), "0", Edit::None, false},
            {one("txtSod"), "0", Edit::None, false},
            {one("txtTiesAmount"), "$0.00", Edit::Cost, false},
            {one("txtMixAmount"), "0.00", Edit::CalcOnly, false},
            {one("txtMulchAmount"), "0.00", Edit::None, false},
            {one("txtDoor"), "$0.00", Edit::Cost, true},
            {one("txtNum"), "0", Edit::Quantity, false},
            {one("txtCost"), "$0.00", Edit::Cost, false},
            {one("txtTotal"), "$0.00", Edit::None, false},
            {one("txtSFTotal"), "$0.00", Edit::None, false},
            {one("lblSod"), "0.00", Edit::None, false},
        });
        // Area times the lblSod caption into txtSFTotal at each calculation: 1000 x 0.18 gives
        // "180.00".
        lines.quantities({{one("txtSod"), one("lblSod"), none(), one("txtSFTotal"), {}, Priced::ByCalc}});
        // txtNum times txtCost into txtTotal.
        lines.counts({{one("txtNum"), one("txtCost"), one("txtTotal")}});
        // Count line first, then area line; build() throws when a derived line is missing from
        // this list.
        lines.pricingOrder({one("txtTotal"), one("txtSFTotal")});
        // Tick, quantity box, price row, divisor, amount box, cleared text and quantity kind. The
        // amount is quantity / divisor x price: ties 12 / 1 x 10 gives "120.00", and mulch 450 /
        // 300 x 30 gives "45.00". Validated brings the message for a refused quantity, while Free
        // quantities bring none.
        lines.materials({
            {one("chkTies"), one("txtTies"), [this] { return tiesPrice; }, 1, one("txtTiesAmount"), "$0.00",
             MaterialQuantity::Free},
            {one("chkMulch"), one("txtMulch"), [this] { return mulchPrice; }, 300, one("txtMulchAmount"), "$0.00",
             MaterialQuantity::Free},
            {one("chkMix"), one("txtSod"), [this] { return mixPrice; }, 300, one("txtMixAmount"), "$0.00",
             MaterialQuantity::Validated},
        });
        // Option 2 adds both rows, 275 + 550 giving 825, which goes into txtDoor and
        // GarageDoorPrice. Ticking chkCustom adds the 0.2 rate to whatever txtDoor holds, so 825
        // becomes 990 and a typed 1000 becomes 1200. cmdNone clears the options and writes
        // "$0.00".
        lines.surcharges({{
            {"optDoor(0)", "optDoor(1)", "optDoor(2)"},
            {{[this] { return single; }}, {[this] { return twin; }}, {[this] { return single; }, [this] { return twin; }}},
            shared(&Variables::GarageDoorPrice),
            one("chkCustom"),
            0.2,
            one("txtDoor"),
            one("cmdNone"),
            "$0.00",
        }});
        // Writes both lblTotal and lblCopy, one page only.
        lines.sum({{one("txtTiesAmount"), one("txtMulchAmount"), one("txtMixAmount"), one("txtDoor"), one("txtTotal"),
                    one("txtSFTotal")},
                   [this](int) { return label("lblTotal"); },
                   [this](int) { return label("lblCopy"); }});
        // Runs before the onChange handlers below are set, so they record only writes made after
        // build.
        lines.build();
        // The line totals have no handlers of their own: these show the order they are written in.
        for (const char* n : {"txtTotal", "txtSFTotal"})
            box(n)->onChange = [this, n] { written << QString::fromLatin1(n); };
    }
    TextBox* box(const char* name) const { return findChild<TextBox*>(QString::fromLatin1(name)); }
    Label* label(const char* name) const { return findChild<Label*>(QString::fromLatin1(name)); }
    CheckBox* check(const char* name) const { return findChild<CheckBox*>(QString::fromLatin1(name)); }
    // Builds "optDoor(k)", the name the surcharge table uses.
    OptionButton* option(int k) const { return findChild<OptionButton*>(QStringLiteral("optDoor(%1)").arg(k)); }
    CommandButton* button() const { return findChild<CommandButton*>(QStringLiteral("cmdNone")); }
    QString total() const { return label("lblTotal")->caption(); }

    // ZeroSilent, so an emptied Validated quantity becomes "0" with no message.
    Room room() {
        Room room;
        room.emptyText = EmptyText::ZeroSilent;
        // Ignores the page passed in and always calculates page 0, the window's only page.
        room.calc = [this](int) {
            ++calcs;
            lines.calculate(0);
        };
        return room;
    }

    // Price rows read at each pricing; tests change them to reach unreadable and overflowing rows.
    QString tiesPrice = QStringLiteral("10.00");
    QString mulchPrice = QStringLiteral("30.00");
    QString mixPrice = QStringLiteral("30.00");
    // single and twin feed the option rows: option 0 reads single, option 1 twin, option 2 both.
    QString single = QStringLiteral("275.00");
    QString twin = QStringLiteral("550.00");
    int calcs = 0;
    // Names of the line totals in the order their texts changed, filled by the handlers set after
    // build.
    QStringList written;
    // Declared after the price fields and counters that room()'s lambdas and the material rows
    // use.
    RoomLines lines{this, room()};
};

// Rooms built into a house: a line priced by its count and a line of one
// price, their amounts gated by tick and count; and a paint line priced from
// a box of its own.
class BuildWindow : public Form {
public:
    // Two lines gated by their ticks, one of them also by a count, and a paint line whose price is
    // typed into a box.
    BuildWindow() : Form(QStringLiteral("frmBuild"), Kind::TopLevel) {
        for (const char* n : {"txtNumRooms", "txtRoomsCost", "txtBarCost", "txtGallons", "txtGalPrice", "txtGalCost"})
            new TextBox(this, QString::fromLatin1(n));
        new CheckBox(this, QStringLiteral("chkRooms"));
        new CheckBox(this, QStringLiteral("chkBar"));
        new Label(this, QStringLiteral("lblTotal"));
        // txtRoomsCost reformats on leaving and txtBarCost does not. txtGalPrice is None, so an
        // unreadable price stays as typed and brings no message.
        lines.boxes({
            {one("txtNumRooms"), "0", Edit::None, false},
            {one("txtRoomsCost"), "$0.00", Edit::Quantity, true},
            {one("txtBarCost"), "$0.00", Edit::Quantity, false},
            {one("txtGallons"), "0", Edit::Quantity, false},
            {one("txtGalPrice"), "0.00", Edit::None, false},
            {one("txtGalCost"), "$0.00", Edit::None, false},
        });
        // ValidatedPriced: the count times roomPrice over divisor 1 gives txtRoomsCost, so 2 x
        // 12000 gives "24000.00" while ticked, and an emptied count is refused with the message.
        lines.materials({{one("chkRooms"), one("txtNumRooms"), [this] { return roomPrice; }, 1, one("txtRoomsCost"),
                          "$0.00", MaterialQuantity::ValidatedPriced}});
        // Ticking writes "800.00"; clearing writes "$0.00", which the gate below then turns into
        // "0".
        lines.ticks({{one("chkBar"), one("txtBarCost"), lineFormatted([this] { return barPrice; }), "$0.00"}});
        // The rooms gate also reads txtNumRooms: while chkRooms is clear or the count is 0,
        // txtRoomsCost holds "0" whatever is written into it. The bar gate reads only its tick,
        // and a greyed tick does not hold its box.
        lines.gates({
            {one("chkRooms"), one("txtRoomsCost"), "0", GateAt::Change, one("txtNumRooms")},
            {one("chkBar"), one("txtBarCost"), "0", GateAt::Change},
        });
        // Priced from txtGalPrice, and both boxes reprice the line: 3 x 24 gives "72.00", then 3 x
        // 24.50 gives "73.50"; a price without a reading gives "0.00".
        lines.quantities({{one("txtGallons"), one("txtGalPrice"), none(), one("txtGalCost"), {},
                           Priced::ByQuantityAndPrice}});
        // Sum written to lblTotal only; the copy callback returns nullptr.
        lines.sum({{one("txtRoomsCost"), one("txtBarCost"), one("txtGalCost")},
                   [this](int) { return findChild<Label*>(QStringLiteral("lblTotal")); },
                   [](int) { return nullptr; }});
        lines.build();
    }
    TextBox* box(const char* name) const { return findChild<TextBox*>(QString::fromLatin1(name)); }
    CheckBox* check(const char* name) const { return findChild<CheckBox*>(QString::fromLatin1(name)); }
    QString total() const { return findChild<Label*>(QStringLiteral("lblTotal"))->caption(); }

    Room room() {
        Room r;
        // Refuse, so an emptied count or a lone "$" in the amount brings the message and "0".
        r.emptyText = EmptyText::Refuse;
        r.calc = [this](int p) {
            ++calcs;
            lines.calculate(p);
        };
        return r;
    }

    // Counts calculations; gateWithACount checks that a held amount runs none.
    int calcs = 0;
    // Read at each pricing; set to "abc" to price the counted line at 0.
    QString roomPrice = QStringLiteral("12000");
    QString barPrice = QStringLiteral("800");
    // Declared after the fields that room() and the table lambdas read.
    RoomLines lines{this, room()};
};

} // namespace

// Each test fetches its window through Forms::get and drives it by setting texts and ticks, then
// compares box texts, captions, messages and the logged calculations.
class LinesTest : public test::WindowTest {
    Q_OBJECT
    Strict& w() { return Forms::get<Strict>(); }
private Q_SLOTS:

    // Design texts come straight from the boxes table, including the third window box, txtWin(3).
    void initialTextsFromTheTable() {
        Strict& s = w();
        QCOMPARE(s.box("txtCost", 1)->text(), QStringLiteral("$0.00"));
        QCOMPARE(s.label("lblGalCost", 0)->caption(), QStringLiteral("24.00"));
        QCOMPARE(s.box("txtWin", 3)->text(), QStringLiteral("0"));
        // Writing design texts runs nothing.
        QVERIFY(s.log.calcs.isEmpty());
    }

    // Each row: the box typed into on page 1, the text typed, the text left afterwards, whether
    // the message appears, and how many page-1 calculations follow. A lone "$" in a cost box
    // becomes "0" without the message but runs two calculations; every refused row runs one.
    void validatingBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("calcs");
        QTest::newRow("cost number") << "txtCost" << "12" << "12" << false << 1;
        QTest::newRow("cost money") << "txtCost" << "$1,250" << "$1,250" << false << 1;
        QTest::newRow("cost negative") << "txtCost" << "-50" << "-50" << false << 1;
        QTest::newRow("cost lone $") << "txtCost" << "$" << "0" << false << 2;
        QTest::newRow("cost empty") << "txtCost" << "" << "0" << true << 1;
        QTest::newRow("cost point") << "txtCost" << "." << "0" << true << 1;
        QTest::newRow("cost letters") << "txtCost" << "abc" << "0" << true << 1;
        QTest::newRow("quantity number") << "txtQty" << "2.5" << "2.5" << false << 1;
        QTest::newRow("quantity lone $") << "txtQty" << "$" << "0" << true << 1;
        QTest::newRow("quantity empty") << "txtQty" << "" << "0" << true << 1;
        QTest::newRow("quantity point") << "txtQty" << "." << "0" << true << 1;
    }
    // Writes "7" first so that every typed text, the empty one included, is a change, then clears
    // the log and messages so that only the typed text is measured.
    void validatingBox() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(bool, message);
        QFETCH(int, calcs);
        Strict& s = w();
        TextBox* b = s.box(qPrintable(box), 1);
        // The starting text, chosen so that the typed text differs from it.
        b->setText(QStringLiteral("7"));
        s.log.calcs.clear();
        env().ui.clear();
        b->setText(typed);
        QCOMPARE(b->text(), after);
        QCOMPARE(env().ui.messages(), message ? QStringList{kMessage} : QStringList{});
        // Only the box's own page is calculated.
        QCOMPARE(s.log.calcs, QList<int>(calcs, 1));
        // The shared IsNumber flag is expected back at True after the check, even after a refusal.
        QCOMPARE(vars().IsNumber, vb::True);
    }

    // The "0" put in place of an emptied text, or of a cost's lone "$", is
    // selected, so the next key replaces it; after a refused text the caret
    // stands after the "0", so the next keys go on from it.
    void typingAfterTheZero() {
        // Showing the window lets the key clicks reach the boxes.
        Strict& s = w();
        s.Show();
        TextBox* cost = s.box("txtCost", 0);
        cost->selectAll();
        // "$" alone becomes a selected "0", which the "5" then replaces, leaving "5".
        QTest::keyClicks(cost, QStringLiteral("$5"));
        QCOMPARE(cost->text(), QStringLiteral("5"));
        TextBox* qty = s.box("txtQty", 0);
        qty->selectAll();
        // "-" alone is refused in a quantity box: the message appears and "0" stands with the
        // caret after it, so "5" follows to give "05".
        QTest::keyClicks(qty, QStringLiteral("-5"));
        QCOMPARE(qty->text(), QStringLiteral("05"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        env().ui.clear();
        qty->selectAll();
        // Same for "-.": the refused "-" leaves "0", then ".5" follows, giving "0.5" and one
        // message.
        QTest::keyClicks(qty, QStringLiteral("-.5"));
        QCOMPARE(qty->text(), QStringLiteral("0.5"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        TextBox* count = s.box("txtNumOutlets", 1);
        count->selectAll();
        // Emptying the count puts a selected "0" in its place, with no message.
        QTest::keyClick(count, Qt::Key_Backspace);
        QCOMPARE(count->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(count, QStringLiteral("4"));
        QCOMPARE(count->text(), QStringLiteral("4"));
        // A count of 4 at outletPrice "2.5" gives 4 x 2.5, shown as "10.00".
        QCOMPARE(s.box("txtTotalOutlets", 1)->text(), QStringLiteral("10.00"));
    }

    void emptyTextPassesAsZeroWhereTheWindowSaysSo() {
        // The Lenient window: emptied texts pass as "0" without the message.
        Lenient& s = Forms::get<Lenient>();
        s.box("txtQty", 0)->setText(QStringLiteral("5"));
        s.box("txtQty", 0)->setText(QString());
        QCOMPARE(s.box("txtQty", 0)->text(), QStringLiteral("0"));
        // Days go from 2 to empty, so the days sum falls back to 0.
        s.box("txtDays", 0)->setText(QStringLiteral("2"));
        s.box("txtDays", 0)->setText(QString());
        QCOMPARE(s.box("txtDays", 0)->text(), QStringLiteral("0"));
        QCOMPARE(s.days, 0.0);
        QVERIFY(env().ui.messages().isEmpty());
        // Letters are refused all the same.
        s.box("txtQty", 0)->setText(QStringLiteral("x"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
    }

    // Each row: the text written into txtWin(3) and the text after leaving. Leaving drops "$" and
    // grouping, so "$1,234.5" becomes "1234.50".
    void reformatOnLeaving_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("whole") << "12" << "12.00";
        QTest::newRow("money") << "$1,234.5" << "1234.50";
        QTest::newRow("negative") << "-50" << "-50.00";
        QTest::newRow("design text") << "$0.00" << "0.00";
    }
    // txtWin(3) has the leaving rule and belongs to page 1, so the reformat calculates page 1
    // once.
    void reformatOnLeaving() {
        QFETCH(QString, text);
        QFETCH(QString, after);
        Strict& s = w();
        TextBox* b = s.box("txtWin", 3);
        b->setText(text);
        s.log.calcs.clear();
        // Calls the leaving handler directly instead of moving focus.
        b->onLostFocus();
        QCOMPARE(b->text(), after);
        QCOMPARE(s.log.calcs, QList<int>{1});
        // A box without the rule has no leaving handler.
        QVERIFY(!s.box("txtQty", 0)->onLostFocus);
    }

    // Box i calculates page i / 2: boxes 0 and 1 page 0, boxes 2 and 3 page 1.
    void windowBoxesChooseTheirPageByPairs() {
        Strict& s = w();
        for (int i = 0; i < 4; ++i) {
            s.log.calcs.clear();
            s.box("txtWin", i)->setText(QStringLiteral("10"));
            QCOMPARE(s.log.calcs, QList<int>{i / 2});
        }
        // Page 1 adds txtWin(2) and txtWin(3): 10 + 10 gives "$20.00", with the copy label alike.
        QCOMPARE(s.label("lblTotal", 1)->caption(), QStringLiteral("$20.00"));
        QCOMPARE(s.label("lblCopy", 1)->caption(), QStringLiteral("$20.00"));
        // The single control belongs to the first page.
        s.log.calcs.clear();
        // Page 0 already holds 10 + 10 from txtWin(0) and txtWin(1), so adding 5 gives "$25.00".
        s.box("txtLoose")->setText(QStringLiteral("5"));
        QCOMPARE(s.log.calcs, QList<int>{0});
        QCOMPARE(s.label("lblTotal", 0)->caption(), QStringLiteral("$25.00"));
    }

    void tickCopiesThePriceAndClears() {
        Strict& s = w();
        CheckBox* c = s.check("chkItem", 0);
        // Ticking writes the price into txtCost, which calculates page 0 once, and the tick then
        // calculates page 0 again.
        c->setValue(CheckBox::Checked);
        // As the price list shows it, not re-formatted; box change and tick both calculate.
        QCOMPARE(s.box("txtCost", 0)->text(), QStringLiteral("250"));
        // Both runs are for page 0, the tick's own index.
        QCOMPARE(s.log.calcs, (QList<int>{0, 0}));
        QCOMPARE(s.label("lblTotal", 0)->caption(), QStringLiteral("$250.00"));
        c->setValue(CheckBox::Unchecked);
        QCOMPARE(s.box("txtCost", 0)->text(), QStringLiteral("$0.00"));
        // chkLight formats its price and clears to its own "0.00", not "$0.00".
        s.check("chkLight", 1)->setValue(CheckBox::Checked);
        QCOMPARE(s.box("txtLightCost", 1)->text(), QStringLiteral("70.00"));
        s.check("chkLight", 1)->setValue(CheckBox::Unchecked);
        QCOMPARE(s.box("txtLightCost", 1)->text(), QStringLiteral("0.00"));
        // A price text that is not a number is refused by the box it lands in.
        s.log.itemPrice = QStringLiteral(".");
        // The "." lands in txtCost, a Cost box, which refuses it: "0" and the message.
        c->setValue(CheckBox::Checked);
        QCOMPARE(s.box("txtCost", 0)->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
    }

    // Works on page 1 only: chkFixed(1) and chkRent(1) fill txtWin(2) and txtWin(3).
    void priceSourcesAndTheHookBeforeTheSum() {
        Strict& s = w();
        // A fixed amount, and a row chosen by the check box's own index.
        s.check("chkFixed", 1)->setValue(CheckBox::Checked);
        QCOMPARE(s.box("txtWin", 2)->text(), QStringLiteral("3000"));
        // byIndex gets 1 from chkRent(1): 40 + 1, shown as "41.00".
        s.check("chkRent", 1)->setValue(CheckBox::Checked);
        QCOMPARE(s.box("txtWin", 3)->text(), QStringLiteral("41.00"));
        // 3000 + 41, shown with grouping as "$3,041.00".
        QCOMPARE(s.label("lblTotal", 1)->caption(), QStringLiteral("$3,041.00"));
        // A room whose amounts count only while ticked zeroes them before the sum.
        s.log.beforeSum = [&s](int p) {
            // Zeroes the page's first window box, 2p, whenever chkFixed is clear as the sum is
            // formed.
            if (s.check("chkFixed", p)->value() == CheckBox::Unchecked)
                s.box("txtWin", 2 * p)->setText(QStringLiteral("0"));
        };
        // chkFixed(1) is still ticked, so the hook leaves 500 in place: 500 + 41 gives "$541.00".
        s.box("txtWin", 2)->setText(QStringLiteral("500"));
        QCOMPARE(s.label("lblTotal", 1)->caption(), QStringLiteral("$541.00"));
        // Unticks without running the tick's handler, so "500" stays in txtWin(2) until the hook
        // clears it.
        s.check("chkFixed", 1)->setDesignValue(CheckBox::Unchecked);
        // This change's sum runs the hook, which writes "0" into txtWin(2); the total is then the
        // 40 alone.
        s.box("txtWin", 3)->setText(QStringLiteral("40"));
        QCOMPARE(s.box("txtWin", 2)->text(), QStringLiteral("0"));
        QCOMPARE(s.label("lblTotal", 1)->caption(), QStringLiteral("$40.00"));
        s.log.beforeSum = nullptr;
    }

    // Clicks on page 1's area arrows step only BathBaseboardPrice[1], and only while the page's
    // quantity and the step both read as numbers.
    void arrowsStepThePagesPriceOnly() {
        Strict& s = w();
        // Entries 0 to 3 start at 1, and the entry at index 4 at 9; the checks below show that
        // only entry 1 moves.
        vars().BathBaseboardPrice = {1, 1, 1, 1, 9};
        // With this quantity the up click below changes neither price nor log.
        s.box("txtSF", 1)->setText(QStringLiteral("0.75"));
        s.log.calcs.clear();
        // Clicked directly, without focus or a shown window.
        s.arrows("UDSF", 1)->onUpClick();
        QVERIFY(s.log.calcs.isEmpty());
        QCOMPARE(vars().BathBaseboardPrice[1], 1.0);

        // With 3 square feet the click steps 1 by .25 to 1.25, and the line reprices to 3 x 1.25,
        // shown as "3.75".
        s.box("txtSF", 1)->setText(QStringLiteral("3"));
        s.arrows("UDSF", 1)->onUpClick();
        QCOMPARE(vars().BathBaseboardPrice[1], 1.25);
        QCOMPARE(s.label("lblSFCost", 1)->caption(), QStringLiteral("1.25"));
        QCOMPARE(s.box("txtSFTotal", 1)->text(), QStringLiteral("3.75"));
        // Six steps down from 1.25 give 1.25 - 1.5 = -0.25.
        for (int i = 0; i < 6; ++i)
            s.arrows("UDSF", 1)->onDownClick();
        // 3 x -0.25 gives "-0.75" in the line; the currency total shows the negative in
        // parentheses.
        QCOMPARE(s.label("lblSFCost", 1)->caption(), QStringLiteral("-0.25"));
        QCOMPARE(s.box("txtSFTotal", 1)->text(), QStringLiteral("-0.75"));
        QCOMPARE(s.label("lblTotal", 1)->caption(), QStringLiteral("($0.75)"));
        QCOMPARE(vars().BathBaseboardPrice[0], 1.0);
        QCOMPARE(vars().BathBaseboardPrice[4], 9.0);
        // A step that does not read as a number steps nothing and ends nothing.
        s.log.step = QStringLiteral("abc");
        // "abc" as a step leaves the price at -0.25.
        s.arrows("UDSF", 1)->onUpClick();
        QCOMPARE(vars().BathBaseboardPrice[1], -0.25);
        // Nor does it touch the label or the lines: a label written in
        // another form stays as it is and nothing is recalculated.
        s.label("lblSFCost", 1)->setCaption(QStringLiteral("7"));
        // Cleared so that any calculation set off by the clicks below would show up.
        s.log.calcs.clear();
        for (const QString& unread : {QStringLiteral("abc"), QStringLiteral("."), QString()}) {
            // Up and down with each unreadable step: "abc", "." and the empty text.
            s.log.step = unread;
            s.arrows("UDSF", 1)->onUpClick();
            s.arrows("UDSF", 1)->onDownClick();
        }
        QCOMPARE(s.label("lblSFCost", 1)->caption(), QStringLiteral("7"));
        QCOMPARE(vars().BathBaseboardPrice[1], -0.25);
        QVERIFY(s.log.calcs.isEmpty());
    }

    // Paint on page 0, priced from BathPaintPrice[0] through lblGalCost.
    void paintIsPricedByItsQuantityAndArrows() {
        Strict& s = w();
        // Sets page 0's paint price to 24, so 2 gallons give 2 x 24 = "48.00".
        vars().BathPaintPrice[0] = 24;
        s.box("txtGallons", 0)->setText(QStringLiteral("2"));
        QCOMPARE(s.box("txtGalCost", 0)->text(), QStringLiteral("48.00"));
        // Steps 24 by .25 to 24.25, and 2 x 24.25 gives "48.50".
        s.arrows("UDGal", 0)->onUpClick();
        QCOMPARE(s.label("lblGalCost", 0)->caption(), QStringLiteral("24.25"));
        QCOMPARE(s.box("txtGalCost", 0)->text(), QStringLiteral("48.50"));
        QCOMPARE(s.label("lblTotal", 0)->caption(), QStringLiteral("$48.50"));
        // A new price in the label alone leaves the paint cost as it was.
        s.label("lblGalCost", 0)->setCaption(QStringLiteral("30.00"));
        // ByQuantity lines are not repriced from their label at calculation.
        QCOMPARE(s.box("txtGalCost", 0)->text(), QStringLiteral("48.50"));
        QCOMPARE(s.label("lblTotal", 0)->caption(), QStringLiteral("$48.50"));
    }

    // After a project is read: the shared prices take the captions shown and
    // paint is priced again, on every page, without a calculation of its own.
    void shownPricesAreTaken() {
        // After a project is read, the captions shown are taken back into the shared prices, and
        // paint is repriced on both pages without any calculation being logged.
        Strict& s = w();
        // RoomLines::of finds the lines built for a form.
        QCOMPARE(RoomLines::of(&s), &s.lines);
        // Entry 4 starts at 9, so the test can show it is kept.
        vars().BathBaseboardPrice = {1, 1, 1, 1, 9};
        vars().BathPaintPrice = {24, 24, 24, 24, 9};
        s.box("txtGallons", 0)->setText(QStringLiteral("2"));
        s.box("txtGallons", 1)->setText(QStringLiteral("3"));
        // Page 0's paint caption becomes 30.00 without repricing; the line still shows 2 x 24.
        s.label("lblGalCost", 0)->setCaption(QStringLiteral("30.00"));
        s.label("lblSFCost", 1)->setCaption(QStringLiteral("2.75"));
        // A caption without a reading, used to show that it is taken as 0.
        s.label("lblGalCost", 1)->setCaption(QStringLiteral("x"));
        QCOMPARE(s.box("txtGalCost", 0)->text(), QStringLiteral("48.00"));
        s.log.calcs.clear();
        // Takes every page's captions into the shared prices.
        s.lines.takeShownPrices();
        QVERIFY(s.log.calcs.isEmpty());
        // 2 x 30 gives "60.00".
        QCOMPARE(s.box("txtGalCost", 0)->text(), QStringLiteral("60.00"));
        QCOMPARE(vars().BathPaintPrice[0], 30.0);
        QCOMPARE(vars().BathBaseboardPrice[1], 2.75);
        QCOMPARE(vars().BathBaseboardPrice[0], 0.0);
        // A caption without a reading counts 0.
        QCOMPARE(vars().BathPaintPrice[1], 0.0);
        // 3 gallons x 0 gives "0.00".
        QCOMPARE(s.box("txtGalCost", 1)->text(), QStringLiteral("0.00"));
        QCOMPARE(vars().BathBaseboardPrice[4], 9.0);
        // The first arrow click steps from the price shown.
        s.box("txtSF", 1)->setText(QStringLiteral("4"));
        // Steps from the taken 2.75 by .25 to 3.00.
        s.arrows("UDSF", 1)->onUpClick();
        QCOMPARE(s.label("lblSFCost", 1)->caption(), QStringLiteral("3.00"));
        // Kept so the form's address can still be passed to RoomLines::of after the window is
        // gone.
        const Form* gone = &s;
        Forms::unload<Strict>();
        Forms::flushDeleted();
        // Once the form is unloaded and deleted, RoomLines::of no longer finds lines for it.
        QCOMPARE(RoomLines::of(gone), nullptr);
    }

    // Each row: the count typed on page 0, the count left, and the total at outletPrice "2.5". 3
    // gives 7.50, 2.5 gives 6.25 and -2 gives -5.00, while letters and a lone "." stay and count
    // 0.
    void finishingTouchCount_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("countAfter");
        QTest::addColumn<QString>("total");
        QTest::newRow("whole") << "3" << "3" << "7.50";
        QTest::newRow("fraction") << "2.5" << "2.5" << "6.25";
        QTest::newRow("negative") << "-2" << "-2" << "-5.00";
        QTest::newRow("empty") << "" << "0" << "0.00";
        QTest::newRow("letters count nothing") << "abc" << "abc" << "0.00";
        QTest::newRow("lone point") << "." << "." << "0.00";
    }
    // No message for any row: finishing counts are never refused.
    void finishingTouchCount() {
        QFETCH(QString, count);
        QFETCH(QString, countAfter);
        QFETCH(QString, total);
        Strict& s = w();
        // Writes "1" first so each typed count is a change, the empty one included.
        s.box("txtNumOutlets", 0)->setText(QStringLiteral("1"));
        s.box("txtNumOutlets", 0)->setText(count);
        QCOMPARE(s.box("txtNumOutlets", 0)->text(), countAfter);
        QCOMPARE(s.box("txtTotalOutlets", 0)->text(), total);
        QVERIFY(env().ui.messages().isEmpty());
    }

    // One count change calculates page 1 three times; the existing comment gives the order.
    void finishingTouchChainRunsThreeCalculations() {
        Strict& s = w();
        // At 1.50, a count of 4 gives 6, and a count of 2 gives 3.
        s.log.outletPrice = QStringLiteral("1.50");
        // The line writes "6" and then "6.00" into txtTotalOutlets.
        s.box("txtNumOutlets", 1)->setText(QStringLiteral("4"));
        // "6" then "6.00" into the total box, then the count's own run.
        QCOMPARE(s.log.calcs, (QList<int>{1, 1, 1}));
        QCOMPARE(s.box("txtTotalOutlets", 1)->text(), QStringLiteral("6.00"));
        QCOMPARE(s.log.grandTotals, 3);
        // A typed total counts until the count changes again.
        s.box("txtTotalOutlets", 1)->setText(QStringLiteral("9"));
        QCOMPARE(s.label("lblTotal", 1)->caption(), QStringLiteral("$9.00"));
        // A new count reprices the line over the typed 9: 2 x 1.50 gives "3.00".
        s.box("txtNumOutlets", 1)->setText(QStringLiteral("2"));
        QCOMPARE(s.box("txtTotalOutlets", 1)->text(), QStringLiteral("3.00"));
    }

    // Page 0's days box, with "." as a text waiting for digits.
    void daysBox() {
        Strict& s = w();
        TextBox* d0 = s.box("txtDays", 0);
        // A lone "." is neither refused nor counted, and it runs neither the days sum nor the
        // grand total.
        d0->setText(QStringLiteral("."));
        QCOMPARE(s.log.dayRuns, 0);
        QCOMPARE(s.log.grandTotals, 0);
        // ".05" reads as 0.05.
        d0->setText(QStringLiteral(".05"));
        QCOMPARE(s.days, 0.05);
        // Both pages are summed: 0.05 + 2 gives 2.05, and each accepted change runs the grand
        // total once.
        s.box("txtDays", 1)->setText(QStringLiteral("2"));
        QCOMPARE(s.days, 2.05);
        QCOMPARE(s.log.grandTotals, 2);
        // A page waiting for digits after "." counts nothing in the sum.
        d0->setText(QStringLiteral("."));
        // Page 0 holds "." again and counts 0, so the days sum is 0 + 3.
        s.box("txtDays", 1)->setText(QStringLiteral("3"));
        QCOMPARE(s.days, 3.0);
        QVERIFY(s.log.calcs.isEmpty());
        // Letters, a lone "$" and the empty text are refused.
        for (const QString& bad : {QStringLiteral("x"), QStringLiteral("$"), QString()}) {
            // Cleared each pass so that every bad text must bring the message again.
            env().ui.clear();
            d0->setText(bad);
            QCOMPARE(d0->text(), QStringLiteral("0"));
            QCOMPARE(env().ui.messages(), QStringList{kMessage});
        }
        QCOMPARE(s.days, 3.0);
        // The days box has a focus-in handler.
        QVERIFY(d0->onGotFocus);
    }

    // Page 0 is priced and summed; page 1 is never calculated.
    void calculationFormsTheLinesAndTheSum() {
        Strict& s = w();
        // 12.5 x 2.50 gives "31.25".
        s.label("lblSFCost", 0)->setCaption(QStringLiteral("2.50"));
        s.box("txtSF", 0)->setText(QStringLiteral("12.5"));
        QCOMPARE(s.box("txtSFTotal", 0)->text(), QStringLiteral("31.25"));
        // The product through its 15-digit text: 0.1 x 3 is 0.3, not 0.30000000000000004.
        s.label("lblSFCost", 0)->setCaption(QStringLiteral("0.1"));
        // With the caption at 0.1, 3 square feet price to "0.30".
        s.box("txtSF", 0)->setText(QStringLiteral("3"));
        QCOMPARE(s.box("txtSFTotal", 0)->text(), QStringLiteral("0.30"));
        // Counts by the leading number: 1,000 lights count 1.
        s.box("txtLightCost", 0)->setText(QStringLiteral("$70.00"));
        // Only the leading 1 is read, so 1 x 70.00 gives "70.00".
        s.box("txtNumLights", 0)->setText(QStringLiteral("1,000"));
        QCOMPARE(s.box("txtLightTotal", 0)->text(), QStringLiteral("70.00"));
        // 1234.5 + 0.30 + 70.00 gives "$1,304.80" in both labels.
        s.box("txtCost", 0)->setText(QStringLiteral("1234.5"));
        QCOMPARE(s.label("lblTotal", 0)->caption(), QStringLiteral("$1,304.80"));
        QCOMPARE(s.label("lblCopy", 0)->caption(), QStringLiteral("$1,304.80"));
        // An unvalidated term without a reading counts nothing.
        s.box("txtLoose")->setText(QStringLiteral("abc"));
        // txtLoose is CalcOnly: "abc" counts 0, with no message.
        QCOMPARE(s.label("lblTotal", 0)->caption(), QStringLiteral("$1,304.80"));
        // Page 1 still shows its design text "0".
        QCOMPARE(s.label("lblTotal", 1)->caption(), QStringLiteral("0"));
    }

    // A choice writes its option's price into the unit price of its own
    // page, takes the shared price from it, and calculates the page only
    // when it has a quantity.
    void choiceOptionsPriceTheirPage() {
        // Works on page 1's floor group; page 0 must stay as it was.
        Strict& s = w();
        // The first option of page 1's group.
        OptionButton* second = s.findChild<OptionButton*>(QStringLiteral("optFloor(2)"));
        // Strict room: the emptied quantity is refused with the message, and the test clears it
        // below.
        s.box("txtSF", 1)->setText(QString());
        QCOMPARE(s.box("txtSF", 1)->text(), QStringLiteral("0")); // refused, "0"
        env().ui.clear();
        s.log.calcs.clear();
        // Picks page 1's first option, priced from floorPrice "3.50".
        second->setValue(true);
        QCOMPARE(s.label("lblSFCost", 1)->caption(), QStringLiteral("3.50"));
        QCOMPARE(s.label("lblSFCost", 0)->caption(), QStringLiteral("0.00"));
        QCOMPARE(vars().BathBaseboardPrice[1], 3.5);
        QCOMPARE(vars().BathBaseboardPrice[0], 0.0);
        // The price's change, then the choice itself: the page has a quantity.
        QCOMPARE(s.log.calcs, (QList<int>{1, 1}));

        // An unreadable price prices at 0.
        s.box("txtSF", 1)->setText(QStringLiteral("10"));
        s.log.calcs.clear();
        // Picks page 1's second option, whose price is fixedAmount("."); the label shows "." and
        // the shared price takes 0.
        s.lines.choose(0, 1, 1);
        QCOMPARE(s.label("lblSFCost", 1)->caption(), QStringLiteral("."));
        QCOMPARE(vars().BathBaseboardPrice[1], 0.0);
        QCOMPARE(s.box("txtSFTotal", 1)->text(), QStringLiteral("0.00"));
        // No option: the shared price only takes the unit price's reading again.
        s.label("lblSFCost", 1)->setCaption(QStringLiteral("2"));
        // No option is picked, so the label is left as it is and only its reading, 2, goes into
        // the shared price.
        s.lines.priceChoice(0, 1, -1);
        QCOMPARE(vars().BathBaseboardPrice[1], 2.0);
        QCOMPARE(s.label("lblSFCost", 1)->caption(), QStringLiteral("2"));
    }

    // A box gated at the calculation holds an amount only while ticked: a
    // clear tick's "$0.00" and any typed text become "0.00" at once.
    void gateAtTheCalculation() {
        // A Calculation gate: txtA holds an amount only while chkA is ticked.
        GatedWindow& g = Forms::get<GatedWindow>();
        TextBox* a = g.box(QStringLiteral("txtA"));
        // chkA is clear, so the calculation turns "5000" into "0.00".
        a->setText(QStringLiteral("5000"));
        QCOMPARE(a->text(), QStringLiteral("0.00"));
        QCOMPARE(g.total(), QStringLiteral("$0.00"));
        // The tick copies "250" as is, and the total shows "$250.00".
        g.check(QStringLiteral("chkA"))->setValue(CheckBox::Checked);
        QCOMPARE(a->text(), QStringLiteral("250"));
        QCOMPARE(g.total(), QStringLiteral("$250.00"));
        a->setText(QStringLiteral("5000"));
        QCOMPARE(g.total(), QStringLiteral("$5,000.00"));
        // Unticking writes "$0.00", which the calculation it runs empties.
        g.calcs = 0;
        // Writes "$0.00", which the gate then turns into "0.00".
        g.check(QStringLiteral("chkA"))->setValue(CheckBox::Unchecked);
        QCOMPARE(a->text(), QStringLiteral("0.00"));
        QCOMPARE(g.total(), QStringLiteral("$0.00"));
        // "$0.00", nested "0.00", then the tick's own run.
        QCOMPARE(g.calcs, 3);
        QVERIFY(env().ui.messages().isEmpty());
    }

    // A box gated at its change takes nothing while its tick is clear, and
    // follows its own rule while ticked.
    void gateAtTheChange() {
        // A Change gate: txtB takes nothing while chkB is clear.
        GatedWindow& g = Forms::get<GatedWindow>();
        TextBox* b = g.box(QStringLiteral("txtB"));
        g.calcs = 0;
        // Turned into "0" with no calculation and no message.
        b->setText(QStringLiteral("300"));
        QCOMPARE(b->text(), QStringLiteral("0"));
        QCOMPARE(g.calcs, 0);
        QVERIFY(env().ui.messages().isEmpty());
        // The tick writes "40.00", which the now-open gate lets through.
        g.check(QStringLiteral("chkB"))->setValue(CheckBox::Checked);
        QCOMPARE(b->text(), QStringLiteral("40.00"));
        QCOMPARE(g.total(), QStringLiteral("$40.00"));
        b->setText(QStringLiteral("300"));
        QCOMPARE(g.total(), QStringLiteral("$300.00"));
        // While ticked, txtB is a Quantity box: "abc" is refused with the message.
        b->setText(QStringLiteral("abc"));
        QCOMPARE(b->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        // Clearing writes "$0.00", which the gate turns into "0" at once.
        b->setText(QStringLiteral("300"));
        // The clear text "$0.00" becomes "0" at once and the total is "$0.00".
        g.check(QStringLiteral("chkB"))->setValue(CheckBox::Unchecked);
        QCOMPARE(b->text(), QStringLiteral("0"));
        QCOMPARE(g.total(), QStringLiteral("$0.00"));
    }

    // The terms of a sum within the sum are added among themselves first:
    // 1 + 1 survives next to 2^53, where each 1 alone would be rounded away.
    void sumWithinTheSumAddsItsTermsFirst() {
        // Only the sub-sum pair is added among itself before joining ±2^53.
        GatedWindow& g = Forms::get<GatedWindow>();
        // 2^53, where 1 is below what a double can resolve next to it.
        g.box(QStringLiteral("txtBig"))->setText(QStringLiteral("9007199254740992"));
        g.box(QStringLiteral("txtNeg"))->setText(QStringLiteral("-9007199254740992"));
        g.box(QStringLiteral("txtT(0)"))->setText(QStringLiteral("1"));
        // With one 1 beside 2^53, the 1 is rounded away and the total is "$0.00".
        QCOMPARE(g.total(), QStringLiteral("$0.00"));
        // With both 1s added first, 2 survives: "$2.00".
        g.box(QStringLiteral("txtT(1)"))->setText(QStringLiteral("1"));
        QCOMPARE(g.total(), QStringLiteral("$2.00"));
        g.box(QStringLiteral("txtBig"))->setText(QStringLiteral("0"));
        g.box(QStringLiteral("txtNeg"))->setText(QStringLiteral("0"));
        // Quantity boxes read money text: 1 + 1000.50 gives "$1,001.50".
        g.box(QStringLiteral("txtT(1)"))->setText(QStringLiteral("$1,000.50"));
        QCOMPARE(g.total(), QStringLiteral("$1,001.50"));
    }

    // A unit price its own box validates: a refused text gets the message
    // and "0", and each change calculates once.
    void unitPriceValidatedByItsBox() {
        // txtQ times txtP into txtQTotal.
        GatedWindow& g = Forms::get<GatedWindow>();
        g.box(QStringLiteral("txtQ"))->setText(QStringLiteral("4"));
        g.calcs = 0;
        // One calculation per accepted price change; 4 x 2.5 gives "10.00".
        g.box(QStringLiteral("txtP"))->setText(QStringLiteral("2.5"));
        QCOMPARE(g.calcs, 1);
        QCOMPARE(g.box(QStringLiteral("txtQTotal"))->text(), QStringLiteral("10.00"));
        QCOMPARE(g.total(), QStringLiteral("$10.00"));
        // "x" is refused, the message appears, and 4 x 0 gives "0.00".
        g.box(QStringLiteral("txtP"))->setText(QStringLiteral("x"));
        QCOMPARE(g.box(QStringLiteral("txtP"))->text(), QStringLiteral("0"));
        QCOMPARE(g.box(QStringLiteral("txtQTotal"))->text(), QStringLiteral("0.00"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
    }

    // A material line prices quantity x price (per 300 for mulch) on a
    // click while ticked and clears otherwise; a free quantity prices its
    // line whatever the tick.
    void materialLinesFollowTickAndQuantity() {
        // Free quantities price their line whether or not the tick is set.
        auto& w = Forms::get<MaterialWindow>();
        // chkTies is clear: 12 / 1 x 10 gives "120.00".
        w.box("txtTies")->setText(QStringLiteral("12"));
        QCOMPARE(w.box("txtTiesAmount")->text(), QStringLiteral("120.00"));
        QCOMPARE(w.total(), QStringLiteral("$120.00"));
        // Ticking reprices to the same amount.
        w.check("chkTies")->setValue(CheckBox::Checked);
        QCOMPARE(w.box("txtTiesAmount")->text(), QStringLiteral("120.00"));
        w.check("chkTies")->setValue(CheckBox::Unchecked);
        QCOMPARE(w.box("txtTiesAmount")->text(), QStringLiteral("$0.00"));
        // A new quantity prices the line while the tick stays clear.
        w.box("txtTies")->setText(QStringLiteral("13"));
        QCOMPARE(w.box("txtTiesAmount")->text(), QStringLiteral("130.00"));
        QCOMPARE(w.check("chkTies")->value(), int(CheckBox::Unchecked));

        // Ticked with mulch still "0": 0 / 300 x 30 gives "0.00".
        w.check("chkMulch")->setValue(CheckBox::Checked);
        QCOMPARE(w.box("txtMulchAmount")->text(), QStringLiteral("0.00"));
        // 450 / 300 x 30 gives "45.00".
        w.box("txtMulch")->setText(QStringLiteral("450"));
        QCOMPARE(w.box("txtMulchAmount")->text(), QStringLiteral("45.00"));
        // The area per 300 first, then the price: 100 / 300 x 30 is 10.
        w.box("txtMulch")->setText(QStringLiteral("100"));
        // 130 + 10 gives "$140.00".
        QCOMPARE(w.box("txtMulchAmount")->text(), QStringLiteral("10.00"));
        QCOMPARE(w.total(), QStringLiteral("$140.00"));
        // A typed amount counts until the line is priced again.
        w.box("txtMulchAmount")->setText(QStringLiteral("7"));
        // Runs a calculation that leaves the typed 7 in place; txtTotal is 1 x 0, so the total is
        // 130 + 7.
        w.box("txtNum")->setText(QStringLiteral("1"));
        QCOMPARE(w.total(), QStringLiteral("$137.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Free quantities are not tested: what the full reading cannot read
    // counts 0 and stays, an emptied box becomes "0"; an unreadable price
    // row counts 0. Nothing brings the message.
    void materialFreeQuantitiesCountWhatTheyCan_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("amount");
        QTest::newRow("number") << "4" << "4" << "10.00" << "40.00";
        QTest::newRow("money") << "$1,000" << "$1,000" << "10.00" << "10000.00";
        QTest::newRow("emptied") << "" << "0" << "10.00" << "0.00";
        QTest::newRow("letters") << "a few" << "a few" << "10.00" << "0.00";
        QTest::newRow("lone point") << "." << "." << "10.00" << "0.00";
        QTest::newRow("negative") << "-2" << "-2" << "10.00" << "-20.00";
        QTest::newRow("unreadable row") << "4" << "4" << "." << "0.00";
        QTest::newRow("empty row") << "4" << "4" << "" << "0.00";
    }
    // Each row types into txtTies after setting tiesPrice; the amount must be the same before and
    // after ticking.
    void materialFreeQuantitiesCountWhatTheyCan() {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, price);
        QFETCH(QString, amount);
        auto& w = Forms::get<MaterialWindow>();
        // Writes "9" first so that each typed text, the empty one included, is a change.
        w.box("txtTies")->setText(QStringLiteral("9"));
        // Set before typing, so the row's price is used at the next pricing.
        w.tiesPrice = price;
        w.box("txtTies")->setText(typed);
        QCOMPARE(w.box("txtTies")->text(), after);
        QCOMPARE(w.box("txtTiesAmount")->text(), amount);
        // The total is the amount's own reading, formatted as currency.
        QCOMPARE(w.total(), vb::formatCurrency(vb::cdbl(amount)));
        w.check("chkTies")->setValue(CheckBox::Checked);
        QCOMPARE(w.box("txtTiesAmount")->text(), amount);
        QVERIFY(env().ui.messages().isEmpty());
    }

    // A validated quantity that feeds a material line: a passing text runs
    // the line's click, so its amount follows while ticked and is cleared
    // while not; a refused one brings the message and "0".
    void materialValidatedQuantityRunsTheClick() {
        // chkMix's amount is txtSod / 300 x mixPrice, repriced by each accepted change of txtSod.
        auto& w = Forms::get<MaterialWindow>();
        // 1000 x 0.18 gives "180.00".
        w.label("lblSod")->setCaption(QStringLiteral("0.18"));
        w.box("txtSod")->setText(QStringLiteral("1000"));
        // chkMix is clear, so its amount keeps the clear text.
        QCOMPARE(w.box("txtMixAmount")->text(), QStringLiteral("$0.00"));
        QCOMPARE(w.box("txtSFTotal")->text(), QStringLiteral("180.00"));
        // Ticked: 1000 / 300 x 30 gives "100.00".
        w.check("chkMix")->setValue(CheckBox::Checked);
        QCOMPARE(w.box("txtMixAmount")->text(), QStringLiteral("100.00"));
        w.calcs = 0;
        // 600 / 300 x 30 gives "60.00", and 600 x 0.18 gives 108, making the total 168.
        w.box("txtSod")->setText(QStringLiteral("600"));
        QCOMPARE(w.box("txtMixAmount")->text(), QStringLiteral("60.00"));
        // The amount's own change, the click's, then the area's.
        QCOMPARE(w.calcs, 3);
        QCOMPARE(w.total(), QStringLiteral("$168.00"));
        // Refused as a Validated quantity: "0", the message, and an amount of "0.00".
        w.box("txtSod")->setText(QStringLiteral("abc"));
        QCOMPARE(w.box("txtSod")->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        QCOMPARE(vars().IsNumber, vb::True);
        QCOMPARE(w.box("txtMixAmount")->text(), QStringLiteral("0.00"));
        env().ui.clear();
        w.box("txtSod")->setText(QStringLiteral("300"));
        // ZeroSilent room: the emptied box becomes "0" with no message, and the amount becomes
        // "0.00".
        w.box("txtSod")->setText(QString());
        QCOMPARE(w.box("txtSod")->text(), QStringLiteral("0"));
        QCOMPARE(w.box("txtMixAmount")->text(), QStringLiteral("0.00"));
        QVERIFY(env().ui.messages().isEmpty());
        w.check("chkMix")->setValue(CheckBox::Unchecked);
        QCOMPARE(w.box("txtMixAmount")->text(), QStringLiteral("$0.00"));
    }

    // Options add up their price rows into the amount; the surcharge adds
    // its rate to whatever the amount holds and puts the base back when
    // cleared; the button clears options and amount, not the tick or base.
    void surchargedChoice() {
        // A door choice whose price rows add up, with a 0.2 surcharge tick and a clear button.
        auto& w = Forms::get<MaterialWindow>();
        TextBox* door = w.box("txtDoor");
        // Rows 275 + 550 give 825, written into txtDoor and GarageDoorPrice.
        w.option(2)->setValue(true);
        QCOMPARE(door->text(), QStringLiteral("825.00"));
        QCOMPARE(vars().GarageDoorPrice, 825.0);
        // 825 x 1.2 gives "990.00".
        w.check("chkCustom")->setValue(CheckBox::Checked);
        QCOMPARE(door->text(), QStringLiteral("990.00"));
        QCOMPARE(w.total(), QStringLiteral("$990.00"));
        // Another option clears the tick and shows its own base.
        w.option(0)->setValue(true);
        QCOMPARE(w.check("chkCustom")->value(), int(CheckBox::Unchecked));
        QCOMPARE(door->text(), QStringLiteral("275.00"));
        // A typed amount becomes the one the surcharge adds to.
        door->setText(QStringLiteral("1000"));
        w.check("chkCustom")->setValue(CheckBox::Checked);
        // 1000 x 1.2 gives "1200.00".
        QCOMPARE(door->text(), QStringLiteral("1200.00"));
        // Clears the options and txtDoor, but leaves chkCustom and GarageDoorPrice alone.
        w.button()->clickFromCode();
        QCOMPARE(door->text(), QStringLiteral("$0.00"));
        for (int k = 0; k < 3; ++k)
            QVERIFY(!w.option(k)->value());
        QCOMPARE(w.check("chkCustom")->value(), int(CheckBox::Checked));
        QCOMPARE(w.total(), QStringLiteral("$0.00"));
        // Clearing the surcharge puts back the base 275 kept in GarageDoorPrice.
        w.check("chkCustom")->setValue(CheckBox::Unchecked);
        QCOMPARE(door->text(), QStringLiteral("275.00"));
        // A price row without a reading adds nothing.
        w.twin = QStringLiteral(".");
        // "." adds 0, so option 2 gives 275 + 0.
        w.option(2)->setValue(true);
        QCOMPARE(door->text(), QStringLiteral("275.00"));
        QVERIFY(env().ui.messages().isEmpty());
        // Rows too large to add up overflow at the click; base and amount stay.
        w.option(0)->setValue(true);
        // Both rows are set after option 0 is chosen, so the last good base stays 275.
        w.single = w.twin = QStringLiteral("1E308");
        // userEvent wraps the click; 1E308 + 1E308 overflows, and the test expects one recorded
        // failure.
        userEvent("Click", [&] { w.option(2)->setValue(true); });
        QCOMPARE(env().failures.size(), 1);
        QCOMPARE(vars().GarageDoorPrice, 275.0);
        QCOMPARE(door->text(), QStringLiteral("275.00"));
        env().failures.clear();
        env().ui.clear();
    }

    // Lines priced in the order the room gives, not kind by kind.
    void pricingOrderOfTheRoom() {
        // The count line is written before the area line, as pricingOrder gives them.
        auto& w = Forms::get<MaterialWindow>();
        w.label("lblSod")->setCaption(QStringLiteral("2"));
        // txtNum 2 times a cost of 5 will give 10.
        w.box("txtNum")->setText(QStringLiteral("2"));
        w.written.clear();
        // Both lines change in one calculation: the count first, as the room orders them.
        w.box("txtSod")->setDesignText(QStringLiteral("3"));
        // One calculation prices 2 x 5 = 10 into txtTotal, then 3 x 2 = 6 into txtSFTotal: a total
        // of 16.
        w.box("txtCost")->setText(QStringLiteral("5"));
        QCOMPARE(w.written, (QStringList{"txtTotal", "txtSFTotal"}));
        QCOMPARE(w.total(), QStringLiteral("$16.00"));
    }

    // A gate that reads a count: the amount follows its tick and its count;
    // while the line is clear or its count is 0 the amount holds "0",
    // silently and without a calculation, whatever is written into it.
    void gateWithACount() {
        // Steps run in order on one window; each one relies on the state the steps before it left.
        BuildWindow& b = Forms::get<BuildWindow>();
        TextBox* count = b.box("txtNumRooms");
        TextBox* rooms = b.box("txtRoomsCost");
        TextBox* bar = b.box("txtBarCost");
        QCOMPARE(rooms->text(), QStringLiteral("$0.00"));
        // Each step: a label for failures, the action, the expected texts of txtRoomsCost and
        // txtBarCost, the expected total, and whether the message appears.
        struct Step {
            const char* what;
            std::function<void()> act;
            const char* rooms;
            const char* bar;
            const char* total;
            bool message;
        };
        // In order: counts while clear, ticking, counts 2, 1.5 and -1 at 12000 each, typed
        // amounts, clearing, the bar tick, a count of 0 holding "0", and a greyed tick that lets
        // its box take text.
        const Step steps[] = {
            // The count prices the amount whatever the tick; the gate puts
            // "0" in place of the starting "$0.00".
            {"count while clear, from the start", [&] { count->setText(QStringLiteral("2")); }, "0", "$0.00",
             "$0.00", false},
            {"count 0 while clear", [&] { count->setText(QStringLiteral("0")); }, "0", "$0.00", "$0.00", false},
            {"tick with count 0", [&] { b.check("chkRooms")->setValue(CheckBox::Checked); }, "0", "$0.00", "$0.00", false},
            {"count 2", [&] { count->setText(QStringLiteral("2")); }, "24000.00", "$0.00", "$24,000.00", false},
            {"typed amount", [&] { rooms->setText(QStringLiteral("9500")); }, "9500", "$0.00", "$9,500.00", false},
            {"leaving formats", [&] { rooms->onLostFocus(); }, "9500.00", "$0.00", "$9,500.00", false},
            {"count 1.5", [&] { count->setText(QStringLiteral("1.5")); }, "18000.00", "$0.00", "$18,000.00", false},
            {"lone $ refused", [&] { rooms->setText(QStringLiteral("$")); }, "0", "$0.00", "$0.00", true},
            {"empty count refused", [&] { count->setText(QString()); }, "0", "$0.00", "$0.00", true},
            {"count -1", [&] { count->setText(QStringLiteral("-1")); }, "-12000.00", "$0.00", "($12,000.00)", false},
            {"clear", [&] { b.check("chkRooms")->setValue(CheckBox::Unchecked); }, "0", "$0.00", "$0.00", false},
            {"count while clear", [&] { count->setText(QStringLiteral("3")); }, "0", "$0.00", "$0.00", false},
            {"typed while clear", [&] { rooms->setText(QStringLiteral("5")); }, "0", "$0.00", "$0.00", false},
            {"letters while clear", [&] { rooms->setText(QStringLiteral("abc")); }, "0", "$0.00", "$0.00", false},
            {"tick prices the count", [&] { b.check("chkRooms")->setValue(CheckBox::Checked); }, "36000.00", "$0.00",
             "$36,000.00", false},
            {"one price", [&] { b.check("chkBar")->setValue(CheckBox::Checked); }, "36000.00", "800.00", "$36,800.00",
             false},
            {"typed one price stays", [&] { bar->setText(QStringLiteral("950")); }, "36000.00", "950", "$36,950.00",
             false},
            {"count 0 holds the amount", [&] { count->setText(QStringLiteral("0")); }, "0", "950", "$950.00", false},
            {"typed with count 0", [&] { rooms->setText(QStringLiteral("7")); }, "0", "950", "$950.00", false},
            {"greyed is no clear tick", [&] { b.check("chkBar")->setValue(CheckBox::Grayed); }, "0", "$0.00",
             "$0.00", false},
            {"typed while greyed", [&] { bar->setText(QStringLiteral("5")); }, "0", "5", "$5.00", false},
            {"clear one price", [&] { b.check("chkBar")->setValue(CheckBox::Unchecked); }, "0", "0", "$0.00", false},
        };
        // Clears messages before every step so each one is checked alone.
        for (const Step& step : steps) {
            env().ui.clear();
            step.act();
            QVERIFY2(rooms->text() == QLatin1String(step.rooms), step.what);
            QVERIFY2(bar->text() == QLatin1String(step.bar), step.what);
            QVERIFY2(b.total() == QLatin1String(step.total), step.what);
            QVERIFY2(env().ui.messages() == (step.message ? QStringList{kMessage} : QStringList{}), step.what);
        }
        // A held amount is put back without a calculation.
        const int before = b.calcs;
        // Both lines are clear or at count 0 here, so both writes are held: txtRoomsCost goes back
        // to "0" and no calculation is counted.
        rooms->setText(QStringLiteral("12"));
        bar->setText(QStringLiteral("12"));
        QCOMPARE(rooms->text(), QStringLiteral("0"));
        QCOMPARE(b.calcs, before);
        // A price row without a reading prices the counted line at 0.
        b.roomPrice = QStringLiteral("abc");
        // Ticked with count 2, but the price has no reading: 2 x 0 gives "0.00", with no message.
        count->setText(QStringLiteral("2"));
        QCOMPARE(rooms->text(), QStringLiteral("0.00"));
        QVERIFY(env().ui.messages().isEmpty());
        // Only a counted row formats on leaving.
        QVERIFY(!bar->onLostFocus);
    }

    // Paint whose price stands in a box: the gallons and the price both
    // price it; a price without a reading prices it at 0.
    void paintPricedFromItsOwnBox() {
        // The gallons and txtGalPrice each reprice the paint line.
        BuildWindow& b = Forms::get<BuildWindow>();
        // 24 before any gallons; the line is priced once gallons follow.
        b.box("txtGalPrice")->setText(QStringLiteral("24"));
        b.box("txtGallons")->setText(QStringLiteral("3"));
        QCOMPARE(b.box("txtGalCost")->text(), QStringLiteral("72.00"));
        b.box("txtGalPrice")->setText(QStringLiteral("24.50"));
        QCOMPARE(b.box("txtGalCost")->text(), QStringLiteral("73.50"));
        QCOMPARE(b.total(), QStringLiteral("$73.50"));
        // Each unreadable price stays as typed, prices the line at 0, and brings no message.
        for (const QString& unread : {QString(), QStringLiteral("."), QStringLiteral("x")}) {
            b.box("txtGalPrice")->setText(unread);
            QCOMPARE(b.box("txtGalPrice")->text(), unread);
            QCOMPARE(b.box("txtGalCost")->text(), QStringLiteral("0.00"));
            QCOMPARE(b.total(), QStringLiteral("$0.00"));
        }
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Each case builds its own RoomLines on the same form f, in its own block, and expects build()
    // to throw std::logic_error.
    void tableFaultsAreCaught() {
        Form f(QStringLiteral("frmBad"), Form::Kind::TopLevel);
        new TextBox(&f, QStringLiteral("txtA"));
        Room room;
        room.calc = [](int) {};
        {
            // txtMissing was never made on f.
            RoomLines lines(&f, room);
            lines.boxes({{one("txtMissing"), "0", Edit::Cost, false}});
            QVERIFY_THROWS_EXCEPTION(std::logic_error, lines.build());
        }
        {
            RoomLines lines(&f, room);
            // txtA is listed twice, once as Cost and once as Quantity.
            lines.boxes({{one("txtA"), "0", Edit::Cost, false}, {one("txtA"), "0", Edit::Quantity, false}});
            QVERIFY_THROWS_EXCEPTION(std::logic_error, lines.build());
        }
        {
            // A pricing order must name every derived line.
            new TextBox(&f, QStringLiteral("txtB"));
            // Made for the third case, so that the count line's three boxes exist on f.
            new TextBox(&f, QStringLiteral("txtC"));
            RoomLines lines(&f, room);
            lines.counts({{one("txtA"), one("txtB"), one("txtC")}});
            // Names the unit cost box txtB but leaves out the derived total txtC.
            lines.pricingOrder({one("txtB")});
            QVERIFY_THROWS_EXCEPTION(std::logic_error, lines.build());
        }
    }
};

RZ_TEST_MAIN(LinesTest)
#include "tst_lines.moc"
