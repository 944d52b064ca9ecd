#include "project/sections.h"

namespace rarizarez::project {

namespace {

// A window whose section is not saved yet: its bytes, its slots in the two
// arrays of miscellaneous expenses included, stay NUL; the open passes over
// it and only shows its progress value.
Section notSavedYet(const char* window, std::initializer_list<std::pair<int, int>> ranges, int progress) {
    Section s{window, window, {}, {}, progress};
    for (const auto& [from, to] : ranges)
        s.members.push_back(neverWritten(from, to - from + 1));
    return s;
}

} // namespace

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
        headerSection(),
        mainWindowSection(),
        bathSection(),
        notSavedYet("frmBedroom", {{1632, 2963}, {5590, 5649}, {5970, 6269}}, 30),
        notSavedYet("frmDen", {{2964, 3207}, {5650, 5659}, {6270, 6319}}, 30),
        notSavedYet("frmRecRoom", {{3208, 3451}, {5710, 5719}, {6570, 6619}}, 40),
        notSavedYet("frmDining", {{3452, 3668}, {5660, 5669}, {6320, 6369}}, 50),
        notSavedYet("frmExterior", {{3669, 3989}, {5670, 5679}, {6370, 6419}}, 70),
        kitchenSection(),
        notSavedYet("frmLivingRoom", {{4311, 4527}, {5690, 5699}, {6470, 6519}}, 90),
        notSavedYet("frmMisc", {{4528, 5239}, {5479, 5489}, {5700, 5709}, {6520, 6569}}, 95),
        notSavedYet("frmBasement", {{5240, 5478}, {5490, 5539}, {5540, 5549}, {5720, 5769}}, -1),
    };
    return all;
}

} // namespace rarizarez::project
