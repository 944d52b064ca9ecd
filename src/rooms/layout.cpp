#include "rooms/layout.h"

namespace rarizarez::rooms {

TextBox* box(QWidget* parent, const char* name, int left, int top, int width, const QString& tip, int index) {
    auto* b = new TextBox(parent, QString::fromLatin1(name), index);
    placeTw(b, left, top, width, 315);
    b->setAlignment(Qt::AlignCenter);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

Label* text(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    auto* l = new Label(parent, QString(), -1, caption);
    placeTw(l, left, top, width, height);
    return l;
}

Label* unitPrice(QWidget* parent, const char* name, int left, int top, int index) {
    auto* l = new Label(parent, QString::fromLatin1(name), index);
    placeTw(l, left, top, 700, 315);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

UpDown* arrows(QWidget* parent, const char* name, int left, int top, const QString& tip, int index) {
    auto* u = new UpDown(parent, QString::fromLatin1(name), index);
    placeTw(u, left, top - 30, 255, 375);
    u->setToolTip(tip);
    return u;
}

CheckBox* check(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                const QString& tip, int index) {
    auto* c = new CheckBox(parent, QString::fromLatin1(name), index, QString::fromLatin1(caption));
    placeTw(c, left, top, width, 285);
    if (!tip.isEmpty())
        c->setToolTip(tip);
    return c;
}

Frame* frame(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height,
             int index) {
    auto* f = new Frame(parent, QString::fromLatin1(name), QString::fromLatin1(caption), index);
    placeTw(f, left, top, width, height);
    return f;
}

void locked(TextBox* b, bool tabStop) {
    b->setLocked(true);
    if (!tabStop)
        b->setTabStop(false);
}

} // namespace rarizarez::rooms
