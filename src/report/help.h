#pragma once
// The help viewer, a separate top-level window: a tree of topics on the left
// and the chosen topic, a rich-text file of the program's "Help" folder, on
// the right.

#include "platform/platform.h"
#include "platform/richtext.h"
#include "platform/treeview.h"

namespace rarizarez {

class frmHelpForm : public Form {
    Q_OBJECT
  public:
    frmHelpForm();

    void Form_Load() override;
    void Form_Resize() override;
    void TreeView1_NodeClick(QTreeWidgetItem* Node);

    // The file a topic shows, below the program's folder ("Help/file.rtf");
    // empty for a node that is no topic.
    static QString topicFile(const QString& nodeText);

    Label* Label1; // "HELP TOPICS"
    TreeView* TreeView1;
    RichTextBox* RichTextBox1;
};

inline frmHelpForm& frmHelp() {
    return Forms::get<frmHelpForm>();
}

} // namespace rarizarez
