#include "app/startup.h"

#include "app/mdiform1.h"
#include "app/variables.h"

#include <QApplication>

namespace rarizarez {

void startUp() {
    resetProgram();
    resetVariables();
    QApplication::setApplicationName(QStringLiteral("Rarizarez"));
    // Child windows attach to the frame, which is created on first use.
    Forms::setFrameProvider([] { return &MDIForm1(); });
    MDIForm1().Show();
}

bool isRunning() { return !programEnded() && !Forms::loaded().isEmpty(); }

} // namespace rarizarez
