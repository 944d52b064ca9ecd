// The rich-text reader behind the help viewer, on small documents, one of
// them as a common word processor saves it.
#include "platform/richtext.h"
#include "support/test_env.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace rarizarez;

namespace {

// The text of the runs that have a property, run after run, joined by "|".
QString runs(const QTextDocument& doc, bool (*has)(const QTextCharFormat&)) {
    // QTextDocument merges neighbouring characters that share a format into one fragment, so each
    // entry is one unbroken styled span. A span that crosses a \par gives one entry per paragraph,
    // as "b|e|f|g" below shows for italic text.
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (has(it.fragment().charFormat()))
                out << it.fragment().text();
    return out.join(QLatin1Char('|'));
}
bool isBold(const QTextCharFormat& f) {
    // Bold means a weight of QFont::Bold or heavier, so any heavier weight the reader sets also
    // counts as bold.
    return f.fontWeight() >= QFont::Bold;
}
bool isItalic(const QTextCharFormat& f) {
    return f.fontItalic();
}
bool isUnderlined(const QTextCharFormat& f) {
    return f.fontUnderline();
}

// The format of the first run holding the text.
QTextCharFormat formatOf(const QTextDocument& doc, const QString& text) {
    // The probe is matched as a substring within a single fragment, so it must lie inside one run:
    // "Caf" finds the bold "Café prices" run and "and" finds the plain " and " run before the
    // colour change.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    // No run holds the text, so a default-constructed format is returned.
    return {};
}

// Returns the first paragraph whose text contains the probe, or an invalid block when none does.
QTextBlock blockOf(const QTextDocument& doc, const QString& text) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b;
    return {};
}

// What a word processor writes for two short paragraphs.
const char kWordProcessor[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
    "{\\f1\\fswiss\\fcharset0 Tahoma;}}\r\n"
    "{\\colortbl ;\\red192\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\lang1033\\b\\f0\\fs22 Caf\\'e9 prices\\b0  \\u8212? \\i fast\\i0  and "
    "\\cf1\\ul red\\ulnone\\cf0\\par\r\n"
    "\\pard\\qc\\f1\\fs17 Centered\\par\r\n"
    "}\r\n";

} // namespace

// Each slot feeds bytes to readRtf or to the pane, then inspects the resulting QTextDocument
// through the helpers above.
class RichTextTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:

    void wordProcessorFile() {
        QTextDocument doc;
        QVERIFY(readRtf(QByteArray(kWordProcessor), doc));
        // "\b0" is followed by two spaces: the first ends the control word and the second is text,
        // so the bold run stops at "prices" and the space before the dash is plain.
        QCOMPARE(doc.toPlainText(), QStringLiteral("Caf\u00e9 prices \u2014 fast and red\nCentered"));
        QCOMPARE(runs(doc, isBold), QStringLiteral("Caf\u00e9 prices"));
        QCOMPARE(runs(doc, isItalic), QStringLiteral("fast"));
        QCOMPARE(runs(doc, isUnderlined), QStringLiteral("red"));
        // \fs counts half-points, so \fs22 gives 11.0 and \fs17 below gives 8.5.
        QCOMPARE(formatOf(doc, QStringLiteral("Caf")).fontPointSize(), 11.0);
        QCOMPARE(formatOf(doc, QStringLiteral("Caf")).fontFamilies().toStringList(), QStringList{"Calibri"});
        // The colour table starts with an empty entry, so \cf1 is the first listed colour,
        // 192,0,0.
        QCOMPARE(formatOf(doc, QStringLiteral("red")).foreground().color(), QColor(192, 0, 0));
        // Text before any \cf carries no foreground property at all, not merely black.
        QVERIFY(!formatOf(doc, QStringLiteral("and")).hasProperty(QTextFormat::ForegroundBrush));
        const QTextCharFormat centered = formatOf(doc, QStringLiteral("Centered"));
        QCOMPARE(centered.fontPointSize(), 8.5);
        QCOMPARE(centered.fontFamilies().toStringList(), QStringList{"Tahoma"});
        // Only the second paragraph has \qc after its own \pard. The first has no alignment word
        // and is expected to read as left aligned.
        QVERIFY(blockOf(doc, QStringLiteral("Centered")).blockFormat().alignment() & Qt::AlignHCenter);
        QVERIFY(blockOf(doc, QStringLiteral("Caf")).blockFormat().alignment() & Qt::AlignLeft);
    }

    void plainText_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("plain");
        // Info, stylesheet, \* destinations and picture data all drop out, including the hex
        // digits of the picture.
        QTest::newRow("groups that show nothing")
            << QByteArray("{\\rtf1{\\info{\\title Secret}{\\author Me}}{\\stylesheet{\\s0 Normal;}}"
                          "{\\*\\unknown hidden}{\\pict\\wmetafile8 0102ab}Shown\\par}")
            << QStringLiteral("Shown");
        // A space right after a control word such as \tab is its delimiter and not text.
        QTest::newRow("escaped characters and tabs")
            << QByteArray("{\\rtf1 a\\\\b \\{c\\} d\\tab e}") << QStringLiteral("a\\b {c} d\te");
        // \line becomes a U+2028 separator inside the block. plainText keeps it apart because it
        // maps only paragraph separators to newlines.
        QTest::newRow("line break stays in the paragraph")
            << QByteArray("{\\rtf1 one\\line two\\par three}") << QStringLiteral("one\u2028two\nthree");
        // Unknown words are ignored together with their numeric parameters, negative ones too, and
        // their delimiting space.
        QTest::newRow("unknown control words")
            << QByteArray("{\\rtf1\\foo12\\bar-3 x\\qux y}") << QStringLiteral("xy");
        QTest::newRow("unicode skips its fallback character")
            << QByteArray("{\\rtf1\\uc1 a\\u233\\'e9 b\\u8364? c}") << QStringLiteral("a\u00e9 b\u20ac c");
        QTest::newRow("two fallback characters")
            << QByteArray("{\\rtf1\\uc2 x\\u955 ab y}") << QStringLiteral("x\u03bb y");
        QTest::newRow("no fallback characters")
            << QByteArray("{\\rtf1\\uc0\\u955 b}") << QStringLiteral("\u03bbb");
        // Negative values wrap by 65536: -3913 + 65536 = 61623, which is U+F0B7.
        QTest::newRow("negative unicode value")
            << QByteArray("{\\rtf1\\u-3913 ?}") << QStringLiteral("\uf0b7");
        QTest::newRow("fallback count ends with the group")
            << QByteArray("{\\rtf1{\\uc3\\u955}xyz}") << QStringLiteral("\u03bbxyz");
        // Without any \ansicpg word, \' escapes are still expected to decode as windows-1252,
        // where 0x93, 0x94 and 0x80 are curly quotes and the euro sign.
        QTest::newRow("windows-1252 characters") << QByteArray("{\\rtf1 \\'93q\\'94 \\'80 \\'e9}")
                                                 << QStringLiteral("\u201cq\u201d \u20ac \u00e9");
        // \bin3 takes the next three bytes "{}\" raw, so they neither open nor close groups. The
        // brace after them closes the blip group, and b is shown.
        QTest::newRow("binary data skipped")
            << QByteArray("{\\rtf1 a{\\*\\blip\\bin3 {}\\}b}") << QStringLiteral("ab");
        // An unclosed group at end of input still returns success and keeps the text read so far.
        QTest::newRow("cut-off file") << QByteArray("{\\rtf1 abc\\b de") << QStringLiteral("abcde");
        // Extra closing braces are ignored, and text after the outer group is still read.
        QTest::newRow("stray closing braces") << QByteArray("{\\rtf1 a}}}b") << QStringLiteral("ab");
        // Only the field result is shown; the instruction text is dropped.
        QTest::newRow("fields show their result")
            << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}")
            << QStringLiteral("link");
        // 100000 nested groups must still read, with b shown between a and c.
        QTest::newRow("deeply nested groups")
            << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "\\b b" + QByteArray(100000, '}') + "c}"
            << QStringLiteral("abc");
        // A \par at the very end leaves no empty trailing paragraph.
        QTest::newRow("closing paragraph mark")
            << QByteArray("{\\rtf1 a\\par b\\par}") << QStringLiteral("a\nb");
    }
    void plainText() {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, plain);
        QTextDocument doc;
        QVERIFY(readRtf(rtf, doc));
        // toRawText keeps U+2028 distinct from paragraph breaks, whereas toPlainText would turn
        // both into newlines.
        QCOMPARE(doc.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), plain);
    }

    void formattingFollowsGroupsAndResets() {
        QTextDocument doc;
        // Trace: \b makes a bold. The group turns bold off and italic on for b, and leaving it
        // restores bold for c. \plain clears both for d. \i italicises e, and italic carries
        // across \par to f and g because \pard resets only paragraph properties.
        QVERIFY(readRtf("{\\rtf1\\b a{\\b0\\i b}c\\plain d\\i e\\pard\\qr\\par f{\\fs40 g}}", doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("abcde\nfg"));
        QCOMPARE(runs(doc, isBold), QStringLiteral("a|c"));
        QCOMPARE(runs(doc, isItalic), QStringLiteral("b|e|f|g"));
        // \fs40 is 40 half-points, giving 20.0. After \plain the size falls back to 12.0.
        QCOMPARE(formatOf(doc, QStringLiteral("g")).fontPointSize(), 20.0);
        QCOMPARE(formatOf(doc, QStringLiteral("d")).fontPointSize(), 12.0);
        // The \qr given before \par is checked on the paragraph that follows, the one holding f
        // and g.
        QVERIFY(blockOf(doc, QStringLiteral("f")).blockFormat().alignment() & Qt::AlignRight);
        // Paragraph properties set in a group stay with their paragraph.
        QVERIFY(readRtf("{\\rtf1{\\qc\\li300 middle}\\par left}", doc));
        // The same document is read into again. \li300 is in twips and is expected as a left
        // margin of 20.0, so 15 twips make one unit.
        QVERIFY(blockOf(doc, QStringLiteral("middle")).blockFormat().alignment() & Qt::AlignHCenter);
        QCOMPARE(blockOf(doc, QStringLiteral("middle")).blockFormat().leftMargin(), 20.0);
        QVERIFY(blockOf(doc, QStringLiteral("left")).blockFormat().alignment() & Qt::AlignLeft);
        // After \par the properties from the closed group are gone, leaving left alignment and no
        // margin.
        QCOMPARE(blockOf(doc, QStringLiteral("left")).blockFormat().leftMargin(), 0.0);
    }

    // The pane: rich text formatted, anything else as it stands.
    void paneShowsRichAndPlainText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("boldFirst");
        QTest::newRow("rich text") << QByteArray("{\\rtf1\\b Title\\b0\\par body}")
                                   << QStringLiteral("Title\nbody") << true;
        // Bytes not starting with "{\rtf" are shown verbatim, braces and backslashes included.
        QTest::newRow("plain text keeps its braces")
            << QByteArray("hello {\\b x}") << QStringLiteral("hello {\\b x}") << false;
        // A single leading space is enough for the bytes to be treated as plain text.
        QTest::newRow("rich text not at the start")
            << QByteArray(" {\\rtf1 x}") << QStringLiteral(" {\\rtf1 x}") << false;
        QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9") << QStringLiteral("caf\u00e9") << false;
        // These bytes are not valid UTF-8 and are expected to decode as windows-1252, where 0xE9
        // is é and 0x80 the euro sign.
        QTest::newRow("windows-1252")
            << QByteArray("caf\xe9 \x80") << QStringLiteral("caf\u00e9 \u20ac") << false;
        QTest::newRow("empty") << QByteArray() << QString() << false;
    }
    void paneShowsRichAndPlainText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QFETCH(bool, boldFirst);
        RichTextBox pane(nullptr, QStringLiteral("RichTextBox1"));
        // Whatever was shown before leaves nothing behind.
        pane.setTextRTF("{\\rtf1\\b\\i\\fs60 before}");
        pane.setTextRTF(bytes);
        QCOMPARE(pane.text(), shown);
        // The pane stays read-only after each load.
        QCOMPARE(pane.isReadOnly(), true);
        // Empty text has no first character to probe, so the format checks are skipped.
        if (!shown.isEmpty()) {
            // The first character is checked bold or not per row and never italic, showing that
            // the bold italic 30-point text loaded just before left no formatting behind.
            const QTextCharFormat first = formatOf(*pane.document(), shown.left(1));
            QCOMPARE(isBold(first), boldFirst);
            QVERIFY(!isItalic(first));
        }
    }
};

RZ_TEST_MAIN(RichTextTest)
#include "tst_richtext.moc"
