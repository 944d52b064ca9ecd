/*
 * Sets a single-room window's controls to the worked example by writing each value straight into
 * the controls the caller passes in. Nothing is clicked or typed, and the focus is not moved.
 */
#include "support/single_room_fill.h"

namespace rarizarez::test {

void fillWorkedExample(const rooms::SingleRoomControls& w) {
    w.floorOptions[2]->setValue(true); // hardwood, 3.50
    w.floorArea->setText(QStringLiteral("210.5"));
    // Entries pair up by index: window i gets windows[i] and blinds[i]. So the second and third
    // windows carry no blinds, the third window is 0, and the fourth has 99.99 with blinds of
    // 12.5.
    const char* windows[] = {"150", "150.25", "0", "99.99"};
    const char* blinds[] = {"65", "0", "0", "12.5"};
    for (std::size_t i = 0; i < 4; ++i) {
        w.windows[i]->setText(QString::fromLatin1(windows[i]));
        w.blinds[i]->setText(QString::fromLatin1(blinds[i]));
    }
    w.gallons->setText(QStringLiteral("3"));
    w.mouldingLength[0]->setText(QStringLiteral("40"));
    w.mouldingLength[1]->setText(QStringLiteral("30"));
    w.mouldingLength[2]->setText(QStringLiteral("20"));
    for (CheckBox* k : {w.chkDoors, w.chkLights, w.chkPaintDoors, w.chkWallpaper})
        k->setValue(CheckBox::Checked);
    w.doorCount->setText(QStringLiteral("3"));
    w.lightCount->setText(QStringLiteral("2"));
    // The array is sized by rooms::kFinishes and filled in finishCount's order, so the i-th count
    // goes to the i-th finishing box.
    const char* counts[rooms::kFinishes] = {"3", "4", "2", "2",
                                            "3"}; // outlets, covers, switches, plates, caulk
    for (std::size_t i = 0; i < rooms::kFinishes; ++i)
        w.finishCount[i]->setText(QString::fromLatin1(counts[i]));
    w.miscExp->setText(QStringLiteral("123.45"));
}

} // namespace rarizarez::test
