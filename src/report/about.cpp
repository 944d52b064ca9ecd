/*
 * Shows the About window, and starts a system information tool chosen from the settings store or
 * found on the PATH. The constructor builds the controls and wires the two buttons. Form_Load then
 * replaces the placeholder captions with the program's title and version. StartSysInfo reads its
 * settings through GetKeyValue. GetKeyValue hands each stored value to KeyValueText as text data,
 * which turns raw value data into a string.
 */
#include "report/about.h"

#include "app/startup.h"
#include "app/version.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QStandardPaths>
#include <QtEndian>

namespace rarizarez {

namespace {

// A read fills a buffer of this many bytes; a longer value does not fit.
constexpr int kValueBuffer = 1024;

// The application name under which StartSysInfo reads its two settings.
const QString kApp = QStringLiteral("Rarizarez");

} // namespace

// The order matters: the first name that is found is the one started.
QStringList sysInfoToolNames() {
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("mate-system-monitor")};
}

frmAboutForm::frmAboutForm() : Form(QStringLiteral("frmAbout"), Kind::MdiChild) {
    setCaption(QStringLiteral("About Rarizarez"));
    setClientSizeTw(5730, 3300);

    picIcon = new PictureBox(this, QStringLiteral("picIcon"));
    placeTw(picIcon, 240, 240, 720, 720);
    // When the icon file cannot be read, the image is null and the picture box stays empty.
    const QImage icon(programIconPath());
    if (!icon.isNull())
        picIcon->setPicture(icon.scaled(tw(720), tw(720), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    lblTitle = new Label(this, QStringLiteral("lblTitle"), -1, QStringLiteral("Application Title"));
    QFont titleFont = lblTitle->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    placeTw(lblTitle, 1200, 240, 4290, 480);

    lblVersion = new Label(this, QStringLiteral("lblVersion"), -1, QStringLiteral("Version"));
    placeTw(lblVersion, 1200, 780, 4290, 255);

    lblDescription = new Label(this, QStringLiteral("lblDescription"), -1,
                               QStringLiteral("Calculate the cost to flip a house"));
    lblDescription->setWordWrap(true);
    placeTw(lblDescription, 1200, 1125, 4290, 450);

    // Two lines, one dark and one light just below it, make an etched rule.
    for (int i = 0; i <= 1; ++i) {
        auto* line = new QFrame(this);
        // Each rule is an element of the Line1 control array, named after its index.
        line->setObjectName(controlName(QStringLiteral("Line1"), i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(i == 0 ? QFrame::Sunken : QFrame::Plain);
        line->setForegroundRole(i == 0 ? QPalette::Dark : QPalette::Light);
        // The light line sits 15 below the dark one; together they read as a single etched groove.
        placeTw(line, 105, 1755 + 15 * i, 5520, 15);
        Line1.set(i, line);
    }

    lblDisclaimer =
        new Label(this, QStringLiteral("lblDisclaimer"), -1,
                  QStringLiteral("Every figure is an estimate from your own prices and entries. Check "
                                 "them with your contractors and lenders before you make an offer."));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTw(lblDisclaimer, 255, 2040, 3750, 1080);

    cmdOK = new CommandButton(this, QStringLiteral("cmdOK"), -1, QStringLiteral("OK"));
    cmdOK->setDefault(true);
    placeTw(cmdOK, 4245, 2160, 1260, 375);
    cmdSysInfo = new CommandButton(this, QStringLiteral("cmdSysInfo"), -1, QStringLiteral("&System Info..."));
    placeTw(cmdSysInfo, 4245, 2640, 1260, 375);

    cmdOK->onClick = [this] { cmdOK_Click(); };
    cmdSysInfo->onClick = [this] { cmdSysInfo_Click(); };
}

// The design-time captions "Application Title" and "Version" are only placeholders until this
// runs.
void frmAboutForm::Form_Load() {
    setCaption(QStringLiteral("About ") + appTitle());
    lblVersion->setCaption(QStringLiteral("Version ") + versionText());
    lblTitle->setCaption(appTitle());
}

void frmAboutForm::cmdOK_Click() {
    Forms::unload<frmAboutForm>();
}

void frmAboutForm::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAboutForm::StartSysInfo() {
    const QString section = QStringLiteral("Settings");
    QString SysInfoPath;
    bool found = false;
    // A stored path wins outright: the folder and the PATH are not consulted, even when the path
    // cannot start.
    if (GetKeyValue(kApp, section, QString::fromLatin1(kSysInfoPathKey), SysInfoPath)) {
        // A path that names no program fails to start below; the folder is
        // then not tried.
        found = true;
    } else if (QString folder; GetKeyValue(kApp, section, QString::fromLatin1(kSysInfoFolderKey), folder)) {
        // Once a folder setting exists, it replaces the PATH search. An empty folder, or a folder
        // holding none of the tools, leads straight to the message.
        if (!folder.isEmpty()) {
            for (const QString& name : sysInfoToolNames()) {
                const QString candidate = QDir(folder).filePath(name);
                if (QFileInfo(candidate).isFile()) {
                    SysInfoPath = candidate;
                    found = true;
                    break;
                }
            }
        }
    } else {
        // Neither is set: the desktop's own tool, wherever the PATH has it.
        for (const QString& name : sysInfoToolNames()) {
            const QString onPath = QStandardPaths::findExecutable(name);
            if (!onPath.isEmpty()) {
                SysInfoPath = onPath;
                found = true;
                break;
            }
        }
    }
    // Both cases reach the message: nothing was found, or the start was refused.
    if (found && ui().startProgram(SysInfoPath, {}))
        return;
    MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), vbOKOnly);
}

bool frmAboutForm::GetKeyValue(const QString& KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                               QString& KeyVal) {
    // A missing setting clears KeyVal, so callers never see the text they passed in.
    const std::optional<QString> stored = FindSetting(KeyRoot, KeyName, SubKeyRef);
    if (!stored) {
        KeyVal.clear();
        return false;
    }
    // Our store holds texts only; they read as text values.
    return KeyValueText({kValueText, stored->toUtf8()}, KeyVal);
}

bool frmAboutForm::KeyValueText(const KeyValueData& data, QString& KeyVal) {
    // The size is checked before the closing NUL is dropped: 1024 bytes pass and 1025 fail, even
    // when the last byte is a NUL.
    const qsizetype n = data.bytes.size();
    if (n > kValueBuffer) {
        KeyVal.clear();
        return false;
    }
    // The data's last byte is dropped when it is the NUL that closes a text.
    const QByteArray kept = (n > 0 && data.bytes[n - 1] == '\0') ? data.bytes.left(n - 1) : data.bytes;
    switch (data.type) {
    case kValueText:
        KeyVal = QString::fromUtf8(kept);
        break;
    // Up to four bytes are read as a little-endian number, and missing bytes count as zero. The
    // single byte 0x2A gives "42", and bytes past the fourth are ignored.
    case kValueNumber32: {
        uchar le[4] = {0, 0, 0, 0};
        for (qsizetype i = 0; i < qMin<qsizetype>(4, kept.size()); ++i)
            le[i] = static_cast<uchar>(kept[i]);
        KeyVal = QString::number(qFromLittleEndian<quint32>(le));
        break;
    }
    // Other kinds still return true, with KeyVal unchanged.
    default:
        break;
    }
    return true;
}

} // namespace rarizarez
