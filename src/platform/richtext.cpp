/*
 * Reads RTF bytes into a QTextDocument in a single pass. Each '{' pushes a copy of the current
 * Group and each '}' pops it, so formatting and destination return to what they were outside the
 * group. Control words change that state, mark skipped destinations, or fill the font and color
 * tables that charFormat looks up. Plain characters collect in a buffer that is flushed as one
 * run, with the format in force, before any state change. RichTextBox shows the result read-only,
 * and any input that is not RTF is shown as plain text decoded as UTF-8 or Windows-1252.
 */
#include "platform/richtext.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace rarizarez {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unused
// codes keep their own value, as the code page's own converters do.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes from 0x80 to 0x9F index the table by byte - 0x80, so 0x85 takes entry 5; every other byte
// becomes the code point of the same value.
QChar cp1252(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? QChar(kCp1252High[byte - 0x80]) : QChar(byte);
}

// Groups whose content is never shown. Those a writer marks with "\*" are
// skipped without being listed.
bool isSkippedDestination(const QByteArray& word) {
    // Built once on first use. The match is exact and case-sensitive against the control word's
    // letters only.
    static const QList<QByteArray> skipped = {
        "info",         "pict",
        "stylesheet",   "header",
        "headerl",      "headerr",
        "headerf",      "footer",
        "footerl",      "footerr",
        "footerf",      "footnote",
        "object",       "objdata",
        "listtable",    "listoverridetable",
        "revtbl",       "rsidtbl",
        "xmlnstbl",     "fldinst",
        "themedata",    "colorschememapping",
        "latentstyles", "datastore",
        "generator",    "filetbl",
        "nonshppict",   "private",
        "template",     "author",
        "operator",     "title",
        "subject",      "keywords",
        "comment",      "doccomm",
        "company",      "bkmkstart",
        "bkmkend",      "pgdsctbl",
        "mmathPr",
    };
    return skipped.contains(word);
}

// Characters that control words stand for.
QChar symbolFor(const QByteArray& word) {
    // A word that is not listed gives a null QChar, which apply treats as "no symbol".
    static const QHash<QByteArray, char16_t> symbols = {
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},   {"tab", u'\t'},        {"line", 0x2028},
    };
    auto it = symbols.constFind(word);
    return it == symbols.constEnd() ? QChar() : QChar(*it);
}

// Where the characters of the current group go: into the document, nowhere, or into the font or
// color table.
enum class Dest { Text, Skip, FontTable, ColorTable };

// Copied with its Group on every '{', so a change made inside braces ends at the matching '}'.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24; // 12 points, the format's default
    int font = -1;       // -1: the document's default font
    int color = 0;       // 0: automatic
};

// Values are in twips, and applyBlockFormat divides them by 15.
struct ParaState {
    Qt::Alignment align = Qt::AlignLeft;
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

struct Group {
    CharState ch;
    ParaState para;
    int uc = 1; // fallback characters that follow a \u character
    Dest dest = Dest::Text;
};

// Holds a reference to the input bytes, so it must not outlive them; readRtf uses it only as a
// temporary.
class Reader {
  public:
    Reader(const QByteArray& rtf, QTextDocument& doc) : in_(rtf), doc_(doc), cursor_(&doc) {}

    // Clears the document and restarts the cursor before starting, so nothing from an earlier load
    // remains.
    void run() {
        doc_.clear();
        cursor_ = QTextCursor(&doc_);
        stack_.push_back(Group{});
        const qsizetype n = in_.size();
        while (pos_ < n) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                flush();
                skipFallback_ = 0;
                // Groups nested deeper than any document needs share the
                // state of the deepest one, so a hostile file cannot eat memory.
                if (stack_.size() < kMaxDepth)
                    stack_.push_back(stack_.back());
                else
                    ++overflow_;
            } else if (c == '}') {
                ++pos_;
                flush();
                skipFallback_ = 0;
                // A font entry closed without a ';', as in "{\f0 Arial}", is still recorded here.
                if (stack_.back().dest == Dest::FontTable)
                    endFontName();
                // A stray closing brace never drops the outermost state.
                if (overflow_ > 0)
                    --overflow_;
                else if (stack_.size() > 1)
                    stack_.pop_back();
            } else if (c == '\\') {
                ++pos_;
                controlWord();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                text(cp1252(static_cast<unsigned char>(c)));
            }
        }
        flush();
        dropTrailingEmptyParagraph();
    }

  private:
    Group& state() { return stack_.back(); }

    // For "\fs28 " the word is "fs" and the parameter is 28, and the single blank is consumed. For
    // "\li-360" the parameter is -360. Words longer than 32 letters are split, and the rest is
    // read as a new word.
    void controlWord() {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]) && pos_ - start < 32)
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        bool hasParam = false;
        bool negative = false;
        qint64 param = 0;
        // A '-' counts as a sign only when a digit follows, so in "\b-x" the word "b" has no
        // parameter and the '-' stays as text.
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            // Parameters beyond ten digits are nonsense; their value stays capped.
            if (digits++ < 10)
                param = param * 10 + (in_[pos_] - '0');
            hasParam = true;
            ++pos_;
        }
        if (negative)
            param = -param;
        // One blank ends a control word and belongs to it.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        if (skipFallback_ > 0 && word != "bin") {
            --skipFallback_;
            return;
        }
        // Flushing first keeps text written before a formatting word in the old format.
        flush();
        apply(word, hasParam, static_cast<int>(qBound(qint64(-0x7FFFFFFF), param, qint64(0x7FFFFFFF))));
    }

    void controlSymbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            text(QChar::fromLatin1(c));
            return;
        // Takes at most two hex digits. "\'e9" passes 233 to cp1252, "\'4" gives 4, and a "\'"
        // with no hex digit adds nothing.
        case '\'': {
            int value = 0;
            int got = 0;
            while (got < 2 && pos_ < in_.size() && isHex(in_[pos_])) {
                value = value * 16 + hexValue(in_[pos_]);
                ++pos_;
                ++got;
            }
            if (got > 0)
                text(cp1252(static_cast<unsigned char>(value)));
            return;
        }
        case '~':
            text(QChar(0x00A0));
            return;
        case '_':
            text(QChar(0x2011));
            return;
        // Marks the current group's destination as skipped, but while fallback is pending it only
        // counts as one fallback character.
        case '*':
            if (skipFallback_ > 0) {
                --skipFallback_;
                return;
            }
            state().dest = Dest::Skip;
            return;
        // A backslash directly before a line break acts exactly like \par.
        case '\r':
        case '\n':
            if (skipFallback_ > 0) {
                --skipFallback_;
                return;
            }
            flush();
            apply("par", false, 0);
            return;
        // Each of these still uses up one pending fallback character.
        default: // "\-" (optional hyphen), "\|", "\:" and unknown symbols show nothing
            if (skipFallback_ > 0)
                --skipFallback_;
            return;
        }
    }

    void apply(const QByteArray& word, bool hasParam, int param) {
        Group& g = state();
        // A word with no parameter or a nonzero one switches on, so "\b" sets bold and "\b0"
        // clears it.
        const bool on = !hasParam || param != 0;
        // Handled before the skip test so that binary data is jumped even inside skipped groups. A
        // negative length moves by 0, and the jump never goes past the end.
        if (word == "bin") {
            // Raw bytes of that length follow; they are data, never text.
            pos_ = qMin<qsizetype>(in_.size(), pos_ + qMax(0, param));
            return;
        }
        // A skipped destination also ignores the table words, so a font table nested in a skipped
        // group builds nothing.
        if (g.dest == Dest::Skip)
            return;
        if (word == "fonttbl") {
            g.dest = Dest::FontTable;
            return;
        }
        if (word == "colortbl") {
            g.dest = Dest::ColorTable;
            colors_.clear();
            pendingColor_ = QColor();
            return;
        }
        if (isSkippedDestination(word)) {
            g.dest = Dest::Skip;
            return;
        }
        // Inside the font table only \f matters: it ends the previous name and starts a new index.
        if (g.dest == Dest::FontTable) {
            if (word == "f") {
                endFontName();
                fontIndex_ = param;
            }
            return;
        }
        // Any word in the color table starts a black entry. In "{\colortbl;\red255\green0\blue0;}"
        // the leading ';' stores an invalid color at index 0, which charFormat never applies, and
        // index 1 becomes (255, 0, 0).
        if (g.dest == Dest::ColorTable) {
            if (!pendingColor_.isValid())
                pendingColor_ = QColor(0, 0, 0);
            if (word == "red")
                pendingColor_.setRed(qBound(0, param, 255));
            else if (word == "green")
                pendingColor_.setGreen(qBound(0, param, 255));
            else if (word == "blue")
                pendingColor_.setBlue(qBound(0, param, 255));
            return;
        }
        if (word == "par") {
            // The new paragraph starts with the properties in force; those
            // of a group closed before the mark stay with their paragraph.
            cursor_.insertBlock();
            applyBlockFormat();
        } else if (applyParagraphWord(g.para, word, param)) {
            applyBlockFormat();
        } else if (word == "plain") {
            g.ch = CharState{};
        } else if (word == "b") {
            g.ch.bold = on;
        } else if (word == "i") {
            g.ch.italic = on;
        } else if (word == "ul") {
            g.ch.underline = on;
        } else if (word == "ulnone") {
            g.ch.underline = false;
        } else if (word == "fs") {
            // Half-points, capped at 3276, that is 1638 points; a missing, zero or negative
            // parameter leaves the size unchanged.
            if (hasParam && param > 0)
                g.ch.halfPoints = qMin(param, 3276);
        } else if (word == "f") {
            g.ch.font = param;
        } else if (word == "deff") {
            defaultFont_ = param;
        } else if (word == "cf") {
            g.ch.color = qMax(0, param);
        } else if (word == "uc") {
            g.uc = qBound(0, param, 16);
        } else if (word == "u") {
            // A signed 16-bit value; the characters after it stand in for
            // readers that know no Unicode.
            text(QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param)));
            skipFallback_ = g.uc;
        } else if (const QChar symbol = symbolFor(word); !symbol.isNull()) {
            text(symbol);
        }
        // Every other control word changes nothing that is shown.
    }

    // Paragraph properties; true when the word is one of them.
    static bool applyParagraphWord(ParaState& p, const QByteArray& word, int param) {
        if (word == "pard")
            p = ParaState{};
        else if (word == "ql")
            p.align = Qt::AlignLeft;
        else if (word == "qc")
            p.align = Qt::AlignHCenter;
        else if (word == "qr")
            p.align = Qt::AlignRight;
        else if (word == "qj")
            p.align = Qt::AlignJustify;
        else if (word == "li")
            p.leftIndent = param;
        else if (word == "ri")
            p.rightIndent = param;
        else if (word == "fi")
            p.firstIndent = param;
        else if (word == "sb")
            p.spaceBefore = param;
        else if (word == "sa")
            p.spaceAfter = param;
        else
            return false;
        return true;
    }

    // Pending fallback is used up before the destination is checked. In the font table ';' ends a
    // name, and in the color table ';' commits the color being built.
    void text(QChar c) {
        if (skipFallback_ > 0) {
            --skipFallback_;
            return;
        }
        switch (state().dest) {
        case Dest::Text:
            pending_ += c;
            break;
        case Dest::FontTable:
            if (c == QLatin1Char(';'))
                endFontName();
            else
                fontName_ += c;
            break;
        case Dest::ColorTable:
            if (c == QLatin1Char(';')) {
                colors_ << pendingColor_;
                pendingColor_ = QColor();
            }
            break;
        case Dest::Skip:
            break;
        }
    }

    // The first name given to an index wins, and empty names or names seen before any \f are
    // dropped.
    void endFontName() {
        const QString name = fontName_.trimmed();
        if (fontIndex_ >= 0 && !name.isEmpty() && !fonts_.contains(fontIndex_))
            fonts_.insert(fontIndex_, name);
        fontName_.clear();
    }

    // A font of -1 falls back to the \deff index. A color of 0, or an index past the table, leaves
    // the foreground unset. The default of 24 half-points gives 12 points.
    QTextCharFormat charFormat() const {
        const CharState& ch = stack_.back().ch;
        QTextCharFormat f;
        f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(ch.italic);
        f.setFontUnderline(ch.underline);
        f.setFontPointSize(ch.halfPoints / 2.0);
        const int font = ch.font >= 0 ? ch.font : defaultFont_;
        if (const auto it = fonts_.constFind(font); it != fonts_.constEnd())
            f.setFontFamilies(QStringList{*it});
        if (ch.color > 0 && ch.color < colors_.size() && colors_[ch.color].isValid())
            f.setForeground(colors_[ch.color]);
        return f;
    }

    // Replaces the block's whole format, so \li720 gives a left margin of 48 and sets every other
    // margin from the state too.
    void applyBlockFormat() {
        const ParaState& p = stack_.back().para;
        QTextBlockFormat f;
        f.setAlignment(p.align);
        f.setLeftMargin(p.leftIndent / 15.0);
        f.setRightMargin(p.rightIndent / 15.0);
        f.setTextIndent(p.firstIndent / 15.0);
        f.setTopMargin(p.spaceBefore / 15.0);
        f.setBottomMargin(p.spaceAfter / 15.0);
        cursor_.setBlockFormat(f);
    }

    // Each flush inserts one run, so text in a single format stays in one piece.
    void flush() {
        if (pending_.isEmpty())
            return;
        cursor_.insertText(pending_, charFormat());
        pending_.clear();
    }

    // A closing \par leaves an empty last paragraph that is no part of the text.
    void dropTrailingEmptyParagraph() {
        // For "a\par" the document holds blocks "a" and "" (length 1, only the separator), and
        // deleting the previous character leaves the single block "a".
        const QTextBlock last = doc_.lastBlock();
        if (doc_.blockCount() > 1 && last.length() <= 1) {
            QTextCursor c(&doc_);
            c.movePosition(QTextCursor::End);
            c.deletePreviousChar();
        }
    }

    // These test ASCII only. hexValue relies on the caller's isHex check, and c | 0x20 lowercases
    // 'A' to 'F'.
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
    static int hexValue(char c) { return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

    const QByteArray& in_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    qsizetype pos_ = 0;
    // Deepest stack kept; braces opened past it are only counted in overflow_.
    static constexpr std::size_t kMaxDepth = 256;
    std::vector<Group> stack_;
    qsizetype overflow_ = 0;
    QString pending_;
    int skipFallback_ = 0;
    // Font index used when a run has no \f of its own.
    int defaultFont_ = 0;
    QHash<int, QString> fonts_;
    // Stays -1 until the first \f in the font table, so a name before it is discarded.
    int fontIndex_ = -1;
    QString fontName_;
    // Index 0 is whatever the first ';' committed, usually the invalid "automatic" entry.
    QList<QColor> colors_;
    QColor pendingColor_;
};

} // namespace

// Checks only the prefix, and it is case-sensitive; leading blanks or a byte-order mark make the
// bytes count as not RTF.
bool isRtf(const QByteArray& bytes) {
    return bytes.startsWith("{\\rtf");
}

bool readRtf(const QByteArray& rtf, QTextDocument& doc) {
    // Clears the document even on rejection, so the caller can fill it afresh.
    if (!isRtf(rtf)) {
        doc.clear();
        return false;
    }
    Reader(rtf, doc).run();
    return true;
}

// Each byte yields exactly one character, so the text has as many characters as there are bytes.
QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        out += cp1252(static_cast<unsigned char>(c));
    return out;
}

// ---------------------------------------------------------------- rich text box
RichTextBox::RichTextBox(QWidget* parent, const QString& name) : QTextBrowser(parent) {
    // Read-only with link opening and undo turned off, so the box only displays what the setters
    // load.
    setObjectName(name);
    setReadOnly(true);
    setOpenLinks(false);
    setUndoRedoEnabled(false);
}

void RichTextBox::setTextRTF(const QByteArray& bytes) {
    // RTF is parsed into the document. Otherwise a single invalid UTF-8 sequence makes the whole
    // input be read as Windows-1252, while pure ASCII reads the same either way.
    if (readRtf(bytes, *document()))
        return;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString plain = utf8(bytes);
    if (utf8.hasError())
        plain = fromWindows1252(bytes);
    setText(plain);
}

void RichTextBox::setText(const QString& text) {
    // Nothing of the formatted text shown before carries over.
    document()->clear();
    // Resetting the current format keeps plain text from picking up the character format the
    // cursor last held from RTF.
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(text);
}

} // namespace rarizarez
