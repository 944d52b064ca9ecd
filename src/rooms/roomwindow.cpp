#include "rooms/roomwindow.h"

#include "app/form1.h"
#include "app/handover.h"
#include "app/variables.h"
#include "prices/pricelist.h"

namespace rarizarez {

void roomLoaded(Form& room) {
    vars().IsNumber = vb::True;
    // Room windows have neither border nor title bar: the main window's
    // title box names the room.
    room.setBorderless(true);
    const Shape* anchor = Form1().Shape2;
    const float left = float(anchor->left()) * 15.0f + 45.0f;
    const float top = float(anchor->top()) * 15.0f + 285.0f;
    room.moveTw(int(left), int(top));
    takeHandOver(room);
}

namespace rooms {

void grandTotal() { Form1().CalcTotal(); }

QString arrowStep() { return priceList().increment().text(); }

void placeholderLines(RoomLines& lines, const std::vector<Ctl>& prices, const char* priceInitial,
                      const std::vector<Ctl>& totals, Ctl days) {
    std::vector<BoxRow> rows;
    for (const Ctl& price : prices)
        rows.push_back({price, priceInitial, Edit::CalcOnly, false});
    for (const Ctl& total : totals)
        rows.push_back({total, "0", Edit::None, false});
    rows.push_back({days, "0", Edit::None, false});
    lines.boxes(rows);
    lines.days(days);
    lines.sum({});
    lines.build();
}

} // namespace rooms

} // namespace rarizarez
