#pragma once
// The application-wide shared values. Every value starts at zero, the empty
// text or false and lives for the whole run; flags are 16-bit, -1 for true
// and 0 for false.

#include <QString>

#include <array>

namespace rarizarez {

struct Variables {
    short IsNumber = 0;
    short UseContingency = 0;
    short UsePrepay = 0;
    double ContingencyRate = 0;

    // Days of work per room, summed by the grand totals.
    double KitchenDays = 0, BathDays = 0, BedroomDays = 0, LivingRoomDays = 0, DiningDays = 0, DenDays = 0,
           ExteriorDays = 0, MiscDays = 0, BasementDays = 0, RecRoomDays = 0;

    // Adjustable unit prices.
    double KitFloorPrice = 0, KitCabDoorPrice = 0, KitCabDrawerPrice = 0, KitPaintPrice = 0, KitBaseboardPrice = 0,
           KitCrownPrice = 0, KitChairPrice = 0;
    std::array<double, 5> BathPaintPrice{}, BathBaseboardPrice{}, BathCrownPrice{}, BathChairPrice{};
    std::array<double, 6> BRFloorPrice{}, BRPaintPrice{}, BRBaseboardPrice{}, BRCrownPrice{}, BRChairPrice{};
    double LRFloorPrice = 0, LRPaintPrice = 0, LRBaseboardPrice = 0, LRCrownPrice = 0, LRChairPrice = 0;
    double DRFloorPrice = 0, DRPaintPrice = 0, DRBaseboardPrice = 0, DRCrownPrice = 0, DRChairPrice = 0;
    double DenFloorPrice = 0, DenPaintPrice = 0, DenBaseboardPrice = 0, DenCrownPrice = 0, DenChairPrice = 0;
    double RecFloorPrice = 0, RecPaintPrice = 0, RecBaseboardPrice = 0, RecCrownPrice = 0, RecChairPrice = 0;
    double BasePaintPrice = 0, BaseBaseboardPrice = 0, BaseCrownPrice = 0, BaseChairPrice = 0;
    double ExtSodPrice = 0, ExtPaintPrice = 0, SidingPrice = 0;
    // The exterior's garage doors last chosen, before any custom-door surcharge.
    double GarageDoorPrice = 0;

    QString PicturePath;
    QString PictureFileName;
    QString ProjectFileName;
    short PrintPicture = 0;
    short PrintCopies = 0;
    std::array<QString, 5> WebLinks{};
};

// The one set of shared values of the running program.
Variables& vars();
// Back to the start values (a new run of the program in the same process).
void resetVariables();

} // namespace rarizarez
