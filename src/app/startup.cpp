#include "app/startup.h"

#include "platform/platform.h"

#include <QApplication>

namespace rarizarez {

namespace {
class StartFrame : public MdiFrame {
public:
    StartFrame() : MdiFrame(QStringLiteral("MDIForm1")) {
        setCaption(QStringLiteral("Rarizarez"));
        setClientSizeTw(15300, 10665);
    }
};
} // namespace

void startUp() {
    resetProgram();
    QApplication::setApplicationName(QStringLiteral("Rarizarez"));
    Forms::setFrameProvider([] { return &Forms::get<StartFrame>(); });
    Forms::get<StartFrame>().Show();
}

bool isRunning() { return !programEnded() && !Forms::loaded().isEmpty(); }

} // namespace rarizarez
