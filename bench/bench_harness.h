#pragma once
// What an in-process benchmark sets up around the program it starts: fresh
// settings, data and program folders, the desktop's own language, dialogs
// answered by the benchmark without showing, and no ending of the process.

#include "platform/platform.h"

#include <QApplication>
#include <QTemporaryDir>

namespace rarizarez::bench {

// Answers every message box with OK and every question with No.
class SilentUi : public QtUi {
  public:
    int msgBox(const QString&, int style, const QString&) override {
        return (style & 7) == vbYesNo ? vbNo : vbOK;
    }
};

// Made before the QApplication (the platform is read when it starts): the
// offscreen platform unless one is named, and the folders.
class Setting {
  public:
    Setting() {
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }
    // Once the QApplication stands.
    void enter(Ui* ui) {
        setProgramFolder(program_.path());
        setUi(ui);
        setEndHook([] {});
    }
    QString programPath() const { return program_.path(); }

  private:
    QTemporaryDir config_, data_, program_;
};

} // namespace rarizarez::bench
