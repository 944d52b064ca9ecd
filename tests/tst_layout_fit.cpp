// Every window as the user sees it, in the faces the program maps at
// start-up: every caption (labels, check boxes, options, buttons, frames,
// tabs) fits its box, every money display holds the widest amount a total
// can show, no caption is covered by another control and no control sticks
// out of the window, frame or page that holds it. The walk takes every
// window the program lists, so windows added later are measured too.
#include "app/form1.h"
#include "app/windows.h"
#include "platform/platform.h"
#include "rooms/catalogue.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>

using namespace rarizarez;

namespace {

// Room windows that still show their placeholder layout. The developer who
// builds a room's real window removes its name here, and from then on the
// walk holds that window to the same rules as every other.
const QStringList kRoomsAwaitingTheirLayout = {};

// The widest amount a total can show.
const QString kWidestAmount = QStringLiteral("($1,000,000.00)");

// The boxes that hold money: the deal's money boxes and the main window's
// figures, the property details and comparables shown as money, and the bid
// windows' amounts. Labels that show a currency text are money displays too.
const QStringList kMoneyBoxes = {
    QStringLiteral("Form1.txtAsking"),      QStringLiteral("Form1.txtMarketValue"),
    QStringLiteral("Form1.txtPurchase"),    QStringLiteral("Form1.txtMortgagePayment"),
    QStringLiteral("Form1.txtClosingCost"), QStringLiteral("Form1.txtSaleCost"),
    QStringLiteral("Form1.txtTitleIns"),    QStringLiteral("Form1.txtHomeWarranty"),
    QStringLiteral("Form1.txtInvestor"),    QStringLiteral("Form1.txtAssign"),
    QStringLiteral("Form1.txtPayoffLiens"), QStringLiteral("Form1.txtPayoff1st"),
    QStringLiteral("Form1.txtPayoff2nd"),   QStringLiteral("Form1.txtTaxes"),
    QStringLiteral("Form1.txtHOA"),         QStringLiteral("Form1.txtHOIns"),
    QStringLiteral("Form1.txtContingency"), QStringLiteral("Form1.txtProfit"),
    QStringLiteral("Form1.txtLastSaleAmt"), QStringLiteral("Form1.txtTaxValue"),
    QStringLiteral("Form1.txtTaxValue20"),  QStringLiteral("Form1.txtMLSPrice(0)"),
    QStringLiteral("Form1.txtMLSPrice(1)"), QStringLiteral("Form1.txtMLSPrice(2)"),
    QStringLiteral("Form1.txtMLSPrice(3)"), QStringLiteral("frmPurchase.txtPurchInfo"),
};
const QRegularExpression kMoneyBoxPattern(QStringLiteral(R"(^frmPurchase2\.txtPurchInfo\(\d\)$)"));

// Labels that show money only after a calculation; before it they show a
// design caption such as "0".
const QStringList kMoneyAfterCalculation = {
    QStringLiteral("frmPurchase.lblPurchInfo(3)"),  QStringLiteral("frmPurchase.lblPurchInfo(4)"),
    QStringLiteral("frmPurchase2.lblPurchInfo(1)"), QStringLiteral("frmPurchase2.lblPurchInfo(2)"),
    QStringLiteral("frmPurchase2.lblPurchInfo(3)"), QStringLiteral("frmPurchase2.lblPurchInfo(4)"),
};

// Texts a box shows later: the room titles the navigation writes.
QStringList laterTexts(const QString& key) {
    QStringList texts;
    if (key == QLatin1String("Form1.txtTitle"))
        for (const rooms::RoomRow& room : rooms::roomCatalogue())
            texts << QString::fromUtf8(room.titleFromTab) << QString::fromUtf8(room.titleFromMenu);
    return texts;
}

bool isMoneyText(const QString& text) {
    static const QRegularExpression money(QStringLiteral(R"(^\(?-?\$[0-9,]*\.[0-9]{2}\)?$)"));
    return money.match(text).hasMatch();
}

int advance(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

QString plain(QString caption) {
    // A button's "&" marks its access key and is not drawn.
    return caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

class Walk {
  public:
    explicit Walk(Form& window) : window_(window) {}
    QStringList problems;

    void run() {
        layOut();
        visit(&window_);
    }

  private:
    Form& window_;

    QString where(QWidget* w, const QString& caption = {}) const {
        QStringList path;
        for (QWidget* p = w; p && p != &window_; p = p->parentWidget())
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                path.prepend(p->objectName());
        QString s = window_.objectName();
        if (!path.isEmpty())
            s += QLatin1Char('.') + path.join(QLatin1Char('/'));
        if (!caption.isEmpty())
            s += QStringLiteral(" \"%1\"").arg(caption);
        return s;
    }
    QString key(QWidget* w) const { return window_.objectName() + QLatin1Char('.') + w->objectName(); }

    void tooNarrow(QWidget* w, const QString& text, int needs, int has) {
        problems << QStringLiteral("%1: needs %2 px, has %3 px (%4 %5 pt)")
                        .arg(where(w, text))
                        .arg(needs)
                        .arg(has)
                        .arg(QFontInfo(w->font()).family())
                        .arg(w->font().pointSizeF());
    }

    // Geometry settles as the window is shown: a page of a tabbed-page
    // control gets its size when it first comes on top.
    void layOut() {
        window_.outer()->show();
        QCoreApplication::processEvents();
        for (QTabWidget* pages : window_.findChildren<QTabWidget*>()) {
            const int current = pages->currentIndex();
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                QCoreApplication::processEvents();
            }
            pages->setCurrentIndex(current);
        }
        QCoreApplication::processEvents();
    }

    void visit(QWidget* parent) {
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Another window is walked on its own; a window's own chrome is not ours.
            if (!w || qobject_cast<Form*>(w) || w->isWindow())
                continue;
            check(w);
            visit(w);
        }
    }

    bool isContainer(QWidget* w) const {
        if (qobject_cast<Form*>(w) || qobject_cast<QGroupBox*>(w))
            return true;
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        return stack && qobject_cast<QTabWidget*>(stack->parentWidget());
    }

    void check(QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w))
            checkLabel(label);
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            checkBox(box);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            checkButton(button);
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            checkFrame(frame);
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            checkTabs(tabs);
        // A shape may be drawn along a frame's edge; a picture box takes its
        // picture's size.
        if (isContainer(w->parentWidget()) && !qobject_cast<Shape*>(w) && !qobject_cast<PictureBox*>(w)) {
            const QRect inside = w->parentWidget()->rect();
            if (!inside.contains(w->geometry()))
                problems << QStringLiteral("%1: sticks out of its %2 (%3,%4 %5x%6 in %7x%8)")
                                .arg(where(w, qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                                       : QString()))
                                .arg(w->parentWidget()->objectName())
                                .arg(w->x())
                                .arg(w->y())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(inside.width())
                                .arg(inside.height());
        }
    }

    void checkLabel(QLabel* label) {
        const QString text = label->text();
        if (text.isEmpty() || !label->pixmap().isNull())
            return;
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        const QFontMetricsF fm(label->font());
        if (label->wordWrap()) {
            const QRect drawn =
                fm.boundingRect(QRectF(room), int(label->alignment()) | Qt::TextWordWrap, text)
                    .toAlignedRect();
            if (drawn.height() > room.height())
                problems << QStringLiteral("%1: wrapped text needs %2 px of height, has %3 px")
                                .arg(where(label, text))
                                .arg(drawn.height())
                                .arg(room.height());
            for (const QString& word :
                 text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                if (advance(label->font(), word) > room.width())
                    tooNarrow(label, word, advance(label->font(), word), room.width());
        } else {
            if (advance(label->font(), text) > room.width())
                tooNarrow(label, text, advance(label->font(), text), room.width());
            const int lines = int(text.count(QLatin1Char('\n'))) + 1;
            const int height =
                int(std::ceil(fm.ascent() + fm.descent())) + (lines - 1) * int(fm.lineSpacing());
            if (height > room.height())
                problems << QStringLiteral("%1: needs %2 px of height, has %3 px")
                                .arg(where(label, text))
                                .arg(height)
                                .arg(room.height());
        }
        if (isMoneyText(text) || kMoneyAfterCalculation.contains(key(label)))
            if (advance(label->font(), kWidestAmount) > room.width())
                tooNarrow(label, kWidestAmount, advance(label->font(), kWidestAmount), room.width());
        checkCovered(label, QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                fm.size(0, text).toSize().boundedTo(room.size()), room));
    }

    // A caption no sibling control lies over.
    void checkCovered(QWidget* w, const QRect& drawnInside) {
        if (w->isHidden() || !w->parentWidget())
            return;
        const QRect drawn = drawnInside.translated(w->pos());
        for (QObject* o : w->parentWidget()->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            if (!other || other == w || other->isHidden() || other->isWindow() || qobject_cast<Shape*>(other))
                continue;
            // A plain line or rectangle drawn around captions covers nothing.
            if (other->metaObject() == &QFrame::staticMetaObject)
                continue;
            if (auto* l = qobject_cast<QLabel*>(other); l && l->text().isEmpty() && l->pixmap().isNull())
                continue;
            if (other->geometry().intersects(drawn))
                problems << QStringLiteral("%1: covered by %2")
                                .arg(
                                    where(w, qobject_cast<QLabel*>(w)->text()),
                                    where(other, other->objectName().isEmpty() && qobject_cast<QLabel*>(other)
                                                     ? qobject_cast<QLabel*>(other)->text()
                                                     : QString()));
        }
    }

    void checkBox(QLineEdit* box) {
        QStyleOptionFrame panel;
        panel.initFrom(box);
        panel.rect = box->rect();
        panel.lineWidth =
            box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box) : 0;
        panel.midLineWidth = 0;
        panel.state |= QStyle::State_Sunken;
        QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box);
        room = room.marginsRemoved(box->textMargins());
        // The box keeps a blank of two pixels on either side of its text.
        const int has = room.width() - 2 * 2;
        // What it shows now, and the widest amount if it holds money.
        QStringList texts{box->text().isEmpty() ? box->placeholderText() : box->text()};
        if (kMoneyBoxes.contains(key(box)) || kMoneyBoxPattern.match(key(box)).hasMatch())
            texts << kWidestAmount;
        texts << laterTexts(key(box));
        for (const QString& text : texts)
            if (advance(box->font(), text) > has)
                tooNarrow(box, text, advance(box->font(), text), has);
        const QFontMetricsF fm(box->font());
        if (int(std::ceil(fm.ascent() + fm.descent())) > room.height())
            problems << QStringLiteral("%1: needs %2 px of height, has %3 px")
                            .arg(where(box))
                            .arg(int(std::ceil(fm.ascent() + fm.descent())))
                            .arg(room.height());
    }

    void checkButton(QAbstractButton* button) {
        const QString text = plain(button->text());
        if (text.isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.rect = button->rect();
        opt.text = button->text();
        QStyle::SubElement contents;
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QPushButton*>(button))
            contents = QStyle::SE_PushButtonContents;
        else
            return;
        QRect room = button->style()->subElementRect(contents, &opt, button);
        if (contents == QStyle::SE_PushButtonContents) {
            // The style keeps a margin inside the button's face.
            const int m = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, button);
            room.adjust(m / 2, 0, -m / 2, 0);
        }
        const int needs = advance(button->font(), text);
        if (needs > room.width())
            tooNarrow(button, text, needs, room.width());
        const QFontMetricsF fm(button->font());
        if (int(std::ceil(fm.ascent() + fm.descent())) > room.height())
            problems << QStringLiteral("%1: needs %2 px of height, has %3 px")
                            .arg(where(button, text))
                            .arg(int(std::ceil(fm.ascent() + fm.descent())))
                            .arg(room.height());
    }

    void checkFrame(QGroupBox* frame) {
        if (frame->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(frame);
        opt.rect = frame->rect();
        opt.text = frame->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = frame->alignment();
        const QRect label =
            frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
        const int needs = advance(frame->font(), plain(frame->title()));
        if (!frame->rect().contains(label) || label.width() < needs)
            tooNarrow(frame, frame->title(), label.left() + needs, frame->width());
    }

    void checkTabs(QTabBar* tabs) {
        // Its size hint is every tab at full width, none cut and no arrows.
        const int needs = tabs->sizeHint().width();
        // The tabs of a tabbed-page control share its width with nothing else.
        int has = tabs->width();
        if (auto* pages = qobject_cast<QTabWidget*>(tabs->parentWidget()))
            has = pages->width();
        if (needs > has) {
            QStringList captions;
            for (int i = 0; i < tabs->count(); ++i)
                captions << tabs->tabText(i);
            tooNarrow(tabs, captions.join(QStringLiteral(", ")), needs, has);
        }
    }
};

} // namespace

class LayoutFitTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:
    void designedFacesAreMapped_data() {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Tahoma") << "Tahoma"
                                << "Liberation Sans";
        QTest::newRow("title") << "Mufferaw"
                               << "Liberation Sans Narrow";
    }
    // The faces come from the packages the scripts install; without them
    // every measurement below would be of some other face.
    void designedFacesAreMapped() {
        QFETCH(QString, designed);
        QFETCH(QString, installed);
        QCOMPARE(QFontInfo(QFont(designed)).family(), installed);
        QCOMPARE(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QApplication::font().pointSizeF(), 8.25);
    }

    void everyWindow_data() {
        QTest::addColumn<QString>("window");
        // The program lists its windows when it starts; the list is the same
        // before that.
        registerWindows();
        for (const QString& name : windowNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindow() {
        QFETCH(QString, window);
        if (kRoomsAwaitingTheirLayout.contains(window))
            QSKIP("placeholder layout; remove it from kRoomsAwaitingTheirLayout once the room is built");
        Form* form = formByName(window);
        QVERIFY(form);
        Walk walk(*form);
        walk.run();
        QVERIFY2(walk.problems.isEmpty(),
                 qPrintable(QLatin1Char('\n') + walk.problems.join(QLatin1Char('\n'))));
    }

    // The check itself: a caption cut in the fallback face is caught.
    void aCutCaptionIsCaught() {
        Form* form = formByName(QStringLiteral("frmKitchen"));
        auto* caption =
            new Label(form, QStringLiteral("lblProbe"), -1, QStringLiteral("Miscellaneous Expense"));
        caption->setGeometry(0, 0, 60, 20);
        Walk walk(*form);
        walk.run();
        delete caption;
        QVERIFY(!walk.problems.filter(QRegularExpression(QStringLiteral("lblProbe.*needs"))).isEmpty());
    }
};

RZ_TEST_MAIN(LayoutFitTest)
#include "tst_layout_fit.moc"
