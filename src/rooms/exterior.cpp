/*
 * Builds the exterior estimate window by hand and declares how each of its lines behaves. The
 * constructor lays out three columns of frames in twips, each filled with check boxes, amount
 * boxes and sign labels. It then chains the tab order, which needs every member pointer assigned.
 * Last it registers all lines with lines_, naming controls by the object names the build steps
 * gave them. CalcExt, TotalNumDays and the garage-door handlers forward to lines_, and room()
 * exposes the calculation and day hooks to the shared room code. signLabel advances one counter,
 * signs_, across all three columns.
 */
#include "rooms/exterior.h"

#include "app/variables.h"
#include "prices/pricelist.h"
#include "rooms/layout.h"
#include "rooms/roomwindow.h"

#include <QPalette>

#include <span>

namespace rarizarez {

using namespace rooms;

namespace {

// Tooltip for amount boxes whose ticked price the user may overwrite.
const QString kPriceTip = QStringLiteral("You can manually change the price here");
// Tooltip for the garage add-on boxes in the right column.
const QString kAutoTip = QStringLiteral("Auto-filled but you can also manually fill in the price.");

// Yields a callable for row i of the Exterior price array, so the text is read when the callable
// is invoked rather than when a line is declared.
std::function<QString()> row(int i) {
    return priceText(PriceArray::Exterior, i);
}

// A caption that carries its name.
Label* namedCaption(QWidget* parent, ControlArray<Label>& array, const char* name, int index,
                    const char* text, int left, int top, int width, bool centred = false) {
    // Name plus index makes the caption an element of a control array; one name such as Label9 is
    // reused with several distinct indices across the columns.
    auto* l = new Label(parent, QString::fromLatin1(name), index, QString::fromLatin1(text));
    // Captions are 255 twips tall, the same height as the sign labels.
    placeTw(l, left, top, width, 255);
    if (centred)
        l->setAlignment(Qt::AlignCenter);
    array.set(index, l);
    return l;
}

// A line total only the calculation writes.
TextBox* lineTotal(QWidget* parent, const char* name, int left, int top, int width) {
    TextBox* b = box(parent, name, left, top, width);
    locked(b, false);
    return b;
}

// A horizontal rule 30 twips high that separates groups inside a frame.
void divider(QWidget* parent, const char* name, int left, int top, int width) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    placeTw(line, left, top, width, 30);
}

// The columns of a frame's rows, in twips of the frame.
constexpr int kCheckLeft = 120;
constexpr int kAmountLeft = 2690, kAmountWidth = 930;  // left and middle columns
constexpr int kGarageLeft = 2600, kGarageWidth = 1000; // right column
// Each ticked or counted row sits 360 twips below the one before; the deck and fence rows use 560
// instead to fit their unit captions.
constexpr int kRowStep = 360;

} // namespace

// Pairs member pointers to a check box and its amount box with their object names, so one table
// both creates the widgets and assigns the fields.
struct frmExteriorForm::TickedRow {
    CheckBox* frmExteriorForm::*check;
    const char* checkName;
    const char* caption;
    TextBox* frmExteriorForm::*box;
    const char* boxName;
};

// Lays rows out from top and returns where the next free row starts. Example: in Outside
// Structures the rows begin at 1780 and step through 2140, 2500 and 2860, returning 3220 for the
// landscape ties.
int frmExteriorForm::tickedRows(Frame* frame, const TickedRow* rows, int count, int top) {
    for (const TickedRow& t : std::span(rows, count)) {
        // The check is placed 15 twips lower so its caption lines up with the box text.
        this->*t.check = check(frame, t.checkName, t.caption, kCheckLeft, top + 15, 2400);
        this->*t.box = box(frame, t.boxName, kAmountLeft, top, kAmountWidth, kPriceTip);
        top += kRowStep;
    }
    return top;
}

frmExteriorForm::frmExteriorForm() : Form(QStringLiteral("frmExterior"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Exterior"));
    setClientSizeTw(11460, 8070);
    closeBoxHides = true;
    // Copies the current palette and changes only its Window colour to light grey.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    // Without auto-fill, Qt would not paint the palette's Window colour behind the form.
    setAutoFillBackground(true);
    buildLeftColumn();
    buildMiddleColumn();
    buildRightColumn();
    // The tab order must wait until all three columns have assigned every widget pointer it
    // chains.
    buildTabOrder();
    // Declared last, because the line tables name controls by the object names the build steps
    // gave them.
    declareLines();
}

// Every sign joins the Label28 control array at the next signs_ index, so sign indices follow
// creation order across all columns.
Label* frmExteriorForm::signLabel(QWidget* parent, const char* s, int left, int top, int width) {
    auto* l = new Label(parent, QStringLiteral("Label28"), signs_, QString::fromLatin1(s));
    placeTw(l, left, top, width, 255);
    l->setFont(boldFont("Tahoma", 8.25));
    l->setAlignment(Qt::AlignCenter);
    // Stores at the same index the label was constructed with, then advances the counter for the
    // next sign.
    Label28.set(signs_++, l);
    return l;
}

// ---------------------------------------------------------------- layout
void frmExteriorForm::buildLeftColumn() {
    // Landscaping occupies the left column, 3750 twips wide.
    Frame1 = frame(this, "Frame1", "Landscaping", 60, 30, 3750, 4380);
    // Heads the unit-cost column; it starts at 1770, the same left edge as the cost boxes below
    // it.
    namedCaption(Frame1, Label9, "Label9", 11, "Cost", 1770, 240, 750, true);
    // Plants, trees and shrubs: count x unit price = line total.
    struct Counted {
        CheckBox* frmExteriorForm::*check;
        const char* checkName;
        const char* caption;
        TextBox* frmExteriorForm::*count;
        const char* countName;
        const char* countTip;
        TextBox* frmExteriorForm::*cost;
        const char* costName;
        TextBox* frmExteriorForm::*total;
        const char* totalName;
    };
    using F = frmExteriorForm;
    // A static table of member pointers, so the loop below fills the plant, tree and shrub fields
    // in place.
    static const Counted counted[] = {
        {&F::chkExtPlants, "chkExtPlants", "Plants", &F::txtNumExtPlants, "txtNumExtPlants",
         "Enter the number of plants you will need", &F::txtExtPlantCost, "txtExtPlantCost",
         &F::txtExtPlantTotal, "txtExtPlantTotal"},
        {&F::chkExtTrees, "chkExtTrees", "Trees", &F::txtNumExtTrees, "txtNumExtTrees",
         "Enter the number of trees you will need", &F::txtExtTreeCost, "txtExtTreeCost", &F::txtExtTreeTotal,
         "txtExtTreeTotal"},
        {&F::chkExtShrubs, "chkExtShrubs", "Shrubs", &F::txtNumExtShrubs, "txtNumExtShrubs",
         "Enter the number of shrubs you will need", &F::txtExtShrubCost, "txtExtShrubCost",
         &F::txtExtShrubTotal, "txtExtShrubTotal"},
    };
    // The three counted rows fall at 480, 840 and 1200, so tree removal lands at 1560, above the
    // divider at 1950.
    int top = 480;
    for (const Counted& c : counted) {
        // A width of 1000 leaves room for the count box that starts at 1140.
        this->*c.check = check(Frame1, c.checkName, c.caption, kCheckLeft, top + 15, 1000);
        this->*c.count = box(Frame1, c.countName, 1140, top, 450, QString::fromLatin1(c.countTip));
        signLabel(Frame1, "x", 1600, top + 30);
        this->*c.cost = box(Frame1, c.costName, 1770, top, 750, kPriceTip);
        signLabel(Frame1, "=", 2530, top + 30);
        this->*c.total = lineTotal(Frame1, c.totalName, kAmountLeft, top, kAmountWidth);
        top += kRowStep;
    }
    chkTreeStump = check(Frame1, "chkTreeStump", "Tree/Brush Removal", kCheckLeft, top + 15, 2400);
    txtTreeStump = box(Frame1, "txtTreeStump", kAmountLeft, top, kAmountWidth, kPriceTip);
    divider(Frame1, "Line1", kCheckLeft, 1950, 3500);

    // Sod: area x price per square foot = sod, then the planters mix it takes.
    namedCaption(Frame1, Label1, "Label1", 0, "Sod", kCheckLeft, 2040, 1000);
    // The sod area has no check box; its line is priced through the unit label and arrows next to
    // it.
    txtExtSodSF = box(Frame1, "txtExtSodSF", kCheckLeft, 2280, 800,
                      QStringLiteral("Manually enter the square feet of the yard"));
    namedCaption(Frame1, Label3, "Label3", 59, "Square  Ft", 20, 2610, 1000, true);
    signLabel(Frame1, "x", 950, 2310);
    // The unit price is a label, not a box; the UDExtSod arrows beside it are the way to change
    // it.
    lblExtSodCost = unitPrice(Frame1, "lblExtSodCost", 1120, 2280);
    UDExtSod = arrows(Frame1, "UDExtSod", 1830, 2280,
                      QStringLiteral("You can change the cost per square foot here"));
    signLabel(Frame1, "=", 2360, 2310);
    txtExtSodCost = lineTotal(Frame1, "txtExtSodCost", kAmountLeft, 2280, kAmountWidth);
    chkPlantersMix = check(Frame1, "chkPlantersMix", "Use Planters Mix 1\" Deep", kCheckLeft, 2915, 2560);
    txtPlantMixTotal = box(Frame1, "txtPlantMixTotal", kAmountLeft, 2900, kAmountWidth);

    // Mulch: area = amount.
    chkMulch = check(Frame1, "chkMulch", "Mulch", kCheckLeft, 3275, 1000);
    txtMulchSF = box(Frame1, "txtMulchSF", 1140, 3260, 800);
    namedCaption(Frame1, Label3, "Label3", 1, "Square  Ft", 1040, 3590, 1000, true);
    signLabel(Frame1, "=", 2360, 3290);
    txtMulchTotal = box(Frame1, "txtMulchTotal", kAmountLeft, 3260, kAmountWidth);
    divider(Frame1, "Line2", kCheckLeft, 3820, 3500);
    chkSprinkler = check(Frame1, "chkSprinkler", "Sprinkler System", kCheckLeft, 3915, 2400);
    txtSprinklerCost = box(Frame1, "txtSprinklerCost", kAmountLeft, 3900, kAmountWidth, kPriceTip);

    // Starts 90 twips below Landscaping, which ends at 30 + 4380 = 4410.
    Frame3 = frame(this, "Frame3", "Miscellaneous", 60, 4500, 3750, 1830);
    static const TickedRow misc[] = {
        {&F::chkExtCleanUp, "chkExtCleanUp", "Clean Up", &F::txtCleanUpCost, "txtCleanUpCost"},
        {&F::chkExtExcavating, "chkExtExcavating", "Excavating", &F::txtExcavatingCost, "txtExcavatingCost"},
        {&F::chkExtPavement, "chkExtPavement", "Concrete", &F::txtPavementCost, "txtPavementCost"},
        {&F::chkGarbageBin, "chkGarbageBin", "Garbage Bin", &F::txtGarbageBinCost, "txtGarbageBinCost"},
    };
    // Four rows at 300, 660, 1020 and 1380; the returned top is not needed because nothing follows
    // in this frame.
    tickedRows(Frame3, misc, 4, 300);

    lblExtTotal.set(0, totalLabel(this, "lblExtTotal", 0, 120, 7380, 4500, 570));
}

void frmExteriorForm::buildMiddleColumn() {
    // Middle column: 3870 = 60 + 3750 + 60, one 60-twip gap right of the left frames.
    Frame6 = frame(this, "Frame6", "Siding / Gutters", 3870, 30, 3750, 2520);
    // Siding: planks x price per plank = siding.
    namedCaption(Frame6, Label3, "Label3", 0, "Quantity", kCheckLeft, 240, 800, true);
    txtNumSiding = box(Frame6, "txtNumSiding", kCheckLeft, 480, 800,
                       QStringLiteral("Enter the number of planks needed"));
    signLabel(Frame6, "x", 950, 510);
    lblSidingCost = unitPrice(Frame6, "lblSidingCost", 1120, 480);
    UDSiding =
        arrows(Frame6, "UDSiding", 1830, 480, QStringLiteral("You can change the cost per plank here"));
    signLabel(Frame6, "=", 2360, 510);
    txtSidingCost = lineTotal(Frame6, "txtSidingCost", kAmountLeft, 480, kAmountWidth);
    divider(Frame6, "Line3", kCheckLeft, 930, 3500);
    // Gutters: linear feet x price per foot = gutters.
    chkExtGutters = check(Frame6, "chkExtGutters", "Gutters", kCheckLeft, 1050, 1500);
    namedCaption(Frame6, Label9, "Label9", 9, "Lin. Feet", kCheckLeft, 1350, 800, true);
    namedCaption(Frame6, Label9, "Label9", 3, "Cost/LF", 1120, 1350, 900, true);
    txtLFExtGutters = box(Frame6, "txtLFExtGutters", kCheckLeft, 1590, 800,
                          QStringLiteral("Manually enter the linear feet needed for gutters"));
    signLabel(Frame6, "x", 950, 1620);
    txtExtGutterCost = box(Frame6, "txtExtGutterCost", 1120, 1590, 900, kPriceTip);
    signLabel(Frame6, "=", 2360, 1620);
    txtExtGutterTotal = lineTotal(Frame6, "txtExtGutterTotal", kAmountLeft, 1590, kAmountWidth);
    chkGutterGuards = check(Frame6, "chkGutterGuards", "Gutter Guards", kCheckLeft, 2055, 2400);
    // Only its tick writes it, yet the Tab key still stops there.
    txtGutterGuards = box(Frame6, "txtGutterGuards", kAmountLeft, 2040, kAmountWidth);
    locked(txtGutterGuards, true);

    // Starts 90 twips below Siding / Gutters, which ends at 30 + 2520 = 2550.
    Frame2 = frame(this, "Frame2", "Outside Structures", 3870, 2640, 3750, 3930);
    using F = frmExteriorForm;
    chkExtShed = check(Frame2, "chkExtShed", "Shed", kCheckLeft, 315, 2400);
    txtShedCost = box(Frame2, "txtShedCost", kAmountLeft, 300, kAmountWidth, kPriceTip);
    // Deck and fence: quantity x unit price = line total, the unit under the quantity.
    struct Measured {
        CheckBox* frmExteriorForm::*check;
        const char* checkName;
        const char* caption;
        TextBox* frmExteriorForm::*quantity;
        const char* quantityName;
        const char* quantityTip;
        int unitIndex;
        const char* unit;
        TextBox* frmExteriorForm::*cost;
        const char* costName;
        TextBox* frmExteriorForm::*total;
        const char* totalName;
    };
    static const Measured measured[] = {
        {&F::chkExtDeck, "chkExtDeck", "Deck", &F::txtSFExtDeck, "txtSFExtDeck",
         "Manually enter how many square feet the deck will be", 2, "Sq. Feet", &F::txtExtDeckCost,
         "txtExtDeckCost", &F::txtExtDeckTotal, "txtExtDeckTotal"},
        {&F::chkExtFence, "chkExtFence", "Fence", &F::txtLFExtFence, "txtLFExtFence",
         "Manually enter the linear feet of the fence", 4, "Lin. Feet", &F::txtExtFenceCost,
         "txtExtFenceCost", &F::txtExtFenceTotal, "txtExtFenceTotal"},
    };
    // Deck at 660 and fence at 1220; the 560 step leaves room for the unit caption at top + 330.
    int top = 660;
    for (const Measured& m : measured) {
        this->*m.check = check(Frame2, m.checkName, m.caption, kCheckLeft, top + 15, 900);
        this->*m.quantity = box(Frame2, m.quantityName, 1040, top, 650, QString::fromLatin1(m.quantityTip));
        // The unit caption sits under the quantity box, using that row's own Label9 index, 2 for
        // deck and 4 for fence.
        namedCaption(Frame2, Label9, "Label9", m.unitIndex, m.unit, 1000, top + 330, 730, true);
        signLabel(Frame2, "x", 1700, top + 30);
        this->*m.cost = box(Frame2, m.costName, 1860, top, 650, kPriceTip);
        signLabel(Frame2, "=", 2520, top + 30);
        this->*m.total = lineTotal(Frame2, m.totalName, kAmountLeft, top, kAmountWidth);
        top += 560;
    }
    static const TickedRow ticked[] = {
        {&F::chkExtFenceGate, "chkExtFenceGate", "Fence Gate", &F::txtFenceGateCost, "txtFenceGateCost"},
        {&F::chkExtRoof, "chkExtRoof", "Roof", &F::txtRoofCost, "txtRoofCost"},
        {&F::chkRetainWall, "chkRetainWall", "Retaining Wall", &F::txtRetainWall, "txtRetainWall"},
        {&F::chkStoneWork, "chkStoneWork", "Stone Work", &F::txtStoneWork, "txtStoneWork"},
    };
    // Continues from 1780, where the fence row left off, and returns 3220 for the landscape ties
    // row.
    top = tickedRows(Frame2, ticked, 4, top);
    // Landscape ties: count == amount.
    chkLandscapeTies = check(Frame2, "chkLandscapeTies", "Landscape Ties", kCheckLeft, top + 15, 1700);
    txtNumLandscapeTies = box(Frame2, "txtNumLandscapeTies", 1830, top, 550,
                              QStringLiteral("Enter the number of planks needed"));
    namedCaption(Frame2, Label3, "Label3", 2, "Quantity", 1730, top + 330, 750, true);
    // The wider "==" sign gets an explicit width of 270.
    signLabel(Frame2, "==", 2400, top + 30, 270);
    txtLandscapeTies = box(Frame2, "txtLandscapeTies", kAmountLeft, top, kAmountWidth);
}

void frmExteriorForm::buildRightColumn() {
    // Right column: 7680 = 3870 + 3750 + 60.
    Frame4 = frame(this, "Frame4", "Garage", 7680, 30, 3720, 3300);
    namedCaption(Frame4, Label1, "Label1", 1, "Doors", kCheckLeft, 260, 1000);
    struct Door {
        const char* caption;
        const char* tip;
        int left, top, width;
    };
    // Five options in two sub-columns; each option's array index matches its position in the
    // surcharge table and the Index passed to optGarageDoor_Click.
    static const Door doors[] = {
        {"Single", "Click here for a single garage door", kCheckLeft, 520, 1600},
        {"Double", "Click here for a double garage door", kCheckLeft, 820, 1600},
        {"Two Singles", "Click here if you need two single garage doors", kCheckLeft, 1120, 1600},
        {"Single + Double", "Click here if you need a single and a double garage door", 1800, 520, 1800},
        {"Two Doubles", "Click here if you need two double garage doors", 1800, 820, 1800},
    };
    // Bounded by the five entries of doors.
    for (int i = 0; i < 5; ++i) {
        const Door& d = doors[i];
        auto* o =
            new OptionButton(Frame4, QStringLiteral("optGarageDoor"), i, QString::fromLatin1(d.caption));
        placeTw(o, d.left, d.top, d.width, 285);
        o->setToolTip(QString::fromLatin1(d.tip));
        optGarageDoor.set(i, o);
    }
    chkCustomGarage =
        check(Frame4, "chkCustomGarage", "Custom Door", 1800, 1120, 1800,
              QStringLiteral("If you will be installing custom garage doors this will add 20% to the cost"));
    txtExtGarageDoorTotal =
        box(Frame4, "txtExtGarageDoorTotal", kCheckLeft, 1500, 1500,
            QStringLiteral("This is auto-filled but you can also manually enter the price here."));
    cmdNoDoor = new CommandButton(Frame4, QStringLiteral("cmdNoDoor"), -1, QStringLiteral("No Door"));
    placeTw(cmdNoDoor, 1800, 1470, 1200, 375);
    cmdNoDoor->setToolTip(
        QStringLiteral("If you change your mind and decide you do not need any gargae doors click here."));
    divider(Frame4, "Line4", kCheckLeft, 1980, 3480);
    chkExtOpener = check(Frame4, "chkExtOpener", "Opener", kCheckLeft, 2115, 2300);
    txtOpenerCost = box(Frame4, "txtOpenerCost", kGarageLeft, 2100, kGarageWidth, kAutoTip);
    chkExtEye = check(Frame4, "chkExtEye", "Electronic Eye", kCheckLeft, 2475, 2300);
    txtEyeCost = box(Frame4, "txtEyeCost", kGarageLeft, 2460, kGarageWidth, kAutoTip);
    chkBuildGarage = check(Frame4, "chkBuildGarage", "Build Garage", kCheckLeft, 2835, 2300);
    txtBuildGarage = box(Frame4, "txtBuildGarage", kGarageLeft, 2820, kGarageWidth, kAutoTip);

    // The paint frame is element 1 of the Frame5 control array.
    Frame* paint = frame(this, "Frame5", "Paint", 7680, 3420, 3720, 1560, 1);
    Frame5.set(1, paint);
    namedCaption(paint, Label3, "Label3", 51, "Gallons", kCheckLeft, 240, 800, true);
    // Despite the SF in its name, the tip asks for gallons; it is the paint quantity multiplied by
    // lblExtPaintCost.
    txtExtPaintSF = box(paint, "txtExtPaintSF", kCheckLeft, 480, 800,
                        QStringLiteral("Manually enter the number of gallons needed for this room"));
    signLabel(paint, "x", 950, 510);
    lblExtPaintCost = unitPrice(paint, "lblExtPaintCost", 1120, 480);
    UDExtPaint =
        arrows(paint, "UDExtPaint", 1830, 480, QStringLiteral("You can change the cost per gallon here"));
    signLabel(paint, "=", 2280, 510);
    // Right-column totals use the garage column's left edge and width rather than kAmountLeft.
    txtExtPaintCost = lineTotal(paint, "txtExtPaintCost", kGarageLeft, 480, kGarageWidth);
    divider(paint, "Line5", kCheckLeft, 930, 3480);
    chkStucco = check(paint, "chkStucco", "Stucco", kCheckLeft, 1095, 2300);
    txtStucco = box(paint, "txtStucco", kGarageLeft, 1080, kGarageWidth, kPriceTip);

    // Below the right column: the miscellaneous expense and the days.
    namedCaption(this, Label28, "Label28", 130, "Miscellaneous Expense", 7680, 5130, 2050);
    txtMiscExp = box(this, "txtMiscExp", 9800, 5100, 1500,
                     QStringLiteral("Manually enter a dollar amount for the miscellaneous expense"));
    namedCaption(this, Label28, "Label28", 131, "Description of Expense (50 Characters)", 7680, 5520, 3720);
    txtMiscDescript =
        box(this, "txtMiscDescript", 7680, 5760, 3720, QStringLiteral("Manually enter a description"));
    txtMiscDescript->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Enforces the 50-character limit the caption above announces.
    txtMiscDescript->setMaxLength(50);
    namedCaption(this, Label9, "Label9", 1, "Estimated Days to complete", 7700, 7605, 2800);
    // Days are fractions of a day, as the tip spells out: .05 is 30 minutes.
    txtDays = box(this, "txtDays", 10600, 7560, 700,
                  QStringLiteral("How long will this room take? .05 = 30 Minutes ; .1 = 1 hour ; 1 = 1 Day"));
}

void frmExteriorForm::buildTabOrder() {
    // Frame by frame, each from the top; the line totals are out of it.
    QList<QWidget*> order;
    // Unit-price labels, arrows and line totals are left out, so Tab visits only what the user
    // types or ticks.
    order << chkExtPlants << txtNumExtPlants << txtExtPlantCost << chkExtTrees << txtNumExtTrees
          << txtExtTreeCost << chkExtShrubs << txtNumExtShrubs << txtExtShrubCost << chkTreeStump
          << txtTreeStump << txtExtSodSF << chkPlantersMix << txtPlantMixTotal << chkMulch << txtMulchSF
          << txtMulchTotal << chkSprinkler << txtSprinklerCost;
    order << chkExtCleanUp << txtCleanUpCost << chkExtExcavating << txtExcavatingCost << chkExtPavement
          << txtPavementCost << chkGarbageBin << txtGarbageBinCost;
    order << txtNumSiding << chkExtGutters << txtLFExtGutters << txtExtGutterCost << chkGutterGuards
          << txtGutterGuards;
    order << chkExtShed << txtShedCost << chkExtDeck << txtSFExtDeck << txtExtDeckCost << chkExtFence
          << txtLFExtFence << txtExtFenceCost << chkExtFenceGate << txtFenceGateCost << chkExtRoof
          << txtRoofCost << chkRetainWall << txtRetainWall << chkStoneWork << txtStoneWork << chkLandscapeTies
          << txtNumLandscapeTies << txtLandscapeTies;
    // All five door options, in their index order.
    for (int i = 0; i < 5; ++i)
        order << optGarageDoor[i];
    order << chkCustomGarage << txtExtGarageDoorTotal << cmdNoDoor << chkExtOpener << txtOpenerCost
          << chkExtEye << txtEyeCost << chkBuildGarage << txtBuildGarage;
    order << txtExtPaintSF << chkStucco << txtStucco;
    order << txtMiscExp << txtMiscDescript << txtDays;
    // Each call puts order[i] right after order[i - 1], building one chain in list order.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------- the lines
Room frmExteriorForm::room() {
    Room r;
    // One page, which is why the calc hook ignores its page argument.
    r.pages = 1;
    // An emptied box, like a lone "$" in a cost box, is a 0 without the message.
    r.emptyText = EmptyText::ZeroSilent;
    // Always recalculates page 0, the only one declared.
    r.calc = [this](int) { CalcExt(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

// Registers every line with lines_: box defaults and edit kinds, ticks, priced quantities, counts,
// materials, the garage surcharge, days and the sum, then calls build() once all of these are
// given. Each box entry is the control, the text it starts with, how input is checked, and whether
// it is formatted on leaving.
void frmExteriorForm::declareLines() {
    // The cost boxes; the flag is the format on leaving. Gutter guards,
    // landscape ties, retaining wall, stone work, stucco, tree removal and
    // the expense keep their text as typed.
    lines_.boxes({
        {one("txtBuildGarage"), "$0.00", Edit::Cost, true},
        {one("txtCleanUpCost"), "$0.00", Edit::Cost, true},
        {one("txtExcavatingCost"), "$0.00", Edit::Cost, true},
        {one("txtExtDeckCost"), "$0.00", Edit::Cost, true},
        {one("txtExtFenceCost"), "$0.00", Edit::Cost, true},
        {one("txtExtGarageDoorTotal"), "$0.00", Edit::Cost, true},
        {one("txtExtGutterCost"), "$0.00", Edit::Cost, true},
        {one("txtExtPlantCost"), "$0.00", Edit::Cost, true},
        {one("txtExtShrubCost"), "$0.00", Edit::Cost, true},
        {one("txtExtTreeCost"), "$0.00", Edit::Cost, true},
        {one("txtEyeCost"), "$0.00", Edit::Cost, true},
        {one("txtFenceGateCost"), "$0.00", Edit::Cost, true},
        {one("txtGarbageBinCost"), "$0.00", Edit::Cost, true},
        {one("txtGutterGuards"), "$0.00", Edit::Cost, false},
        {one("txtLandscapeTies"), "$0.00", Edit::Cost, false},
        {one("txtMiscExp"), "0", Edit::Cost, false},
        {one("txtOpenerCost"), "$0.00", Edit::Cost, true},
        {one("txtPavementCost"), "$0.00", Edit::Cost, true},
        {one("txtRetainWall"), "$0.00", Edit::Cost, false},
        {one("txtRoofCost"), "$0.00", Edit::Cost, true},
        {one("txtShedCost"), "$0.00", Edit::Cost, true},
        {one("txtSprinklerCost"), "$0.00", Edit::Cost, true},
        {one("txtStoneWork"), "$0.00", Edit::Cost, false},
        {one("txtStucco"), "$0.00", Edit::Cost, false},
        {one("txtTreeStump"), "$0.00", Edit::Cost, false},
        // Quantities, validated; the sod area, the mulch area and the tie
        // count belong to their material lines.
        {one("txtSFExtDeck"), "0", Edit::Quantity, false},
        {one("txtLFExtFence"), "0", Edit::Quantity, false},
        {one("txtLFExtGutters"), "0", Edit::Quantity, false},
        {one("txtNumExtPlants"), "0", Edit::Quantity, false},
        {one("txtNumExtShrubs"), "0", Edit::Quantity, false},
        {one("txtNumExtTrees"), "0", Edit::Quantity, false},
        {one("txtNumSiding"), "0", Edit::Quantity, false},
        {one("txtExtPaintSF"), "0", Edit::Quantity, false},
        {one("txtExtSodSF"), "0", Edit::None, false},
        {one("txtMulchSF"), "0", Edit::None, false},
        {one("txtNumLandscapeTies"), "0", Edit::None, false},
        // Material amounts the user may overwrite, unvalidated.
        {one("txtPlantMixTotal"), "0.00", Edit::CalcOnly, false},
        {one("txtMulchTotal"), "0.00", Edit::None, false},
        // Line totals; the siding total formats on leaving all the same.
        {one("txtExtPlantTotal"), "$0.00", Edit::None, false},
        {one("txtExtTreeTotal"), "$0.00", Edit::None, false},
        {one("txtExtShrubTotal"), "$0.00", Edit::None, false},
        {one("txtExtSodCost"), "$0.00", Edit::None, false},
        {one("txtExtDeckTotal"), "$0.00", Edit::None, false},
        {one("txtExtFenceTotal"), "$0.00", Edit::None, false},
        {one("txtExtGutterTotal"), "$0.00", Edit::None, false},
        {one("txtSidingCost"), "$0.00", Edit::None, true},
        {one("txtExtPaintCost"), "$0.00", Edit::None, false},
        {one("lblExtSodCost"), "0.00", Edit::None, false},
        {one("lblSidingCost"), "0.00", Edit::None, false},
        {one("lblExtPaintCost"), "24.00", Edit::None, false},
        {one("txtMiscDescript"), "Enter Description", Edit::None, false},
        {one("txtDays"), "0", Edit::None, false},
        {at("lblExtTotal", 0), "0", Edit::None, false},
    });

    // Ticking copies the price list's text as it stands (Stone Work in the
    // line format); unticking writes "$0.00".
    struct Tick {
        // Object name of the check box that triggers the copy.
        const char* check;
        // Object name of the box that receives the price text or "$0.00".
        const char* box;
        // Row index in the Exterior price array.
        int row;
    };
    // Twenty-two ticked lines. Rows 15, 16, 21, 22 and 27 are missing here because the garage
    // doors and the materials below read them.
    static const Tick ticks[] = {
        {"chkExtPlants", "txtExtPlantCost", 0},
        {"chkExtShrubs", "txtExtShrubCost", 1},
        {"chkExtTrees", "txtExtTreeCost", 2},
        {"chkExtShed", "txtShedCost", 4},
        {"chkExtDeck", "txtExtDeckCost", 5},
        {"chkExtFence", "txtExtFenceCost", 6},
        {"chkExtFenceGate", "txtFenceGateCost", 7},
        {"chkExtRoof", "txtRoofCost", 9},
        {"chkExtCleanUp", "txtCleanUpCost", 10},
        {"chkExtExcavating", "txtExcavatingCost", 11},
        {"chkExtPavement", "txtPavementCost", 12},
        {"chkGarbageBin", "txtGarbageBinCost", 13},
        {"chkExtGutters", "txtExtGutterCost", 14},
        {"chkExtOpener", "txtOpenerCost", 17},
        {"chkExtEye", "txtEyeCost", 18},
        {"chkSprinkler", "txtSprinklerCost", 19},
        {"chkStucco", "txtStucco", 20},
        {"chkBuildGarage", "txtBuildGarage", 23},
        {"chkTreeStump", "txtTreeStump", 24},
        {"chkRetainWall", "txtRetainWall", 25},
        {"chkStoneWork", "txtStoneWork", 26},
        {"chkGutterGuards", "txtGutterGuards", 28},
    };
    std::vector<TickRow> tickRows;
    // Only row 26, Stone Work, goes through lineFormatted; every other row's text is copied
    // unchanged, and "$0.00" is what unticking writes.
    for (const Tick& t : ticks)
        tickRows.push_back(
            {one(t.check), one(t.box), t.row == 26 ? lineFormatted(row(t.row)) : asIs(row(t.row)), "$0.00"});
    lines_.ticks(std::move(tickRows));

    // Sod and siding are priced by the calculation, paint by its gallons and arrows.
    lines_.quantities({
        {one("txtExtSodSF"), one("lblExtSodCost"), one("UDExtSod"), one("txtExtSodCost"),
         shared(&Variables::ExtSodPrice), Priced::ByCalc},
        {one("txtNumSiding"), one("lblSidingCost"), one("UDSiding"), one("txtSidingCost"),
         shared(&Variables::SidingPrice), Priced::ByCalc},
        {one("txtExtPaintSF"), one("lblExtPaintCost"), one("UDExtPaint"), one("txtExtPaintCost"),
         shared(&Variables::ExtPaintPrice), Priced::ByQuantity},
    });
    // Counts by the leading number: plants, trees, shrubs, deck area, fence and gutter lengths.
    lines_.counts({
        {one("txtNumExtPlants"), one("txtExtPlantCost"), one("txtExtPlantTotal")},
        {one("txtNumExtTrees"), one("txtExtTreeCost"), one("txtExtTreeTotal")},
        {one("txtNumExtShrubs"), one("txtExtShrubCost"), one("txtExtShrubTotal")},
        {one("txtSFExtDeck"), one("txtExtDeckCost"), one("txtExtDeckTotal")},
        {one("txtLFExtFence"), one("txtExtFenceCost"), one("txtExtFenceTotal")},
        {one("txtLFExtGutters"), one("txtExtGutterCost"), one("txtExtGutterTotal")},
    });
    // Lists eight line totals: the six count lines plus sod and siding, the two quantity lines
    // marked Priced::ByCalc. Paint, priced by its quantity, is not among them.
    lines_.pricingOrder({one("txtExtPlantTotal"), one("txtExtTreeTotal"), one("txtExtShrubTotal"),
                         one("txtExtSodCost"), one("txtExtDeckTotal"), one("txtExtFenceTotal"),
                         one("txtExtGutterTotal"), one("txtSidingCost")});

    // Ties and mulch follow their quantity whatever the tick; the planters
    // mix, one inch deep over the sod, follows the sod area while ticked.
    lines_.materials({
        {one("chkLandscapeTies"), one("txtNumLandscapeTies"), row(27), 1, one("txtLandscapeTies"), "$0.00",
         MaterialQuantity::Free},
        {one("chkMulch"), one("txtMulchSF"), row(22), 300, one("txtMulchTotal"), "$0.00",
         MaterialQuantity::Free},
        {one("chkPlantersMix"), one("txtExtSodSF"), row(21), 300, one("txtPlantMixTotal"), "$0.00",
         MaterialQuantity::Validated},
    });

    // The garage doors: one or two price rows per option, 20% more for custom doors.
    lines_.surcharges({{
        {"optGarageDoor(0)", "optGarageDoor(1)", "optGarageDoor(2)", "optGarageDoor(3)", "optGarageDoor(4)"},
        {{row(15)}, {row(16)}, {row(15), row(15)}, {row(15), row(16)}, {row(16), row(16)}},
        shared(&Variables::GarageDoorPrice),
        one("chkCustomGarage"),
        0.2,
        one("txtExtGarageDoorTotal"),
        one("cmdNoDoor"),
        "$0.00",
    }});

    // The single days box whose value daysTotal reports.
    lines_.days(one("txtDays"));

    // The exterior total: 30 terms, added in this order.
    lines_.sum({{
        one("txtExtPlantTotal"),      one("txtExtTreeTotal"),   one("txtExtShrubTotal"),
        one("txtExtSodCost"),         one("txtSprinklerCost"),  one("txtShedCost"),
        one("txtExtDeckTotal"),       one("txtExtFenceTotal"),  one("txtFenceGateCost"),
        one("txtExtGarageDoorTotal"), one("txtExtPaintCost"),   one("txtExtGutterTotal"),
        one("txtOpenerCost"),         one("txtEyeCost"),        one("txtRoofCost"),
        one("txtCleanUpCost"),        one("txtExcavatingCost"), one("txtPavementCost"),
        one("txtGarbageBinCost"),     one("txtSidingCost"),     one("txtStucco"),
        one("txtPlantMixTotal"),      one("txtMulchTotal"),     one("txtBuildGarage"),
        one("txtTreeStump"),          one("txtMiscExp"),        one("txtLandscapeTies"),
        one("txtStoneWork"),          one("txtRetainWall"),     one("txtGutterGuards"),
    }});

    // Called once, after every table above has been handed to lines_.
    lines_.build();
}

// ---------------------------------------------------------------- procedures
void frmExteriorForm::CalcExt() {
    // Page 0 is the only page this room has.
    lines_.calculate(0);
}

void frmExteriorForm::TotalNumDays() {
    // Reset first so repeated calls replace the stored days instead of adding to them.
    vars().ExteriorDays = 0;
    vars().ExteriorDays += lines_.daysTotal();
}

// Index picks an option's price rows: 0 is row 15 and 1 is row 16; 2 is 15 + 15, 3 is 15 + 16 and
// 4 is 16 + 16. With the custom box ticked, a pair summing to 1000 becomes 1200.
void frmExteriorForm::optGarageDoor_Click(int Index) {
    // Group 0 is the only surcharge group, the garage doors.
    lines_.chooseSurcharged(0, Index);
}
void frmExteriorForm::chkCustomGarage_Click() {
    // Passes the custom-door tick to group 0, whose surcharge factor is 0.2.
    lines_.surchargeClicked(0);
}
void frmExteriorForm::cmdNoDoor_Click() {
    // Clears the door choice of group 0 and writes its empty text, "$0.00".
    lines_.clearSurcharged(0);
}

// Writes no unit price and calculates nothing: the labels keep their design
// texts until the hand-over.
void frmExteriorForm::Form_Load() {
    // Every load step is left to roomLoaded; this window adds none of its own.
    roomLoaded(*this);
}

} // namespace rarizarez
