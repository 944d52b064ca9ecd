/*
 * Drives the real windows with Qt Test's mouse and key events, so the program's own focus, click
 * and key handling runs as it would for a user. type() makes the box's window active and leaves an
 * open room first when the box is on the main window. It then moves the focus with focus() and
 * types over the text with retype(). act() reads step strings and hands each one to type(), to an
 * arrow button or to click().
 */
#include "support/user.h"

#include "app/form1.h"
#include "app/mdiform1.h"
#include "rooms/catalogue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QToolButton>
#include <QtTest/QtTest>

namespace rarizarez::test {

Form* openRoomFromTab(const QString& caption) {
    Form1Form& main = Form1();
    TabStrip* tabs = main.TabStrip1;
    int tab = -1;
    // When several tabs share the caption, the last one wins; no match returns null without
    // clicking.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == caption)
            tab = i;
    if (tab < 0)
        return nullptr;
    tabs->setFocus();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    const rooms::RoomRow* room = rooms::roomByTab(caption);
    // The window is found by the name the room catalogue gives for the caption, and only if it is
    // already loaded. A caption with no catalogue row gives null.
    Form* window = room ? formIfLoaded(QString::fromLatin1(room->window)) : nullptr;
    if (window)
        QApplication::setActiveWindow(window->window());
    return window;
}

void focus(QWidget* control) {
    control->setFocus();
    QCoreApplication::processEvents();
    // QCOMPARE returns from this void function on a mismatch, so the calling test fails at this
    // check.
    QCOMPARE(activeControl(), control);
}

void retype(TextBox* box, const QString& typed) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, typed);
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

namespace {
void leaveRoom() {
    // The title is clicked only while it shows text.
    if (!Form1().txtTitle->text().isEmpty())
        QTest::mouseClick(Form1().txtTitle, Qt::LeftButton);
}
} // namespace

void type(TextBox* box, const QString& text) {
    QApplication::setActiveWindow(box->window());
    if (Form1().isAncestorOf(box))
        leaveRoom();
    focus(box);
    retype(box, text);
}

void leave() {
    QApplication::setActiveWindow(&MDIForm1());
    leaveRoom();
    focus(Form1().txtSubdiv);
}

void up(UpDown* arrows, int times) {
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(arrows->upButton(), Qt::LeftButton);
}

void act(Form* w, const QStringList& steps) {
    for (const QString& step : steps) {
        // The order of checks decides how a step is read: "page " first, then any '=' as typing,
        // then the "UD" prefix, and anything else as a button name.
        if (step.startsWith(QLatin1String("page "))) {
            w->findChild<TabbedPages*>()->setTab(step.mid(5).toInt());
            continue;
        }
        // eq > 0 keeps a step that starts with '=' from being read as typing. For example,
        // "txtX=12" splits into the control txtX and the text 12.
        const qsizetype eq = step.indexOf(QLatin1Char('='));
        if (eq > 0) {
            auto* box = qobject_cast<TextBox*>(w->control(step.left(eq)));
            QVERIFY2(box, qPrintable(step));
            type(box, step.mid(eq + 1));
            continue;
        }
        if (step.startsWith(QLatin1String("UD"))) {
            // The sign is the last '+' or '-' in the step. For "UDX-1", sign is 3, the control is
            // "UDX" and the count is 1. A sign with no digits after it reads as 0 clicks.
            const qsizetype sign =
                std::max(step.lastIndexOf(QLatin1Char('+')), step.lastIndexOf(QLatin1Char('-')));
            auto* arrows = qobject_cast<UpDown*>(w->control(step.left(sign)));
            QVERIFY2(arrows, qPrintable(step));
            QToolButton* button = step[sign] == QLatin1Char('+') ? arrows->upButton() : arrows->downButton();
            for (int i = 0; i < step.mid(sign + 1).toInt(); ++i)
                QTest::mouseClick(button, Qt::LeftButton);
            continue;
        }
        auto* button = qobject_cast<QAbstractButton*>(w->control(step));
        QVERIFY2(button, qPrintable(step));
        test::click(button);
    }
}

} // namespace rarizarez::test
