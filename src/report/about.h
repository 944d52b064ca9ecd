#pragma once
// The About window, a child window of the frame without menus: the
// program's title, version and purpose, and a button that starts the
// desktop's system information tool.

#include "platform/platform.h"

#include <QByteArray>

namespace rarizarez {

// Kinds of stored value, numbered as the old value store numbered them.
enum KeyValueType : int {
    kValueText = 1,
    kValueExpandableText = 2,
    kValueBytes = 3,
    kValueNumber32 = 4,
};

// A stored value as a read hands it over: its kind and its bytes.
struct KeyValueData {
    int type = kValueText;
    QByteArray bytes;
};

class frmAboutForm : public Form {
    Q_OBJECT
  public:
    frmAboutForm();

    void Form_Load() override;
    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Starts the system information tool, or says it is unavailable.
    void StartSysInfo();
    // Reads the value SubKeyRef of section KeyName of application KeyRoot
    // in the settings store into KeyVal. False, with KeyVal empty, when
    // there is no such value.
    bool GetKeyValue(const QString& KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                     QString& KeyVal);
    // The result of a read that returned data: a text without the NUL that
    // may close it, a 32-bit number as decimal text; any other kind leaves
    // KeyVal as the caller passed it. False, with KeyVal empty, when the data
    // is too long for the read's buffer.
    static bool KeyValueText(const KeyValueData& data, QString& KeyVal);

    PictureBox* picIcon;
    Label* lblTitle;
    Label* lblVersion;
    Label* lblDescription;
    Label* lblDisclaimer;
    ControlArray<QFrame> Line1;
    CommandButton* cmdOK;
    CommandButton* cmdSysInfo;
};

inline frmAboutForm& frmAbout() {
    return Forms::get<frmAboutForm>();
}

// Where the settings store may name the system information tool (section
// "Settings" of application "Rarizarez"): the tool's full path, or a folder
// that holds it.
inline constexpr const char* kSysInfoPathKey = "SysInfoPath";
inline constexpr const char* kSysInfoFolderKey = "SysInfoFolder";

// The desktop tools that show system information, in the order they are
// looked for (in the folder setting, then on the PATH).
QStringList sysInfoToolNames();

} // namespace rarizarez
