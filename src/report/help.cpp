#include "report/help.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>

namespace rarizarez {

namespace {

// The topic tree in the order it is built: a root has no parent key. The
// children's keys are their own; nothing looks them up.
struct TreeRow {
    const char* parentKey;
    const char* key;
    const char* text;
};
const TreeRow kTree[] = {
    {"", "ov", "Overview"},
    {"", "m", "Menu Bar"},
    {"", "ht", "How To"},
    {"m", "m1", "File"},
    {"m", "m2", "File | Print"},
    {"m", "m3", "Prices"},
    {"m", "m4", "View"},
    {"m", "m5", "Calculate"},
    {"m", "m6", "Help"},
    {"ht", "ht1", "Main Form"},
    {"ht", "ht2", "Filling in the Data"},
};
const char* const kExpanded[] = {"m", "ht"};

// The file each topic shows, found by the clicked node's text.
struct Topic {
    const char* nodeText;
    const char* file;
};
const Topic kTopics[] = {
    {"Overview", "Help/overview.rtf"},
    {"File", "Help/file.rtf"},
    {"File | Print", "Help/print.rtf"},
    {"Prices", "Help/edit.rtf"},
    {"View", "Help/view.rtf"},
    {"Calculate", "Help/calculate.rtf"},
    {"Help", "Help/help.rtf"},
    {"Main Form", "Help/mainform.rtf"},
    {"Filling in the Data", "Help/data.rtf"},
};

// No topic comes near this; a file beyond it is not a topic.
constexpr qint64 kMaxTopicBytes = 64 * 1024 * 1024;

const char kDesignContent[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Tahoma;}}\\f0\\fs17 Choose a topic in the left pane\\par}";

} // namespace

frmHelpForm::frmHelpForm() : Form(QStringLiteral("frmHelp"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez Help"));
    // The viewer stays loaded for the whole run; its close box only hides it.
    closeBoxHides = true;
    setClientSizeTw(15000, 7200);

    Label1 = new Label(this, QStringLiteral("Label1"), -1, QStringLiteral("HELP TOPICS"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    placeTw(Label1, 120, 120, 2640, 255);

    TreeView1 = new TreeView(this, QStringLiteral("TreeView1"));
    placeTw(TreeView1, 120, 420, 2640, 4500);

    RichTextBox1 = new RichTextBox(this, QStringLiteral("RichTextBox1"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.5);
    RichTextBox1->setFont(tahoma);
    RichTextBox1->setTextRTF(QByteArray(kDesignContent));
    placeTw(RichTextBox1, 2880, 420, 12000, 6550);

    TreeView1->onNodeClick = [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); };
}

void frmHelpForm::Form_Load() {
    TreeView1->setLineStyle(TreeView::tvwRootLines);
    for (const TreeRow& r : kTree)
        TreeView1->addNode(QString::fromUtf8(r.parentKey), QString::fromUtf8(r.key),
                           QString::fromUtf8(r.text));
    for (const char* key : kExpanded)
        TreeView1->node(QString::fromUtf8(key))->setExpanded(true);
    resize(tw(15000), height());
}

void frmHelpForm::Form_Resize() {
    const int width = this->width() * 15;
    const int height = this->height() * 15;
    if (width < 7000 || height < 1000)
        return;
    RichTextBox1->resize(tw(width - 3000), tw(height - 650));
    // A tall window leaves the tree at the height it has.
    if (height < 5500)
        TreeView1->resize(TreeView1->width(), tw(height - 1000));
}

QString frmHelpForm::topicFile(const QString& nodeText) {
    for (const Topic& t : kTopics)
        if (nodeText == QLatin1String(t.nodeText))
            return QString::fromUtf8(t.file);
    return {};
}

void frmHelpForm::TreeView1_NodeClick(QTreeWidgetItem* Node) {
    const QString topic = TreeView::text(Node);
    const QString file = topicFile(topic);
    if (file.isEmpty()) {
        RichTextBox1->setText(QStringLiteral("Select a Sub-Menu"));
        return;
    }
    // Read afresh at every click, and only read: the viewer never creates,
    // changes or locks a file. Anything that keeps the topic from being read
    // is told in the pane, and the program goes on.
    const QString path = programPath(file);
    QFile f(path);
    QByteArray bytes;
    bool ok = QFileInfo(path).isFile() && f.size() <= kMaxTopicBytes && f.open(QIODevice::ReadOnly);
    if (ok) {
        bytes = f.readAll();
        ok = f.error() == QFileDevice::NoError;
        f.close();
    }
    if (!ok) {
        RichTextBox1->setText(
            QStringLiteral("The help topic \"%1\" is not available: %2 could not be read.").arg(topic, path));
        return;
    }
    RichTextBox1->setTextRTF(bytes);
}

} // namespace rarizarez
