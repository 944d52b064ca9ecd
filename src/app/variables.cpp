/*
 * Keeps the one shared Variables object and resets it by assigning fresh defaults.
 */
#include "app/variables.h"

namespace rarizarez {

Variables& vars() {
    static Variables v;
    return v;
}

void resetVariables() { vars() = Variables{}; }

} // namespace rarizarez
