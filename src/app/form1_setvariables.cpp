/*
 * Copies the adjustable unit prices from the pricing window into the shared values and into each
 * room window. Four global rows supply every room's paint (row 5), baseboard (row 6), chair (row
 * 7) and crown (row 8) price. Each of these is parsed once with a fallback of 0, stored, and then
 * shown. Siding and sod come from two exterior rows. The two miscellaneous texts pass straight
 * across without being stored.
 */
#include "app/form1.h"

#include "app/variables.h"
#include "prices/pricing.h"
#include "rooms/basement.h"
#include "rooms/bath.h"
#include "rooms/bedroom.h"
#include "rooms/den.h"
#include "rooms/dining.h"
#include "rooms/exterior.h"
#include "rooms/kitchen.h"
#include "rooms/livingroom.h"
#include "rooms/misc.h"
#include "rooms/recroom.h"

namespace rarizarez {

namespace {

// A price row without a strict reading (a lone ".", an empty box, a bad
// stored value) hands over 0 rather than failing the hand-over.
double price(const QString& text) { return vb::cdblOr(text, 0.0); }

// Text for the moulding, siding and sod prices, and for the first pass over the bathroom and
// bedroom paint labels.
QString plain(double value) { return vb::cstr(value); }
// The "#0.00" pattern keeps two decimals, so a paint price of 24 shows as 24.00.
QString paintText(double value) { return vb::format(value, QStringLiteral("#0.00")); }

} // namespace

// Every price is written to the shared values before its window shows it, so the displayed text is
// always built from the stored number rather than from the pricing box's raw text.
void Form1Form::SetVariables() {
    Variables& v = vars();
    frmPricingForm& prices = frmPricing();
    // A single reading serves every room, so all rooms always agree: a row holding "." turns every
    // room's paint price into 0.
    const double P = price(prices.txtGlobal[5]->text());
    const double B = price(prices.txtGlobal[6]->text());
    const double H = price(prices.txtGlobal[7]->text());
    const double C = price(prices.txtGlobal[8]->text());

    // Paint.
    v.KitPaintPrice = P;
    v.LRPaintPrice = P;
    v.DRPaintPrice = P;
    v.DenPaintPrice = P;
    v.RecPaintPrice = P;
    v.ExtPaintPrice = P;
    v.BasePaintPrice = P;
    // Bathrooms use indices 0 to 3 and bedrooms 0 to 5. The price arrays must therefore hold at
    // least four and six entries.
    for (int i = 0; i <= 3; ++i) {
        v.BathPaintPrice[i] = P;
        // This plain caption is replaced a few lines further on by the "#0.00" text, which is the
        // one that stays on the label.
        frmBath().lblBathPaintCost[i]->setCaption(plain(v.BathPaintPrice[i]));
    }
    for (int i = 0; i <= 5; ++i) {
        v.BRPaintPrice[i] = P;
        frmBedroom().lblBRPaintCost[i]->setCaption(plain(v.BRPaintPrice[i]));
    }
    frmKitchen().lblKitPaintCost->setCaption(paintText(v.KitPaintPrice));
    // The basement holds its paint price in an editable box rather than in a label.
    frmBasement().txtPaint->setText(paintText(v.BasePaintPrice));
    for (int i = 0; i <= 3; ++i)
        frmBath().lblBathPaintCost[i]->setCaption(paintText(v.BathPaintPrice[i]));
    for (int i = 0; i <= 5; ++i)
        frmBedroom().lblBRPaintCost[i]->setCaption(paintText(v.BRPaintPrice[i]));
    frmDen().lblDenPaintCost->setCaption(paintText(v.DenPaintPrice));
    frmRecRoom().lblRecPaintCost->setCaption(paintText(v.RecPaintPrice));
    frmDining().lblDRPaintCost->setCaption(paintText(v.DRPaintPrice));
    frmLivingRoom().lblLRPaintCost->setCaption(paintText(v.LRPaintPrice));
    frmExterior().lblExtPaintCost->setCaption(paintText(v.ExtPaintPrice));

    // Kitchen.
    v.KitBaseboardPrice = B;
    // Moulding prices are shown in plain text, not in the paint format.
    frmKitchen().lblKitBaseboardCost->setCaption(plain(v.KitBaseboardPrice));
    v.KitCrownPrice = C;
    frmKitchen().lblKitCrownCost->setCaption(plain(v.KitCrownPrice));
    v.KitChairPrice = H;
    frmKitchen().lblKitChairCost->setCaption(plain(v.KitChairPrice));

    // Living room.
    v.LRBaseboardPrice = B;
    frmLivingRoom().lblLRBaseboardCost->setCaption(plain(v.LRBaseboardPrice));
    v.LRCrownPrice = C;
    frmLivingRoom().lblLRCrownCost->setCaption(plain(v.LRCrownPrice));
    v.LRChairPrice = H;
    frmLivingRoom().lblLRChairCost->setCaption(plain(v.LRChairPrice));

    // Dining room.
    v.DRBaseboardPrice = B;
    frmDining().lblDRBaseboardCost->setCaption(plain(v.DRBaseboardPrice));
    v.DRCrownPrice = C;
    frmDining().lblDRCrownCost->setCaption(plain(v.DRCrownPrice));
    v.DRChairPrice = H;
    frmDining().lblDRChairCost->setCaption(plain(v.DRChairPrice));

    // Den and recreation room, item by item.
    v.DenBaseboardPrice = B;
    frmDen().lblDenBaseboardCost->setCaption(plain(v.DenBaseboardPrice));
    // The den and the recreation room are handled item by item, alternating between the two
    // windows, rather than room by room.
    v.RecBaseboardPrice = B;
    frmRecRoom().lblRecBaseboardCost->setCaption(plain(v.RecBaseboardPrice));
    v.DenCrownPrice = C;
    frmDen().lblDenCrownCost->setCaption(plain(v.DenCrownPrice));
    v.RecCrownPrice = C;
    frmRecRoom().lblRecCrownCost->setCaption(plain(v.RecCrownPrice));
    v.DenChairPrice = H;
    frmDen().lblDenChairCost->setCaption(plain(v.DenChairPrice));
    v.RecChairPrice = H;
    frmRecRoom().lblRecChairCost->setCaption(plain(v.RecChairPrice));

    // Basement, into its boxes.
    v.BaseBaseboardPrice = B;
    // The basement receives its moulding prices as box texts as well.
    frmBasement().txtBaseboard->setText(plain(v.BaseBaseboardPrice));
    v.BaseCrownPrice = C;
    frmBasement().txtCrown->setText(plain(v.BaseCrownPrice));
    v.BaseChairPrice = H;
    frmBasement().txtChair->setText(plain(v.BaseChairPrice));

    // Bathrooms and bedrooms.
    for (int i = 0; i <= 3; ++i) {
        v.BathBaseboardPrice[i] = B;
        frmBath().lblBathBaseboardCost[i]->setCaption(plain(v.BathBaseboardPrice[i]));
        v.BathCrownPrice[i] = C;
        frmBath().lblBathCrownCost[i]->setCaption(plain(v.BathCrownPrice[i]));
        v.BathChairPrice[i] = H;
        frmBath().lblBathChairCost[i]->setCaption(plain(v.BathChairPrice[i]));
    }
    for (int i = 0; i <= 5; ++i) {
        v.BRBaseboardPrice[i] = B;
        frmBedroom().lblBRBaseboardCost[i]->setCaption(plain(v.BRBaseboardPrice[i]));
        v.BRCrownPrice[i] = C;
        frmBedroom().lblBRCrownCost[i]->setCaption(plain(v.BRCrownPrice[i]));
        v.BRChairPrice[i] = H;
        frmBedroom().lblBRChairCost[i]->setCaption(plain(v.BRChairPrice[i]));
    }

    // Exterior.
    v.SidingPrice = price(prices.txtExterior[8]->text());
    // Siding and sod come from exterior rows 8 and 3, not from the global rows, and are shown in
    // plain text.
    frmExterior().lblSidingCost->setCaption(plain(v.SidingPrice));
    v.ExtSodPrice = price(prices.txtExterior[3]->text());
    frmExterior().lblExtSodCost->setCaption(plain(v.ExtSodPrice));

    // Miscellaneous: the texts as they stand; the window checks them itself.
    frmMisc().txtDrywallCost->setText(prices.txtMisc[8]->text());
    // Nothing is stored in the shared values for these two, so a text that is not a number reaches
    // the window exactly as typed.
    frmMisc().txtInteriorWallCost->setText(prices.txtMisc[10]->text());
}

} // namespace rarizarez
