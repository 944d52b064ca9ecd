#pragma once
// The new-project reset: the main window and every room window back to an
// empty project, section after section, each an ordered table of writes.
//
// A write sets one property of one control (named by window, name and index
// through the registry of controls) and so runs that control's handlers, as
// the same edit by the user would; a write of the value a control holds runs
// nothing, and clearing an option button runs nothing. Every statement is
// attempted, in order: one that fails is abandoned and the next one runs.

#include "platform/registry.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace rarizarez::project {

// One control property of a step and the value it is given.
struct ResetCell {
    const char* name;
    Prop prop;
    QVariant value;
    bool quiet = false; // written as a design value: no handler runs
};

// A step: either cells written over an index range (each array over the
// whole range before the next one, or row by row), or an action that is not
// a control write. Each index of each cell is a statement of its own.
struct ResetStep {
    std::vector<ResetCell> cells;
    int first = -1, last = -1; // -1, -1: controls that are not array members
    bool byRow = false;
    std::function<void()> action = {};
};

struct ResetSection {
    const char* window;
    std::vector<ResetStep> steps;
};

// The twelve sections in their order, the closing steps last.
const std::vector<ResetSection>& resetSections();

// Every control the sections write, as references (tests walk them).
std::vector<ControlRef> resetTargets();

} // namespace rarizarez::project
