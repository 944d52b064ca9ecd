#include "rooms/roomwindow.h"

#include "app/form1.h"
#include "app/handover.h"
#include "app/variables.h"
#include "prices/pricelist.h"
#include "rooms/catalogue.h"

#include <QEvent>

namespace rarizarez {

namespace {

// Follows a room window's showing and hiding: while any room is shown, the
// main window covers its room area.
class RoomAreaWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && !programEnded())
            if (Form1Form* main = Forms::ifLoaded<Form1Form>())
                main->coverRoomArea(anyRoomShown());
        return QObject::eventFilter(watched, e);
    }

private:
    static bool anyRoomShown() {
        for (const rooms::RoomRow& r : rooms::roomCatalogue())
            if (Form* w = formIfLoaded(QString::fromLatin1(r.window)); w && !w->outer()->isHidden())
                return true;
        return false;
    }
};

} // namespace

void roomLoaded(Form& room) {
    vars().IsNumber = vb::True;
    // Room windows have neither border nor title bar: the main window's
    // title box names the room. Shown, a room stays the active window over
    // the main window, whose room area it covers.
    room.setBorderless(true);
    room.setHoldsActivation(true);
    room.outer()->installEventFilter(new RoomAreaWatch(&room));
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
