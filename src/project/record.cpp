/*
 * Fills and reads the 6620-byte project record from the section tables: each Member says where its
 * bytes lie, how a save writes them from a control and how an open writes them back. saveRecord
 * walks every section, member and element in table order into a NUL-filled buffer and only reads
 * controls. restoreRecord follows each section's restore steps instead and runs every control
 * write under the StepRunner, so a failure abandons just that write, while room grand totals stay
 * quiet until each section is done. Afterwards each room window read is settled and the main
 * window's total runs once.
 */
#include "project/record.h"

#include "app/form1.h"
#include "app/version.h"
#include "platform/platform.h"
#include "project/codec.h"
#include "rooms/catalogue.h"
#include "rooms/lines.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace rarizarez::project {

namespace {

// Start offsets of the two shared expense arrays: slot 3's amount lies at 5540 + 30 = 5570 and its
// description at 5720 + 150 = 5870.
constexpr int kExpenseSlots = 5540;
constexpr int kDescriptionSlots = 5720;

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// Every table row is built here; key defaults to the control's name, which restore steps look
// members up by, and first picks an indexed control array (0) or a single control (-1).
Member row(int offset, Type type, int width, int count, Save save, Restore restore, const char* control,
           int first) {
    Member m;
    m.offset = offset;
    m.type = type;
    m.width = width;
    m.count = count;
    m.save = save;
    m.restore = restore;
    m.control = control;
    m.key = control;
    m.first = first;
    return m;
}

// Byte offset of element e: an options member at 5243 with width 2 puts element 3 at 5249.
int elementAt(const Member& m, int e) {
    return m.offset + e * m.width;
}

QString rawText(const QByteArray& record, const Member& m, int e) {
    return getText(record, elementAt(m, e), m.width);
}

int rawInteger(const QByteArray& record, const Member& m, int e) {
    return getInteger(record, elementAt(m, e));
}

// ---------------------------------------------------------------- saving
void fill(QByteArray& record, const char* window, const Member& m, int e) {
    // Each Save kind reads a different property of the element's control; only IntegerOfText can
    // fail, and it rewraps the failure so the message names the value (its caption, else the
    // control) and the text that did not fit.
    const int at = elementAt(m, e);
    switch (m.save) {
    case Save::Text:
        putText(record, at, m.width, text(m.element(window, e)));
        break;
    case Save::CheckDigit:
        putText(record, at, m.width, QString::number(value(m.element(window, e))));
        break;
    case Save::MenuWord:
        putText(record, at, m.width, value(m.element(window, e)) ? kTrue : kFalse);
        break;
    case Save::OptionInteger:
        // Any non-zero Value counts as selected and is stored as -1, the same value
        // Restore::OptionValue writes back.
        putInteger(record, at, value(m.element(window, e)) ? -1 : 0);
        break;
    case Save::IntegerOfText: {
        const QString shown = text(m.element(window, e));
        try {
            putInteger(record, at, integerOfText(shown));
        } catch (const RuntimeError& cause) {
            throw UnsavableValue(cause, QString::fromUtf8(m.caption ? m.caption : m.control), shown);
        }
        break;
    }
    case Save::Version:
        putText(record, at, m.width, QStringLiteral("Version:") + rarizarez::versionText());
        break;
    case Save::PictureName:
        putText(record, at, m.width, vars().PictureFileName);
        break;
    // The member keeps the NUL bytes saveRecord started the buffer with.
    case Save::Never:
        break;
    }
}

// ---------------------------------------------------------------- opening
// The picture restore: every step on its own, as a failing load leaves the
// boxes empty and the names still taken.
void restorePicture(const QByteArray& record, const Member& m, StepRunner& runner) {
    Form1Form& f = Form1();
    const QString member = controlText(rawText(record, m, 0));
    runner.run([&] { f.picHouse->clearPicture(); });
    runner.run([&] {
        // Trailing spaces are cut only for loading; the shared variables below keep the name with
        // its padding.
        QString name = member;
        while (name.endsWith(QLatin1Char(' ')))
            name.chop(1);
        // No name loads no picture, which is no failure.
        if (!name.isEmpty())
            f.LoadHousePicture(name);
    });
    runner.run([&] { vars().PictureFileName = member; });
    runner.run([&] { vars().PicturePath = member; });
    // A named picture shows Picture2 and hides picHouse; the blank case below reverses both.
    runner.run([&] { f.picHouse->hide(); });
    runner.run([&] { f.Picture2->show(); });
    runner.run([&] { f.ResizePic(); });
    // A project saved without a picture holds nothing but spaces (a damaged
    // one NUL bytes): the house shows the default photo.
    if (trimSpaces(member).isEmpty()) {
        runner.run([&] { f.ShowDefaultPhoto(); });
        runner.run([&] { vars().PicturePath.clear(); });
        runner.run([&] { f.picHouse->show(); });
        runner.run([&] { f.Picture2->hide(); });
    }
}

void restoreElement(const QByteArray& record, const char* window, const Member& m, int e,
                    StepRunner& runner) {
    // Members without a control get an empty reference; only the Picture and None kinds have none,
    // and neither writes to target.
    const ControlRef target = m.control ? m.element(window, e) : ControlRef{};
    switch (m.restore) {
    case Restore::Trimmed:
        runner.run([&] { setText(target, controlText(trimSpaces(rawText(record, m, e)))); });
        break;
    case Restore::Whole:
        // Keeps the member's padding spaces, so the whole field's text is written.
        runner.run([&] { setText(target, controlText(rawText(record, m, e))); });
        break;
    case Restore::CheckValue:
        // A "1" in a one-byte field becomes Value 1; text that is no number makes integerOfText
        // fail, and only this write is abandoned.
        runner.run([&] { setValue(target, integerOfText(trimSpaces(rawText(record, m, e)))); });
        break;
    case Restore::OptionValue:
        runner.run([&] { setValue(target, rawInteger(record, m, e) != 0 ? -1 : 0); });
        break;
    case Restore::IntegerText:
        runner.run([&] { setText(target, QString::number(rawInteger(record, m, e))); });
        break;
    case Restore::MenuCheck: {
        // A member that is no truth value fails its test, and the open goes
        // on in the branch that checks the menu.
        bool on = true;
        // on lives outside the steps, so a failed conversion leaves it true for the two writes
        // that follow.
        runner.run([&] { on = vb::cbool(rawText(record, m, e)); });
        runner.run([&] { setValue(target, on ? -1 : 0); });
        runner.run([&] { vars().*m.flag = vb::flag(on); });
        break;
    }
    case Restore::Picture:
        restorePicture(record, m, runner);
        break;
    case Restore::None:
        break;
    }
    // Runs once per element, after its value is in place, for members marked by thenLeave.
    if (m.leave)
        runner.run([&] { runLeave(target); });
}

// Every room whose section was read: each shared unit price becomes the price
// its line shows, each paint line is priced again, each room calculated once,
// so that amounts without a handler count at once and the first arrow click
// steps from the price shown.
void settleRoom(const QString& window, StepRunner& runner) {
    // A window that is no room has nothing to settle.
    const rooms::RoomRow* room = rooms::roomByWindow(window);
    if (!room)
        return;
    runner.run([&] {
        if (rooms::RoomLines* lines = rooms::RoomLines::of(formByName(window)))
            lines->takeShownPrices();
    });
    // Held across the page calculations so that they leave the grand totals alone; CalcTotal at
    // the end of restoreRecord works them out.
    rooms::QuietGrandTotal quiet;
    for (const rooms::RoomTotal& t : room->totals)
        runner.run([&] { room->calculate(t.page); });
}

} // namespace

// ---------------------------------------------------------------- members
ControlRef Member::element(const char* window, int e) const {
    // With first 0, element e is control index e; with -1 every element names the same single
    // control.
    return {QString::fromLatin1(window), QString::fromLatin1(control), first < 0 ? -1 : first + e};
}

// Both modifiers return copies, so a table row can chain them after any of the row builders.
Member Member::thenLeave() const {
    Member m = *this;
    m.leave = true;
    return m;
}

Member Member::called(const char* what) const {
    Member m = *this;
    m.caption = what;
    return m;
}

// A linear search in which the first match wins; a null key on either side never matches.
const Member* Section::member(const char* key) const {
    for (const Member& m : members)
        if (m.key && key && qstrcmp(m.key, key) == 0)
            return &m;
    return nullptr;
}

// Single controls get first -1 and arrays first 0; check digits take 1 byte, options and whole
// numbers 2-byte integers, menu words 5 bytes, the length of "False".
Member textOf(int offset, int width, const char* control, Restore restore) {
    return row(offset, Type::Text, width, 1, Save::Text, restore, control, -1);
}
Member textsOf(int offset, int width, int count, const char* control, Restore restore) {
    return row(offset, Type::Text, width, count, Save::Text, restore, control, 0);
}
Member checkOf(int offset, const char* control) {
    return row(offset, Type::Text, 1, 1, Save::CheckDigit, Restore::CheckValue, control, -1);
}
Member checksOf(int offset, int count, const char* control) {
    return row(offset, Type::Text, 1, count, Save::CheckDigit, Restore::CheckValue, control, 0);
}
Member optionsOf(int offset, int count, const char* control) {
    return row(offset, Type::Integer, 2, count, Save::OptionInteger, Restore::OptionValue, control, 0);
}
Member menuOf(int offset, const char* control, short Variables::*flag) {
    Member m = row(offset, Type::Text, 5, 1, Save::MenuWord, Restore::MenuCheck, control, -1);
    m.flag = flag;
    return m;
}
Member wholeNumberOf(int offset, const char* control) {
    return row(offset, Type::Integer, 2, 1, Save::IntegerOfText, Restore::IntegerText, control, -1);
}
// A count above 1 makes an array whose element e lies in slot slot + e.
Member expenseSlots(int slot, const char* control, int count) {
    return count == 1 ? textOf(kExpenseSlots + 10 * slot, 10, control)
                      : textsOf(kExpenseSlots + 10 * slot, 10, count, control);
}
Member descriptionSlots(int slot, const char* control, int count) {
    return count == 1 ? textOf(kDescriptionSlots + 50 * slot, 50, control)
                      : textsOf(kDescriptionSlots + 50 * slot, 50, count, control);
}
// The version and picture members have a key but no control; the restore order calls them by these
// names.
Member versionHeader(int offset, int width) {
    Member m = row(offset, Type::Text, width, 1, Save::Version, Restore::None, nullptr, -1);
    m.key = "Version";
    return m;
}
Member pictureName(int offset, int width) {
    Member m = row(offset, Type::Text, width, 1, Save::PictureName, Restore::Picture, nullptr, -1);
    m.key = "PictureFileName";
    return m;
}
// Without a key, inFileOrder never picks it and no step can name it.
Member neverWritten(int offset, int width) {
    return row(offset, Type::Text, width, 1, Save::Never, Restore::None, nullptr, -1);
}

// Keeps members lying wholly inside from..to, both ends inclusive, that the open reads and that
// have a key: a 4-byte member at 5251 ends at 5254, so to must be at least 5254. stable_sort keeps
// table order for equal offsets.
std::vector<Step> inFileOrder(const Section& section, int from, int to) {
    std::vector<const Member*> lying;
    for (const Member& m : section.members)
        if (m.offset >= from && m.end() - 1 <= to && m.restore != Restore::None && m.key)
            lying.push_back(&m);
    std::stable_sort(lying.begin(), lying.end(),
                     [](const Member* a, const Member* b) { return a->offset < b->offset; });
    std::vector<Step> steps;
    for (const Member* m : lying)
        steps.push_back(put(m->key));
    return steps;
}

// The set owns every name, and its strings do not move on later inserts, so the pointer stays
// valid; a repeated name returns the stored copy, and only the first '%' is replaced.
const char* spelled(const char* pattern, const char* prefix) {
    static std::set<std::string> names;
    std::string name(pattern);
    const std::size_t at = name.find('%');
    if (at != std::string::npos)
        name.replace(at, 1, prefix);
    return names.insert(name).first->c_str();
}

// Keeps the cause's number and description, adding what the message should name and the text that
// was refused.
UnsavableValue::UnsavableValue(const RuntimeError& cause, QString valueName, QString value)
    : RuntimeError(cause.number(), cause.description()), name_(std::move(valueName)),
      value_(std::move(value)) {}

// ---------------------------------------------------------------- the record
QByteArray saveRecord() {
    // Starts all NUL, so Never members and any gaps between members stay zero.
    QByteArray record(kRecordSize, '\0');
    for (const Section& s : sections())
        for (const Member& m : s.members)
            for (int e = 0; e < m.count; ++e)
                fill(record, s.window, m, e);
    return record;
}

void restoreRecord(const QByteArray& bytes, StepRunner& runner, const std::function<void(int)>& progress) {
    // A 6000-byte buffer gets 620 NUL bytes appended; a 7000-byte one is cut to 6620.
    QByteArray record = bytes.left(kRecordSize);
    if (record.size() < kRecordSize)
        record.append(QByteArray(kRecordSize - record.size(), '\0'));

    std::vector<QString> read;
    for (const Section& s : sections()) {
        // The rooms' handlers leave the grand totals to the end of the open,
        // which works them out once from every room read.
        std::optional<rooms::QuietGrandTotal> quiet;
        // The guard lives only for this section's steps and ends before the next section.
        if (s.window && rooms::roomByWindow(QString::fromLatin1(s.window)))
            quiet.emplace();
        for (const Step& step : s.restore) {
            if (step.hook) {
                // A hook gets the whole padded record and its section, not a single member.
                runner.run([&] { step.hook(record, s); });
                continue;
            }
            const Member* m = s.member(step.member);
            // A step naming no member of the section is passed over, with no runner step.
            if (!m)
                continue;
            // Clamps the range to the member: put("x", 2, 9) on a 4-element member restores
            // elements 2 and 3.
            const int last = step.last < 0 ? m->count - 1 : qMin(step.last, m->count - 1);
            for (int e = step.first; e <= last; ++e)
                restoreElement(record, s.window, *m, e, runner);
        }
        // Only a section with restore steps and a window counts as read, so the header never does.
        if (s.restored() && s.window)
            read.push_back(QString::fromLatin1(s.window));
        if (s.progress >= 0 && progress)
            runner.run([&] { progress(s.progress); });
    }
    // Settling waits until every section is read, so each room's boxes already hold their values.
    for (const QString& window : read)
        settleRoom(window, runner);
    // Runs even when no room was read.
    runner.run([] { Form1().CalcTotal(); });
}

} // namespace rarizarez::project
