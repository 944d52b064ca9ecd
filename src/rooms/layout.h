#pragma once
// Control makers shared by the room windows: every control placed in twips,
// named (an array member as name(index)), with its tooltip. A window of
// several pages calls them once per page with the page's index.

#include "platform/platform.h"

#include <QString>

#include <functional>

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

} // namespace rarizarez::rooms
