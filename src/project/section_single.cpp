// The sections of the single rooms: the living room, the dining room, the
// den and the recreation room. All four share one layout, declared here
// once: the den's and the recreation room's is the living room's with the
// fireplace after the paint. The dining room's section lies 859 bytes below
// the living room's, the recreation room's right after the den's (244 bytes
// on). Each room also owns one slot of the two arrays of miscellaneous
// expenses. The line totals, the room total and the unit prices behind the
// arrows are not kept: the handlers the restore runs work them out again.
#include "project/sections.h"

namespace rarizarez::project {

namespace {

// Where one room's section lies and how its controls are named.
struct Placement {
    const char* window;
    const char* prefix; // the controls are named txtLRFloorSF, txtDenFloorSF...
    int at;             // the section's first byte
    int slot;           // its slot of the miscellaneous expenses
    int progress;
    bool fireplace;                   // insert, mantle and surround after the paint
    const char* paintDoors = nullptr; // the paint-doors amount, where the room names it its own way
    const char* wallpaper = nullptr;  // the wallpaper amount, likewise
};

const char* const kMoulding[][2] = {
    {"txt%BaseboardLF", "lbl%BaseboardCost"},
    {"txt%CrownLF", "lbl%CrownCost"},
    {"txt%ChairLF", "lbl%ChairCost"},
};

// Count and total of each finishing touch, in the order of the record.
const char* const kTouches[][2] = {
    {"txt%NumOutletCovers", "txt%TotalOutletCovers"},
    {"txt%NumOutlets", "txt%TotalOutlets"},
    {"txt%NumSwitchPlates", "txt%TotalSwitchPlates"},
    {"txt%NumSwitches", "txt%TotalSwitches"},
    {"txtNum%Caulk", "txtTotal%Caulk"},
};

const char* const kFireplace[][2] = {
    {"chk%FirplaceInsert", "txt%Fireplace"},
    {"chk%FirplaceMantle", "txt%FireplaceMantle"},
    {"chk%FirplaceSurround", "txt%FireplaceSurround"},
};

Section singleRoom(const Placement& p) {
    auto n = [&p](const char* pattern) { return spelled(pattern, p.prefix); };
    const char* paintDoors = p.paintDoors ? p.paintDoors : n("txt%PaintDoors");
    const char* wallpaper = p.wallpaper ? p.wallpaper : n("txt%RemWallpaper");

    Section s{p.window, p.window, {}, {}, p.progress};
    // The members back to back from the section's first byte.
    int at = p.at;
    auto add = [&s, &at](Member m) {
        at += m.size();
        s.members.push_back(m);
    };
    add(textOf(at, 3, "txtDays"));
    add(optionsOf(at, 4, n("opt%Floor")));
    add(textOf(at, 4, n("txt%FloorSF")));
    add(textOf(at, 6, n("lbl%FloorCost")));
    add(textsOf(at, 8, 4, n("txt%WindowCost")));
    add(textsOf(at, 8, 4, n("txt%WindowBlindsCost")));
    add(textOf(at, 4, n("txt%PaintSF")));
    add(textOf(at, 6, n("lbl%PaintCost")));
    if (p.fireplace)
        for (const auto& [check, box] : kFireplace) {
            add(checkOf(at, n(check)));
            add(textOf(at, 8, n(box)));
        }
    for (const auto& [length, price] : kMoulding) {
        add(textOf(at, 4, n(length)));
        add(textOf(at, 6, n(price)));
    }
    add(checkOf(at, n("chk%Door")));
    add(textOf(at, 3, n("txtNum%Doors")));
    add(textOf(at, 8, n("txt%DoorCost")));
    add(checkOf(at, n("chk%Light")));
    add(textOf(at, 3, n("txtNum%Lights")));
    add(textOf(at, 8, n("txt%LightCost")));
    for (const auto& [count, total] : kTouches) {
        add(textOf(at, 2, n(count)));
        add(textOf(at, 8, n(total)));
    }
    add(checkOf(at, n("chk%PaintDoors")));
    add(textOf(at, 8, paintDoors));
    add(checkOf(at, n("chk%RemWallpaper")));
    add(textOf(at, 8, wallpaper));
    s.members.push_back(expenseSlots(p.slot, "txtMiscExp"));
    s.members.push_back(descriptionSlots(p.slot, "txtMiscDescript"));

    // Every tick, floor choice and count before the amount, price or total
    // its handler writes, so that the saved text is the one that stays; the
    // gallons before the paint price, which leaves the paint line to the
    // end of the open.
    s.restore = {
        put("txtDays"),
        put(n("opt%Floor")), // a choice prices the floor before its saved price is put back
        put(n("txt%FloorSF")),    put(n("lbl%FloorCost")),
        put(n("txt%WindowCost")), put(n("txt%WindowBlindsCost")),
        put(n("txt%PaintSF")),    put(n("lbl%PaintCost")),
    };
    if (p.fireplace)
        for (const auto& [check, box] : kFireplace) {
            s.restore.push_back(put(n(check)));
            s.restore.push_back(put(n(box)));
        }
    for (const auto& [length, price] : kMoulding) {
        s.restore.push_back(put(n(length)));
        s.restore.push_back(put(n(price)));
    }
    for (const char* line :
         {"chk%Door", "txtNum%Doors", "txt%DoorCost", "chk%Light", "txtNum%Lights", "txt%LightCost"})
        s.restore.push_back(put(n(line)));
    // The switches before the switch plates, unlike the record.
    for (std::size_t t : {0, 1, 3, 2, 4}) {
        s.restore.push_back(put(n(kTouches[t][0])));
        s.restore.push_back(put(n(kTouches[t][1])));
    }
    s.restore.insert(s.restore.end(), {
                                          put("txtMiscExp"),
                                          put("txtMiscDescript"),
                                          put(n("chk%PaintDoors")),
                                          put(paintDoors),
                                          put(n("chk%RemWallpaper")),
                                          put(wallpaper),
                                      });
    return s;
}

} // namespace

Section denSection() {
    return singleRoom({"frmDen", "Den", 2964, 11, 30, true});
}

Section recRoomSection() {
    return singleRoom({"frmRecRoom", "Rec", 3208, 17, 40, true});
}

Section diningSection() {
    return singleRoom(
        {"frmDining", "DR", 3452, 12, 50, false, "txtDiningPaintDoors", "txtDiningRemWallpaper"});
}

Section livingRoomSection() {
    return singleRoom({"frmLivingRoom", "LR", 4311, 15, 90, false});
}

} // namespace rarizarez::project
