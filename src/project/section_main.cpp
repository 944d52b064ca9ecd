// The main window's section: the address, the deal, the realtor commission,
// the two rules of the Edit menu, the house picture, the property details
// and the four comparables. What the window works out from them is not kept:
// the restore runs the handlers that work it out again.
#include "platform/registry.h"
#include "project/sections.h"

namespace rarizarez::project {

namespace {

using R = Restore;

// The commission ticked: its box and check box open again, as the click
// handler does only when the tick changes.
void openCommission(const QByteArray&, const Section&) {
    if (value(ref("Form1", "chkUsePercentage")) != 1)
        return;
    set(ref("Form1", "chkUsePercentage"), Prop::Enabled, true);
    set(ref("Form1", "txtPercent"), Prop::Enabled, true);
}

} // namespace

Section mainWindowSection() {
    Section s{"Form1", "Form1", {}, {}, 10};
    s.members = {
        textOf(20, 50, "txtAddress"),
        textOf(70, 15, "txtMarketValue", R::Whole).thenLeave(),
        textOf(85, 15, "txtPurchase", R::Whole).thenLeave(),
        textOf(100, 15, "txtClosingCost", R::Whole).thenLeave(),
        textOf(115, 15, "txtSaleCost", R::Whole).thenLeave(),
        textOf(130, 15, "txtMortgagePayment", R::Whole).thenLeave(),
        checkOf(145, "chkUsePercentage"),
        textOf(146, 3, "txtPercent"),
        pictureName(149, 100),
        menuOf(249, "m10", &Variables::UseContingency),
        textOf(254, 5, "txtAddDays"),
        textOf(259, 15, "txtAsking", R::Whole).thenLeave(),
        menuOf(274, "mprepay", &Variables::UsePrepay),
        textOf(279, 10, "txtTitleIns", R::Whole).thenLeave(),
        textOf(289, 10, "txtHomeWarranty", R::Whole).thenLeave(),
        textOf(299, 15, "txtInvestor", R::Whole).thenLeave(),
        textOf(314, 15, "txtTaxes", R::Whole).thenLeave(),
        textOf(329, 15, "txtHOA", R::Whole).thenLeave(),
        textOf(344, 15, "txtAssign", R::Whole).thenLeave(),
        textOf(359, 15, "txtPayoffLiens", R::Whole).thenLeave(),
        textOf(374, 15, "txtPayoff1st", R::Whole).thenLeave(),
        textOf(389, 15, "txtPayoff2nd", R::Whole).thenLeave(),
        textOf(404, 15, "txtHOIns", R::Whole).thenLeave(),
        textOf(419, 25, "txtSubdiv", R::Whole),
        textOf(444, 4, "txtYB", R::Whole),
        textOf(448, 15, "txtType"),
        textOf(463, 5, "txtTSF"),
        textOf(468, 5, "txtHSF"),
        textOf(473, 5, "txtFSF"),
        textOf(478, 5, "txt1st"),
        textOf(483, 5, "txt2nd"),
        textOf(488, 5, "txtBase"),
        textOf(493, 5, "txtExtra"),
        textOf(498, 5, "txtGarage"),
        textOf(503, 5, "txtLand"),
        textOf(508, 10, "txtLastSale"),
        textOf(518, 15, "txtLastSaleAmt").thenLeave(),
        textOf(533, 15, "txtTaxValue").thenLeave(),
        textsOf(548, 10, 4, "txtMLS"),
        textsOf(588, 25, 4, "txtMLSAddress"),
        textsOf(688, 5, 4, "txtMLSsf"),
        textsOf(708, 15, 4, "txtMLSPrice").thenLeave(),
        textsOf(768, 10, 4, "txtMLSDate"),
        textsOf(808, 4, 4, "txtMLSDOM"),
        checksOf(824, 4, "chkMLSUpdated"),
    };
    // Both rules of the Edit menu are in place before any handler works
    // out the totals; the cost to sell is restored after the market value
    // and the commission, which both rewrite it.
    s.restore = {
        put("mprepay"),
        put("m10"),
        put("txtAddress"),
        put("txtClosingCost"),
        put("txtMarketValue"),
        put("txtPurchase"),
        put("txtMortgagePayment"),
        put("chkUsePercentage"),
        put("txtPercent"),
        put("txtSaleCost"),
        put("PictureFileName"),
        hook(openCommission),
        put("txtAsking"),
        put("txtAddDays"),
        put("txtTitleIns"),
        put("txtHomeWarranty"),
        put("txtInvestor"),
        put("txtTaxes"),
        put("txtHOA"),
        put("txtAssign"),
        put("txtPayoffLiens"),
        put("txtPayoff1st"),
        put("txtPayoff2nd"),
        put("txtHOIns"),
        put("txtSubdiv"),
        put("txtYB"),
        put("txtType"),
        put("txtTSF"),
        put("txtHSF"),
        put("txtFSF"),
        put("txt1st"),
        put("txt2nd"),
        put("txtBase"),
        put("txtExtra"),
        put("txtGarage"),
        put("txtLand"),
        put("txtLastSale"),
        put("txtLastSaleAmt"),
        put("txtTaxValue"),
    };
    // The comparables row by row, each row in the order of its columns.
    for (int row = 0; row < 4; ++row)
        for (const char* column : {"txtMLS", "txtMLSAddress", "txtMLSsf", "txtMLSPrice", "txtMLSDate",
                                   "txtMLSDOM", "chkMLSUpdated"})
            s.restore.push_back(put(column, row));
    return s;
}

} // namespace rarizarez::project
