#include "app/startup.h"

#include "app/mdiform1.h"
#include "app/handover.h"
#include "app/variables.h"
#include "app/windows.h"
#include "prices/pricelist.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace rarizarez {

namespace {

// Every child window of the frame asks the style for the same title-bar
// icons, and the style decodes them anew each time; the program keeps one
// copy of each.
class SharedIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        auto it = icons_.constFind(icon);
        if (it != icons_.constEnd())
            return *it;
        const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
        icons_.insert(icon, made);
        return made;
    }

private:
    mutable QHash<int, QIcon> icons_;
};

} // namespace

void startUp() {
    resetProgram();
    resetVariables();
    unloadPriceList();
    resetHandOver();
    registerWindows();
    QApplication::setApplicationName(appName());
    mapDesignFonts();
    if (!dynamic_cast<SharedIconStyle*>(QApplication::style()))
        QApplication::setStyle(new SharedIconStyle);
    QApplication::setWindowIcon(QIcon(programIconPath()));
    // Child windows attach to the frame, which is created on first use.
    Forms::setFrameProvider([] { return &MDIForm1(); });
    // A failure while starting is reported like any other and the program
    // goes on with what it has.
    userEvent("Form_Load", [] { MDIForm1().Show(); });
}

QString programIconPath() { return programPath(QStringLiteral("icons/rarizarez.png")); }

bool isRunning() { return !programEnded() && !Forms::loaded().isEmpty(); }

} // namespace rarizarez
