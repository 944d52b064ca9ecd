#pragma once
// The project record: the one fixed-layout record of 6620 bytes that a
// project file holds, described as data.
//
// The record is cut into sections, one per window, in the order in which a
// save fills them and an open restores them. A section is a table of members
// (where each lies in the record, how wide it is, how the save fills it from
// its control and how the open puts it back), the order in which the open
// restores them, element by element, and the value the progress bar shows
// once the section is read. The code below knows member kinds, not windows:
// a window's section is a table and nothing else.

#include "app/variables.h"
#include "platform/errors.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace rarizarez {
class StepRunner;
struct ControlRef;
} // namespace rarizarez

namespace rarizarez::project {

inline constexpr int kRecordSize = 6620;

enum class Type { Text, Integer };

// What the save writes into a member.
enum class Save {
    Text,          // a text box's text or a label's caption, as shown
    CheckDigit,    // a check box's Value as one digit: 0, 1, 2
    MenuWord,      // a menu item's check mark as "True" or "False"
    OptionInteger, // an option button's Value: -1 selected, 0 not
    IntegerOfText, // the text as a 16-bit whole number (it may not fit)
    Version,       // "Version:" and the program's version
    PictureName,   // the picture file the project names
    Never,         // nothing: the member keeps its NUL bytes
};

// What the open does with a member.
enum class Restore {
    Trimmed,     // the text without leading and trailing spaces -> Text or Caption
    Whole,       // the whole text, trailing spaces included -> Text
    CheckValue,  // the trimmed text as a 16-bit whole number -> Value
    OptionValue, // a non-zero integer selects the option, zero clears it
    MenuCheck,   // a truth value -> the menu's check mark and its shared flag;
                 // a text that is no truth value counts as true
    IntegerText, // the integer's decimal text -> Text
    Picture,     // the house picture is loaded from the name
    None,        // the open never reads it
};

struct Member {
    int offset = 0;
    Type type = Type::Text;
    int width = 0; // bytes of one element
    int count = 1; // elements
    Save save = Save::Never;
    Restore restore = Restore::None;
    const char* control = nullptr;    // on the section's window; null: no control
    const char* key = nullptr;        // what the restore order calls it: the control, or the value's name
    int first = -1;                   // control index of element 0; -1 for a single control
    bool leave = false;               // the box's leave handler runs after each restore
    short Variables::*flag = nullptr; // the shared flag a menu check mirrors
    const char* caption = nullptr;    // what a message calls the value

    int size() const { return width * count; }
    int end() const { return offset + size(); }
    // The control that element e is saved from and restored into.
    ControlRef element(const char* window, int e) const;

    // Modifiers for the tables.
    Member thenLeave() const;
    Member called(const char* what) const;
};

struct Section;

// One step of a section's restore: elements of one member, or a hook.
struct Step {
    const char* member = nullptr; // a member's key
    int first = 0;
    int last = -1; // -1: the member's last element
    void (*hook)(const QByteArray& record, const Section& section) = nullptr;
};

struct Section {
    const char* name;   // the window of its controls, or "header"
    const char* window; // null: no window (the header)
    std::vector<Member> members;
    std::vector<Step> restore;
    int progress = -1; // the progress bar's value once read; -1: none

    // The member of that key, or null.
    const Member* member(const char* key) const;
    // Whether the open reads anything of it.
    bool restored() const { return !restore.empty(); }
};

// The sections in the order of saving and opening.
const std::vector<Section>& sections();

// Table rows, by kind of member.
Member textOf(int offset, int width, const char* control, Restore restore = Restore::Trimmed);
Member textsOf(int offset, int width, int count, const char* control, Restore restore = Restore::Trimmed);
Member checkOf(int offset, const char* control);
Member checksOf(int offset, int count, const char* control);
Member optionsOf(int offset, int count, const char* control);
Member menuOf(int offset, const char* control, short Variables::*flag);
Member wholeNumberOf(int offset, const char* control);
// A room's slot of the two arrays of miscellaneous expenses (amounts 10
// bytes each from 5540, descriptions 50 bytes each from 5720); a window with
// one pair of boxes per room holds `count` slots from `slot` on.
Member expenseSlots(int slot, const char* control, int count = 1);
Member descriptionSlots(int slot, const char* control, int count = 1);
Member versionHeader(int offset, int width);
Member pictureName(int offset, int width);
Member neverWritten(int offset, int width);

// Restore steps.
inline Step put(const char* member) {
    return {member};
}
inline Step put(const char* member, int element) {
    return {member, element, element};
}
inline Step put(const char* member, int first, int last) {
    return {member, first, last};
}
inline Step hook(void (*run)(const QByteArray&, const Section&)) {
    return {nullptr, 0, -1, run};
}
// One step per member of the section that lies from byte `from` to byte
// `to`, in the order of their offsets; members the open never reads are
// passed over.
std::vector<Step> inFileOrder(const Section& section, int from, int to);

// A name made from a pattern, '%' standing for a room's prefix
// ("txt%FloorSF" and "LR" give "txtLRFloorSF"); it lasts as long as the
// program, as table names do.
const char* spelled(const char* pattern, const char* prefix);

// A member whose value the record cannot hold: the save is refused.
class UnsavableValue : public RuntimeError {
  public:
    UnsavableValue(const RuntimeError& cause, QString valueName, QString value);
    const QString& valueName() const { return name_; }
    const QString& value() const { return value_; }

  private:
    QString name_;
    QString value_;
};

// The record the controls make, every member filled; raises UnsavableValue
// when a member cannot be filled. Reads controls only, changes nothing.
QByteArray saveRecord();

// Puts a record into the controls, section by section, each step under the
// runner (a step that fails is abandoned and the next one runs). `progress`
// receives each section's progress value. Shorter buffers count as padded
// with NUL bytes, longer ones are read up to the record's size. At the end
// every room window read takes the prices its lines show and is calculated,
// then the grand totals run.
void restoreRecord(const QByteArray& record, StepRunner& runner, const std::function<void(int)>& progress);

} // namespace rarizarez::project
