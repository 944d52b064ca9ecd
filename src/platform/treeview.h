#pragma once
// A tree of nodes, each with a unique key and a text, as the classic tree
// control has them: nodes are added as roots or as the last child of the
// node with a given key, found again by key, and a click on a node (or
// moving to it with the keyboard) runs the node-click handler with it.

#include <QString>
#include <QTreeWidget>

#include <functional>

namespace rarizarez {

class TreeView : public QTreeWidget {
    Q_OBJECT
  public:
    enum LineStyle : int {
        tvwTreeLines = 0, // lines join children to their parents only
        tvwRootLines = 1, // the root nodes are joined by lines too
    };

    TreeView(QWidget* parent, const QString& name);

    // Adds a node as the last root (parentKey empty) or as the last child of
    // the node with parentKey. A key already in use raises 35602, a parent
    // key that names no node 35601.
    QTreeWidgetItem* addNode(const QString& parentKey, const QString& key, const QString& text);
    // The node with that key, or null.
    QTreeWidgetItem* node(const QString& key) const;
    static QString key(const QTreeWidgetItem* node);
    static QString text(const QTreeWidgetItem* node) { return node ? node->text(0) : QString(); }
    // Every node, depth first in the order shown.
    QList<QTreeWidgetItem*> nodes() const;

    LineStyle lineStyle() const { return lineStyle_; }
    void setLineStyle(LineStyle style);

    std::function<void(QTreeWidgetItem* node)> onNodeClick;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void nodeClicked(QTreeWidgetItem* node);
    LineStyle lineStyle_ = tvwTreeLines;
};

} // namespace rarizarez
