#include "app/form1.h"

#include "app/variables.h"
#include "app/version.h"

namespace rarizarez {

namespace {

const QString kSettings = QStringLiteral("Settings");

const QString kProductSite = productSite();

struct LinkRow {
    const char* button;
    const char* caption;
    const char* tip;
    const char* key;
    const char* prompt;
    bool httpPrefix;
};

// One row per link; the row is the link's place in WebLinks.
const LinkRow kLinks[4] = {
    {"cmdLookup", "County Assessor", "Click to open your County Assessor web site", "County Assessor Link",
     "Enter your County's Assessor link?", false},
    {"cmdDeeds", "Register of Deeds", "Click to open your county's Register of Deeds web site",
     "County Deeds Link", "Enter your County's Register of Deeds link?", true},
    {"cmdMLS", "MLS", "Click to open your local MLS", "MLS Link", "Enter your Local MLS link?", false},
    {"cmdMaps", "Maps", "Click to open maps such as Google Maps or MapQuest", "Maps Link",
     "Enter your Maps link?", false},
};

// Shorter than this, a stored link counts as not set.
constexpr int kShortestLink = 9;

QString readLink(int row) {
    return GetSetting(appName(), kSettings, QString::fromLatin1(kLinks[row].key), QStringLiteral("1"));
}

QString askForLink(int row) {
    return InputBox(QString::fromLatin1(kLinks[row].prompt), QStringLiteral("Enter Link"), QString());
}

// The deeds link gets a scheme unless it starts with one of the http kind.
QString withPrefix(int row, const QString& answer) {
    if (!kLinks[row].httpPrefix || answer.left(4).compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
        return answer;
    return QStringLiteral("http://") + answer;
}

} // namespace

void Form1Form::Navigate(const QString& address) {
    try {
        ui().openUrl(address);
    } catch (...) {
        // The browser is the user's business: nothing is reported.
    }
}

void Form1Form::openLink(int row) {
    QString& link = vars().WebLinks[row];
    link = readLink(row);
    if (link.size() < kShortestLink) {
        const QString answer = askForLink(row);
        if (answer.isEmpty())
            return;
        SaveSetting(appName(), kSettings, QString::fromLatin1(kLinks[row].key), withPrefix(row, answer));
        link = readLink(row);
    }
    Navigate(link);
}

// A cancelled prompt stores the empty text (the deeds link "http://"), so
// the button asks again next time.
void Form1Form::askLink(int row) {
    SaveSetting(appName(), kSettings, QString::fromLatin1(kLinks[row].key), withPrefix(row, askForLink(row)));
}

void Form1Form::cmdLookup_Click() {
    openLink(0);
}
void Form1Form::cmdDeeds_Click() {
    openLink(1);
}
void Form1Form::cmdMLS_Click() {
    openLink(2);
}
void Form1Form::cmdMaps_Click() {
    openLink(3);
}
void Form1Form::mSetLink_Click() {
    askLink(0);
}
void Form1Form::mSetDeed_Click() {
    askLink(1);
}
void Form1Form::mSetMLS_Click() {
    askLink(2);
}
void Form1Form::mSetMap_Click() {
    askLink(3);
}
void Form1Form::mBugReport_Click() {
    Navigate(kProductSite + QStringLiteral("/bugs.htm"));
}
void Form1Form::mSuggest_Click() {
    Navigate(kProductSite + QStringLiteral("/suggestions.htm"));
}
void Form1Form::mTestamonial_Click() {
    Navigate(kProductSite + QStringLiteral("/testamonials.htm"));
}

void Form1Form::buildLinks() {
    CommandButton** buttons[4] = {&cmdLookup, &cmdDeeds, &cmdMLS, &cmdMaps};
    for (int row = 0; row < 4; ++row) {
        auto* b = new CommandButton(this, QString::fromLatin1(kLinks[row].button), -1,
                                    QString::fromLatin1(kLinks[row].caption));
        b->setToolTip(QString::fromLatin1(kLinks[row].tip));
        // Two rows under the picture's buttons, below the worksheet.
        b->setGeometry(240 + (row % 2) * 140, 528 + (row / 2) * 28, 135, 24);
        *buttons[row] = b;
        b->onClick = [this, row] { openLink(row); };
    }
}

} // namespace rarizarez
