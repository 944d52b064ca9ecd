#pragma once
// Rich text: a reader of the rich-text format (RTF) for what the program's
// help topics and ordinary word processors write, and the read-only pane
// that shows it.
//
// The reader knows groups, paragraphs and line breaks, tabs, bold, italic,
// underline, font size, the font and colour tables, paragraph alignment and
// indents, 8-bit characters in Windows-1252 and Unicode characters with
// their fallback count. Every other control word is ignored, and the groups
// that hold no text to show (ignorable destinations, document information,
// pictures, style sheets, headers and the like) are skipped whole.

#include <QByteArray>
#include <QString>
#include <QTextBrowser>

class QTextDocument;

namespace rarizarez {

// Whether the bytes are rich text: they begin with "{\rtf".
bool isRtf(const QByteArray& bytes);

// Replaces the document's content with the rich text. Returns false, leaving
// the document empty, when the bytes are not rich text. Damaged rich text
// (unbalanced braces, a cut-off file) shows as much as can be read.
bool readRtf(const QByteArray& rtf, QTextDocument& doc);

// Text in Windows-1252, the 8-bit code page of the rich-text files.
QString fromWindows1252(const QByteArray& bytes);

// ---------------------------------------------------------------- rich text box
// A read-only pane of formatted text.
class RichTextBox : public QTextBrowser {
    Q_OBJECT
  public:
    RichTextBox(QWidget* parent, const QString& name);

    // Makes the bytes the whole content: rich text is shown formatted,
    // anything else as plain text (UTF-8, or Windows-1252 where it is not
    // valid UTF-8); no bytes show nothing.
    void setTextRTF(const QByteArray& bytes);
    // Makes the text the whole content, unformatted, in the pane's font.
    void setText(const QString& text);
    QString text() const { return toPlainText(); }
};

} // namespace rarizarez
