// The house picture of the main window.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QPainter>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Drives the main window's house picture through its Load and Erase buttons and checks where each
// picture ends up. load answers the file dialog with a path, usually one from pictureFile, which
// writes a generated picture into the program folder, then clicks cmdLoadPic. The cases then
// compare picHouse, Picture2, the PicturePath and PictureFileName variables and whether mSave is
// enabled. Pictures under 500 pixels wide stay in picHouse, wider ones show as a scaled copy in
// Picture2, and portraits are refused with a message. checkDefaultShown is the state expected at
// the start of a case, after a refusal and after an erase: the default photo in picHouse with
// Picture2 hidden.
QImage defaultPhoto() {
    // Read from the program folder on each call, so it gives a null image once the last case has
    // deleted the file.
    return QImage(programPath(QStringLiteral("photo/Rarizarez.jpg")));
}

// A picture file of the given size in the test's program folder.
QString pictureFile(int w, int h, const char* format = "JPG") {
    // The name carries the size and the lowercased format, so two calls with the same size and
    // format write to the same file, e.g. pic_800x600.jpg.
    const QString path = QStringLiteral("%1/pic_%2x%3.%4")
                             .arg(env().programDir())
                             .arg(w)
                             .arg(h)
                             .arg(QString::fromLatin1(format).toLower());
    QImage img(w, h, QImage::Format_RGB32);
    // The blue fill with a yellow top-left quarter keeps the picture from being one flat colour;
    // only its size matters to the checks.
    img.fill(QColor(40, 120, 200));
    QPainter(&img).fillRect(0, 0, w / 2, h / 2, Qt::yellow);
    // qFatal ends the whole test program, not just the current case.
    if (!img.save(path, format))
        qFatal("can't write %s", qPrintable(path));
    return path;
}

void load(const QString& path) {
    // The path is queued as the file dialog's answer before the click; the cases pass an empty
    // path where they want the dialog cancelled.
    env().ui.answerFile(path);
    QTest::mouseClick(Form1().cmdLoadPic, Qt::LeftButton);
}

void checkDefaultShown() {
    Form1Form& f = Form1();
    QCOMPARE(f.picHouse->picture(), defaultPhoto());
    // The box is the picture plus 4 pixels each way: 400x300 gives 404x304.
    QCOMPARE(f.picHouse->size(), QSize(404, 304));
    QVERIFY(!f.picHouse->isHidden());
    QVERIFY(f.Picture2->isHidden());
}

} // namespace

class PictureTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    void startsWithTheDefaultPhoto() {
        // The other checks rely on this size: a 400x300 default photo is what makes the 404x304
        // box.
        QCOMPARE(defaultPhoto().size(), QSize(400, 300));
        checkDefaultShown();
        Form1Form& f = Form1();
        QCOMPARE(f.cmdLoadPic->text(), QStringLiteral("&Load Picture"));
        QCOMPARE(f.cmdErasePic->text(), QStringLiteral("&Erase Picture"));
        QVERIFY(vars().PicturePath.isEmpty());
        // Save starts disabled, so a later enabled Save shows that a load or erase counted as a
        // change.
        QVERIFY(!f.mSave->enabled());
    }

    void theDialogOpensOnJpeg() {
        // Only the dialog's settings are checked here, so the empty answer leaves the picture
        // alone.
        load(QString());
        const test::Shown& s = env().ui.shown.constFirst();
        QCOMPARE(s.kind, QStringLiteral("file"));
        QVERIFY(!s.file.save);
        // The filter is description|pattern pairs; filterIndex 2 counts from 1 and picks the
        // second pair, *.jpg.
        QCOMPARE(s.file.filter,
                 QStringLiteral("Graphic Files (*.bmp)|*.bmp|Graphic Files(*.jpg)|*.jpg|Graphic Files "
                                "(*.jpeg)|*.jpeg"));
        QCOMPARE(s.file.filterIndex, 2);
    }

    void picturesFitTheirBox_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("copy");
        // Rows straddle the width limit: 499 stays in picHouse at its own size plus 4, while 500
        // and wider go to Picture2 as a copy 500 wide in a box 504 wide, placed at picHouse's
        // position. The expected heights are the program's own results, e.g. 800x600 gives a
        // 500x376 copy in a 504x379 box.
        QTest::newRow("400x300 own size") << 400 << 300 << false << QSize(404, 304) << QSize();
        QTest::newRow("499x300 own size") << 499 << 300 << false << QSize(503, 304) << QSize();
        QTest::newRow("500x300 wide") << 500 << 300 << true << QSize(504, 304) << QSize(500, 302);
        QTest::newRow("800x600 wide") << 800 << 600 << true << QSize(504, 379) << QSize(500, 376);
        // A square is accepted; only a height above the width is refused, as 300x301 in the
        // portrait case shows.
        QTest::newRow("300x300 square") << 300 << 300 << false << QSize(304, 304) << QSize();
        // The smallest picture still gets the 4-pixel border: 5x5.
        QTest::newRow("1x1") << 1 << 1 << false << QSize(5, 5) << QSize();
    }
    void picturesFitTheirBox() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, wide);
        QFETCH(QSize, box);
        QFETCH(QSize, copy);
        Form1Form& f = Form1();
        const QString path = pictureFile(w, h);
        load(path);
        QVERIFY(env().ui.messages().isEmpty());
        // picHouse keeps the full-size picture even while Picture2 shows the scaled copy.
        QCOMPARE(f.picHouse->picture().size(), QSize(w, h));
        QCOMPARE(f.picHouse->isHidden(), wide);
        QCOMPARE(f.Picture2->isHidden(), !wide);
        if (wide) {
            QCOMPARE(f.Picture2->size(), box);
            QCOMPARE(f.Picture2->picture().size(), copy);
            QCOMPARE(f.Picture2->pos(), f.picHouse->pos());
        } else {
            QCOMPARE(f.picHouse->size(), box);
        }
        QCOMPARE(vars().PictureFileName, path);
        QCOMPARE(vars().PicturePath, path);
        QVERIFY(f.mSave->enabled());
        // A narrow picture after a wide one brings picHouse back.
        load(pictureFile(320, 240, "BMP"));
        QVERIFY(!f.picHouse->isHidden());
        QVERIFY(f.Picture2->isHidden());
        QCOMPARE(f.picHouse->size(), QSize(324, 244));
    }

    void portraitIsRefusedAndKeepsThePreviousPicture() {
        Form1Form& f = Form1();
        // 300x301 is refused by a single pixel of height.
        load(pictureFile(300, 301));
        QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("Please No Portrait Images")});
        QCOMPARE(env().ui.shown.last().style, int(vbOKOnly));
        // The refusal falls back to the default photo rather than leaving an empty box.
        checkDefaultShown();
        QVERIFY(vars().PictureFileName.isEmpty());
        QVERIFY(vars().PicturePath.isEmpty());
        QVERIFY(!f.mSave->enabled());
        // After a wide picture, a refused portrait leaves the wide one.
        const QString wide = pictureFile(800, 600);
        load(wide);
        // Clearing the recorded dialogs makes messages() below hold only the second refusal.
        env().ui.clear();
        load(pictureFile(300, 400));
        QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("Please No Portrait Images")});
        QCOMPARE(vars().PictureFileName, wide);
        QCOMPARE(vars().PicturePath, wide);
        QVERIFY(f.picHouse->isHidden());
        QVERIFY(!f.Picture2->isHidden());
        // picHouse still holds the wide picture at full size while Picture2 stays shown.
        QCOMPARE(f.picHouse->picture().size(), QSize(800, 600));
    }

    void cancellingChangesNothing() {
        Form1Form& f = Form1();
        const QString wide = pictureFile(800, 600);
        load(wide);
        // Disabling Save by hand shows whether the cancelled dialog would mark the project
        // changed.
        f.mSave->setEnabled(false);
        load(QString());
        QCOMPARE(vars().PictureFileName, wide);
        QCOMPARE(vars().PicturePath, wide);
        QCOMPARE(f.picHouse->picture().size(), QSize(800, 600));
        QVERIFY(!f.Picture2->isHidden());
        QVERIFY(!f.mSave->enabled());
        // Also when another command left the dialog reporting Cancel as an error.
        f.CommonDialog1->CancelError = true;
        load(QString());
        QCOMPARE(vars().PictureFileName, wide);
        QVERIFY(env().failures.isEmpty());
    }

    void filesThatAreNoPictureChangeNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("text named jpg") << QStringLiteral("text");
        QTest::newRow("empty file") << QStringLiteral("empty");
        // The rows are a missing file, text named .jpg, a zero-byte file and a 10000x10000
        // picture; none of them may replace the loaded picture.
        QTest::newRow("10000x10000") << QStringLiteral("huge");
    }
    void filesThatAreNoPictureChangeNothing() {
        QFETCH(QString, kind);
        Form1Form& f = Form1();
        // Each row first loads a good 400x300 picture so the bad file has something to leave in
        // place.
        const QString good = pictureFile(400, 300);
        load(good);
        f.mSave->setEnabled(false);
        // The missing row writes nothing to this path before loading it.
        const QString path = env().programDir() + QStringLiteral("/bad.jpg");
        if (kind == QLatin1String("text") || kind == QLatin1String("empty")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("text"))
                file.write("This is not a picture of a house.\n");
        } else if (kind == QLatin1String("huge")) {
            // A one-bit image keeps the huge picture's file small; it is saved as PNG under the
            // .jpg name.
            QImage huge(10000, 10000, QImage::Format_Mono);
            huge.fill(1);
            QVERIFY(huge.save(path, "PNG"));
        }
        load(path);
        // Unlike a portrait, a file that is no picture is dropped without any message.
        QVERIFY(env().ui.messages().isEmpty());
        QCOMPARE(vars().PictureFileName, good);
        QCOMPARE(vars().PicturePath, good);
        QCOMPARE(f.picHouse->picture().size(), QSize(400, 300));
        QVERIFY(!f.picHouse->isHidden());
        QVERIFY(!f.mSave->enabled());
    }

    void erasingShowsTheDefaultAndForgetsBothNames() {
        Form1Form& f = Form1();
        load(pictureFile(800, 600));
        // Disabled by hand so the check below shows that erasing enables Save.
        f.mSave->setEnabled(false);
        QTest::mouseClick(f.cmdErasePic, Qt::LeftButton);
        checkDefaultShown();
        QVERIFY(vars().PicturePath.isEmpty());
        QVERIFY(vars().PictureFileName.isEmpty());
        QVERIFY(f.mSave->enabled());
    }

    void resizePicServesThePictureAProjectPutsInPlace() {
        Form1Form& f = Form1();
        // As the project reader does: the picture in picHouse, the boxes as they come.
        QImage wide(1000, 500, QImage::Format_RGB32);
        wide.fill(Qt::darkGreen);
        f.picHouse->setPicture(wide);
        f.picHouse->hide();
        f.Picture2->show();
        // ResizePic is given only picHouse's picture with the boxes already in their wide
        // arrangement, and sizes Picture2 from it.
        f.ResizePic();
        QCOMPARE(f.Picture2->size(), QSize(504, 253));
        QCOMPARE(f.Picture2->picture().size(), QSize(500, 251));
        QImage tall(200, 400, QImage::Format_RGB32);
        tall.fill(Qt::red);
        // The tall picture reaches the portrait refusal from the wide arrangement and must end
        // with the default photo shown.
        f.picHouse->setPicture(tall);
        f.ResizePic();
        QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("Please No Portrait Images")});
        checkDefaultShown();
    }

    void aMissingDefaultPhotoLeavesAPlainPanel() {
        // With the file gone, the erase below finds no default photo.
        QVERIFY(QFile::remove(programPath(QStringLiteral("photo/Rarizarez.jpg"))));
        QTest::mouseClick(Form1().cmdErasePic, Qt::LeftButton);
        // The panel keeps the default's 400x300 size even without the photo file.
        QCOMPARE(Form1().picHouse->picture().size(), QSize(400, 300));
        QVERIFY(!Form1().picHouse->isHidden());
    }
};

RZ_TEST_MAIN(PictureTest)
#include "tst_picture.moc"
