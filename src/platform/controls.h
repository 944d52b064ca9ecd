#pragma once
// Controls with the classic event rules, as thin subclasses of Qt widgets.
//
// Writing a text box's text or a label's caption from code runs its change
// handler at once, nested in the writer, and only when the value differs.
// Setting a check box's or option button's value runs its click handler the
// same way. Handlers raised by the user enter through userEvent(), so an
// error never escapes into Qt; handlers raised by code run in the writer's
// stack, so an error reaches the writer.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QToolButton;

namespace rarizarez {

using Handler = std::function<void()>;

// Twips to pixels: 15 twips to the pixel.
inline int tw(int twips) { return (twips >= 0 ? twips + 7 : twips - 7) / 15; }
// Places a widget from twips (left, top, width, height).
void placeTw(QWidget* w, int left, int top, int width, int height);

// The name a control carries: "name" or "name(index)".
QString controlName(const QString& name, int index);

// Focus events that follow the user's moves between our controls only: a
// message box, a menu or the window losing activation fires none of them.
class FocusEvents {
public:
    virtual ~FocusEvents() = default;
    Handler onGotFocus;
    Handler onLostFocus;
    int index() const { return index_; }

protected:
    int index_ = -1;
};

// The control that has the focus as far as the program is concerned.
QWidget* activeControl();

// ---------------------------------------------------------------- text box
class TextBox : public QLineEdit, public FocusEvents {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, int index = -1, const QString& text = QString());

    QString text() const { return QLineEdit::text(); }
    // Writes the text; runs the change handler when it differs.
    void setText(const QString& text);
    // Sets the text without running anything (design values).
    void setDesignText(const QString& text);

    bool locked() const { return isReadOnly(); }
    void setLocked(bool locked) { setReadOnly(locked); }
    void setTabStop(bool tabStop);
    bool tabStop() const { return focusPolicy() & Qt::TabFocus; }
    void setSelStart(int start);
    void setSelLength(int length);
    int selStart() const;
    int selLength() const;
    // Selects the whole text, caret at 0.
    void selectAllText();
    // Writes a text in place of one emptied while the user types, selected,
    // so that the next key replaces it.
    void setTextSelected(const QString& text);
    // Writes a text in place of one refused while the user types, the caret
    // after it and nothing selected, so that the next key goes on from it:
    // "-" refused, then ".5", gives "0.5", not a "." refused in its turn.
    void replaceRefused(const QString& text);

    Handler onChange;
    Handler onClick;
    // The typed character; set it to 0 to swallow the key or to another
    // character to type that instead.
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void(int& keyCode, int shift)> onKeyDown;
    std::function<void(int& keyCode, int shift)> onKeyUp;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void userEdited();
    // The focus came with a mouse click, which would leave a bare caret
    // where the box was clicked.
    bool enteredByClick_ = false;
};

// ---------------------------------------------------------------- text cell
// A text with a text box's change rule, kept where no window shows it yet:
// writing a different text runs the change handler at once. When a window
// creates the box that shows it, the cell hands its text to the box and from
// then on reads and writes the box; when the box goes, the cell keeps the
// box's last text.
class TextCell {
public:
    explicit TextCell(const QString& text = QString()) : text_(text) {}
    ~TextCell();
    TextCell(const TextCell&) = delete;
    TextCell& operator=(const TextCell&) = delete;
    QString text() const { return box_ ? box_->text() : text_; }
    void setText(const QString& text);
    // Shows the cell in `box` (its design text, no handler), which takes over.
    void bind(TextBox* box);
    TextBox* box() const { return box_; }
    Handler onChange;

private:
    void unbind();
    QString text_;
    QPointer<TextBox> box_;
    QMetaObject::Connection follow_, gone_;
};

// ---------------------------------------------------------------- label
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, int index = -1, const QString& caption = QString());
    QString caption() const { return text(); }
    // Writes the caption; runs the change handler when it differs.
    void setCaption(const QString& caption);
    void setDesignCaption(const QString& caption) { QLabel::setText(caption); }
    int index() const { return index_; }

    Handler onChange;
    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int index_;
};

// ---------------------------------------------------------------- check box
class CheckBox : public QCheckBox, public FocusEvents {
    Q_OBJECT
public:
    enum : int { Unchecked = 0, Checked = 1, Grayed = 2 };
    CheckBox(QWidget* parent, const QString& name, int index = -1, const QString& caption = QString());
    int value() const;
    // Sets 0, 1 or 2; runs the click handler when it differs.
    void setValue(int value);
    void setDesignValue(int value);
    Handler onClick;

protected:
    void nextCheckState() override;
};

// ---------------------------------------------------------------- option button
// Option buttons with the same parent widget form one group: at most one is
// selected, and a group may have none selected.
class OptionButton : public QRadioButton, public FocusEvents {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, int index = -1, const QString& caption = QString());
    bool value() const { return isChecked(); }
    // Selecting clears the rest of the group and runs the click handler,
    // unless already selected; clearing runs nothing.
    void setValue(bool value);
    void setDesignValue(bool value);
    Handler onClick;

protected:
    void nextCheckState() override;
};

// ---------------------------------------------------------------- command button
class CommandButton : public QPushButton, public FocusEvents {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& name, int index = -1, const QString& caption = QString());
    Handler onClick;
    // Runs the click handler as code (nested in the caller).
    void clickFromCode();
};

// ---------------------------------------------------------------- up/down arrows
// Two arrows without a value; each click runs its own handler.
class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QWidget* parent, const QString& name, int index = -1);
    Handler onUpClick;
    Handler onDownClick;
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }
    int index() const { return index_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int index_;
};

// ---------------------------------------------------------------- menu item
// A menu item; one that has children is a menu. Setting the check mark runs
// nothing; the user's choice runs the click handler and leaves the check
// mark to it.
class MenuItem : public QObject {
    Q_OBJECT
public:
    MenuItem(QObject* parent, const QString& name, const QString& caption);
    ~MenuItem() override;
    MenuItem* add(const QString& name, const QString& caption);
    void addSeparator(const QString& name = QString());
    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }

    QString caption() const;
    void setCaption(const QString& caption);
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    bool enabled() const;
    void setEnabled(bool enabled);
    bool visible() const;
    void setVisible(bool visible);
    // Runs the click handler as the user's choice would.
    void trigger();

    Handler onClick;

private:
    QAction* action_;
    QMenu* menu_ = nullptr;
    bool checked_ = false;
};

// ---------------------------------------------------------------- tab strip
// A row of tabs; a click on a tab runs the click handler with the tab
// selected. From the keyboard, the arrow keys move to the neighbouring tab
// while the strip has the focus, and Ctrl+Tab / Ctrl+Shift+Tab to the next
// or previous one (round the ends) from anywhere in its top-level window,
// the other child windows of a frame included; each move is a click on the
// tab it reaches.
class TabStrip : public QTabBar {
    Q_OBJECT
public:
    TabStrip(QWidget* parent, const QString& name);
    // 1-based, as the classic tab collection.
    int selectedItem() const { return currentIndex() + 1; }
    void setSelectedItem(int oneBased);
    QString tabCaption(int oneBased) const { return tabText(oneBased - 1); }
    Handler onClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Selects the tab `step` places on, as the user, and runs the click.
    void stepByKey(int step, bool roundTheEnds);
};

// ---------------------------------------------------------------- tabbed pages
// Pages of controls; switching pages runs no handler of the controls.
class TabbedPages : public QTabWidget {
    Q_OBJECT
public:
    TabbedPages(QWidget* parent, const QString& name);
    QWidget* addPage(const QString& caption);
    QWidget* page(int i) const { return widget(i); }
    int tab() const { return currentIndex(); }
    void setTab(int i) { setCurrentIndex(i); }
    Handler onClick;
};

// ---------------------------------------------------------------- picture box
class PictureBox : public QLabel {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name);
    const QImage& picture() const { return image_; }
    void setPicture(const QImage& image);
    void clearPicture() { setPicture(QImage()); }
    bool autoRedraw = false;
    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
};

// ---------------------------------------------------------------- shape, frame
class Shape : public QFrame {
    Q_OBJECT
public:
    Shape(QWidget* parent, const QString& name, const QColor& fill = QColor());
    // Position in the parent's units (pixels).
    int left() const { return x(); }
    int top() const { return y(); }
};

class Frame : public QGroupBox {
    Q_OBJECT
public:
    Frame(QWidget* parent, const QString& name, const QString& caption = QString(), int index = -1);
};

// ---------------------------------------------------------------- control arrays
// The members of one control array by index; members may be missing.
template <class T> class ControlArray {
public:
    T* operator[](int i) const {
        auto it = members_.find(i);
        if (it == members_.end() || !*it)
            throwMissing(i);
        return *it;
    }
    T* at(int i) const { return (*this)[i]; }
    bool has(int i) const { return members_.contains(i) && members_.value(i); }
    void set(int i, T* member) { members_.insert(i, member); }
    int lbound() const { return members_.isEmpty() ? 0 : members_.firstKey(); }
    int ubound() const { return members_.isEmpty() ? -1 : members_.lastKey(); }
    int count() const { return int(members_.size()); }
    QList<int> indices() const { return members_.keys(); }
    // Installs one handler that receives the member's index, for every member.
    template <class Slot> void each(Slot&& slot) const {
        for (auto it = members_.begin(); it != members_.end(); ++it)
            if (*it)
                slot(it.key(), *it);
    }

private:
    [[noreturn]] static void throwMissing(int i);
    QMap<int, QPointer<T>> members_;
};

[[noreturn]] void throwMissingMember(int index);
template <class T> void ControlArray<T>::throwMissing(int i) { throwMissingMember(i); }

} // namespace rarizarez
