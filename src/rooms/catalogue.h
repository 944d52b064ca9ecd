#pragma once
// The rooms of the house, one row per room window: its place on the main
// window's tab strip and View menu, the titles the navigation writes, the
// totals it reports (its own label, the copy on the main window, the order in
// which the grand total reads them and the totals column lists them), its day
// value, and where it stands when windows are hidden or unloaded. The grand
// total, the totals column, the navigation, the hiding, the shutdown and the
// hand-over of unit prices all walk this table; a new room is a new row.

#include "app/variables.h"
#include "platform/registry.h"

#include <QString>

#include <vector>

namespace rarizarez {
class Form;
}

namespace rarizarez::rooms {

// One room total of a room window.
struct RoomTotal {
    const char* caption; // beside its copy in the main window's totals column
    int column;          // the column's order, top to bottom
    int sumOrder;        // the order in which the grand total reads the totals
    ControlRef own;      // the room window's label
    ControlRef copy;     // its copy on the main window
    int page;            // the room of the window it belongs to (a bathroom, a bedroom)
};

struct RoomRow {
    const char* window;        // the room window's name
    const char* tab;           // its tab on the main window's tab strip
    const char* viewItem;      // its View menu item, or null
    const char* titleFromTab;  // the title the tab strip writes
    const char* titleFromMenu; // the title the View menu writes
    int hideOrder;             // leaving a room hides the windows in this order
    int unloadOrder;           // the shutdown unloads windows in this order
    int daysOrder;             // the grand total adds the day values in this order
    double Variables::*days;
    std::vector<RoomTotal> totals;
    // Runs the room's calculation of one page (CalcBath1 for page 0, ...).
    void (*calculate)(int page);
};

// The rooms in the order of the tab strip.
const std::vector<RoomRow>& roomCatalogue();
const RoomRow* roomByWindow(const QString& window);
const RoomRow* roomByTab(const QString& tab);
const RoomRow* roomByViewItem(const QString& item);
// The eighteen totals in the order of the totals column and of the grand total.
const std::vector<const RoomTotal*>& totalsByColumn();
const std::vector<const RoomTotal*>& totalsBySum();
const std::vector<const RoomRow*>& roomsByHideOrder();
const std::vector<const RoomRow*>& roomsByDaysOrder();
// The total a room window reports for one of its pages.
const RoomTotal* totalOf(const QString& window, int page);

// Whether the program loads every room window at start-up and reads and
// hides them all, as the classic program did; off, a room window is created
// only when the user or a calculation first needs it. Tests switch it on to
// compare both.
bool eagerRooms();
void setEagerRooms(bool eager);

// While one lives, the grand total does not run: a room window that loads
// late takes the hand-over its controls missed without changing anything
// the main window shows.
class QuietGrandTotal {
public:
    QuietGrandTotal();
    ~QuietGrandTotal();
    QuietGrandTotal(const QuietGrandTotal&) = delete;
    QuietGrandTotal& operator=(const QuietGrandTotal&) = delete;
};
bool grandTotalQuiet();

} // namespace rarizarez::rooms
