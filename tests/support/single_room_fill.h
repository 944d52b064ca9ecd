#pragma once
// The worked example every room of the single-room kind is priced with in
// the tests, so that their expected totals can be checked against each
// other.

#include "rooms/singleroom.h"

namespace rarizarez::test {

// Hardwood (3.50) over 210.5 square feet, four windows and blinds, 3
// gallons, 40, 30 and 20 feet of moulding, 3 doors and 2 lights ticked with
// paint doors and wallpaper, finishing counts 3, 4, 2, 2, 3 and a
// miscellaneous expense of 123.45. The room's extras, description and days
// are the caller's.
void fillWorkedExample(const rooms::SingleRoomControls& w);

} // namespace rarizarez::test
