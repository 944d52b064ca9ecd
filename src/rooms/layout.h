#pragma once
// Control makers shared by the room windows: every control placed in twips,
// named (an array member as name(index)), with its tooltip. A window of
// several pages calls them once per page with the page's index.

#include "platform/platform.h"

#include <QString>

#include <functional>
#include <vector>

class QFont;

namespace rarizarez::rooms {

// An entry box, its text centred.
TextBox* box(QWidget* parent, const char* name, int left, int top, int width, const QString& tip = {},
             int index = -1);
// A caption without a name or behaviour.
Label* text(QWidget* parent, const QString& caption, int left, int top, int width, int height = 255);
// The sunken label that shows a line's unit price.
Label* unitPrice(QWidget* parent, const char* name, int left, int top, int index = -1);
// The unit-price arrows beside a unit-price label.
UpDown* arrows(QWidget* parent, const char* name, int left, int top, const QString& tip, int index = -1);
CheckBox* check(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                const QString& tip = {}, int index = -1);
Frame* frame(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height,
             int index = -1);
// A box only the program writes; `tabStop` false also keeps the Tab key out.
void locked(TextBox* b, bool tabStop);

// A bold font of the given face and size.
QFont boldFont(const char* family, double points);
// The "x" and "=" between the boxes of a row.
void sign(QWidget* parent, const char* s, int left, int top);

// Where a caption or a box of a block goes, in twips of its parent.
struct At {
    int left, top, width;
};

// The room's total, large, bold and red.
Label* totalLabel(QWidget* parent, const char* name, int index, int left, int top, int width, int height);

// The miscellaneous expense and its description (at most 50 characters).
struct Expense {
    TextBox* amount;
    TextBox* description;
};
Expense expenseBlock(QWidget* parent, At caption, At amount, At descriptionCaption, At description,
                     int index = -1);

// The days box with its caption.
TextBox* daysBlock(QWidget* parent, const char* name, At box, At caption, int index = -1);

// The finishing touches: a frame with a "Quantity" heading and, per item,
// its caption, its count and its total.
struct FinishingItem {
    const char* caption;
    const char* count;
    const char* total;
};
struct FinishingPlaces {
    At heading;       // "Quantity", over the counts
    int firstTop;     // the first row's boxes
    int rowStep;
    int captionLeft, captionWidth;
    int countLeft, countWidth;
    int totalLeft, totalWidth;
};
struct FinishingRow {
    TextBox* count;
    TextBox* total;
};
std::vector<FinishingRow> finishingRows(Frame* frame, const FinishingPlaces& places,
                                        const std::vector<FinishingItem>& items, const QString& totalTip = {},
                                        int index = -1);

} // namespace rarizarez::rooms
