/*
 * A one-column tree whose items each carry a text key in a custom data role. Nodes are added under
 * a parent that is found by key, and every lookup walks all items depth first. A mouse click, or a
 * keyboard move to a different current item, calls the onNodeClick handler through userEvent.
 */
#include "platform/treeview.h"

#include "platform/errors.h"

#include <QKeyEvent>

namespace rarizarez {

namespace {
// The data role in column 0 that holds each node's key.
constexpr int kKeyRole = Qt::UserRole + 1;

// Pre-order: a node comes before its children, so the list follows the order shown.
void collect(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& out) {
    out << item;
    for (int i = 0; i < item->childCount(); ++i)
        collect(item->child(i), out);
}
} // namespace

TreeView::TreeView(QWidget* parent, const QString& name) : QTreeWidget(parent) {
    setObjectName(name);
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Goes through setLineStyle so that lineStyle_ and the root decoration start out consistent.
    setLineStyle(tvwTreeLines);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { nodeClicked(item); });
}

QTreeWidgetItem* TreeView::addNode(const QString& parentKey, const QString& key, const QString& text) {
    // Duplicate keys are checked before the parent, so a used key raises 35602 even when the
    // parent is also missing. Empty keys are never checked, so any number of nodes may have one.
    // Each check walks the whole tree.
    if (!key.isEmpty() && node(key))
        throw RuntimeError(35602, QStringLiteral("Key is not unique in collection"));
    QTreeWidgetItem* parent = nullptr;
    if (!parentKey.isEmpty()) {
        parent = node(parentKey);
        if (!parent)
            throw RuntimeError(35601, QStringLiteral("Element not found"));
    }
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kKeyRole, key);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

QTreeWidgetItem* TreeView::node(const QString& key) const {
    for (QTreeWidgetItem* item : nodes())
        if (TreeView::key(item) == key)
            return item;
    return nullptr;
}

// A null node gives an empty key.
QString TreeView::key(const QTreeWidgetItem* node) {
    return node ? node->data(0, kKeyRole).toString() : QString();
}

QList<QTreeWidgetItem*> TreeView::nodes() const {
    QList<QTreeWidgetItem*> out;
    for (int i = 0; i < topLevelItemCount(); ++i)
        collect(topLevelItem(i), out);
    return out;
}

void TreeView::setLineStyle(LineStyle style) {
    lineStyle_ = style;
    // Only tvwRootLines shows the expand decoration on root nodes.
    setRootIsDecorated(style == tvwRootLines);
}

void TreeView::keyPressEvent(QKeyEvent* e) {
    // Moving to another node with the keyboard clicks it, as a mouse click would.
    QTreeWidgetItem* was = currentItem();
    QTreeWidget::keyPressEvent(e);
    QTreeWidgetItem* now = currentItem();
    // A key press that does not change the current item, such as Space on the same node, reports
    // nothing.
    if (now && now != was)
        nodeClicked(now);
}

void TreeView::nodeClicked(QTreeWidgetItem* node) {
    // Nothing happens without a handler or a node.
    if (!node || !onNodeClick)
        return;
    userEvent("NodeClick", [this, node] { onNodeClick(node); });
}

} // namespace rarizarez
