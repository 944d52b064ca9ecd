#include "rooms/roomwindow.h"

#include "app/form1.h"
#include "app/variables.h"

namespace rarizarez {

void placeRoomWindow(Form& room) {
    // Room windows have neither border nor title bar: the main window's
    // title box names the room.
    room.setBorderless(true);
    const Shape* anchor = Form1().Shape2;
    const float left = float(anchor->left()) * 15.0f + 45.0f;
    const float top = float(anchor->top()) * 15.0f + 285.0f;
    room.moveTw(int(left), int(top));
}

void daysBoxChange(TextBox* box, const std::function<void()>& totalNumDays) {
    const QString text = box->text();
    vars().IsNumber = vb::flag(vb::isNumeric(text) || text == QStringLiteral("."));
    if (!vars().IsNumber) {
        MsgBox(QStringLiteral("Please enter a numeric value"), vbOKOnly);
        box->setText(QStringLiteral("0"));
        return;
    }
    if (text == QStringLiteral("."))
        return;
    totalNumDays();
    Form1().CalcTotal();
}

double roomAmount(const QString& text) { return vb::cdblOr(text, 0.0); }

void reportRoomTotal(double total, Label* own, Label* copyOnForm1) {
    own->setCaption(vb::formatCurrency(total));
    copyOnForm1->setCaption(own->caption());
    Form1().CalcTotal();
}

} // namespace rarizarez
