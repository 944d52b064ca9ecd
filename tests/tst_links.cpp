// The web links of the main window and the product's pages.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Reads a link from the program's settings; the "<absent>" default lets a check tell a missing key
// from a stored empty value, so a comparison with QString() passes only when an empty string is
// actually stored.
QString link(const char* key) {
    return GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QString::fromLatin1(key),
                      QStringLiteral("<absent>"));
}
// Writes a link into the same settings section that link() reads, so a test can seed the value a
// button will find.
void setLink(const char* key, const QString& value) {
    SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QString::fromLatin1(key), value);
}

// Collects the text of every input box recorded since the last clear. If a box has a title other
// than "Enter Link" or a non-empty default, it instead returns a single "bad input box" entry, so
// the caller's comparison fails and shows that box.
QStringList prompts() {
    QStringList out;
    for (const test::Shown& s : std::as_const(env().ui.shown))
        if (s.kind == QLatin1String("input")) {
            if (s.title != QLatin1String("Enter Link") || !s.defaultText.isEmpty())
                return {QStringLiteral("bad input box: ") + s.title + QLatin1Char('|') + s.defaultText};
            out << s.text;
        }
    return out;
}

} // namespace

class LinksTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    // Checks the caption, tooltips and object name of the four link buttons, and that the assessor
    // button is visible inside the form.
    void buttonsAndMenuItemsAreThere() {
        Form1Form& f = Form1();
        QCOMPARE(f.cmdLookup->text(), QStringLiteral("County Assessor"));
        QCOMPARE(f.cmdDeeds->toolTip(),
                 QStringLiteral("Click to open your county's Register of Deeds web site"));
        QCOMPARE(f.cmdMLS->objectName(), QStringLiteral("cmdMLS"));
        QCOMPARE(f.cmdMaps->toolTip(), QStringLiteral("Click to open maps such as Google Maps or MapQuest"));
        QVERIFY(f.cmdLookup->isVisibleTo(&f));
    }

    // The assessor link starts out stored empty, so the first click prompts, saves the answer to
    // the settings and to WebLinks[0], then opens it. The answer contains a space to show that it
    // is kept exactly as typed.
    void firstClickAsksStoresAndOpensWhatWasStored() {
        Form1Form& f = Form1();
        QCOMPARE(link("County Assessor Link"), QString());
        env().ui.answerInput(QStringLiteral("https://assessor.example.gov/search?q=a b"));
        QTest::mouseClick(f.cmdLookup, Qt::LeftButton);
        QCOMPARE(prompts(), QStringList{QStringLiteral("Enter your County's Assessor link?")});
        QCOMPARE(link("County Assessor Link"), QStringLiteral("https://assessor.example.gov/search?q=a b"));
        QCOMPARE(vars().WebLinks[0], QStringLiteral("https://assessor.example.gov/search?q=a b"));
        QCOMPARE(env().ui.opened, QStringList{QStringLiteral("https://assessor.example.gov/search?q=a b")});
        // Set now: the next click opens at once.
        env().ui.clear();
        QTest::mouseClick(f.cmdLookup, Qt::LeftButton);
        QVERIFY(prompts().isEmpty());
        QCOMPARE(env().ui.opened, QStringList{QStringLiteral("https://assessor.example.gov/search?q=a b")});
    }

    // With "short" (five characters) stored, the MLS button prompts; a cancelled prompt keeps the
    // old value and opens nothing.
    void cancellingTheButtonsPromptChangesNothing() {
        Form1Form& f = Form1();
        setLink("MLS Link", QStringLiteral("short"));
        env().ui.cancelInput();
        QTest::mouseClick(f.cmdMLS, Qt::LeftButton);
        QCOMPARE(prompts(), QStringList{QStringLiteral("Enter your Local MLS link?")});
        QCOMPARE(link("MLS Link"), QStringLiteral("short"));
        QVERIFY(env().ui.opened.isEmpty());
    }

    void linksShorterThanNineCharactersAsk_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asks");
        QTest::newRow("eight") << QStringLiteral("abcdefgh") << true;
        QTest::newRow("nine") << QStringLiteral("abcdefghi") << false;
        QTest::newRow("scheme alone") << QStringLiteral("http://") << true;
        QTest::newRow("empty") << QString() << true;
    }
    void linksShorterThanNineCharactersAsk() {
        QFETCH(QString, stored);
        QFETCH(bool, asks);
        setLink("Maps Link", stored);
        if (asks)
            env().ui.answerInput(QStringLiteral("https://maps.example.net"));
        QTest::mouseClick(Form1().cmdMaps, Qt::LeftButton);
        QCOMPARE(prompts().size(), asks ? 1 : 0);
        // When the button prompts, the answered link is what gets opened; otherwise the stored
        // value is opened unchanged.
        QCOMPARE(env().ui.opened, QStringList{asks ? QStringLiteral("https://maps.example.net") : stored});
    }

    void mapsOpensAtOnceAfterTheFirstRun() {
        QTest::mouseClick(Form1().cmdMaps, Qt::LeftButton);
        QVERIFY(prompts().isEmpty());
        QCOMPARE(env().ui.opened.size(), 1);
        QVERIFY(env().ui.opened.first().size() >= 9);
        QCOMPARE(env().ui.opened.first(), link("Maps Link"));
    }

    void deedsPrefixRule_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("storedDeeds");
        QTest::addColumn<QString>("storedOthers");
        QTest::newRow("upper https") << "HTTPS://x.example"
                                     << "HTTPS://x.example"
                                     << "HTTPS://x.example";
        QTest::newRow("mixed case") << "hTtP://y.example"
                                    << "hTtP://y.example"
                                    << "hTtP://y.example";
        QTest::newRow("no scheme") << "deeds.example.org"
                                   << "http://deeds.example.org"
                                   << "deeds.example.org";
        QTest::newRow("http further on") << "www.http.example"
                                         << "http://www.http.example"
                                         << "www.http.example";
        QTest::newRow("cancelled") << ""
                                   << "http://"
                                   << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "http://javascript:alert(1)"
                                << "javascript:alert(1)";
    }
    void deedsPrefixRule() {
        QFETCH(QString, answer);
        QFETCH(QString, storedDeeds);
        QFETCH(QString, storedOthers);
        Form1Form& f = Form1();
        const QString before = vars().WebLinks[1];
        MenuItem* items[] = {f.mSetLink, f.mSetDeed, f.mSetMLS, f.mSetMap};
        for (MenuItem* item : items) {
            // One answer is queued before each trigger, so each of the four prompts takes its own
            // copy.
            env().ui.answerInput(answer);
            item->trigger();
        }
        QCOMPARE(prompts(), QStringList({QStringLiteral("Enter your County's Assessor link?"),
                                         QStringLiteral("Enter your County's Register of Deeds link?"),
                                         QStringLiteral("Enter your Local MLS link?"),
                                         QStringLiteral("Enter your Maps link?")}));
        QCOMPARE(link("County Deeds Link"), storedDeeds);
        QCOMPARE(link("County Assessor Link"), storedOthers);
        QCOMPARE(link("MLS Link"), storedOthers);
        QCOMPARE(link("Maps Link"), storedOthers);
        // Setting opens nothing and leaves the working copies alone.
        QVERIFY(env().ui.opened.isEmpty());
        // Menu items only write the settings; WebLinks[1] keeps whatever value it had before the
        // loop.
        QCOMPARE(vars().WebLinks[1], before);
    }

    // Cancelling the menu prompt stores an empty assessor link. That empty value is shorter than
    // nine characters, so the next button click prompts again; it is cancelled too, giving two
    // prompts in all and nothing opened.
    void aCancelledSetClearsTheLinkSoTheButtonAsksAgain() {
        setLink("County Assessor Link", QStringLiteral("https://assessor.example.gov"));
        env().ui.cancelInput();
        Form1().mSetLink->trigger();
        QCOMPARE(link("County Assessor Link"), QString());
        env().ui.cancelInput();
        QTest::mouseClick(Form1().cmdLookup, Qt::LeftButton);
        QCOMPARE(prompts().size(), 2);
        QVERIFY(env().ui.opened.isEmpty());
    }

    // A 5025-character link, one with spaces at both ends, and a script link are each stored and
    // opened exactly as entered, with no trimming or checking.
    void oddLinksAreStoredAndHandedOverUnchanged_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("very long") << QStringLiteral("https://long.example.com/") +
                                          QString(5000, QLatin1Char('x'));
        QTest::newRow("spaces") << QStringLiteral("  county records office  ");
        QTest::newRow("script") << QStringLiteral("javascript:alert(document.cookie)");
    }
    void oddLinksAreStoredAndHandedOverUnchanged() {
        QFETCH(QString, answer);
        env().ui.answerInput(answer);
        QTest::mouseClick(Form1().cmdMLS, Qt::LeftButton);
        QCOMPARE(link("MLS Link"), answer);
        QCOMPARE(env().ui.opened, QStringList{answer});
    }

    // The three help items open their pages in the order they are triggered. Each page is a valid
    // URL on one host ending in "example.com", and each ends in its own page name.
    void helpItemsOpenTheProductPages() {
        Form1Form& f = Form1();
        f.mBugReport->trigger();
        f.mSuggest->trigger();
        f.mTestamonial->trigger();
        QCOMPARE(env().ui.opened.size(), 3);
        QVERIFY(env().ui.opened[0].endsWith(QStringLiteral("/bugs.htm")));
        QVERIFY(env().ui.opened[1].endsWith(QStringLiteral("/suggestions.htm")));
        QVERIFY(env().ui.opened[2].endsWith(QStringLiteral("/testamonials.htm")));
        const QUrl site(env().ui.opened[0]);
        QVERIFY(site.isValid());
        QVERIFY(site.host().endsWith(QStringLiteral("example.com")));
        for (const QString& page : std::as_const(env().ui.opened))
            QCOMPARE(QUrl(page).host(), site.host());
    }
};

// Runs the LinksTest slots; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
RZ_TEST_MAIN(LinksTest)
#include "tst_links.moc"
