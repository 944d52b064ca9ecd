// The project record: its layout tiles the 6620 bytes, its tables name real
// controls and restore what they save, the byte codec, and the bytes a save
// writes for each kind of member, read back by an open in a new run.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "project/codec.h"
#include "project/record.h"
#include "rooms/kitchen.h"
#include "support/app_fixture.h"
#include "support/project.h"
#include "support/test_env.h"
#include "support/window_dump.h"

#include <QTemporaryDir>

#include <map>
#include <set>

using namespace rarizarez;
using namespace rarizarez::project;
using rarizarez::test::env;

namespace {

// Builds a run of n spaces, the filler the save writes after a text shorter than its member.
QByteArray spaces(int n) {
    return QByteArray(n, ' ');
}
// Gives the expected bytes of a fixed-width text member: the text, then spaces up to width. For
// example, padded("0", 10) is "0" followed by nine spaces. Every call in this file passes text no
// longer than width.
QByteArray padded(const QByteArray& text, int width) {
    return text + spaces(width - int(text.size()));
}
// Gives n zero bytes, the content expected where the save writes nothing and in whole-number
// members whose value is 0.
QByteArray nul(int n) {
    return QByteArray(n, '\0');
}

// Pairs a member with the section that holds it, so that failure messages can name the section and
// controls can be looked up on that section's window.
struct Placed {
    const Section* section;
    const Member* member;
};

// Flattens the members of every section into one list and sorts it by offset. Walking the result
// in order lets membersTileTheRecord check that each member starts where the one before it ends,
// whatever order the section tables list them in.
std::vector<Placed> allMembers() {
    std::vector<Placed> out;
    for (const Section& s : sections())
        for (const Member& m : s.members)
            out.push_back({&s, &m});
    std::sort(out.begin(), out.end(),
              [](const Placed& a, const Placed& b) { return a.member->offset < b.member->offset; });
    return out;
}

// ---------------------------------------------------------------- one member per kind
// Each row puts a value into one control of a started program, names the
// bytes the save must write at one place, and what the control shows once
// the file is opened in a new run of the program.
struct KindRow {
    // Row name; it also serves as the data tag of the test row.
    const char* name;
    // Runs against the current run of the program before the save.
    std::function<void()> setUp;
    // Offset in the record; the saved file is compared at this place over exactly bytes.size()
    // bytes.
    int offset;
    QByteArray bytes;
    // Read after the file is opened in a fresh run. Its result is compared with expected.
    std::function<QString()> shown;
    QString expected;
};

// Short accessor for the main window of whichever run is current, so a row's lambdas reach the new
// run after test::startAgain.
Form1Form& f() {
    return Form1();
}
// Short accessor for the kitchen window of the current run, resolved afresh on each call.
frmKitchenForm& k() {
    return frmKitchen();
}

const std::vector<KindRow>& kindRows() {
    // Built once and kept as a static, so the _data slot and the test slot index the same rows.
    // The lambdas capture nothing and look their controls up at call time. Worked example: the
    // trimmed-text row writes at 6420 = 5720 + 50 × 14, which is description slot 14. Its leading
    // spaces and trailing spaces are saved as typed, and the open strips the spaces but keeps the
    // tab. In the code-page row, the character with no byte in the page is written and read back
    // as '?'.
    static const std::vector<KindRow> rows = {
        {"text cut at its width",
         [] { f().txtAddress->setText(QString(60, QLatin1Char('A')) + QStringLiteral("xyz")); }, 20,
         QByteArray(50, 'A'), [] { return f().txtAddress->text(); }, QString(50, QLatin1Char('A'))},
        {"text trimmed", [] { k().txtMiscDescript->setText(QStringLiteral("  tile\tbacksplash  ")); }, 6420,
         padded("  tile\tbacksplash  ", 50), [] { return k().txtMiscDescript->text(); },
         QStringLiteral("tile\tbacksplash")},
        {"text in the code page", [] { f().txtType->setText(QStringLiteral("Café – 2€ 中")); }, 448,
         padded("Caf\xE9 \x96 2\x80 ?", 15), [] { return f().txtType->text(); },
         QStringLiteral("Café – 2€ ?")},
        {"whole text, then its leave handler",
         [] { f().txtTitleIns->setText(QStringLiteral("$150,000.00")); }, 279, "$150,000.0",
         [] { return f().txtTitleIns->text(); }, QStringLiteral("$150,000.00")},
        {"whole text without a handler", [] { f().txtSubdiv->setText(QStringLiteral("Oak Hills")); }, 419,
         padded("Oak Hills", 25), [] { return f().txtSubdiv->text(); },
         QStringLiteral("Oak Hills") + QString(16, QLatin1Char(' '))},
        {"trimmed text, then its leave handler",
         [] { f().txtMLSPrice[1]->setText(QStringLiteral("185000")); }, 723, padded("185000", 15),
         [] { return f().txtMLSPrice[1]->text(); }, QStringLiteral("$185,000.00")},
        {"check digit 1", [] { f().chkMLSUpdated[2]->setValue(CheckBox::Checked); }, 826, "1",
         [] { return QString::number(f().chkMLSUpdated[2]->value()); }, QStringLiteral("1")},
        {"check digit 2 (greyed)", [] { f().chkMLSUpdated[3]->setValue(CheckBox::Grayed); }, 827, "2",
         [] { return QString::number(f().chkMLSUpdated[3]->value()); }, QStringLiteral("2")},
        {"check digit 0", [] {}, 4119, "0", [] { return QString::number(k().chkKitSink->value()); },
         QStringLiteral("0")},
        {"option -1 and 0", [] { k().optKitCounter[4]->setValue(true); }, 3993,
         QByteArray::fromHex("0000000000000000ffff"),
         [] {
             // After the open, the fifth counter option reads 1 even though the save wrote ffff
             // (-1). The counter total shows 400.00, so the restored choice also drives the
             // computed total.
             return QStringLiteral("%1 %2")
                 .arg(k().optKitCounter[4]->value())
                 .arg(k().txtCounterTotal->text());
         },
         QStringLiteral("1 400.00")},
        {"integer of text, half to even",
         [] {
             // Ticks a cabinet choice alongside the amount. The amount is saved as a 2-byte whole
             // number at 4027.
             k().optCabinets[2]->setValue(true);
             // Halfway case: 3500.50 rounds to the even 3500, which is 0x0DAC. It is written low
             // byte first as ac 0d and shown after the open as plain "3500".
             k().txtCabReplaceCost->setText(QStringLiteral("$3,500.50"));
         },
         4027, QByteArray::fromHex("ac0d"), [] { return k().txtCabReplaceCost->text(); },
         QStringLiteral("3500")},
        {"integer of text, rounded",
         [] {
             k().optCabinets[2]->setValue(true);
             // -20.75 rounds to -21, which is 0xFFEB in two's complement and is written as eb ff.
             // It is shown as "-21", with no currency formatting.
             k().txtCabReplaceCost->setText(QStringLiteral("-20.75"));
         },
         4027, QByteArray::fromHex("ebff"), [] { return k().txtCabReplaceCost->text(); },
         QStringLiteral("-21")},
        {"menu words",
         [] {
             // Each click toggles its menu check. A new project saves "True " at 249 and "False"
             // at 274, so these two clicks flip both words, giving "False" at 249 and "True " at
             // 274.
             f().m10_Click();
             f().mprepay_Click();
         },
         249, QByteArray("False") + padded("0", 5) + padded("0", 15) + "True ",
         [] {
             // Reads 0 and 1 for the two checks. UsePrepay reads -1 for the ticked prepay menu.
             return QStringLiteral("%1 %2 %3")
                 .arg(f().m10->checked())
                 .arg(f().mprepay->checked())
                 .arg(vars().UsePrepay);
         },
         QStringLiteral("0 1 -1")},
        {"picture name", [] { vars().PictureFileName = QStringLiteral("/nowhere/house.jpg"); }, 149,
         padded("/nowhere/house.jpg", 100), [] { return vars().PicturePath; },
         QStringLiteral("/nowhere/house.jpg") + QString(82, QLatin1Char(' '))},
        {"never written", [] {}, 4079, nul(8), [] { return k().txtKitWindowCost[3]->text(); },
         QStringLiteral("0")},
    };
    // Returns the same static vector on every call, so row indices stay stable between the _data
    // slot and the test slot.
    return rows;
}

// ---------------------------------------------------------------- the rooms' members
// One member of each room's section per irregularity of its layout: the
// bedrooms' two index orders and their slots, the twin layouts, the
// miscellaneous window's widths and unused member, the basement's gated
// rows and tail, the exterior's garage choice and siding price.
QString shown(const char* window, const char* name, int index = -1) {
    // Text of a control reached by window name, control name and index, so room rows need no typed
    // accessor for each window.
    return text(ref(window, name, index));
}
// Value of a ticked or chosen control, as a decimal string, so it can be concatenated with shown
// texts in expectations.
QString ticked(const char* window, const char* name, int index = -1) {
    return QString::number(value(ref(window, name, index)));
}
// The text is taken as Latin-1, which is enough for the ASCII amounts the rows pass.
void put(const char* window, const char* name, const char* text, int index = -1) {
    setText(ref(window, name, index), QString::fromLatin1(text));
}
// Sets value 1, which the save writes as the check digit "1". Option buttons are set with -1
// directly instead.
void tick(const char* window, const char* name, int index = -1) {
    setValue(ref(window, name, index), 1);
}

const std::vector<KindRow>& roomRows() {
    // Worked offsets: the six 4-byte floor areas start at 1668, so element 4 is at 1668 + 4 × 4 =
    // 1684. The days are 3-byte fields from 2538, so element 0 is at 2538. Expense slot 5 is at
    // 5540 + 10 × 5 = 5590, and description slot 10 is at 5720 + 50 × 10 = 6220. Dining's slot 12
    // is at 5660, and the recreation room's slot 17 is at 5710. The dining floor area sits at
    // 3463, which is 4322 - 859. The living room's 12345 is cut to its 4 bytes, "1234".
    static const std::vector<KindRow> rows = {
        {"bedrooms, room order: the master bedroom's floor",
         [] { put("frmBedroom", "txtBRFloorSF", "230", 4); }, 1684, "230 ",
         [] { return shown("frmBedroom", "txtBRFloorSF", 4); }, QStringLiteral("230")},
        {"bedrooms, tab order: the master bedroom's days", [] { put("frmBedroom", "txtDays", "2.5", 0); },
         2538, "2.5", [] { return shown("frmBedroom", "txtDays", 0) + QString::number(vars().BedroomDays); },
         QStringLiteral("2.52.5")},
        {"bedrooms, tab order: the office's outlet covers",
         [] { put("frmBedroom", "txtBRNumOutletCovers", "12", 5); }, 2566, "12",
         [] { return shown("frmBedroom", "txtBRNumOutletCovers", 5); }, QStringLiteral("12")},
        {"bedrooms: the master bedroom's floors reversed",
         [] { setValue(ref("frmBedroom", "optBRFloor", 14), -1); }, 1656, QByteArray::fromHex("00000000ffff"),
         [] {
             // Choosing option 14 writes ffff into the third of three 2-byte integers at 1656.
             // After the open, the chosen floor's cost label shows 3.50.
             return ticked("frmBedroom", "optBRFloor", 14) + QLatin1Char(' ') +
                    shown("frmBedroom", "lblBRFloorCost", 4);
         },
         QStringLiteral("-1 3.50")},
        {"bedrooms: the master bedroom's four windows",
         [] {
             // Writes 116 to 119 into the four 8-byte window fields from 1856. The main window's
             // total then shows 116 + 117 + 118 + 119 = $470.00.
             for (int i = 16; i < 20; ++i)
                 setText(ref("frmBedroom", "txtBRWindowCost", i), QString::number(i + 100));
         },
         1856, "116     117     118     119     ",
         [] {
             // Element 19 is the last of the four windows. Element 5 of the main window's label is
             // the bedroom total that the windows feed.
             return shown("frmBedroom", "txtBRWindowCost", 19) + QLatin1Char(' ') +
                    shown("Form1", "lblBRTotal", 5);
         },
         QStringLiteral("119 $470.00")},
        {"bedrooms: the office's four blinds", [] { put("frmBedroom", "txtBRWindowBlindsCost", "45", 23); },
         2080, "0       0       0       45      ", [] { return shown("Form1", "lblBRTotal", 0); },
         QStringLiteral("$45.00")},
        {"bedrooms: the master bedroom's expense in slot 5", [] { put("frmBedroom", "txtMiscExp", "75", 0); },
         5590, padded("75", 10), [] { return shown("frmBedroom", "lblBRTotal", 4); },
         QStringLiteral("$75.00")},
        {"bedrooms: the office's description in slot 10",
         [] { put("frmBedroom", "txtMiscDescript", "Built-in desk", 5); }, 6220, padded("Built-in desk", 50),
         [] { return shown("frmBedroom", "txtMiscDescript", 5); }, QStringLiteral("Built-in desk")},
        {"living room", [] { put("frmLivingRoom", "txtLRFloorSF", "12345"); }, 4322, "1234",
         [] { return shown("frmLivingRoom", "txtLRFloorSF"); }, QStringLiteral("1234")},
        {"dining room, 859 bytes lower", [] { put("frmDining", "txtDRFloorSF", "12345"); }, 3463, "1234",
         [] { return shown("frmDining", "txtDRFloorSF"); }, QStringLiteral("1234")},
        {"dining room: its own names",
         [] {
             // The tick digit "1" at 3651 comes first, then the 8-byte amount "80.00   ". The
             // expectation concatenates "1" and "80.00" into "180.00".
             tick("frmDining", "chkDRPaintDoors");
             put("frmDining", "txtDiningPaintDoors", "80.00");
         },
         3651, "180.00   ",
         [] { return ticked("frmDining", "chkDRPaintDoors") + shown("frmDining", "txtDiningPaintDoors"); },
         QStringLiteral("180.00")},
        {"dining room: its slot 12", [] { put("frmDining", "txtMiscExp", "$1,234.56"); }, 5660, "$1,234.56 ",
         [] { return shown("Form1", "lblDRTotal", 1); }, QStringLiteral("$1,234.56")},
        {"den: the fireplace after the paint",
         [] {
             // The span starts with the 6-byte paint price "24.00 ". The tick digit and the 8-byte
             // fireplace amount follow it.
             tick("frmDen", "chkDenFirplaceInsert");
             put("frmDen", "txtDenFireplace", "900");
         },
         3053, "24.00 1900     ",
         [] { return ticked("frmDen", "chkDenFirplaceInsert") + shown("frmDen", "txtDenFireplace"); },
         QStringLiteral("1900")},
        {"recreation room, 244 bytes higher",
         [] {
             // The 9 bytes at 3312 are the tick digit followed by the 8-byte mantle amount.
             tick("frmRecRoom", "chkRecFirplaceMantle");
             put("frmRecRoom", "txtRecFireplaceMantle", "650");
         },
         3312, "1650     ",
         [] {
             return ticked("frmRecRoom", "chkRecFirplaceMantle") +
                    shown("frmRecRoom", "txtRecFireplaceMantle");
         },
         QStringLiteral("1650")},
        {"recreation room: its slot 17", [] { put("frmRecRoom", "txtMiscExp", "60"); }, 5710,
         padded("60", 10), [] { return shown("Form1", "lblRecTotal"); }, QStringLiteral("$60.00")},
        {"miscellaneous: the last tool",
         [] {
             // The last tool's amount is an 8-byte field at 4768. Its tick is stored apart, at
             // 4806, as the next row shows.
             tick("frmMisc", "chkToolRent", 30);
             put("frmMisc", "txtToolRent", "55", 30);
         },
         4768, "55      ",
         [] { return ticked("frmMisc", "chkToolRent", 30) + shown("frmMisc", "txtToolRent", 30); },
         QStringLiteral("155")},
        {"miscellaneous: the last tool's tick", [] { tick("frmMisc", "chkToolRent", 30); }, 4806, "1",
         [] { return ticked("frmMisc", "chkToolRent", 30); }, QStringLiteral("1")},
        {"miscellaneous: title search, 7 bytes", [] { put("frmMisc", "txtTitleSearch", "$1,234.56"); }, 5182,
         "$1,234.", [] { return shown("frmMisc", "txtTitleSearch"); }, QStringLiteral("$1,234.")},
        {"miscellaneous: front porch, 9 bytes", [] { put("frmMisc", "txtFrontPorch", "12345.6789"); }, 5172,
         "12345.678", [] { return shown("frmMisc", "txtFrontPorch"); }, QStringLiteral("12345.678")},
        {"miscellaneous: the joist repair's amount before its tick",
         [] {
             // This member's 10-byte amount comes before its tick digit, the reverse of most
             // ticked amounts.
             tick("frmMisc", "chkJoistRepair");
             put("frmMisc", "txtRepairJoist", "1200");
         },
         5229, "1200      1",
         [] { return ticked("frmMisc", "chkJoistRepair") + shown("frmMisc", "txtRepairJoist"); },
         QStringLiteral("11200")},
        {"miscellaneous: the unused member", [] {}, 4936, nul(9), [] { return QString(); }, QString()},
        {"miscellaneous: the incentive after the wet bar",
         [] {
             // The first 11 bytes are the preceding member as a new project writes it, "0" and
             // "$0.00". The pool table's tick digit and 10-byte amount follow at 5479.
             tick("frmMisc", "chkPoolTable");
             put("frmMisc", "txtPoolTable", "750");
         },
         5468, "0$0.00     1750       ",
         [] { return ticked("frmMisc", "chkPoolTable") + shown("frmMisc", "txtPoolTable"); },
         QStringLiteral("1750")},
        {"basement: a counted row, ticked",
         [] {
             // 13 bytes: the tick digit, then a 2-byte count "2 ", then a 10-byte cost.
             tick("frmBasement", "chkBedroomBase");
             put("frmBasement", "txtNumBRBase", "2");
             put("frmBasement", "txtBedroomBaseCost", "24000.00");
         },
         5396, "12 24000.00  ", [] { return shown("frmBasement", "txtBedroomBaseCost"); },
         QStringLiteral("24000.00")},
        {"basement: a counted row, ticked without a count", [] { tick("frmBasement", "chkFullBathBase"); },
         5409, "10 0         ", [] { return shown("frmBasement", "txtBathroomBaseCost"); },
         QStringLiteral("0")},
        {"basement: a row of one price",
         [] {
             // The tick digit is followed by a 10-byte price. The main window's basement total,
             // element 1, shows the same amount formatted.
             tick("frmBasement", "chkTheaterRoom");
             put("frmBasement", "txtTheaterRoom", "8500.00");
         },
         5446, "18500.00   ",
         [] {
             return shown("frmBasement", "txtTheaterRoom") + QLatin1Char(' ') +
                    shown("Form1", "lblBasementTotal", 1);
         },
         QStringLiteral("8500.00 $8,500.00")},
        {"basement: door count, 2 bytes", [] { put("frmBasement", "txtNumBaseDoors", "100"); }, 5366, "10",
         [] { return shown("frmBasement", "txtNumBaseDoors"); }, QStringLiteral("10")},
        {"basement: the tail",
         [] {
             // The 2-byte outlet count and the 8-byte cover total lie back to back at 5490. The
             // expectation concatenates "10" and "7.00".
             put("frmBasement", "txtBaseNumOutletCovers", "10");
             put("frmBasement", "txtBaseTotalOutletCovers", "7.00");
         },
         5490, "107.00    ",
         [] {
             return shown("frmBasement", "txtBaseNumOutletCovers") +
                    shown("frmBasement", "txtBaseTotalOutletCovers");
         },
         QStringLiteral("107.00")},
        {"basement: slot 0", [] { put("frmBasement", "txtMiscDescript", "  Sump pump  "); }, 5720,
         padded("  Sump pump  ", 50), [] { return shown("frmBasement", "txtMiscDescript"); },
         QStringLiteral("Sump pump")},
        {"exterior: the garage doors", [] { setValue(ref("frmExterior", "optGarageDoor", 3), -1); }, 3867,
         QByteArray::fromHex("000000000000ffff0000"),
         [] {
             // Option 3 writes ffff as the fourth of five 2-byte integers at 3867. The garage
             // total then shows 1825.00, so the expectation reads "-1" followed by "1825.00".
             return ticked("frmExterior", "optGarageDoor", 3) + shown("frmExterior", "txtExtGarageDoorTotal");
         },
         QStringLiteral("-1825.00")},
        {"exterior: a custom door typed over",
         [] {
             // Option 4 is the fifth integer, at 3867 + 8 = 3875. The custom tick and the typed
             // total follow it, and after the open the typed 2400.00 is shown rather than a price
             // derived from the option.
             setValue(ref("frmExterior", "optGarageDoor", 4), -1);
             tick("frmExterior", "chkCustomGarage");
             put("frmExterior", "txtExtGarageDoorTotal", "2400.00");
         },
         3875, QByteArray::fromHex("ffff") + "12400.00 ",
         [] {
             return ticked("frmExterior", "chkCustomGarage") + shown("frmExterior", "txtExtGarageDoorTotal");
         },
         QStringLiteral("12400.00")},
        {"exterior: the siding price",
         [] {
             // Saved as a 4-byte count, a 6-byte price and a 10-byte cost, 100 × 2.75 = 275.00.
             // After the open, the price is shown in the label and is also held in SidingPrice.
             put("frmExterior", "txtNumSiding", "100");
             put("frmExterior", "lblSidingCost", "2.75");
         },
         3904, "100 2.75  275.00    ",
         [] {
             return shown("frmExterior", "lblSidingCost") + QLatin1Char(' ') +
                    QString::number(vars().SidingPrice) + QLatin1Char(' ') +
                    shown("frmExterior", "txtSidingCost");
         },
         QStringLiteral("2.75 2.75 275.00")},
    };
    // Returns the same static vector on every call, so _data and test slots agree on indices.
    return rows;
}

// Runs one row. The file is checked only over the row's span, then opened in a fresh run, so the
// shown value comes from the file and not from the controls that setUp touched. The temporary
// directory outlives the open because it is destroyed only on return.
void saveAndReopen(const KindRow& r) {
    r.setUp();
    env().ui.clear();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kinds.rr"));
    test::saveAs(path);
    QCOMPARE(test::fileBytes(path).mid(r.offset, r.bytes.size()), r.bytes);
    test::startAgain();
    test::open(path);
    QCOMPARE(r.shown(), r.expected);
}

} // namespace

// Each private slot below is a Qt test run on a started program through test::ProgramTest.
class ProjectRecordTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:

    // The members of all sections lie back to back from byte 0 to byte
    // 6619, each kind of member is as wide as its kind, and every control a
    // member names exists on its window.
    void membersTileTheRecord() {
        // Offset where the next member must start; after the last member it must equal
        // kRecordSize.
        int at = 0;
        for (const Placed& p : allMembers()) {
            const Member& m = *p.member;
            QVERIFY2(m.offset == at,
                     qPrintable(QStringLiteral("%1: %2 at %3, expected at %4")
                                    .arg(QLatin1String(p.section->name), QLatin1String(m.key ? m.key : "-"))
                                    .arg(m.offset)
                                    .arg(at)));
            // Each member holds at least one element of at least one byte, so every member
            // advances the offset.
            QVERIFY(m.count >= 1 && m.width >= 1);
            // The next member must start where this one ends.
            at = m.end();
            if (m.type == Type::Integer)
                QCOMPARE(m.width, 2);
            if (m.save == Save::CheckDigit)
                QCOMPARE(m.width, 1);
            if (m.save == Save::MenuWord)
                QCOMPARE(m.width, 5);
            // Integer-typed members are exactly those saved as option integers or as integers of
            // text.
            QCOMPARE(m.type == Type::Integer, m.save == Save::OptionInteger || m.save == Save::IntegerOfText);
            // Members with no control are skipped, since there is nothing to look up on the
            // window.
            if (!m.control)
                continue;
            // Each element of an array member is checked, not only the first.
            for (int e = 0; e < m.count; ++e)
                QVERIFY2(exists(m.element(p.section->window, e)),
                         qPrintable(m.element(p.section->window, e).path()));
        }
        QCOMPARE(at, kRecordSize);
    }

    // The restore order of each section puts back every element of every
    // member that the save writes and the open reads, each exactly once, and
    // names nothing else.
    void restoreOrdersCoverTheirTables() {
        for (const Section& s : sections()) {
            // Counts how often each (member, element) pair is put back, within one section.
            std::map<std::pair<const Member*, int>, int> restored;
            for (const Step& step : s.restore) {
                // Hook steps name no member and are left out of the count.
                if (step.hook)
                    continue;
                const Member* m = s.member(step.member);
                QVERIFY2(m, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(s.name),
                                                                    QLatin1String(step.member))));
                // A negative last means the step runs through the member's final element.
                const int last = step.last < 0 ? m->count - 1 : step.last;
                // Rejects a reversed range or one that runs past the member's elements.
                QVERIFY(step.first >= 0 && last < m->count && step.first <= last);
                for (int e = step.first; e <= last; ++e)
                    ++restored[{m, e}];
            }
            for (const Member& m : s.members)
                for (int e = 0; e < m.count; ++e) {
                    // operator[] yields 0 for a pair no step named.
                    const int times = restored[{&m, e}];
                    const QString what = QStringLiteral("%1: %2(%3)")
                                             .arg(QLatin1String(s.name), QLatin1String(m.key ? m.key : "-"))
                                             .arg(e);
                    // A member with Restore::None must never be put back; every other member's
                    // element must be put back exactly once.
                    QVERIFY2(times == (m.restore == Restore::None ? 0 : 1), qPrintable(what));
                    // Save::Never must match Restore::None, except for the version member, which
                    // is written but not restored.
                    QVERIFY2((m.save == Save::Never) ==
                                 (m.restore == Restore::None && m.save != Save::Version),
                             qPrintable(what));
                }
        }
        // Collects, in section order, the progress value of each section that has one (value >=
        // 0). Two sections share 30.
        const std::vector<int> progress = [] {
            std::vector<int> v;
            for (const Section& s : sections())
                if (s.progress >= 0)
                    v.push_back(s.progress);
            return v;
        }();
        QCOMPARE(progress, (std::vector<int>{10, 20, 30, 30, 40, 50, 70, 80, 90, 95}));
    }

    // The row whose width is 0 serves as a marker for the special case handled first in codePage.
    void codePage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("padded") << "ab" << 4 << QByteArray("ab  ") << "ab  ";
        QTest::newRow("cut") << "abcdef" << 4 << QByteArray("abcd") << "abcd";
        QTest::newRow("latin") << "Müller" << 6 << QByteArray("M\xFCller") << "Müller";
        QTest::newRow("high range") << "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ" << 27
                                    << QByteArray(
                                           "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93"
                                           "\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F")
                                    << "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
        QTest::newRow("no byte for it") << "a中b" << 3 << QByteArray("a?b") << "a?b";
        QTest::newRow("one mark for a character outside the plane")
            << "a😀b" << 3 << QByteArray("a?b") << "a?b";
        QTest::newRow("bytes without a character of their own")
            << QString() << 0 << QByteArray() << QString();
    }
    void codePage() {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        // Width 0 selects the check that unmapped bytes survive a read followed by a write.
        if (width == 0) {
            // 0x81, 0x8D, 0x8F, 0x90 and 0x9D stand for themselves and write back the same.
            const QByteArray odd("\x81\x8D\x8F\x90\x9D");
            QByteArray record(5, '\0');
            putText(record, 0, 5, getText(odd, 0, 5));
            QCOMPARE(record, odd);
            return;
        }
        // A '#' guard byte on each side catches any write outside the span [1, width].
        QByteArray record(width + 2, '#');
        putText(record, 1, width, text);
        QCOMPARE(record, QByteArray("#") + bytes + "#");
        QCOMPARE(getText(record, 1, width), readBack);
    }

    // trimSpaces removes only spaces, keeping tabs and NULs. controlText ends at the first NUL, so
    // " 12\0\0 " trims to "12\0\0" and shows as "12".
    void trimmingAndControls_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("trimmed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("spaces") << "  12  "
                                << "12"
                                << "12";
        QTest::newRow("tab stays") << "\t12 "
                                   << "\t12"
                                   << "\t12";
        QTest::newRow("NUL stays in the text, ends the control's")
            << QString::fromUtf8(" 12\0\0 ", 6) << QString::fromUtf8("12\0\0", 4) << "12";
        QTest::newRow("all NUL") << QString(4, QChar(u'\0')) << QString(4, QChar(u'\0')) << "";
        QTest::newRow("all spaces") << "    "
                                    << ""
                                    << "";
    }
    void trimmingAndControls() {
        QFETCH(QString, raw);
        QFETCH(QString, trimmed);
        QFETCH(QString, shown);
        QCOMPARE(trimSpaces(raw), trimmed);
        QCOMPARE(controlText(trimSpaces(raw)), shown);
    }

    // Worked rows: $3,500.75 rounds to 3501, which is 0x0DAD and is written as ad 0d. Halves go to
    // the even neighbour: 2500.50 gives 2500, 2501.5 gives 2502, and -0.5 gives 0. Parentheses
    // mean negative. The range is -32768 to 32767, so 32767.5 rounds to 32768 and raises error 6.
    // Text with no number, including empty text, raises error 13.
    void integers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("error");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("currency") << "$3,500.75" << 3501 << 0 << QByteArray::fromHex("ad0d");
        QTest::newRow("half down to even") << "2500.50" << 2500 << 0 << QByteArray::fromHex("c409");
        QTest::newRow("half up to even") << "2501.5" << 2502 << 0 << QByteArray::fromHex("c609");
        QTest::newRow("negative half") << "-0.5" << 0 << 0 << QByteArray::fromHex("0000");
        QTest::newRow("negative") << "($20.00)" << -20 << 0 << QByteArray::fromHex("ecff");
        QTest::newRow("lowest") << "-32768" << -32768 << 0 << QByteArray::fromHex("0080");
        QTest::newRow("highest") << "32767.4" << 32767 << 0 << QByteArray::fromHex("ff7f");
        QTest::newRow("too large") << "$40,000.00" << 0 << 6 << QByteArray();
        QTest::newRow("rounds out of range") << "32767.5" << 0 << 6 << QByteArray();
        QTest::newRow("no number") << "abc" << 0 << 13 << QByteArray();
        QTest::newRow("empty") << "" << 0 << 13 << QByteArray();
    }
    void integers() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(int, error);
        QFETCH(QByteArray, bytes);
        // A row expecting an error reaches the catch; if no exception is thrown, QCOMPARE(error,
        // 0) fails the row. A row expecting success fails in the catch, since it compares the
        // thrown number with 0.
        try {
            const int v = integerOfText(text);
            QCOMPARE(error, 0);
            QCOMPARE(v, value);
            QByteArray record(2, '\0');
            // Checks both the little-endian bytes and that getInteger reads them back to the same
            // value.
            putInteger(record, 0, v);
            QCOMPARE(record, bytes);
            QCOMPARE(getInteger(record, 0), value);
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), error);
        }
    }

    // A new project saved through File > Save As.
    void newProjectIsSavedByteExact() {
        // Saves the untouched project, so every byte checked below is a default value.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Address.rr"));
        test::saveAs(path);
        const QByteArray b = test::fileBytes(path);
        QCOMPARE(b.size(), kRecordSize);
        // The first 20 bytes hold the version text, padded with spaces.
        QCOMPARE(b.left(20), QByteArray("Version:1.0.2       "));
        QCOMPARE(b.mid(20, 50), padded("Address", 50));
        QCOMPARE(b.mid(70, 15), padded("0", 15));
        QCOMPARE(b.mid(145, 4), QByteArray("06  "));
        QCOMPARE(b.mid(149, 100), spaces(100));
        QCOMPARE(b.mid(249, 5), QByteArray("True "));
        QCOMPARE(b.mid(274, 5), QByteArray("False"));
        QCOMPARE(b.mid(419, 25), spaces(25));
        QCOMPARE(b.mid(768, 40), QByteArray("dd/mm/yyyy") + spaces(30));
        QCOMPARE(b.mid(824, 4), QByteArray("0000"));
        // The bathrooms: ticks, windows, floors, the slots of their expenses.
        QCOMPARE(b.mid(828, 44), QByteArray(44, '0'));
        QCOMPARE(b.mid(872, 10), padded("0", 10));
        QCOMPARE(b.mid(1032, 32), nul(32));
        QCOMPARE(b.mid(1296, 24), QByteArray("24.00 24.00 24.00 24.00 "));
        // The kitchen: counter, floor and cabinet choices none, the
        // replacement amount 0, the fifth window never written.
        QCOMPARE(b.mid(3990, 3), QByteArray("0  "));
        QCOMPARE(b.mid(3993, 10), nul(10));
        QCOMPARE(b.mid(4003, 8), nul(8));
        QCOMPARE(b.mid(4021, 8), nul(8));
        QCOMPARE(b.mid(4079, 8), nul(8));
        QCOMPARE(b.mid(4189, 6), QByteArray("24.00 "));
        QCOMPARE(b.mid(4303, 8), QByteArray("$0.00   "));
        // The rooms saved after the kitchen: floors none, days and counts 0.
        QCOMPARE(b.mid(1632, 36), nul(36));
        QCOMPARE(b.mid(1668, 24), QByteArray("0   0   0   0   0   0   "));
        QCOMPARE(b.mid(2538, 18), QByteArray("0  0  0  0  0  0  "));
        QCOMPARE(b.mid(3452, 3), QByteArray("0  "));
        QCOMPARE(b.mid(3867, 10), nul(10));
        QCOMPARE(b.mid(4311, 3), QByteArray("0  "));
        QCOMPARE(b.mid(5239, 1), QByteArray("0"));
        QCOMPARE(b.mid(5243, 8), nul(8));
        QCOMPARE(b.mid(5479, 11), padded("0$0.00", 11));
        // Every room's slots hold the texts of its expense boxes.
        for (int slot = 0; slot < 18; ++slot) {
            QCOMPARE(b.mid(5540 + 10 * slot, 10), padded("0", 10));
            QCOMPARE(b.mid(5720 + 50 * slot, 50), padded("Enter Description", 50));
        }
        // NUL bytes only where nothing is written (the kitchen's fifth
        // window, the miscellaneous window's unused member) and in the whole
        // numbers that are 0.
        std::set<int> unwritten;
        for (const Placed& p : allMembers())
            if (p.member->save == Save::Never || p.member->type == Type::Integer)
                for (int i = p.member->offset; i < p.member->end(); ++i)
                    unwritten.insert(i);
        // Every other byte must be non-NUL. On failure, the message names the offset.
        for (int i = 0; i < kRecordSize; ++i)
            QVERIFY2(b[i] != '\0' || unwritten.count(i), qPrintable(QString::number(i)));
        // The unused member must be NUL in every one of its 9 bytes.
        QCOMPARE(b.mid(4936, 9), nul(9));
    }

    // Rows are identified by index; each is named by its KindRow name.
    void eachKindOfMember_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < kindRows().size(); ++i)
            QTest::newRow(kindRows()[i].name) << int(i);
    }
    void eachKindOfMember() {
        QFETCH(int, row);
        saveAndReopen(kindRows()[std::size_t(row)]);
    }

    // Whatever a file holds in the miscellaneous window's unused member, the
    // open shows the same as for the NUL bytes a save writes there.
    void unusedMemberIsIgnored() {
        // Ticks two miscellaneous boxes before the save, so that the dumps compared below are not
        // only of defaults.
        tick("frmMisc", "chkHandRails");
        tick("frmMisc", "chkDrywall");
        QTemporaryDir dir;
        const QString saved = dir.filePath(QStringLiteral("saved.rr"));
        const QString other = dir.filePath(QStringLiteral("other.rr"));
        test::saveAs(saved);
        QByteArray bytes = test::fileBytes(saved);
        QCOMPARE(bytes.mid(4936, 9), nul(9));
        // replace edits bytes in place, filling the unused member's 9 bytes with non-NUL text
        // before writing the copy.
        test::writeFile(other, bytes.replace(4936, 9, "1$1,200.0"));
        test::startAgain();
        test::open(saved);
        // Dump of every control and variable after opening the file as saved, taken in its own
        // fresh run.
        const test::Dump fromSaved = test::dumpProgram();
        test::startAgain();
        test::open(other);
        // Only the file's name differs.
        QCOMPARE(
            test::differences(fromSaved, test::dumpProgram()),
            (QStringList{QStringLiteral("Form1.caption: Rarizarez: %1 | Rarizarez: %2").arg(saved, other),
                         QStringLiteral("Variables.ProjectFileName: %1 | %2").arg(saved, other)}));
    }

    // Rows are identified by index into roomRows and named by their row names.
    void eachRoomsMembers_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < roomRows().size(); ++i)
            QTest::newRow(roomRows()[i].name) << int(i);
    }
    void eachRoomsMembers() {
        QFETCH(int, row);
        saveAndReopen(roomRows()[std::size_t(row)]);
    }
};

RZ_TEST_MAIN(ProjectRecordTest)
#include "tst_project_record.moc"
