#pragma once
// A single room: the window that estimates one room of the house line by
// line, with the standard set of lines (a floor choice, paint, paint doors,
// wallpaper removal, baseboard, crown and chair moulding, doors, lights, four
// windows and four blinds, five finishing touches, a miscellaneous expense
// and its description, the days of work and the room total) plus any check
// lines of its own. The living room, the dining room and the den are such
// windows; the recreation room is one too, and each page of the bedrooms
// carries the same lines.
//
// A window of this kind is its description and nothing else:
//
//   SingleRoom d;
//   d.window = "frmDen";
//   d.names = standardNames("Den");       // txtDenFloorSF, lblDenFloorCost, UDDenFloor,
//                                         // txtNumDenDoors, txtTotalDenCaulk, lblDenTotal(0)...
//   d.names.paintDoors.box = one("...");  // a name the room spells its own way
//   d.floors = {...};                     // options: caption and price-list row
//   d.doorRow = priceText(PriceArray::Den, 4);  d.lightRow = ...;
//   d.prices = {&Variables::DenFloorPrice, ...};  d.days = &Variables::DenDays;
//   d.tips = {...};                       // the tooltips rooms word differently
//   d.extras = {...};                     // the room's own check lines (the fireplace)
//   d.sum = {Term::Floor, Term::Windows, ...};  // the terms of the total, in order
//
// and a class deriving from SingleRoomWindow that names its procedures
// (CalcDen = calculate(), TotalNumDays = storeDays()). The description's
// layout is the den's; `places` moves a frame or a block. Every line follows
// the room line rules of lines.h; `blanks` says whether the empty text of a
// validated box, and a lone "$" in a cost box, pass as "0" without the
// message (as in the living room) or are refused like any text without a
// digit (as in the recreation room).
//
// Names are Ctl (lines.h), so that a window of several pages (the bedrooms)
// can give paged names and build each page with buildSingleRoomPage() and
// declareSingleRoomLines() on its own RoomLines; a single room uses one().

#include "app/variables.h"
#include "platform/platform.h"
#include "rooms/lines.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace rarizarez::rooms {

// A measured line: quantity x unit price (with arrows) = line total.
struct MeasuredNames {
    Ctl quantity, unitPrice, arrows, total;
};
// A check line: its check box and the cost box the tick writes.
struct CheckNames {
    Ctl check, box;
};
// A count line: check box, count, unit cost, line total.
struct CountNames {
    Ctl check, count, cost, total;
};
struct FinishNames {
    Ctl count, total;
};

// The finishing touches; each prices its count from its global price row.
enum class Finish { Outlets, OutletCovers, Switches, SwitchPlates, Caulk };
inline constexpr int kFinishes = 5;

struct SingleRoomNames {
    std::vector<Ctl> floorOptions; // one per entry of SingleRoom::floors
    MeasuredNames floor, paint, baseboard, crown, chair;
    CheckNames paintDoors, wallpaper;
    CountNames doors, lights;
    std::array<Ctl, 4> windows, blinds; // "Window 1".."Window 4", "Blinds 1".."Blinds 4"
    // The window and blinds boxes in the order the total adds them; left
    // empty, the order of their captions.
    std::array<Ctl, 4> windowTerms, blindTerms;
    std::array<FinishNames, kFinishes> finishing; // by Finish
    Ctl miscExp, miscDescript, days, total;
};

// The names a room with this prefix gives its controls.
SingleRoomNames standardNames(const char* prefix);

// A floor option: its caption and the price-list text it copies.
struct FloorOption {
    const char* caption;
    std::function<QString()> row;
};

// A check line of the room's own, in the frame of extras.
struct ExtraLine {
    const char* caption;
    Ctl check, box;
    std::function<QString()> row;
    const char* initial; // the box's initial text
    const char* cleared; // written when unticked
    const char* checkTip;
    const char* boxTip;
};

// The shared unit prices the arrows step and the hand-over sets.
struct SingleRoomPrices {
    SharedPrice floor, paint, baseboard, crown, chair;
};

// Tooltips the rooms word differently.
struct SingleRoomTips {
    const char* floorOption; // on the first option only, unless floorOptionOnEvery
    const char* floorArea;
    const char* blinds;
    const char* finishingTotal;
    const char* paintDoorsCheck; // null: none
    const char* paintDoorsBox;   // null: none
    // The living room's wording, which the bedrooms change.
    bool floorOptionOnEvery = false;
    const char* window = "Manually enter a dollar amount for the new window";
    const char* doorCheck = "Check here if you will need a new door or work on existing doors";
    const char* doorCost = "You can manually change the price per door here";
    const char* lightCost = "You can manually change the price per light here";
    std::array<const char*, 3> mouldingLength = {"Manually enter the linear feet of baseboard needed",
                                                 "Manually enter the linear feet of crown moulding needed",
                                                 "Manually enter the linear feet of chair moulding needed"};
};

// The terms of the room total; Windows, Blinds and Extras stand for all
// their boxes in order.
enum class Term {
    Floor,
    Windows,
    Blinds,
    Paint,
    Baseboard,
    Crown,
    Chair,
    Doors,
    Lights,
    Extras,
    Wallpaper,
    PaintDoors,
    OutletCovers,
    Outlets,
    SwitchPlates,
    Switches,
    Caulk,
    MiscExp,
};

// Where the frames and the blocks outside them stand, in twips of the page.
struct Rect {
    int left, top, width, height;
};
struct SingleRoomPlaces {
    Rect floor{75, 30, 1800, 2730};
    Rect windows{2040, 30, 4740, 1755};
    Rect lighting{2040, 1980, 4740, 780};
    Rect moulding{6975, 30, 4305, 3675};
    Rect paint{60, 3060, 3180, 2130};
    Rect extras{3510, 3060, 3270, 1410};
    Rect finishing{7290, 3930, 3330, 2175};
    Rect miscCaption{3510, 5085, 2160, 225};
    Rect miscExp{5745, 5055, 1065, 270};
    Rect descriptCaption{3495, 5370, 3300, 225};
    Rect descript{3495, 5580, 3315, 270};
    // Higher and wider than drawn, to the window's bottom edge: the red
    // 24-point total shows whole, up to ($1,000,000.00).
    Rect total{45, 7500, 3600, 570};
    Rect days{8130, 7710, 585, 270};
    Rect daysCaption{8775, 7725, 2595, 195};
};

struct SingleRoom {
    const char* window;
    const char* caption = "Form2"; // never shown: the window has no title bar
    int widthTw = 11460;           // of the client area, 8070 twips high
    EmptyText blanks = EmptyText::ZeroSilent;
    SingleRoomNames names;
    std::vector<FloorOption> floors;
    std::function<QString()> doorRow, lightRow;
    SingleRoomPrices prices;
    double Variables::*days = nullptr;
    SingleRoomTips tips;
    const char* extrasFrame = nullptr; // the frame of the extras ("Fireplace"), with its object name
    const char* extrasFrameName = nullptr;
    std::vector<ExtraLine> extras;
    // The frame of the lights; with extrasWithLights the extras stand in it,
    // above the lights, rather than in a frame of their own.
    const char* lightingFrame = "Lighting";
    bool extrasWithLights = false;
    // The baseboard, crown and chair totals: their design text, and whether
    // the user may type into them (they stay out of the tab order).
    const char* mouldingTotalInitial = "$0.00";
    bool mouldingTotalsTypeable = false;
    std::vector<Finish> finishingOrder; // the finishing rows from the top
    std::vector<Term> sum;
    SingleRoomPlaces places;
};

// The controls of one page, by role.
struct SingleRoomControls {
    std::vector<OptionButton*> floorOptions;
    TextBox *floorArea, *floorTotal;
    Label* floorPrice;
    UpDown* floorArrows;
    TextBox *gallons, *paintCost;
    Label* paintPrice;
    UpDown* paintArrows;
    CheckBox *chkPaintDoors, *chkWallpaper;
    TextBox *paintDoors, *wallpaper;
    std::array<TextBox*, 3> mouldingLength, mouldingTotal; // baseboard, crown, chair
    std::array<Label*, 3> mouldingPrice;
    std::array<UpDown*, 3> mouldingArrows;
    CheckBox *chkDoors, *chkLights;
    TextBox *doorCount, *doorCost, *doorTotal, *lightCount, *lightCost, *lightTotal;
    std::array<TextBox*, 4> windows, blinds;
    std::array<TextBox*, kFinishes> finishCount, finishTotal; // by Finish
    std::vector<CheckBox*> extraChecks;
    std::vector<TextBox*> extraBoxes;
    TextBox *miscExp, *miscDescript, *days;
    Label* total;
};

// Creates one page's controls on `parent`, named by the description (a
// paged name through `maps` for `page`), placed and with their tab order.
SingleRoomControls buildSingleRoomPage(QWidget* parent, const SingleRoom& room,
                                       const std::vector<std::vector<int>>& maps = {}, int page = 0);
// Declares the description's lines to `lines` for `pages` pages (the
// caller builds them).
void declareSingleRoomLines(RoomLines& lines, const SingleRoom& room,
                            const std::vector<std::vector<int>>& maps = {}, int pages = 1);

// A window of one single room.
class SingleRoomWindow : public Form {
    Q_OBJECT
  public:
    explicit SingleRoomWindow(const SingleRoom& room);

    // The room's load: the paint price shown as its plain number, the
    // window placed and given the hand-over it missed.
    void Form_Load() override;

    // The room calculation (CalcLR, CalcDR, CalcDen...).
    void calculate() { lines_.calculate(0); }
    // The room's TotalNumDays.
    void storeDays();

    const SingleRoom& room() const { return room_; }
    const SingleRoomControls& controls() const { return c_; }
    RoomLines& lines() { return lines_; }

  private:
    Room makeRoom();

    const SingleRoom& room_;
    RoomLines lines_;
    SingleRoomControls c_;
};

} // namespace rarizarez::rooms
