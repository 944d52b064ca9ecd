#pragma once
// The bedrooms window: six rooms on the six pages of one tabbed control,
// "Master Bedroom", "Bedroom 2" to "Bedroom 5" and "Office", each with the
// lines of a single room (rooms/singleroom.h) plus a ceiling fan beside the
// lights in a "Decorative" frame.
//
// A bedroom's controls are members of arrays that span the pages, and the
// arrays follow three index orders:
//   - room order r (0..3 "Bedroom 2".."Bedroom 5", 4 "Master Bedroom",
//     5 "Office"): every line of the room, its unit prices and their shared
//     values (BRFloorPrice(r)...), its total lblBRTotal(r) and CalcBR(r+1);
//   - tab order p (0 "Master Bedroom", 1..4 "Bedroom 2".."Bedroom 5",
//     5 "Office"): the finishing touches, the miscellaneous expense, its
//     description and the days box;
//   - window order: the window and blinds boxes, four per room at 4r..4r+3,
//     though not in the order of their captions, and the floor options,
//     three per room at 3r..3r+2, the master bedroom's reversed.
// kBedroomPages lists every page's indices explicitly; the window, its
// handlers, the new-project reset and the project file all find a bedroom's
// controls through it.

#include "platform/platform.h"
#include "rooms/singleroom.h"

#include <array>

namespace rarizarez {

namespace rooms {

// The floors a bedroom offers, in the order of their option array's members
// (except the master bedroom's).
enum class BedroomFloor { Hardwood, Carpet, Laminate };

// One page of the bedrooms window and the members of its controls.
struct BedroomPage {
    const char* caption;        // its tab
    int tab;                    // p: the page's place among the tabs, index of the per-page arrays
    int room;                   // r: index of the per-room arrays and the price arrays
    std::array<int, 4> windows; // txtBRWindowCost and txtBRWindowBlindsCost of "Window 1".."Window 4"
    std::array<int, 3> floors;  // optBRFloor of Hardwood, Carpet, Laminate (BedroomFloor)
};

// In tab order.
inline constexpr std::array<BedroomPage, 6> kBedroomPages = {{
    {"Master Bedroom", 0, 4, {16, 19, 18, 17}, {14, 13, 12}},
    {"Bedroom 2", 1, 0, {3, 0, 1, 2}, {0, 1, 2}},
    {"Bedroom 3", 2, 1, {7, 4, 5, 6}, {3, 4, 5}},
    {"Bedroom 4", 3, 2, {11, 8, 9, 10}, {6, 7, 8}},
    {"Bedroom 5", 4, 3, {15, 12, 13, 14}, {9, 10, 11}},
    {"Office", 5, 5, {23, 20, 21, 22}, {15, 16, 17}},
}};

// The page of tab p, of room r, of a window or blinds box's index, of a
// floor option's index; null for an index no page has.
const BedroomPage* bedroomByTab(int p);
const BedroomPage* bedroomByRoom(int r);
const BedroomPage* bedroomOfWindow(int index);
const BedroomPage* bedroomOfFloor(int index);

} // namespace rooms

class frmBedroomForm : public Form {
    Q_OBJECT
  public:
    frmBedroomForm();
    // Shows each room's paint price in "#0.00" (recalculating the rooms
    // whose label changes), then places the window and gives it the
    // hand-over it missed.
    void Form_Load() override;

    // The rooms' recalculations in room order: line totals, the room's
    // total, its copy on the main window, then the grand totals.
    void CalcBR1() { lines_.calculate(0); }
    void CalcBR2() { lines_.calculate(1); }
    void CalcBR3() { lines_.calculate(2); }
    void CalcBR4() { lines_.calculate(3); }
    void CalcBR5() { lines_.calculate(4); }
    void CalcBR6() { lines_.calculate(5); }
    // Stores the six days boxes, added in tab order, in BedroomDays.
    void TotalNumDays();

    TabbedPages* SSTab1;
    // Room order.
    ControlArray<Label> lblBRPaintCost, lblBRBaseboardCost, lblBRCrownCost, lblBRChairCost, lblBRFloorCost;
    ControlArray<Label> lblBRTotal;
    // Tab order.
    ControlArray<TextBox> txtDays;

    // The controls of room r, by role.
    const rooms::SingleRoomControls& room(int r) const { return rooms_.at(std::size_t(r)); }
    rooms::RoomLines& lines() { return lines_; }

  private:
    rooms::Room makeRoom();

    rooms::RoomLines lines_;
    std::array<rooms::SingleRoomControls, 6> rooms_;
};

inline frmBedroomForm& frmBedroom() {
    return Forms::get<frmBedroomForm>();
}

} // namespace rarizarez
