#pragma once
// The sections of the project record, one per window; each lives in a file
// of its own and is nothing but its table, its restore order and its
// progress value.

#include "project/record.h"

namespace rarizarez::project {

Section headerSection();
Section mainWindowSection();
Section bathSection();
Section kitchenSection();
Section bedroomSection();
Section denSection();
Section recRoomSection();
Section diningSection();
Section exteriorSection();
Section livingRoomSection();
Section miscSection();
Section basementSection();

} // namespace rarizarez::project
