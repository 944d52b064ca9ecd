// Help > Get Help Now on the real program: the topic tree, the topics read
// from the program's "Help" folder, what a missing topic shows, the resize
// rules and the topics shipped with the program.
#include "app/form1.h"
#include "report/help.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// The nine leaf topics in tree order. eachTopicShowsItsFile pairs each one by index with a file
// name.
const QStringList kTopicNodes = {"Overview", "File",      "File | Print",       "Prices", "View", "Calculate",
                                 "Help",     "Main Form", "Filling in the Data"};
// The file names that eachTopicShowsItsFile writes into the Help folder. The last test compares
// their count with the folder's files.
const QStringList kShippedFiles = {"overview.rtf",  "file.rtf", "print.rtf",    "edit.rtf", "view.rtf",
                                   "calculate.rtf", "help.rtf", "mainform.rtf", "data.rtf"};

// Triggers Get Help Now on the main form and returns the help form. A second call brings back the
// same window.
frmHelpForm& openHelp() {
    Form1().mGetHelp->trigger();
    return frmHelp();
}

// Returns the first node whose column-0 text matches. An unknown name aborts the whole run through
// qFatal, so the trailing return is never reached.
QTreeWidgetItem* nodeNamed(const QString& text) {
    for (QTreeWidgetItem* n : frmHelp().TreeView1->nodes())
        if (n->text(0) == text)
            return n;
    qFatal("no node %s", qPrintable(text));
    return nullptr;
}

// A click of the user's on the node.
void click(const QString& text) {
    // Clicks the centre of the node's visible rectangle. If the rectangle is invalid, the failure
    // is recorded and no click is sent.
    TreeView* tree = frmHelp().TreeView1;
    const QRect r = tree->visualItemRect(nodeNamed(text));
    QVERIFY2(r.isValid(), qPrintable(text));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
}

// The pane's plain text, which drops any formatting.
QString shown() {
    return frmHelp().RichTextBox1->text();
}

// Replaces the file's contents. If the file cannot be opened, the test fails and nothing is
// written.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QString helpPath(const QString& file) {
    return programPath(QStringLiteral("Help/") + file);
}

// Lists every entry in the Help folder except "." and "..".
QStringList helpFolder() {
    return QDir(programPath(QStringLiteral("Help"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

} // namespace

// Each private slot is one test run against the real program through the ProgramTest fixture.
class HelpTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:

    void treeAfterLoad() {
        frmHelpForm& h = openHelp();
        QVERIFY(h.isVisible());
        QCOMPARE(h.caption(), QStringLiteral("Rarizarez Help"));
        QCOMPARE(h.Label1->caption(), QStringLiteral("HELP TOPICS"));
        // The width in pixels times 15 must come to exactly 15000, so the window opens 1000 pixels
        // wide.
        QCOMPARE(h.width() * 15, 15000);
        QCOMPARE(h.TreeView1->lineStyle(), TreeView::tvwRootLines);
        QVERIFY(h.TreeView1->rootIsDecorated());
        // Depth first, a child indented under its parent: text, key, expanded.
        QStringList tree;
        // One line per node in the order nodes() yields them. A child gets two leading spaces, and
        // an expanded node ends in " +".
        for (QTreeWidgetItem* n : h.TreeView1->nodes())
            tree << QStringLiteral("%1%2 [%3]%4")
                        .arg(n->parent() ? QStringLiteral("  ") : QString(), n->text(0), TreeView::key(n),
                             n->isExpanded() ? QStringLiteral(" +") : QString());
        QCOMPARE(tree, (QStringList{"Overview [ov]", "Menu Bar [m] +", "  File [m1]", "  File | Print [m2]",
                                    "  Prices [m3]", "  View [m4]", "  Calculate [m5]", "  Help [m6]",
                                    "How To [ht] +", "  Main Form [ht1]", "  Filling in the Data [ht2]"}));
        // Before any click: the design text in Tahoma at 8.5 points.
        QCOMPARE(shown(), QStringLiteral("Choose a topic in the left pane"));
        // Takes the character format of the first fragment of the first block, so it checks the
        // design text where it starts.
        const QTextCharFormat f = h.RichTextBox1->document()->begin().begin().fragment().charFormat();
        QCOMPARE(f.fontPointSize(), 8.5);
        QCOMPARE(f.fontFamilies().toStringList(), QStringList{QStringLiteral("Tahoma")});
        // A second Get Help Now shows the same window, tree unchanged.
        openHelp();
        // Eleven nodes: the nine topics in kTopicNodes plus the two parents, Menu Bar and How To.
        // A second trigger adds none.
        QCOMPARE(h.TreeView1->nodes().size(), 11);
    }

    void eachTopicShowsItsFile() {
        for (const QString& file : kShippedFiles)
            writeFile(helpPath(file), "{\\rtf1\\ansi{\\b " + file.toUtf8() + "}\\par topic text}");
        openHelp();
        // Index i pairs a node with a file. For example, i = 3 pairs "Prices" with "edit.rtf", so
        // Prices must show the file named edit.rtf.
        const QStringList files = {"overview.rtf",  "file.rtf", "print.rtf",    "edit.rtf", "view.rtf",
                                   "calculate.rtf", "help.rtf", "mainform.rtf", "data.rtf"};
        for (int i = 0; i < kTopicNodes.size(); ++i) {
            click(kTopicNodes[i]);
            QCOMPARE(shown(), files[i] + QStringLiteral("\ntopic text"));
            // Odd i clicks Menu Bar and even i clicks How To. Either parent shows "Select a
            // Sub-Menu", so each topic click follows a different node than the topic itself.
            click(i % 2 ? QStringLiteral("Menu Bar") : QStringLiteral("How To"));
            QCOMPARE(shown(), QStringLiteral("Select a Sub-Menu"));
        }
        // Shown as formatted text.
        click(QStringLiteral("Prices"));
        const QTextCharFormat first =
            frmHelp().RichTextBox1->document()->begin().begin().fragment().charFormat();
        QCOMPARE(first.fontWeight(), int(QFont::Bold));
    }

    // From Overview, the first Down lands on Menu Bar, which shows the parent notice. The second
    // Down lands on its first child, File, which shows file.rtf.
    void keyboardMovesShowTopics() {
        writeFile(helpPath(QStringLiteral("file.rtf")), "{\\rtf1 the File menu}");
        openHelp();
        click(QStringLiteral("Overview"));
        QTest::keyClick(frmHelp().TreeView1, Qt::Key_Down);
        QCOMPARE(shown(), QStringLiteral("Select a Sub-Menu"));
        QTest::keyClick(frmHelp().TreeView1, Qt::Key_Down);
        QCOMPARE(shown(), QStringLiteral("the File menu"));
    }

    // Every click reads the file again, and only reads it.
    void changedFileIsReadAgain() {
        const QString path = helpPath(QStringLiteral("print.rtf"));
        writeFile(path, "{\\rtf1 first}");
        openHelp();
        click(QStringLiteral("File | Print"));
        QCOMPARE(shown(), QStringLiteral("first"));
        // The file is now 12 bytes of text with no RTF header, and the pane must show it
        // unchanged.
        writeFile(path, "plain second");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Pins the modification time to a fixed value. The checks below then prove that two
            // clicks left both the time and the 12-byte size untouched.
            QVERIFY(f.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)),
                                  QFileDevice::FileModificationTime));
        }
        click(QStringLiteral("File | Print"));
        QCOMPARE(shown(), QStringLiteral("plain second"));
        click(QStringLiteral("File | Print"));
        QCOMPARE(shown(), QStringLiteral("plain second"));
        QCOMPARE(QFileInfo(path).lastModified(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(QFileInfo(path).size(), 12);
        // An empty topic shows nothing.
        writeFile(path, QByteArray());
        click(QStringLiteral("File | Print"));
        QCOMPARE(shown(), QString());
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void missingTopicShowsNoticeAndCreatesNothing_data() {
        // Each row names a clicked node and how its file is damaged. "file" removes the file,
        // "folder" removes the whole Help folder, and "directory" puts an empty folder where the
        // file was.
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("damage"); // "file", "folder", "directory"
        QTest::newRow("missing file") << "File | Print"
                                      << "file";
        QTest::newRow("missing Help folder") << "Overview"
                                             << "folder";
        QTest::newRow("a folder in the file's place") << "Filling in the Data"
                                                      << "directory";
    }
    void missingTopicShowsNoticeAndCreatesNothing() {
        QFETCH(QString, node);
        QFETCH(QString, damage);
        // topicFile gives the node's path relative to the program, and programPath turns it into
        // the full path the notice must contain.
        const QString file = frmHelpForm::topicFile(node);
        const QString path = programPath(file);
        if (damage == QLatin1String("folder")) {
            QVERIFY(QDir(programPath(QStringLiteral("Help"))).removeRecursively());
        } else {
            QVERIFY(QFile::remove(path));
            if (damage == QLatin1String("directory"))
                QVERIFY(QDir().mkpath(path));
        }
        // Snapshot of the Help folder before the click. When the folder was removed, both listings
        // come back empty, so the comparison still holds.
        const QStringList before = helpFolder();
        openHelp();
        click(node);
        const QString notice = shown();
        // The notice must name the node in double quotes and give the full path, all on a single
        // line.
        QVERIFY2(notice.contains(QLatin1Char('"') + node + QLatin1Char('"')), qPrintable(notice));
        QVERIFY2(notice.contains(path), qPrintable(notice));
        QVERIFY(!notice.contains(QLatin1Char('\n')));
        QCOMPARE(helpFolder(), before);
        QCOMPARE(QFileInfo::exists(programPath(QStringLiteral("Help"))), damage != QLatin1String("folder"));
        QCOMPARE(QFileInfo(path).isFile(), false);
        // The program goes on: another topic still shows.
        if (damage != QLatin1String("folder")) {
            // Only rows that keep the Help folder can write a fresh file and check that another
            // topic still shows.
            writeFile(helpPath(QStringLiteral("view.rtf")), "{\\rtf1 views}");
            click(QStringLiteral("View"));
            QCOMPARE(shown(), QStringLiteral("views"));
        }
        // The test environment's record of shown UI must stay empty after the notice.
        QVERIFY(env().ui.shown.isEmpty());
    }

    // Sizes in twips, shown in whole pixels: the pane follows the window; the tree follows its
    // height only while the window is lower than 5500.
    void resizeRules_data() {
        // first and then are window sizes in twips, applied in that order. A null QSize skips that
        // step.
        QTest::addColumn<QSize>("first");
        QTest::addColumn<QSize>("then");
        QTest::addColumn<QSize>("pane");
        QTest::addColumn<int>("treeHeight");
        const QSize none;
        // As loaded, the pane is 12000 by 6550 and the tree is 4500 high.
        QTest::newRow("as loaded") << none << none << QSize(12000, 6550) << 4500;
        // Worked example: a 12000 by 9000 window gives a pane of 9000 by 8350, so the pane keeps
        // width minus 3000 and height minus 650. The tree keeps 4500 because 9000 is not lower
        // than 5500.
        QTest::newRow("larger") << QSize(12000, 9000) << none << QSize(9000, 8350) << 4500;
        // A width under 7000 or a height under 1000 leaves the pane at its loaded size, as the
        // next row shows too.
        QTest::newRow("narrower than 7000") << QSize(6990, 4000) << none << QSize(12000, 6550) << 4500;
        QTest::newRow("lower than 1000") << QSize(9000, 990) << none << QSize(12000, 6550) << 4500;
        // At 7005 by 5505 the pane still follows, giving 4005 by 4855. The tree does not follow,
        // because 5505 is not lower than 5500.
        QTest::newRow("just 7000 by 5500") << QSize(7005, 5505) << none << QSize(4005, 4855) << 4500;
        // Worked example: a height of 4005 is lower than 5500, so the tree takes 4005 − 1000 =
        // 3005.
        QTest::newRow("4000 high") << QSize(9000, 4005) << none << QSize(6000, 3355) << 3005;
        QTest::newRow("5490 high") << QSize(9000, 5490) << none << QSize(6000, 4840) << 4490;
        // Growing to 6000 high moves the pane to 5350. The tree keeps 3005, since 6000 is not
        // lower than 5500.
        QTest::newRow("4000 high, then 6000")
            << QSize(9000, 4005) << QSize(9000, 6000) << QSize(6000, 5350) << 3005;
        // A 6000 width is under 7000, so the second size changes nothing and the earlier 6000 by
        // 3355 pane stays.
        QTest::newRow("4000 high, then narrow")
            << QSize(9000, 4005) << QSize(6000, 2000) << QSize(6000, 3355) << 3005;
    }
    void resizeRules() {
        QFETCH(QSize, first);
        QFETCH(QSize, then);
        QFETCH(QSize, pane);
        QFETCH(int, treeHeight);
        frmHelpForm& h = openHelp();
        QCoreApplication::processEvents();
        for (const QSize& s : {first, then}) {
            if (!s.isValid())
                continue;
            // tw turns twips into pixels. The check right after confirms the window really took
            // the size, so the pane and tree comparisons start from a known window size.
            h.resize(tw(s.width()), tw(s.height()));
            QCoreApplication::processEvents();
            QCOMPARE(h.size(), QSize(tw(s.width()), tw(s.height())));
        }
        QCOMPARE(h.RichTextBox1->size(), QSize(tw(pane.width()), tw(pane.height())));
        QCOMPARE(h.TreeView1->height(), tw(treeHeight));
        // The tree width stays at 2640 twips in every row.
        QCOMPARE(h.TreeView1->width(), tw(2640));
    }

    // The topics shipped beside the program read as clean formatted text.
    void shippedTopicsAreCleanRichText() {
        openHelp();
        // Each shipped file must open and pass isRtf. Its displayed text must be longer than 400
        // characters and keep no backslash, brace or U+FFFD replacement character.
        for (const QString& node : kTopicNodes) {
            QFile f(programPath(frmHelpForm::topicFile(node)));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(node));
            QVERIFY2(isRtf(f.readAll()), qPrintable(node));
            click(node);
            const QString text = shown();
            QVERIFY2(text.size() > 400, qPrintable(node));
            for (const QString leftover : {"\\", "{", "}", "\uFFFD"})
                QVERIFY2(!text.contains(leftover), qPrintable(node + QStringLiteral(": ") + leftover));
            // Each opens with a bold heading.
            QTextBlock heading = frmHelp().RichTextBox1->document()->begin();
            QCOMPARE(heading.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        }
        // The Help folder must hold exactly as many files as kShippedFiles lists, nine in all.
        QCOMPARE(QDir(programPath(QStringLiteral("Help"))).entryList(QDir::Files).size(),
                 kShippedFiles.size());
    }
};

RZ_TEST_MAIN(HelpTest)
#include "tst_help.moc"
