#include "support/user.h"

#include "app/form1.h"
#include "rooms/catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest/QtTest>

namespace rarizarez::test {

Form* openRoomFromTab(const QString& caption) {
    Form1Form& main = Form1();
    TabStrip* tabs = main.TabStrip1;
    int tab = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            tab = i;
    if (tab < 0)
        return nullptr;
    tabs->setFocus();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    const rooms::RoomRow* room = rooms::roomByTab(caption);
    Form* window = room ? formIfLoaded(QString::fromLatin1(room->window)) : nullptr;
    if (window)
        QApplication::setActiveWindow(window->window());
    return window;
}

void focus(QWidget* control) {
    control->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(activeControl(), control);
}

void retype(TextBox* box, const QString& typed) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace rarizarez::test
