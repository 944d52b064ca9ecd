/*
 * Makes the controls the room windows share and places them in twips through placeTw. Each maker
 * creates one control with its object name and index, sets its size, alignment, frame, font or
 * tooltip, and returns it so the window can keep it as a field. The block makers (expense, days,
 * finishing rows) also lay out their fixed captions beside the boxes they return. No maker keeps
 * any state between calls.
 */
#include "rooms/layout.h"

#include <QFont>

namespace rarizarez::rooms {

TextBox* box(QWidget* parent, const char* name, int left, int top, int width, const QString& tip, int index) {
    auto* b = new TextBox(parent, QString::fromLatin1(name), index);
    // Every box is 315 twips high; only its left, top and width come from the caller.
    placeTw(b, left, top, width, 315);
    b->setAlignment(Qt::AlignCenter);
    // An empty tip sets no tooltip, so the default argument leaves the box without one.
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

Label* text(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
    // The label gets an empty object name and index -1, so it is a caption and nothing looks it up
    // by name.
    auto* l = new Label(parent, QString(), -1, caption);
    placeTw(l, left, top, width, height);
    return l;
}

Label* unitPrice(QWidget* parent, const char* name, int left, int top, int index) {
    auto* l = new Label(parent, QString::fromLatin1(name), index);
    // The price label has a fixed 700 by 315 twips, the same height as a box, so it lines up with
    // the row's boxes.
    placeTw(l, left, top, 700, 315);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

UpDown* arrows(QWidget* parent, const char* name, int left, int top, const QString& tip, int index) {
    auto* u = new UpDown(parent, QString::fromLatin1(name), index);
    // The arrows start 30 twips above the row's top and are 375 high, 60 more than a box, so they
    // reach 30 twips past the box at both ends: for a row at top 600 they span 570 to 945.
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
    // A true tabStop leaves the box's Tab stop as it already was.
    b->setLocked(true);
    if (!tabStop)
        b->setTabStop(false);
}

QFont boldFont(const char* family, double points) {
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

void sign(QWidget* parent, const char* s, int left, int top) {
    // A little wider than the 150 twips between the boxes, on both sides,
    // so that the widest sign ("@") fits.
    Label* l = text(parent, QString::fromLatin1(s), left - 15, top, 180);
    l->setFont(boldFont("Tahoma", 8.25));
    l->setAlignment(Qt::AlignCenter);
}

Label* totalLabel(QWidget* parent, const char* name, int index, int left, int top, int width, int height) {
    auto* total = new Label(parent, QString::fromLatin1(name), index);
    placeTw(total, left, top, width, height);
    total->setFont(boldFont("Arial", 24));
    total->setStyleSheet(QStringLiteral("color: red;"));
    return total;
}

Expense expenseBlock(QWidget* parent, At caption, At amount, At descriptionCaption, At description, int index) {
    text(parent, QStringLiteral("Miscellaneous Expense"), caption.left, caption.top, caption.width);
    Expense e;
    // The amount and the description take the same index, so on a window of several pages both
    // boxes of page i carry index i.
    e.amount = box(parent, "txtMiscExp", amount.left, amount.top, amount.width,
                   QStringLiteral("Manually enter a dollar amount for the miscellaneous expense"), index);
    text(parent, QStringLiteral("Description of Expense (50 Characters)"), descriptionCaption.left,
         descriptionCaption.top, descriptionCaption.width);
    e.description = box(parent, "txtMiscDescript", description.left, description.top, description.width,
                        QStringLiteral("Manually enter a description"), index);
    // The description overrides the box's centring, and its 50-character limit matches the caption
    // written above it.
    e.description->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    e.description->setMaxLength(50);
    return e;
}

TextBox* daysBlock(QWidget* parent, const char* name, At at, At caption, int index) {
    text(parent, QStringLiteral("Estimated Days to complete"), caption.left, caption.top, caption.width);
    return box(parent, name, at.left, at.top, at.width,
               QStringLiteral("How long will this room take? .05 = 30 Minutes ; .1 = 1 hour ; 1 = 1 Day"), index);
}

std::vector<FinishingRow> finishingRows(Frame* frame, const FinishingPlaces& places,
                                        const std::vector<FinishingItem>& items, const QString& totalTip, int index) {
    // The heading is centred over the counts column.
    text(frame, QStringLiteral("Quantity"), places.heading.left, places.heading.top, places.heading.width)
        ->setAlignment(Qt::AlignCenter);
    std::vector<FinishingRow> rows;
    int top = places.firstTop;
    for (const FinishingItem& item : items) {
        // The caption sits 30 twips below the row's top: a 255-high caption then leaves 30 twips
        // above and below inside the 315-high box.
        text(frame, QString::fromLatin1(item.caption), places.captionLeft, top + 30, places.captionWidth);
        FinishingRow r;
        r.count = box(frame, item.count, places.countLeft, top, places.countWidth,
                      QStringLiteral("Enter the number needed"), index);
        // The count's tooltip is fixed; the total's comes from the caller, and an empty one leaves
        // the total without a tooltip.
        r.total = box(frame, item.total, places.totalLeft, top, places.totalWidth, totalTip, index);
        rows.push_back(r);
        // Each row moves down by rowStep: with firstTop 360 and rowStep 400 the rows sit at 360,
        // 760 and 1160.
        top += places.rowStep;
    }
    // The rows come back in the items' order, so rows[i] holds the boxes of items[i].
    return rows;
}

} // namespace rarizarez::rooms
