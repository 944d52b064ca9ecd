/*
 * Writes the first-run value of each setting into the application's settings store. A few general
 * keys go in the Settings section, the repair prices in Prices, and the tool rental prices in
 * RentalPrices. The prices are taken from tables of key and text pairs. All writes happen inside
 * one SettingsBatch, so the store file is written once. The link keys written here are the same
 * keys the link buttons read, so these values decide whether a button prompts for a link or opens
 * one at once.
 */
#include "app/form1.h"

namespace rarizarez {

namespace {

// A setting's key and its value, as the exact text to store. Values keep their own form, so some
// prices have two decimals and some, such as Electrician's 1500, have none.
struct Default {
    const char* key;
    const char* value;
};

// The first-run prices, written in this order; "Sink" and "Electrician" are
// written twice and the last write stands.
const Default kPrices[] = {
        {"Plants", "5.00"},
        {"Shrubs", "25.00"},
        {"Trees", "75.00"},
        {"Sod", "0.18"},
        {"Shed", "995.00"},
        {"Deck", "10.00"},
        {"Fence", "10.00"},
        {"Fence Gate", "80.00"},
        {"Siding", "12.00"},
        {"Roof", "5000.00"},
        {"Clean Up", "255.00"},
        {"Excavating", "300.00"},
        {"Pavement", "250.00"},
        {"Garbage Bin", "400.00"},
        {"Gutters", "2.00"},
        {"1 Garage Door", "275.00"},
        {"2 Garage Doors", "550.00"},
        {"Garage Opener", "150.00"},
        {"Garage Eye", "75.00"},
        {"Sprinkler System", "1500.00"},
        {"Stucco", "5000.00"},
        {"Planters Mix", "30.00"},
        {"Mulch", "30.00"},
        {"Build Garage", "20000.00"},
        {"Retaining Wall", "1000.00"},
        {"Stone Work", "1500.00"},
        {"Landscape Ties", "10.00"},
        {"Gutter Guards", "350.00"},
        {"Ceiling Fan", "100.00"},
        {"Doors - BR", "75.00"},
        {"Lights - BR", "25.00"},
        {"Front Door", "400.00"},
        {"Glass Door", "125.00"},
        {"Screen Door", "75.00"},
        {"Sliding Door", "450.00"},
        {"French Door", "450.00"},
        {"Rear Door", "125.00"},
        {"Dog Door", "100.00"},
        {"Railing", "150.00"},
        {"Drywall", "10.00"},
        {"Hand Rails", "50.00"},
        {"Interior Wall", "9.00"},
        {"Room Addition", "15000.00"},
        {"Remove Ceiling", "200.00"},
        {"Refinish Hardwood", "200.00"},
        {"Wash Machine", "275.00"},
        {"Dryer", "275.00"},
        {"Water Heater", "500.00"},
        {"Furnace", "3000.00"},
        {"A/C", "4000.00"},
        {"Clean Carpets", "150.00"},
        {"Door Knobs", "25.00"},
        {"Door Bell", "20.00"},
        {"Disposal", "100.00"},
        {"Gas Fireplace", "2500.00"},
        {"Thermostat", "75.00"},
        {"Electrician", "1500"},
        {"Tree Removal", "750"},
        {"Driveway Repair", "2000"},
        {"Gas Lines", "1000"},
        {"Pest Control", "250"},
        {"Permits", "250"},
        {"Mold Remediation", "2000"},
        {"Radon Remediation", "1500"},
        {"Smoke Detectors", "20"},
        {"CO2 Detectors", "50"},
        {"Front Porch", "5000"},
        {"Title Search", "50"},
        {"Staging", "2500"},
        {"Repair Joist", "1500"},
        {"Raise House", "7500"},
        {"Lights - DR", "200.00"},
        {"Doors - DR", "75.00"},
        {"Lights - LR", "200.00"},
        {"Doors - LR", "75.00"},
        {"Granite Counter", "3000.00"},
        {"Corian Counter", "2500.00"},
        {"Sillstone Counter", "2200.00"},
        {"Laminate Counter", "1000.00"},
        {"Replace Drawers", "125.00"},
        {"Repaint Drawers", "20.00"},
        {"Reface Drawers", "40.00"},
        {"Replace Doors", "125.00"},
        {"Repaint Doors", "30.00"},
        {"Reface Doors", "55.00"},
        {"Sink", "220.00"},
        {"Faucet", "125.00"},
        {"Microwave", "250.00"},
        {"Oven", "500.00"},
        {"Dish Washer", "500.00"},
        {"Refridgerator", "650.00"},
        {"Lights - Kitchen", "70.00"},
        {"Tile Counter", "400.00"},
        {"Replace Cabinets", "8000.00"},
        {"Refrigerator", "1000.00"},
        {"Hood", "200.00"},
        {"Add Cabinets", "2500.00"},
        {"Fireplace Insert", "750.00"},
        {"Fireplace Mantle", "350.00"},
        {"Fireplace Surround", "1000.00"},
        {"Lights - Den", "50.00"},
        {"Doors - Den", "75.00"},
        {"Laminate Floor", "2.50"},
        {"Hardwood Floor", "3.50"},
        {"Tile Floor", "2.00"},
        {"Linolium Floor", "1.25"},
        {"Carpet", "2.20"},
        {"Windows", "150.00"},
        {"Window Blinds", "65.00"},
        {"Paint", "24.00"},
        {"Baseboard", "0.50"},
        {"Chair Molding", "2.25"},
        {"Crown Molding", "4.00"},
        {"Utilities", "2.50"},
        {"Remove Wallpaper", "150.00"},
        {"Paint Doors", "10.00"},
        {"Outlets", "5.00"},
        {"Outlet Covers", "2.00"},
        {"Switches", "5.00"},
        {"Switch Plates", "2.00"},
        {"Caulk", "5.00"},
        {"Toilet", "120.00"},
        {"Vanity Top", "125.00"},
        {"Vanity", "100.00"},
        {"Tub", "400.00"},
        {"Shower", "500.00"},
        {"Sink Fixtures", "75.00"},
        {"Tub Fixtures", "75.00"},
        {"Shower Head", "25.00"},
        {"Mirror", "75.00"},
        {"Medicine Cabinet", "75.00"},
        {"Lights - Bath", "50.00"},
        {"Towel Rack", "20.00"},
        {"Doors", "75.00"},
        {"Sink", "75.00"},
        {"Bedroom", "1000.00"},
        {"Full Bath", "18500.00"},
        {"Half Bath", "1300.00"},
        {"Water Heat Room", "375.00"},
        {"Living Area", "600.00"},
        {"Theater Room", "1200.00"},
        {"Exercise Room", "800.00"},
        {"Wet Bar", "800.00"},
        {"Incentive", "1000.00"},
        {"Gas Pressure Test", "250.00"},
        {"Dewinterize", "200.00"},
        {"Home Inspection", "300.00"},
        {"Replumb", "5000.00"},
        {"Electrician", "1500"},
        {"Contingency %", "10"},
        {"UDIncrement", ".25"},
};

// The first-run tool rental prices, in the order of the rental rows.
const Default kRentalPrices[] = {
        {"Press. Wash 2000", "78.00"},
        {"Press. Wash 3500", "102.00"},
        {"Air Compress Gas", "42.00"},
        {"Air Compress Elec", "29.00"},
        {"Floor Stapler Air", "32.00"},
        {"Framing Nailer", "32.00"},
        {"Roofing Nailer", "32.00"},
        {"3/8 in. Floor Stapler", "30.00"},
        {"Floor Nailer", "32.00"},
        {"Finish Nailer", "32.00"},
        {"Vibrate Compactor", "74.00"},
        {"Tamper (Manual)", "14.00"},
        {"Wallpaper Steamer", "36.00"},
        {"Texture Sprayer", "60.00"},
        {"Paint Sprayer", "82.00"},
        {"Tiller Rear Tine", "90.00"},
        {"Tile Saw", "52.00"},
        {"Chainsaw 20 in. Gas", "53.00"},
        {"Concrete Saw 14 in.", "60.00"},
        {"Concrete Saw 12 in.", "50.00"},
        {"Cement Mixer", "40.00"},
        {"Jamb Saw", "27.00"},
        {"Sliding Compound Miter", "46.00"},
        {"Demo Hammer Sm", "50.00"},
        {"Demo Hammer Lg", "58.00"},
        {"1/2 in. Hammer Drill", "24.00"},
        {"Floor Sander Drum", "52.00"},
        {"Mini Trencher", "110.00"},
        {"Trencher Heavy D", "200.00"},
        {"Panel Lift Drywall", "30.00"},
        {"Ext Ladder 40", "44.00"},
};

// The home of a public web map service.
const char* const kMapsLink = "https://www.openstreetmap.org";

} // namespace

// Overwrites each key it names rather than only filling in missing ones, so any price the user has
// changed is reset. RunOnce is written first and the link keys last.
void Form1Form::LoadRegistry() {
    const QString& app = appName();
    // Section for the general keys; the prices and rental prices get sections of their own below.
    const QString settings = QStringLiteral("Settings");
    // The whole set reaches the store file once.
    SettingsBatch batch;
    SaveSetting(app, settings, QStringLiteral("RunOnce"), QStringLiteral("2"));
    // The same key and True/False text that the print-picture menu switch saves when toggled, so
    // printing starts out set to include the picture.
    SaveSetting(app, settings, QStringLiteral("PrintPic"), QStringLiteral("True"));
    // Written in table order, so a duplicate key ends with its later value. Sink is written as
    // 220.00 and then as 75.00, and is left at 75.00; both Electrician rows give 1500.
    for (const Default& d : kPrices)
        SaveSetting(app, QStringLiteral("Prices"), QString::fromUtf8(d.key), QString::fromUtf8(d.value));
    // Tool rental prices, one key per rental row, in their own section.
    for (const Default& d : kRentalPrices)
        SaveSetting(app, QStringLiteral("RentalPrices"), QString::fromUtf8(d.key), QString::fromUtf8(d.value));
    // Foreclosure tax values, stored as text with the leading dot kept.
    SaveSetting(app, settings, QStringLiteral("ForeTaxCents"), QStringLiteral(".45"));
    SaveSetting(app, settings, QStringLiteral("ForeTaxDollar"), QStringLiteral("100.00"));
    // Empty links. openLink reads each one, finds 0 characters, which is fewer than its shortest
    // link of 9, and asks for the link on the first click of the County Assessor, Register of
    // Deeds or MLS button.
    SaveSetting(app, settings, QStringLiteral("County Assessor Link"), QString());
    SaveSetting(app, settings, QStringLiteral("County Deeds Link"), QString());
    SaveSetting(app, settings, QStringLiteral("MLS Link"), QString());
    // The maps link is 29 characters, at least the 9 a set link needs, so the Maps button opens
    // this site at once without asking.
    SaveSetting(app, settings, QStringLiteral("Maps Link"), QString::fromUtf8(kMapsLink));
}

} // namespace rarizarez
