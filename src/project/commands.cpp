// The File menu's project commands: New, Open, Save and Save As, the save and
// open of the record, the loading display and the log blocks they write.
#include "app/form1.h"
#include "rooms/kitchen.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "project/projectfile.h"
#include "project/record.h"

#include <QDir>

namespace rarizarez {

namespace {

const QString kOpenFilter = QStringLiteral("Rarizarez Files (*.rr)|*.rr");
const QString kSaveFilter = QStringLiteral("rarizarez Files (*.rr)|*.rr");
const QString kRule = QStringLiteral("#===========================================#");

// The four lines saving and opening append to the log every time they run.
void logBlock(Form1Form& f, const QString& routine, const ErrState& error) {
    f.WriteToLog(routine, QString(), QString());
    f.WriteToLog(QStringLiteral("Date: ") + generalDateText(ui().now()) + QStringLiteral("  ---Error: ") +
                     QString::number(error.number),
                 error.description, QString());
    f.WriteToLog(kRule, QString(), QString());
    f.WriteToLog(QStringLiteral("   "), QString(), QString());
}

// The chosen file, or the empty text for a cancelled dialog, also where
// File > Print has left the shared dialog reporting a cancel as an error.
QString chooseFile(CommonDialog& dialog, bool save) {
    try {
        if (save ? dialog.ShowSave() : dialog.ShowOpen())
            return dialog.FileName;
    } catch (const RuntimeError& e) {
        if (e.number() != err::CancelSelected)
            throw;
    }
    return {};
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

void Form1Form::buildProjectFiles() {
    // Between the tab strip and the room windows, where a room shown over the
    // main window does not hide them.
    lblLoad = new Label(this, QStringLiteral("lblLoad"), -1, QStringLiteral("Loading File ..."));
    lblLoad->setGeometry(500, 68, 110, 20);
    lblLoad->hide();
    ProgressBar1 = new ProgressBar(this, QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(615, 70, 390, 16);
    ProgressBar1->hide();
}

// ---------------------------------------------------------------- the commands
void Form1Form::mNew_Click() {
    const int answer = MsgBox(QStringLiteral("Do you want to save the current project?"),
                              vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Save Project?"));
    // A project whose save was cancelled or failed is kept as it is.
    if (answer == vbYes && !saveProject(false))
        return;
    NewFile();
    vars().ProjectFileName.clear();
    setCaption(QStringLiteral("rarizarez"));
    frmKitchen().optKitCounter[5]->setValue(true);
}

void Form1Form::mSave_Click() {
    saveProject(false);
}

void Form1Form::mSaveAs_Click() {
    saveProject(true);
}

bool Form1Form::saveProject(bool saveAs) {
    Variables& v = vars();
    QString target = saveAs ? QString() : v.ProjectFileName;
    if (target.isEmpty()) {
        CommonDialog1->InitDir = project::projectFolder();
        CommonDialog1->Filter = kSaveFilter;
        CommonDialog1->FileName = txtAddress->text();
        target = chooseFile(*CommonDialog1, true);
        if (target.isEmpty())
            return false;
    }
    SaveFileName = target;
    // A file that was not written leaves the project's name, the caption and
    // the sign of unsaved changes as they were.
    if (!SaveFile())
        return false;
    v.ProjectFileName = target;
    mSave->setEnabled(false);
    if (!saveAs)
        setCaption(QStringLiteral("rarizarez: ") + txtAddress->text());
    return true;
}

void Form1Form::mOpen_Click() {
    Variables& v = vars();
    ErrState error;
    try {
        v.FileLoading = vb::True;
        lblLoad->show();
        OpenFileName.clear();
        CommonDialog1->InitDir = project::projectFolder();
        CommonDialog1->Filter = kOpenFilter;
        CommonDialog1->FilterIndex = 1;
        const QString chosen = chooseFile(*CommonDialog1, false);
        OpenFileName = chosen;
        if (OpenFileName.isEmpty()) {
            lblLoad->hide();
        } else {
            if (project::projectFileLength(OpenFileName) == 0) {
                lblLoad->hide();
                return;
            }
            ProgressBar1->show();
            lblLoad->show();
            ProgressBar1->setValue(0);
            OpenFile();
            ProgressBar1->setValue(100);
            ProgressBar1->hide();
            lblLoad->hide();
            v.ProjectFileName = chosen;
            v.ProjectChanged = vb::False;
            mSave->setEnabled(false);
        }
        v.FileLoading = vb::False;
        setCaption(QStringLiteral("Rarizarez: ") + chosen);
    } catch (const project::FileError& e) {
        // Nothing of the file has been read: the project stays as it was.
        error.set(e);
        ProgressBar1->hide();
        lblLoad->hide();
        MsgBox(QStringLiteral("The project could not be opened from\n%1\n\n%2")
                   .arg(shownPath(OpenFileName), e.reason()),
               vbExclamation);
    } catch (const RuntimeError& e) {
        error.set(e);
    }
    if (error.number != err::TypeMismatch)
        logBlock(*this, QStringLiteral("mOpen_Click"), error);
}

// ---------------------------------------------------------------- the record
bool Form1Form::SaveFile() {
    ErrState error;
    try {
        // The whole record is made before the file is touched, so a value
        // the record cannot hold leaves the file as it was.
        const QByteArray record = project::saveRecord();
        project::writeProjectFile(SaveFileName, record);
    } catch (const project::UnsavableValue& e) {
        error.set(e);
        MsgBox(QStringLiteral(
                   "The project was not saved: the %1 (%2) cannot be kept in a project file, which holds "
                   "it in whole dollars from -32,768 to 32,767.")
                   .arg(e.valueName(), e.value()),
               vbExclamation);
    } catch (const project::FileError& e) {
        error.set(e);
        MsgBox(QStringLiteral("The project could not be saved to\n%1\n\n%2")
                   .arg(shownPath(SaveFileName), e.reason()),
               vbExclamation);
    }
    logBlock(*this, QStringLiteral("SaveFile"), error);
    return error.number == 0;
}

void Form1Form::OpenFile() {
    const QByteArray record = project::readProjectFile(OpenFileName);
    StepRunner runner;
    project::restoreRecord(record, runner, [this](int value) { ProgressBar1->setValue(value); });
    // A type mismatch last leaves no trace in the log.
    if (runner.lastError().number == err::TypeMismatch)
        return;
    logBlock(*this, QStringLiteral("OpenFile"), runner.lastError());
}

} // namespace rarizarez
