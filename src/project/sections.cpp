#include "project/sections.h"

namespace rarizarez::project {

Section headerSection() {
    return {"header", nullptr, {versionHeader(0, 20)}, {}, -1};
}

// The order of saving and opening. The slots of the two arrays of
// miscellaneous expenses (amounts 10 bytes each from 5540, descriptions 50
// bytes each from 5720) belong to the sections of their rooms: 0 basement,
// 1 to 4 bathrooms, 5 to 10 bedrooms, 11 den, 12 dining room, 13 exterior,
// 14 kitchen, 15 living room, 16 miscellaneous, 17 recreation room.
const std::vector<Section>& sections() {
    static const std::vector<Section> all = {
        headerSection(),  mainWindowSection(), bathSection(),   bedroomSection(),
        denSection(),     recRoomSection(),    diningSection(), exteriorSection(),
        kitchenSection(), livingRoomSection(), miscSection(),   basementSection(),
    };
    return all;
}

} // namespace rarizarez::project
