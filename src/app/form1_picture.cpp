#include "app/form1.h"

#include "app/variables.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace rarizarez {

namespace {

// The box's border adds this much to the picture's size in each direction.
constexpr int kBorder = 4;
// From this outer width on, a picture is shown shrunk in the wide box.
constexpr int kWideFrom = 504;
constexpr int kWideCopy = 500;
// Pictures larger than this are not loaded at all.
constexpr qint64 kMostPixels = 40'000'000;

// The photo shown when there is no picture of the house. Should the file be
// missing, a plain panel of the same size stands in.
QImage defaultPhoto() {
    QImage photo(programPath(QStringLiteral("photo/Rarizarez.jpg")));
    if (!photo.isNull())
        return photo;
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(QColor(224, 224, 224));
    return blank;
}

QImage readPicture(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMostPixels)
        return {};
    return reader.read();
}

void setFramed(PictureBox* box) {
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setLineWidth(kBorder / 2);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

} // namespace

void Form1Form::buildPicture() {
    if (!CommonDialog1)
        CommonDialog1 = new CommonDialog(this, QStringLiteral("CommonDialog1"));
    setFramed(picHouse);
    setFramed(Picture2);
    Picture2->hide();
    showHousePicture(defaultPhoto());

    cmdLoadPic = new CommandButton(this, QStringLiteral("cmdLoadPic"), -1, QStringLiteral("&Load Picture"));
    cmdLoadPic->setToolTip(
        QStringLiteral("Click to open a graphic pic of a house (.bmp or .jpg).  400x300 is best "
                       "size to use. Nothing over 550 x 400"));
    cmdErasePic =
        new CommandButton(this, QStringLiteral("cmdErasePic"), -1, QStringLiteral("&Erase Picture"));
    cmdErasePic->setToolTip(QStringLiteral("Erase graphic pic of a house "));
    // Below the worksheet, beside the property details under the picture.
    cmdLoadPic->setGeometry(240, 500, 135, 24);
    cmdErasePic->setGeometry(380, 500, 135, 24);
    cmdLoadPic->onClick = [this] { cmdLoadPic_Click(); };
    cmdErasePic->onClick = [this] { cmdErasePic_Click(); };
}

// picHouse sizes itself to its picture.
void Form1Form::showHousePicture(const QImage& image) {
    picHouse->setPicture(image);
    picHouse->resize(image.width() + kBorder, image.height() + kBorder);
}

void Form1Form::LoadHousePicture(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists())
        raiseError(err::FileNotFound);
    // A folder, a device or a pipe is never read as a picture.
    if (!file.isFile())
        raiseError(err::PathFileAccess);
    const QImage picture = readPicture(path);
    if (picture.isNull())
        raiseError(err::InvalidPicture);
    showHousePicture(picture);
}

void Form1Form::ShowDefaultPhoto() { showHousePicture(defaultPhoto()); }

void Form1Form::ResizePic() {
    fitPicture();
}

// Returns false when the picture was refused as a portrait.
bool Form1Form::fitPicture() {
    // The box takes its picture's size, however the picture got there.
    picHouse->resize(picHouse->picture().width() + kBorder, picHouse->picture().height() + kBorder);
    const int w = picHouse->width();
    const int h = picHouse->height();
    const float ratio = float(h) / float(w);
    if (ratio > 1) {
        showHousePicture(defaultPhoto());
        MsgBox(QStringLiteral("Please No Portrait Images"), vbOKOnly);
        picHouse->show();
        Picture2->hide();
        return false;
    }
    if (w < kWideFrom) {
        picHouse->show();
        Picture2->hide();
        return true;
    }
    Picture2->show();
    picHouse->hide();
    Picture2->setGeometry(picHouse->x(), picHouse->y(), kWideFrom, qRound(kWideFrom * ratio));
    const QImage& source = picHouse->picture();
    Picture2->setPicture(
        source.scaled(kWideCopy, qRound(kWideCopy * ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    Picture2->update();
    return true;
}

// Cancelling, a file that is no picture and a refused portrait all leave the
// picture and its names as they were.
void Form1Form::cmdLoadPic_Click() {
    CommonDialog1->Filter = QStringLiteral(
        "Graphic Files (*.bmp)|*.bmp|Graphic Files(*.jpg)|*.jpg|Graphic Files (*.jpeg)|*.jpeg");
    CommonDialog1->FilterIndex = 2;
    QString chosen;
    try {
        if (CommonDialog1->ShowOpen())
            chosen = CommonDialog1->FileName;
    } catch (const RuntimeError&) {
        // Another command left the dialog reporting Cancel as an error.
    }
    CommonDialog1->FileName.clear();
    if (chosen.isEmpty())
        return;
    const QImage picture = readPicture(chosen);
    if (picture.isNull())
        return;
    const QImage previous = picHouse->picture();
    showHousePicture(picture);
    if (!fitPicture()) {
        showHousePicture(previous);
        fitPicture();
        return;
    }
    vars().PictureFileName = chosen;
    vars().PicturePath = chosen;
    mSave->setEnabled(true);
}

void Form1Form::cmdErasePic_Click() {
    showHousePicture(defaultPhoto());
    picHouse->show();
    Picture2->hide();
    mSave->setEnabled(true);
    vars().PicturePath.clear();
    // A project saved after erasing no longer names the erased picture.
    vars().PictureFileName.clear();
}

} // namespace rarizarez
