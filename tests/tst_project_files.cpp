// Projects saved and opened through the File menu: a filled project comes
// back in a new run of the program as it was; the commands' dialogs,
// captions, unsaved-changes sign, loading display and log; and what happens
// to files and projects when something goes wrong.
#include "app/form1.h"
#include "app/mdiform1.h"
#include "app/variables.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "project/record.h"
#include "rooms/bath.h"
#include "rooms/bedroom.h"
#include "rooms/catalogue.h"
#include "rooms/kitchen.h"
#include "support/app_fixture.h"
#include "support/house.h"
#include "support/project.h"
#include "support/test_env.h"
#include "support/user.h"
#include "support/window_dump.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

using namespace rarizarez;
using rarizarez::test::env;
using rarizarez::test::act;
using rarizarez::test::leave;
using rarizarez::test::type;
using rarizarez::test::up;

namespace {

// The rule line of a log block, third of the four lines block() builds; its trailing spaces are
// part of the text, so log lines compare exactly.
const QString kRule = QStringLiteral("#===========================================#    ");
// init() gives the program this fixed clock, so block() can predict the date line of every log
// block a test writes.
const QDateTime kClock(QDate(2026, 12, 12), QTime(15, 45, 12));

// Short accessors for the main, kitchen and bath windows, so the many checks below stay readable.
Form1Form& f() {
    return Form1();
}
frmKitchenForm& k() {
    return frmKitchen();
}
frmBathForm& b() {
    return frmBath();
}

// The four lines of a log block.
QStringList block(const QString& routine, int number, const QString& description = QString()) {
    // Builds a block in the order the log holds it: the routine's name plus four spaces, the date
    // and error line, the rule, and seven spaces. For example, block("SaveFile", 0) has "SaveFile
    // " first, and its second line ends "---Error: 0    " because an empty description leaves the
    // two separating spaces on each side.
    return {routine + QStringLiteral("    "),
            // The log's date is for people and follows the desktop's language.
            QStringLiteral("Date: %1  ---Error: %2  %3  ")
                .arg(generalDateText(env().ui.clock))
                .arg(number)
                .arg(description),
            kRule, QStringLiteral("       ")};
}

// Looks up an indexed text box of the bath window by the name controlName builds, e.g. index 0 of
// "txtBathPaintSF"; findChild gives null when no child has that name.
TextBox* bathBox(const char* name, int i) {
    return b().findChild<TextBox*>(controlName(QString::fromLatin1(name), i));
}

// The paint line of each room that prices it from its gallons and the
// price its label shows.
struct PaintLine {
    // Tab name handed to openRoomFromTab to bring the room's window up.
    const char* tab;
    // paintAfterAnOpen switches to this page before typing, since the bedroom's line sits on one
    // of several pages.
    int page; // of the window's tabbed pages; -1: none
    // Window name as formByName and shownIn take it.
    const char* window;
    // Control names as act and shownIn take them; "(5)" picks an indexed control.
    const char* gallons;
    const char* price;
    const char* arrows;
    const char* line;
    // Reads the program's shared unit price that the arrows step, to check it holds what the price
    // control shows.
    std::function<double()> shared;
};

// Built once on first call; the data function and the test both index these rows by position, so
// their order must stay the same for both.
const std::vector<PaintLine>& paintLines() {
    static const std::vector<PaintLine> rows = {
        {"Bedrooms", 5, "frmBedroom", "txtBRPaintSF(5)", "lblBRPaintCost(5)", "UDBRPaint(5)",
         "txtBRPaintCost(5)", [] { return vars().BRPaintPrice[5]; }},
        {"Living Room", -1, "frmLivingRoom", "txtLRPaintSF", "lblLRPaintCost", "UDLRPaint", "txtLRPaintCost",
         [] { return vars().LRPaintPrice; }},
        {"Dining Room", -1, "frmDining", "txtDRPaintSF", "lblDRPaintCost", "UDDRPaint", "txtDRPaintCost",
         [] { return vars().DRPaintPrice; }},
        {"Den", -1, "frmDen", "txtDenPaintSF", "lblDenPaintCost", "UDDenPaint", "txtDenPaintCost",
         [] { return vars().DenPaintPrice; }},
        {"Rec Room", -1, "frmRecRoom", "txtRecPaintSF", "lblRecPaintCost", "UDRecPaint", "txtRecPaintCost",
         [] { return vars().RecPaintPrice; }},
        {"Exterior", -1, "frmExterior", "txtExtPaintSF", "lblExtPaintCost", "UDExtPaint", "txtExtPaintCost",
         [] { return vars().ExtPaintPrice; }},
    };
    return rows;
}

// Returns what a control shows, whatever its kind: a text box's text, a label's caption, or a
// check box's value as a number. Anything else gives "?", so a control name that matches no box,
// label or check box fails the comparison instead of reading the wrong property.
QString shownIn(const char* window, const char* name) {
    QObject* c = formByName(QString::fromLatin1(window))->control(QString::fromLatin1(name));
    if (auto* box = qobject_cast<TextBox*>(c))
        return box->text();
    if (auto* label = qobject_cast<Label*>(c))
        return label->caption();
    if (auto* check = qobject_cast<CheckBox*>(c))
        return QString::number(check->value());
    return QStringLiteral("?");
}

// A member a file holds that the program never wrote, and what the open
// makes of it.
struct Damage {
    // Row name shown in the test output.
    const char* name;
    // Fills the controls whose saved members the damage then overwrites.
    std::function<void()> setUp; // the project saved, through the windows' controls
    // Byte position in the saved file where bytes are written; the replacement keeps the file's
    // length.
    int offset;
    QByteArray bytes; // written over the saved member
    const char* window;
    // Controls read after the open, compared in order with expected.
    QStringList controls;
    QStringList expected;
    // How many times this message box must appear during the open; 0 means none.
    int messages; // "Please enter a numeric value"
};

// Sets a control's text through ref; an index of -1 means a control that is not part of an indexed
// set.
void put(const char* window, const char* name, const char* text, int index = -1) {
    setText(ref(window, name, index), QString::fromLatin1(text));
}

// Each row saves a project, overwrites one member in the file, reopens it, and lists what the
// named controls must then show.
const std::vector<Damage>& damages() {
    static const std::vector<Damage> rows = {
        {"letters in a price box the basement multiplies",
         [] { put("frmBasement", "txtBasePaintSF", "4"); },
         5329,
         "abc   ",
         "frmBasement",
         {"txtPaint", "txtBasePaintCost", "lblBasementTotal(0)"},
         {"abc", "0.00", "$0.00"},
         0},
        {"letters in a price label the living room multiplies",
         [] {
             // Area 100 at 2.50 gives a floor line; with letters over the price label's member,
             // the open shows the letters while the line and the room total fall to 0.
             put("frmLivingRoom", "txtLRFloorSF", "100");
             put("frmLivingRoom", "lblLRFloorCost", "2.50");
         },
         4326,
         "x.yz  ",
         "frmLivingRoom",
         {"lblLRFloorCost", "txtLRFloorTotal", "lblLRTotal(0)"},
         {"x.yz", "0.00", "$0.00"},
         0},
        {"letters in a finishing count",
         [] {
             // Two outlets with a total of 5.00; with letters over the count, the expected values
             // keep the total and the room total at 5.00, so this room does not recompute the
             // total from the damaged count.
             put("frmDen", "txtDenNumOutlets", "2");
             put("frmDen", "txtDenTotalOutlets", "5.00");
         },
         3150,
         "a1",
         "frmDen",
         {"txtDenNumOutlets", "txtDenTotalOutlets", "lblDenTotal(0)"},
         {"a1", "5.00", "$5.00"},
         0},
        {"letters in a count the bedroom checks",
         [] { put("frmBedroom", "txtNumBRDoors", "2", 0); },
         2358,
         "ab",
         "frmBedroom",
         {"txtNumBRDoors(0)"},
         {"0"},
         1},
        {"NUL bytes in a tick",
         [] {
             // Ticked door, 2 doors at 90.00; a NUL over the tick's byte unticks it, yet the room
             // total stays $180.00, which is 2 × 90.00.
             setValue(ref("frmBedroom", "chkBRDoor", 0), 1);
             put("frmBedroom", "txtNumBRDoors", "2", 0);
             put("frmBedroom", "txtBRDoorCost", "90.00", 0);
         },
         2352,
         QByteArray(1, '\0'),
         "frmBedroom",
         {"chkBRDoor(0)", "txtBRDoorCost(0)", "lblBRTotal(0)"},
         {"0", "90.00", "$180.00"},
         0},
        {"NUL bytes in a room addition, which nothing checks",
         [] {
             // Room addition ticked with 15000.00; ten NUL bytes at this offset leave the tick on
             // but the total blank and the room's total at $0.00.
             setValue(ref("frmMisc", "chkRoomAddition"), 1);
             put("frmMisc", "txtRoomAdditionTotal", "15000.00");
         },
         4972,
         QByteArray(10, '\0'),
         "frmMisc",
         {"chkRoomAddition", "txtRoomAdditionTotal", "lblMiscTotal(0)"},
         {"1", "", "$0.00"},
         0},
        {"letters in a tool amount",
         [] { put("frmMisc", "txtToolRent", "55", 3); },
         4552,
         "12a     ",
         "frmMisc",
         {"txtToolRent(3)", "lblMiscTotal(0)"},
         {"0", "$0.00"},
         1},
        {"no number for the siding price",
         [] {
             // 100 siding at 2.75; "n/a" over the price turns the line and the room total to 0.
             put("frmExterior", "txtNumSiding", "100");
             put("frmExterior", "lblSidingCost", "2.75");
         },
         3908,
         "n/a   ",
         "frmExterior",
         {"lblSidingCost", "txtSidingCost", "lblExtTotal(0)"},
         {"n/a", "0.00", "$0.00"},
         0},
        {"a lone \".\" in a bedroom's days",
         [] {
             // Days in bedrooms 0 and 5; the "." written over bedroom 0's member leaves bedroom
             // 5's 2 untouched, showing the damage stays in its own member.
             put("frmBedroom", "txtDays", "3", 0);
             put("frmBedroom", "txtDays", "2", 5);
         },
         2538,
         ".  ",
         "frmBedroom",
         {"txtDays(0)", "txtDays(5)"},
         {".", "2"},
         0},
    };
    return rows;
}

// A folder the program cannot create a file in.
QString unwritableFolder(QTemporaryDir& dir) {
    // Made inside the caller's temporary folder, so it is deleted along with that folder.
    const QString folder = dir.filePath(QStringLiteral("locked"));
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0555);
    // Mode 0555 only stops users who honour permissions, so a probe file checks whether this user
    // really cannot write here.
    const QString probe = folder + QStringLiteral("/probe");
    QFile p(probe);
    // The probe could not be created: the folder refuses this user, which is what the test needs.
    if (!p.open(QIODevice::WriteOnly))
        return folder;
    // The superuser writes anywhere but in the kernel's own folders.
    p.remove();
    // Falls back to /sys when it exists; an empty result tells the caller to skip the test.
    return QFileInfo(QStringLiteral("/sys")).isDir() ? QStringLiteral("/sys") : QString();
}

// Collects every value the progress bar reports while run() executes, and, when shown is given,
// whether the loading label and the bar were both visible at each report.
QList<int> progressOf(std::function<void()> run, QList<bool>* shown = nullptr) {
    QList<int> values;
    // The lambda captures values and shown by reference, so it must not fire after this function
    // returns.
    QObject::connect(f().ProgressBar1, &ProgressBar::valueSet, f().ProgressBar1, [&](int v) {
        values << v;
        if (shown)
            *shown << (f().lblLoad->isVisible() && f().ProgressBar1->isVisible());
    });
    run();
    // Passing null receiver and slot drops every connection to valueSet from this bar, including
    // the lambda above, before the captured locals go away.
    QObject::disconnect(f().ProgressBar1, &ProgressBar::valueSet, nullptr, nullptr);
    return values;
}

} // namespace

// Each slot starts from ProgramTest's fresh program, with the fixed clock and a new temporary
// folder that init() sets up.
class ProjectFilesTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:

    // Qt Test calls this before every test function; the base class's init runs first so the clock
    // and folder are set on the new program.
    void init() {
        ProgramTest::init();
        // Every log block written in the test then carries the date block() expects.
        env().ui.clock = kClock;
        // Replacing the pointer deletes the previous test's folder and its files, so no test sees
        // another's projects.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    // A project filled in everywhere the record reaches, saved, and opened in
    // a new run of the program: every control, total, copy, day count and
    // unit price is back, and saving it again writes the same bytes.
    void filledProjectComesBack() {
        // The house picture is made in this test's folder so the record can name a real file.
        const QString picture = test::housePicture(dir_.path());
        test::fillHouse(picture);
        QVERIFY(env().ui.messages().isEmpty());
        // Every room's total copy must be non-zero, so the round trip compares real amounts and
        // not defaults that would come back anyway.
        for (const rooms::RoomRow& room : rooms::roomCatalogue())
            for (const rooms::RoomTotal& t : room.totals)
                QVERIFY2(text(t.copy) != QLatin1String("$0.00"), room.window);
        const QString path = dir_.filePath(QStringLiteral("elm.rr"));
        test::saveAs(path);
        // Snapshot of the whole program taken after the save, to compare with the one taken after
        // the open.
        const test::Dump before = test::dumpProgram();
        const QString kitchenTotal = k().lblKitchenTotal[0]->caption();
        const QString profit = f().txtProfit->text();
        QVERIFY(kitchenTotal != QLatin1String("$0.00"));

        // A new run of the program, so the values after the open can only come from the file.
        test::startAgain();
        // Forgets earlier boxes, so messages() below holds only what the open showed.
        env().ui.clear();
        test::open(path);
        const test::Dump after = test::dumpProgram();

        QStringList differing;
        // Keeps each difference's key, the text before its first colon, e.g. "Form1.txtSaleCost"
        // from a line that starts with that key and a colon.
        for (const QString& d : test::differences(before, after, 1000))
            differing << d.section(QLatin1Char(':'), 0, 0);
        // Besides the tab last chosen (not part of a project),
        // the progress bar left at 100 by the open, the caption and the
        // picture's name padded as the record holds it, only the cost to
        // sell differs: its leave handler shows the amount in the currency
        // format.
        QCOMPARE(differing,
                 (QStringList{QStringLiteral("Form1.ProgressBar1"), QStringLiteral("Form1.TabStrip1"),
                              QStringLiteral("Form1.caption"), QStringLiteral("Form1.txtSaleCost"),
                              QStringLiteral("Variables.PictureFileName"),
                              QStringLiteral("Variables.PicturePath")}));
        // Before the open the cost to sell held the plain digits as typed.
        QCOMPARE(before.value(QStringLiteral("Form1.txtSaleCost")), QStringLiteral("text '12250' locked"));
        QCOMPARE(f().txtSaleCost->text(), QStringLiteral("$12,250.00"));
        // The picture's name comes back as the record holds it, padded.
        QCOMPARE(vars().PictureFileName, picture.leftJustified(100));
        // The open's caption names the file's path, unlike the save's caption, which names the
        // address.
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez: ") + path);
        QCOMPARE(k().lblKitchenTotal[0]->caption(), kitchenTotal);
        QCOMPARE(f().txtProfit->text(), profit);
        QVERIFY(env().ui.messages().isEmpty());

        // Saved again, the project is the same bytes, but for the cost to
        // sell in the format the open showed it in.
        const QString again = dir_.filePath(QStringLiteral("again.rr"));
        test::saveAs(again);
        QByteArray first = test::fileBytes(path);
        // Bytes 115 to 129 hold the cost to sell, 15 characters padded with spaces: "12250" plus
        // 10 spaces.
        QCOMPARE(first.mid(115, 15), QByteArray("12250          "));
        // "$12,250.00" is 10 characters plus 5 spaces, so the second file must equal the first
        // with only this member changed.
        first.replace(115, 15, "$12,250.00     ");
        QCOMPARE(test::fileBytes(again), first);
    }

    void saveOfAnUntitledProject() {
        // Typing then leaving the box marks the project as changed, which turns Save on.
        type(f().txtTSF, QStringLiteral("1200"));
        leave();
        QVERIFY(f().mSave->enabled());
        const QString path = dir_.filePath(QStringLiteral("first.rr"));
        test::save(path);
        // Exactly one box: the save dialog, because the project has no file name yet.
        QCOMPARE(env().ui.shown.size(), 1);
        const FileDialogRequest r = env().ui.shown.first().file;
        QVERIFY(r.save);
        QCOMPARE(r.filter, QStringLiteral("rarizarez Files (*.rr)|*.rr"));
        // The dialog starts in the Data Files folder beside the program.
        QCOMPARE(r.initDir, programPath(QStringLiteral("Data Files")));
        // The suggested name is the address box's text, here its default.
        QCOMPARE(r.fileName, QStringLiteral("Address"));
        // A new file holds exactly one record.
        QCOMPARE(test::fileBytes(path).size(), project::kRecordSize);
        QCOMPARE(f().caption(), QStringLiteral("rarizarez: Address"));
        QCOMPARE(vars().ProjectFileName, path);
        // Save turns off once the project is written, the sign that nothing is unsaved.
        QVERIFY(!f().mSave->enabled());
        // One block with error 0 for the save.
        QCOMPARE(test::logLines(), block(QStringLiteral("SaveFile"), 0));

        // Titled now: the next save writes the same file without a dialog.
        env().ui.clear();
        type(f().txtAddress, QStringLiteral("7 Pine Road"));
        leave();
        test::save();
        QVERIFY(env().ui.shown.isEmpty());
        // Bytes 20 on hold the address: "7 Pine Road" is 11 characters.
        QCOMPARE(test::fileBytes(path).mid(20, 11), QByteArray("7 Pine Road"));
        QCOMPARE(f().caption(), QStringLiteral("rarizarez: 7 Pine Road"));
        // Eight lines are two blocks: the second save adds its block after the first.
        QCOMPARE(test::logLines().size(), 8);
    }

    void cancelledSaveChangesNothing() {
        type(f().txtAddress, QStringLiteral("9 Birch"));
        leave();
        // An empty answer is how the dialog reports a cancel.
        env().ui.answerFile(QString());
        f().mSave->trigger();
        QCOMPARE(env().ui.shown.size(), 1);
        QCOMPARE(vars().ProjectFileName, QString());
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez"));
        QVERIFY(f().mSave->enabled());
        QVERIFY(test::logLines().isEmpty());
        // Nothing was written anywhere, not even into the Data Files folder.
        QVERIFY(QDir(programPath(QStringLiteral("Data Files"))).isEmpty());
    }

    void saveAsMovesTheProject() {
        const QString first = dir_.filePath(QStringLiteral("a.rr"));
        const QString second = dir_.filePath(QStringLiteral("b.rr"));
        // A save as of the untouched project leaves the caption as it was.
        test::saveAs(first);
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez"));
        type(f().txtAddress, QStringLiteral("Old Name"));
        leave();
        test::save();
        QCOMPARE(f().caption(), QStringLiteral("rarizarez: Old Name"));
        const QByteArray firstBytes = test::fileBytes(first);

        env().ui.clear();
        test::saveAs(second);
        QCOMPARE(env().ui.shown.size(), 1);
        // Save as suggests the current address as the file name.
        QCOMPARE(env().ui.shown.first().file.fileName, QStringLiteral("Old Name"));
        QCOMPARE(f().caption(), QStringLiteral("rarizarez: Old Name"));
        // The project now belongs to the second file, and Save is off until the next change.
        QCOMPARE(vars().ProjectFileName, second);
        QVERIFY(!f().mSave->enabled());
        type(f().txtAddress, QStringLiteral("New Name"));
        leave();
        test::save();
        // The later save wrote only the second file; the first keeps its bytes.
        QCOMPARE(test::fileBytes(first), firstBytes);
        QCOMPARE(test::fileBytes(second).mid(20, 8), QByteArray("New Name"));
    }

    void openShowsItsProgress() {
        const QString path = dir_.filePath(QStringLiteral("p.rr"));
        type(f().txtAddress, QStringLiteral("5 Cedar Court"));
        leave();
        test::saveAs(path);
        test::startAgain();
        env().ui.clear();
        // Removing the log leaves only the blocks this open writes.
        QFile::remove(logFilePath());
        // Preset name that the open dialog must offer, shown below in r.fileName.
        f().CommonDialog1->FileName = QStringLiteral("last.rr");
        bool labelDuringDialog = false;
        // Runs while a box is on screen, so it records whether the loading label was already
        // visible before the user picked a file.
        env().ui.whileOpen = [&](const test::Shown&) { labelDuringDialog = f().lblLoad->isVisible(); };
        QList<bool> shown;
        const QList<int> values = progressOf([&] { test::open(path); }, &shown);
        // Twelve reports from 0 to 100, with 30 reported twice.
        QCOMPARE(values, (QList<int>{0, 10, 20, 30, 30, 40, 50, 70, 80, 90, 95, 100}));
        // Label and bar were visible at every report.
        QCOMPARE(shown, QList<bool>(values.size(), true));
        QVERIFY(labelDuringDialog);
        const FileDialogRequest r = env().ui.shown.first().file;
        QVERIFY(!r.save);
        // The open's filter starts with a capital, unlike the save's.
        QCOMPARE(r.filter, QStringLiteral("Rarizarez Files (*.rr)|*.rr"));
        QCOMPARE(r.filterIndex, 1);
        QCOMPARE(r.initDir, programPath(QStringLiteral("Data Files")));
        QCOMPARE(r.fileName, QStringLiteral("last.rr"));
        // Both are hidden again once the open ends.
        QVERIFY(!f().lblLoad->isVisible() && !f().ProgressBar1->isVisible());
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez: ") + path);
        QCOMPARE(f().txtAddress->text(), QStringLiteral("5 Cedar Court"));
        QCOMPARE(vars().ProjectFileName, path);
        QVERIFY(!f().mSave->enabled());
        // The loading flag is cleared after the open.
        QCOMPARE(vars().FileLoading, vb::False);
        // The read's own block, then the menu command's block.
        QCOMPARE(test::logLines(),
                 block(QStringLiteral("OpenFile"), 0) + block(QStringLiteral("mOpen_Click"), 0));
    }

    // A cancel is no error, also after File > Print has made the shared
    // dialog report it as one.
    void cancelledOpen_data() {
        // true sets CancelError on the shared dialog, as File > Print leaves it.
        QTest::addColumn<bool>("cancelError");
        QTest::newRow("plain") << false;
        QTest::newRow("after File > Print") << true;
    }
    void cancelledOpen() {
        QFETCH(bool, cancelError);
        f().CommonDialog1->CancelError = cancelError;
        type(f().txtAddress, QStringLiteral("Kept"));
        leave();
        const bool saveSign = f().mSave->enabled();
        // An empty answer cancels the dialog; no progress may be reported.
        const QList<int> values = progressOf([] { test::open(QString()); });
        QVERIFY(values.isEmpty());
        // The cancel still sets the caption, with an empty path after the colon.
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez: "));
        QVERIFY(!f().lblLoad->isVisible());
        // A cancel neither sets nor clears the unsaved-changes sign.
        QCOMPARE(f().mSave->enabled(), saveSign);
        QCOMPARE(vars().ProjectFileName, QString());
        QCOMPARE(f().txtAddress->text(), QStringLiteral("Kept"));
        // The command logs one block with error 0, though nothing was opened.
        QCOMPARE(test::logLines(), block(QStringLiteral("mOpen_Click"), 0));
    }

    void emptyFileIsNotRead() {
        const QString path = dir_.filePath(QStringLiteral("empty.rr"));
        // A file with no bytes at all.
        test::writeFile(path, QByteArray());
        const QList<int> values = progressOf([&] { test::open(path); });
        // An empty file is not read: no progress, no caption, no log.
        QVERIFY(values.isEmpty());
        QVERIFY(!f().lblLoad->isVisible() && !f().ProgressBar1->isVisible());
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez"));
        QVERIFY(test::logLines().isEmpty());
        // The open leaves the file empty; it adds no record to it.
        QCOMPARE(test::fileBytes(path), QByteArray());
    }

    // Bytes after the record belong to someone else: a save keeps them and
    // an open reads only the record.
    void longerFileKeepsItsTail() {
        const QString path = dir_.filePath(QStringLiteral("long.rr"));
        // Each byte is its position modulo 251, so a tail that moved, shrank or was zeroed would
        // differ from the original.
        QByteArray old(7000, 'x');
        for (int i = 0; i < old.size(); ++i)
            old[i] = char(i % 251);
        test::writeFile(path, old);
        type(f().txtAddress, QStringLiteral("Tail Street"));
        leave();
        test::saveAs(path);
        const QByteArray saved = test::fileBytes(path);
        // The save overwrote the head in place and kept the file's length.
        QCOMPARE(saved.size(), 7000);
        QCOMPARE(saved.mid(project::kRecordSize), old.mid(project::kRecordSize));
        // The head is exactly the record saveRecord() builds for the current project.
        QCOMPARE(saved.left(project::kRecordSize), project::saveRecord());

        test::startAgain();
        test::open(path);
        QCOMPARE(f().txtAddress->text(), QStringLiteral("Tail Street"));
        // Opening leaves the long file as the save left it.
        QCOMPARE(test::fileBytes(path), saved);
    }

    // A file cut short: what it holds comes back, the rest counts as NUL.
    void shortFileRestoresWhatItHolds() {
        const QString path = dir_.filePath(QStringLiteral("short.rr"));
        type(f().txtAddress, QStringLiteral("Short Lane"));
        type(f().txtMarketValue, QStringLiteral("210000"));
        leave();
        test::saveAs(path);
        // Cuts the file to its first 840 bytes; the address and market value must lie within them.
        test::writeFile(path, test::fileBytes(path).left(840));
        test::startAgain();
        env().ui.clear();
        QFile::remove(logFilePath());
        test::open(path);
        QCOMPARE(f().txtAddress->text(), QStringLiteral("Short Lane"));
        // The market value comes back in the currency form the box shows.
        QCOMPARE(f().txtMarketValue->text(), QStringLiteral("$210,000.00"));
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez: ") + path);
        // The ticks past the end fail to convert, the last one a type
        // mismatch: the read leaves no block of its own.
        QCOMPARE(test::logLines(), block(QStringLiteral("mOpen_Click"), 0));
        QVERIFY(!f().lblLoad->isVisible() && !f().ProgressBar1->isVisible());
    }

    void unwritableFolderLeavesTheProject() {
        QTemporaryDir dir;
        // Gets a folder this user cannot write; an empty result means none was found.
        const QString folder = unwritableFolder(dir);
        if (folder.isEmpty())
            QSKIP("no folder here that this user cannot write");
        const QString path = folder + QStringLiteral("/locked.rr");
        type(f().txtAddress, QStringLiteral("Locked"));
        leave();
        test::save(path);
        // No file was made in the locked folder.
        QVERIFY(!QFileInfo::exists(path));
        // Name, caption and Save stay as before the failed save.
        QCOMPARE(vars().ProjectFileName, QString());
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez"));
        QVERIFY(f().mSave->enabled());
        const QStringList messages = env().ui.messages();
        QCOMPARE(messages.size(), 1);
        // The message names the path, then a blank line, then a reason.
        QVERIFY2(messages.first().startsWith(QStringLiteral("The project could not be saved to\n") + path +
                                             QLatin1String("\n\n")),
                 qPrintable(messages.first()));
        // Longer than the fixed part, so some reason follows the blank line.
        QVERIFY(messages.first().size() >
                QString(QStringLiteral("The project could not be saved to\n") + path + QStringLiteral("\n\n"))
                    .size());
        const QStringList log = test::logLines();
        // One log block, from the save.
        QCOMPARE(log.size(), 4);
        QCOMPARE(log.first(), QStringLiteral("SaveFile    "));
        // Either of these two errors is accepted for the refused write.
        QVERIFY2(log[1].contains(QStringLiteral("---Error: 70  Permission denied")) ||
                     log[1].contains(QStringLiteral("---Error: 75  Path/File access error")),
                 qPrintable(log[1]));
    }

    void missingFolderLeavesTheProject() {
        // None of these folders exist, so the file cannot be created.
        const QString path = dir_.filePath(QStringLiteral("no/such/folder/x.rr"));
        test::saveAs(path);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(vars().ProjectFileName, QString());
        // The message ends with the reason, that the folder does not exist.
        QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("The project could not be saved to\n") +
                                                  path + QStringLiteral("\n\nThe folder does not exist.")});
        // Error 76 with its description.
        QCOMPARE(test::logLines(), block(QStringLiteral("SaveFile"), 76, QStringLiteral("Path not found")));
    }

    void fileRemovedBeforeItIsRead() {
        const QString path = dir_.filePath(QStringLiteral("gone.rr"));
        type(f().txtAddress, QStringLiteral("On Disk"));
        leave();
        test::saveAs(path);
        type(f().txtAddress, QStringLiteral("On Screen"));
        leave();
        QFile::remove(logFilePath());
        env().ui.clear();
        // Deletes the chosen file while the file dialog is open, so it is gone when the read
        // starts.
        env().ui.whileOpen = [&](const test::Shown& s) {
            if (s.kind == QLatin1String("file"))
                QFile::remove(path);
        };
        const QList<int> values = progressOf([&] { test::open(path); });
        // Nothing was read, so the screen keeps the unsaved text.
        QVERIFY(values.isEmpty());
        QCOMPARE(f().txtAddress->text(), QStringLiteral("On Screen"));
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez"));
        // The project's name is already the chosen path, though nothing came from it.
        QCOMPARE(vars().ProjectFileName, path);
        QVERIFY(!f().lblLoad->isVisible() && !f().ProgressBar1->isVisible());
        QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("The project could not be opened from\n") +
                                                  path + QStringLiteral("\n\nThe file does not exist.")});
        // Error 53, logged under the menu command's name.
        QCOMPARE(test::logLines(),
                 block(QStringLiteral("mOpen_Click"), 53, QStringLiteral("File not found")));
        QVERIFY(!QFileInfo::exists(path));
    }

    void openingNeverWritesAFile() {
        // A folder of its own, so the listing below sees only this test's file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ro.rr"));
        test::saveAs(path);
        const QByteArray bytes = test::fileBytes(path);
        ::chmod(QFile::encodeName(path).constData(), 0444);
        const QDateTime modified = QFileInfo(path).lastModified();
        test::open(path);
        QCOMPARE(test::fileBytes(path), bytes);
        // Same bytes and modification time: the open neither rewrote nor touched the file.
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        // No other file, such as a copy, appears beside the project.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ro.rr")});
    }

    // A replacement amount the record cannot hold: nothing is written.
    void unsavableAmountRefusesTheSave() {
        const QString path = dir_.filePath(QStringLiteral("big.rr"));
        test::saveAs(path);
        const QByteArray before = test::fileBytes(path);
        env().ui.clear();
        QFile::remove(logFilePath());
        test::openRoomFromTab(QStringLiteral("Kitchen"));
        // Option 2 chooses cabinet replacement, whose cost the record holds.
        test::click(k().optCabinets[2]);
        // 40000 is outside the whole-dollar range -32,768 to 32,767 that the message names.
        type(k().txtCabReplaceCost, QStringLiteral("40000"));
        type(f().txtAddress, QStringLiteral("Too Big"));
        leave();
        const QString caption = f().caption();
        test::save();
        // The file keeps its earlier bytes; the refused save did not write part of it.
        QCOMPARE(test::fileBytes(path), before);
        // The project still counts as unsaved, with the same caption.
        QVERIFY(f().mSave->enabled());
        QCOMPARE(f().caption(), caption);
        QCOMPARE(env().ui.messages(),
                 QStringList{QStringLiteral(
                     "The project was not saved: the kitchen's cabinet replacement cost (40000.00) "
                     "cannot be kept in a project file, which holds it in whole dollars from "
                     "-32,768 to 32,767.")});
        QCOMPARE(test::logLines(), block(QStringLiteral("SaveFile"), 6, QStringLiteral("Overflow")));
        // No other file was left in the folder either.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("big.rr")});
    }

    void permissionsAreKept() {
        const QString path = dir_.filePath(QStringLiteral("perm.rr"));
        test::saveAs(path);
        ::chmod(QFile::encodeName(path).constData(), 0640);
        type(f().txtAddress, QStringLiteral("Again"));
        leave();
        test::save();
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // Masking with 0777 keeps only the permission bits, which the save must not change.
        QCOMPARE(int(st.st_mode & 0777), 0640);
        // The save did write the new address.
        QCOMPARE(test::fileBytes(path).mid(20, 5), QByteArray("Again"));
    }

    void newAsksToSaveFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("saved");
        // The answer to the question, the file name for the save dialog, and whether the file must
        // then exist; an empty name cancels the dialog.
        QTest::newRow("no") << int(vbNo) << QString() << false;
        QTest::newRow("yes, saved") << int(vbYes) << "new.rr" << true;
        QTest::newRow("yes, dialog cancelled") << int(vbYes) << "" << false;
        // A folder that does not exist, so the save fails with a message.
        QTest::newRow("yes, save fails") << int(vbYes) << "no such folder/new.rr" << false;
    }
    // New asks every time; a project the user wants saved but that is not
    // saved (the dialog cancelled, the file not written) is kept as it is.
    void newAsksToSaveFirst() {
        QFETCH(int, answer);
        QFETCH(QString, file);
        QFETCH(bool, saved);
        // An empty file column gives an empty path, which serves as a cancel when answering the
        // dialog.
        const QString path = file.isEmpty() ? QString() : dir_.filePath(file);
        type(f().txtAddress, QStringLiteral("12 Elm"));
        leave();
        const QString caption = f().caption();
        env().ui.clear();
        // Answers are queued in the order the boxes appear.
        env().ui.answerMsgBox(answer);
        // The file dialog appears only after a yes.
        if (answer == vbYes)
            env().ui.answerFile(path);
        f().mNew->trigger();
        const test::Shown asked = env().ui.shown.first();
        QCOMPARE(asked.kind, QStringLiteral("msgbox"));
        QCOMPARE(asked.text, QStringLiteral("Do you want to save the current project?"));
        QCOMPARE(asked.title, QStringLiteral("Save Project?"));
        QCOMPARE(asked.style, 292);
        // The question, the file dialog, and the failure's message.
        QCOMPARE(env().ui.shown.size(), answer == vbNo ? 1 : (path.isEmpty() || saved) ? 2 : 3);
        if (saved)
            QCOMPARE(test::fileBytes(path).mid(20, 6), QByteArray("12 Elm"));
        else if (!path.isEmpty())
            QVERIFY(!QFileInfo::exists(path));
        // The project is reset only when the user declined to save or the save succeeded.
        const bool reset = answer == vbNo || saved;
        // A reset brings the address box back to its default text.
        QCOMPARE(f().txtAddress->text(), reset ? QStringLiteral("Address") : QStringLiteral("12 Elm"));
        QCOMPARE(f().caption(), reset ? QStringLiteral("rarizarez") : caption);
        // After New, or a failed or cancelled save, no file name is kept.
        QCOMPARE(vars().ProjectFileName, QString());
    }

    void dialogsStartInTheDataFilesFolder() {
        // Beside the program while it can be written there.
        test::saveAs(QString());
        QCOMPARE(env().ui.shown.last().file.initDir, programPath(QStringLiteral("Data Files")));
        // Otherwise in the user's documents, made when needed.
        QDir(programPath(QStringLiteral("Data Files"))).removeRecursively();
        const QString documents = env().documentsDir() + QStringLiteral("/Data Files");
        // The documents folder must not exist yet, so the check below shows the open made it.
        QVERIFY(!QFileInfo::exists(documents));
        test::open(QString());
        QCOMPARE(env().ui.shown.last().file.initDir, documents);
        // The open created the folder before showing its dialog.
        QVERIFY(QFileInfo(documents).isDir());
    }

    // The picture a project names is loaded only from a regular file; any
    // other name leaves the picture boxes empty and the names as stored.
    void pictureNames_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("no picture") << "text";
        QTest::newRow("blank") << "blank";
    }
    void pictureNames() {
        QFETCH(QString, kind);
        QString name;
        if (kind == QLatin1String("missing"))
            name = dir_.filePath(QStringLiteral("nothing.jpg"));
        else if (kind == QLatin1String("folder"))
            name = dir_.path();
        else if (kind == QLatin1String("device"))
            name = QStringLiteral("/dev/zero");
        else if (kind == QLatin1String("pipe")) {
            name = dir_.filePath(QStringLiteral("pipe.jpg"));
            // A named pipe, a name that is not a regular file.
            QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        } else if (kind == QLatin1String("text")) {
            name = dir_.filePath(QStringLiteral("notes.jpg"));
            test::writeFile(name, "not a picture");
        }
        const QString path = dir_.filePath(QStringLiteral("pic.rr"));
        test::saveAs(path);
        QByteArray bytes = test::fileBytes(path);
        // Bytes 149 to 248 hold the picture's name in the local 8-bit encoding, padded with spaces
        // to 100; a blank kind writes 100 spaces.
        bytes.replace(149, 100, name.toLocal8Bit().leftJustified(100, ' '));
        test::writeFile(path, bytes);
        test::startAgain();
        env().ui.clear();
        test::open(path);
        // The name is kept as stored, padded to 100.
        QCOMPARE(vars().PictureFileName, name.leftJustified(100));
        if (kind == QLatin1String("blank")) {
            // With a blank name the house picture box still shows a picture and Picture2 is
            // hidden, while the picture path stays empty.
            QVERIFY(!f().picHouse->picture().isNull());
            QVERIFY(f().picHouse->isVisible() && !f().Picture2->isVisible());
            QCOMPARE(vars().PicturePath, QString());
        } else {
            // For every other name nothing is loaded, and the path keeps the padded name.
            QVERIFY(f().picHouse->picture().isNull());
            QCOMPARE(vars().PicturePath, name.leftJustified(100));
        }
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez: ") + path);
    }

    // Five zero counter members choose "None": the counter the kitchen showed
    // before the open leaves the kitchen's total.
    void noCounterSavedChoosesNone() {
        const QString path = dir_.filePath(QStringLiteral("none.rr"));
        // Saved before any counter is chosen, so the file's counter members are all zero.
        test::saveAs(path);
        test::openRoomFromTab(QStringLiteral("Kitchen"));
        test::click(k().optKitCounter[0]);
        // The counter chosen before the open adds $3,000.00 to the kitchen.
        QCOMPARE(k().lblKitchenTotal[0]->caption(), QStringLiteral("$3,000.00"));
        test::open(path);
        // Option 5 ("None") is chosen, and the counter leaves every total.
        QVERIFY(k().optKitCounter[5]->value());
        QCOMPARE(k().txtCounterTotal->text(), QStringLiteral("0"));
        QCOMPARE(k().lblKitchenTotal[0]->caption(), QStringLiteral("$0.00"));
        QCOMPARE(f().lblRehabTotal->caption(), QStringLiteral("$0.00"));
    }

    // After an open the unit prices behind the arrows are the prices shown,
    // and paint is priced from the restored gallons and price.
    void pricesAfterAnOpen() {
        test::openRoomFromTab(QStringLiteral("Kitchen"));
        // Option 2 chooses the kitchen floor line the floor price applies to.
        test::click(k().optKitFloor[2]);
        type(k().txtKitFloorSF, QStringLiteral("100"));
        // Six steps of 0.25 bring the floor price to 3.50, as checked below.
        up(k().UDKitFloor, 6);
        type(k().txtKitPaintSF, QStringLiteral("2"));
        // Four steps bring the paint price to 25.00; 2 gallons × 25.00 gives the 50.00 line.
        up(k().UDKitPaint, 4);
        test::openRoomFromTab(QStringLiteral("Bathrooms"));
        type(bathBox("txtBathPaintSF", 0), QStringLiteral("2"));
        // Twenty-four steps bring the first bath's paint price to 30.00.
        up(b().UDBathPaint[0], 24);
        leave();
        QCOMPARE(k().lblKitFloorCost->caption(), QStringLiteral("3.50"));
        QCOMPARE(k().txtKitPaintCost->text(), QStringLiteral("50.00"));
        QCOMPARE(b().lblBathPaintCost[0]->caption(), QStringLiteral("30.00"));
        const QString path = dir_.filePath(QStringLiteral("prices.rr"));
        test::saveAs(path);

        test::startAgain();
        test::open(path);
        QCOMPARE(k().lblKitFloorCost->caption(), QStringLiteral("3.50"));
        // The floor line is 100 × 3.50 = 350.00, from the restored area and price.
        QCOMPARE(k().txtFloorTotal->text(), QStringLiteral("350.00"));
        QCOMPARE(k().lblKitPaintCost->caption(), QStringLiteral("25.00"));
        QCOMPARE(k().txtKitPaintCost->text(), QStringLiteral("50.00"));
        QCOMPARE(b().lblBathPaintCost[0]->caption(), QStringLiteral("30.00"));
        QCOMPARE(bathBox("txtBathPaintCost", 0)->text(), QStringLiteral("60.00"));
        // The shared prices behind the arrows are those shown, not their values at the start.
        QCOMPARE(vars().KitFloorPrice, 3.5);
        QCOMPARE(vars().BathPaintPrice[0], 30.0);
        test::openRoomFromTab(QStringLiteral("Kitchen"));
        up(k().UDKitFloor);
        up(k().UDKitPaint);
        QCOMPARE(k().lblKitFloorCost->caption(), QStringLiteral("3.75"));
        QCOMPARE(k().lblKitPaintCost->caption(), QStringLiteral("25.25"));
        QCOMPARE(k().txtKitPaintCost->text(), QStringLiteral("50.50"));
    }

    // After an open every room's paint line is the restored gallons times
    // the restored price, and the arrows step from that price.
    void paintAfterAnOpen_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < paintLines().size(); ++i)
            QTest::newRow(paintLines()[i].window) << int(i);
    }
    void paintAfterAnOpen() {
        QFETCH(int, row);
        const PaintLine& r = paintLines()[std::size_t(row)];
        // Switches to the row's page when it has one, then hands the window on to act.
        auto page = [&r](Form* w) {
            if (r.page >= 0)
                act(w, {QStringLiteral("page %1").arg(r.page)});
            return w;
        };
        // Two gallons and twenty-four arrow steps give a price of 30.00 and a line of 60.00.
        act(page(test::openRoomFromTab(QString::fromLatin1(r.tab))),
            {QStringLiteral("%1=2").arg(QLatin1String(r.gallons)),
             QStringLiteral("%1+24").arg(QLatin1String(r.arrows))});
        leave();
        QCOMPARE(shownIn(r.window, r.price), QStringLiteral("30.00"));
        QCOMPARE(shownIn(r.window, r.line), QStringLiteral("60.00"));
        const QString path = dir_.filePath(QStringLiteral("paint.rr"));
        test::saveAs(path);

        test::startAgain();
        test::open(path);
        QCOMPARE(shownIn(r.window, r.price), QStringLiteral("30.00"));
        QCOMPARE(shownIn(r.window, r.line), QStringLiteral("60.00"));
        // The shared price is restored as well as the shown one.
        QCOMPARE(r.shared(), 30.0);
        // One step from the restored 30.00 gives 30.25, and the line becomes 2 × 30.25 = 60.50.
        act(page(test::openRoomFromTab(QString::fromLatin1(r.tab))),
            {QStringLiteral("%1+1").arg(QLatin1String(r.arrows))});
        QCOMPARE(shownIn(r.window, r.price), QStringLiteral("30.25"));
        QCOMPARE(shownIn(r.window, r.line), QStringLiteral("60.50"));
    }

    // The stucco line is not part of a project: an open never leaves the
    // stucco of the project shown before.
    void stuccoIsNotKept() {
        test::openRoomFromTab(QStringLiteral("Exterior"));
        // Two trees at 100 give the exterior $200.00; this project is saved without stucco.
        act(formByName(QStringLiteral("frmExterior")), {"txtNumExtTrees=2", "txtExtTreeCost=100"});
        const QString path = dir_.filePath(QStringLiteral("no-stucco.rr"));
        test::saveAs(path);
        // Ticks stucco at 4200, making the main window's exterior copy $4,400.00, which is 200 +
        // 4200.
        act(formByName(QStringLiteral("frmExterior")), {"chkStucco", "txtStucco=4200"});
        leave();
        QCOMPARE(text(ref("Form1", "lblExtTotal", 1)), QStringLiteral("$4,400.00"));
        // Saved with its stucco, opened again in the same run.
        const QString with = dir_.filePath(QStringLiteral("stucco.rr"));
        test::saveAs(with);
        // Both files open the same way: with stucco off and $0.00, only the trees' $200.00 counts,
        // even for the file saved with stucco and even though stucco was on before the open.
        for (const QString& file : {path, with}) {
            test::open(file);
            QCOMPARE(value(ref("frmExterior", "chkStucco")), 0);
            QCOMPARE(text(ref("frmExterior", "txtStucco")), QStringLiteral("$0.00"));
            QCOMPARE(text(ref("frmExterior", "lblExtTotal", 0)), QStringLiteral("$200.00"));
            QCOMPARE(text(ref("Form1", "lblExtTotal", 1)), QStringLiteral("$200.00"));
            QCOMPARE(f().lblRehabTotal->caption(), QStringLiteral("$200.00"));
        }
    }

    // Members the program cannot put back never end it: the open goes on,
    // and a text a room cannot read counts as 0 in its lines and totals.
    void unreadableMembers_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < damages().size(); ++i)
            QTest::newRow(damages()[i].name) << int(i);
    }
    void unreadableMembers() {
        QFETCH(int, row);
        const Damage& d = damages()[std::size_t(row)];
        // Fills the controls through the row's set-up before saving.
        d.setUp();
        const QString path = dir_.filePath(QStringLiteral("damaged.rr"));
        test::saveAs(path);
        QByteArray bytes = test::fileBytes(path);
        // Replaces exactly bytes.size() bytes at the offset, so the file keeps its length.
        bytes.replace(d.offset, d.bytes.size(), d.bytes);
        test::writeFile(path, bytes);

        test::startAgain();
        env().ui.clear();
        test::open(path);
        QStringList shown;
        // Reads each listed control in the row's order.
        for (const QString& c : d.controls)
            shown << shownIn(d.window, qPrintable(c));
        QCOMPARE(shown, d.expected);
        QCOMPARE(env().ui.messages(),
                 QStringList(d.messages, QStringLiteral("Please enter a numeric value")));
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez: ") + path);
        // The grand totals follow the rooms.
        double rooms = 0;
        for (const rooms::RoomRow& room : rooms::roomCatalogue())
            for (const rooms::RoomTotal& t : room.totals)
                rooms += vb::cdbl(text(t.copy));
        QCOMPARE(vb::cdbl(f().lblRehabTotal->caption()), rooms);
    }

    // Files no save of the program wrote: the open ends, restores what it
    // can, and every box it shows has its answer.
    void foreignFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        // A fixed seed makes the noise the same bytes on every run.
        QRandomGenerator random(17);
        QByteArray noise(project::kRecordSize, '\0');
        for (char& c : noise)
            c = char(random.bounded(256));
        QByteArray digits(project::kRecordSize, '9');
        QTest::newRow("all NUL") << QByteArray(project::kRecordSize, '\0');
        QTest::newRow("all spaces") << QByteArray(project::kRecordSize, ' ');
        QTest::newRow("all 0xFF") << QByteArray(project::kRecordSize, '\xFF');
        QTest::newRow("all nines") << digits;
        QTest::newRow("noise") << noise;
        // Twice the record's length, so the open must stop after the record.
        QTest::newRow("noise, long") << noise + noise;
        QTest::newRow("ten bytes") << QByteArray("Version:9.");
        QTest::newRow("one byte") << QByteArray("\x01");
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage(64, 64, QImage::Format_RGB32).save(&buffer, "PNG");
        }
        QTest::newRow("a picture") << png;
        // Each saved input in this folder, apart from its README, becomes a row of its own.
        QDir crashes(QStringLiteral(RZ_CRASH_INPUTS));
        for (const QString& name : crashes.entryList(QDir::Files))
            if (name != QLatin1String("README"))
                QTest::newRow(qPrintable(QStringLiteral("fuzz: ") + name))
                    << test::fileBytes(crashes.filePath(name));
    }
    void foreignFiles() {
        QFETCH(QByteArray, bytes);
        const QString path = dir_.filePath(QStringLiteral("foreign.rr"));
        test::writeFile(path, bytes);
        test::open(path);
        // Whatever the bytes, the open finishes and names the file in the caption.
        QCOMPARE(f().caption(), QStringLiteral("Rarizarez: ") + path);
        QVERIFY(!f().lblLoad->isVisible() && !f().ProgressBar1->isVisible());
        // Each box is either the file dialog or a message whose low three style bits equal
        // vbOKOnly, so nothing asks the user to choose.
        for (const test::Shown& s : env().ui.shown)
            QVERIFY2(s.kind == QLatin1String("file") || (s.style & 7) == vbOKOnly, qPrintable(s.text));
        // The open left the foreign file's bytes as they were.
        QCOMPARE(test::fileBytes(path), bytes);
        // The program goes on: the project can be saved again.
        const QString again = dir_.filePath(QStringLiteral("again.rr"));
        test::saveAs(again);
        // A second save either writes its file or says why it could not.
        QVERIFY(QFileInfo::exists(again) || !env().ui.messages().isEmpty());
    }

  private:
    // A folder of the test's own for the project files.
    std::unique_ptr<QTemporaryDir> folder_;
    // dir_ holds a reference to folder_ and not a folder, so it always reaches the folder init()
    // made for the current test; folder_ is declared first, so it exists when dir_ is set up.
    struct Folder {
        std::unique_ptr<QTemporaryDir>& d;
        QString path() const { return d->path(); }
        QString filePath(const QString& name) const { return d->filePath(name); }
    } dir_{folder_};
};

RZ_TEST_MAIN(ProjectFilesTest)
#include "tst_project_files.moc"
