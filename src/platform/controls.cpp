/*
 * Implements the form controls as subclasses of Qt widgets that carry a name, an optional array
 * index and handler slots such as onClick, onChange and the key and focus events. User actions
 * reach handlers through userEvent, labelled with the event's name, while changes made by code
 * call the handler directly and only when the value really changes. Focus events come from one
 * application-wide tracker shared by the focusable controls. The text box translates key events
 * into the classic key codes, shift masks and character values before its handlers see them.
 */
#include "platform/controls.h"

#include "platform/errors.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace rarizarez {

// Each of the four values is converted separately by tw.
void placeTw(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(tw(left), tw(top), tw(width), tw(height));
}

// Example: ("txtPurchInfo", 3) gives "txtPurchInfo(3)", while an index of -1 leaves the plain
// name.
QString controlName(const QString& name, int index) {
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// Whatever the index, the same error code is thrown.
void throwMissingMember(int index) { throw RuntimeError(err::ControlArrayElementMissing); }

// ---------------------------------------------------------------- focus
namespace {

// Follows QApplication's focus changes and turns the moves between our
// controls into LostFocus/GotFocus. A move to something that is not one of
// our controls (a message box, a menu, no window at all) is ignored, so the
// return of the focus to the same control afterwards is not a move either.
class FocusTracker : public QObject {
public:
    // Made on first use and parented to qApp, so it goes with the application; the static
    // initialiser runs once, so focusChanged is connected exactly once.
    static FocusTracker& instance() {
        static FocusTracker* t = [] {
            auto* tracker = new FocusTracker;
            QObject::connect(qApp, &QApplication::focusChanged, tracker,
                             [tracker](QWidget*, QWidget* now) { tracker->moved(now); });
            return tracker;
        }();
        return *t;
    }
    // The last of our controls to take focus. As a QPointer, it reads null once that control is
    // destroyed.
    QPointer<QWidget> active;

private:
    FocusTracker() : QObject(qApp) {}
    void moved(QWidget* now) {
        // The cast to FocusEvents picks out our controls; any other widget, or null, leaves active
        // as it was.
        auto* events = dynamic_cast<FocusEvents*>(now);
        if (!events || now == active)
            return;
        // active is updated before any handler runs, so a handler that moves the focus starts a
        // fresh move from the right control.
        QPointer<QWidget> previous = active;
        active = now;
        if (auto* prev = dynamic_cast<FocusEvents*>(previous.data()); prev && prev->onLostFocus)
            userEvent("LostFocus", prev->onLostFocus);
        // If the LostFocus handler moved the focus on, active no longer equals now, and GotFocus
        // for this control is skipped.
        if (active == now && events->onGotFocus)
            userEvent("GotFocus", events->onGotFocus);
    }
};

// Without an application object there is nothing to watch, so no tracker is made.
void trackFocus() {
    if (qApp)
        FocusTracker::instance();
}

int vbKeyCode(const QKeyEvent* e) {
    const int k = e->key();
    // Example: Key_C gives 'A' + 2 = 67, the same for upper and lower case.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return (e->modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Period: return 190;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return (e->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Plus: return 107;
    // Any other key keeps Qt's code masked to 16 bits.
    default: return k & 0xffff;
    }
}

// Shift, Ctrl and Alt add 1, 2 and 4, so Ctrl+Shift gives 3.
int vbShift(const QKeyEvent* e) {
    int s = 0;
    if (e->modifiers() & Qt::ShiftModifier)
        s |= 1;
    if (e->modifiers() & Qt::ControlModifier)
        s |= 2;
    if (e->modifiers() & Qt::AltModifier)
        s |= 4;
    return s;
}

int vbKeyAscii(const QKeyEvent* e) {
    // Backspace, Enter and Escape get fixed codes whatever text the event carries.
    switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString t = e->text();
    // Only a single printable or control character counts. Empty or longer text gives 0, which
    // keyPressEvent takes as no KeyPress.
    if (t.size() == 1 && (t[0].isPrint() || t[0].unicode() < 32))
        return t[0].unicode();
    return 0;
}

} // namespace

// Calling this creates the tracker if no control has yet; it returns null when no control of ours
// has held focus or that control is gone.
QWidget* activeControl() { return FocusTracker::instance().active; }

// ---------------------------------------------------------------- text box
TextBox::TextBox(QWidget* parent, const QString& name, int index, const QString& text) : QLineEdit(parent) {
    index_ = index;
    setObjectName(controlName(name, index));
    // The base setText is used directly, so building the box raises no Change.
    QLineEdit::setText(text);
    setCursorPosition(0);
    trackFocus();
    // textEdited fires only for user edits, so text set by code never reaches userEdited; setText
    // raises Change itself instead.
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) { userEdited(); });
}

void TextBox::userEdited() { userEvent("Change", onChange); }

void TextBox::setText(const QString& text) {
    // Setting the same text changes nothing and raises no Change. A real change calls onChange
    // directly, not through userEvent.
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
    setCursorPosition(0);
    if (onChange)
        onChange();
}

// Sets the text without any Change, for building a window or binding a cell.
void TextBox::setDesignText(const QString& text) {
    QLineEdit::setText(text);
    setCursorPosition(0);
}

// A box without a tab stop can still be entered by a click.
void TextBox::setTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus); }

void TextBox::setSelStart(int start) {
    // The start is clamped to the text: with 5 characters, a start of 9 puts the cursor at 5.
    setCursorPosition(qBound(0, start, int(QLineEdit::text().size())));
}

void TextBox::setSelLength(int length) {
    const int start = selStart();
    // The length is clamped to what follows the start: with a text of 10, a start of 7 and a
    // length of 5 select 3.
    setSelection(start, qBound(0, length, int(QLineEdit::text().size()) - start));
}

// With a selection, the start is its beginning rather than the cursor, which may sit at either end
// of it.
int TextBox::selStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
int TextBox::selLength() const { return int(selectedText().size()); }

void TextBox::selectAllText() {
    setCursorPosition(0);
    setSelection(0, int(QLineEdit::text().size()));
}

void TextBox::setTextSelected(const QString& text) {
    setText(text);
    selectAllText();
}

void TextBox::replaceRefused(const QString& text) {
    setText(text);
    setCursorPosition(int(QLineEdit::text().size()));
}

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Remembered so that mouseReleaseEvent can tell the click that entered the box from later
    // clicks.
    enteredByClick_ = e->reason() == Qt::MouseFocusReason;
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    // A handler can destroy the box, for example by unloading its window; the guard then reads
    // null, and nothing after the handler touches this.
    QPointer<TextBox> self(this);
    if (onKeyDown) {
        int code = vbKeyCode(e);
        userEvent("KeyDown", [&] { onKeyDown(code, vbShift(e)); });
        if (!self)
            return;
        // A KeyDown handler that sets the code to 0 swallows the key: no KeyPress and no editing
        // follow.
        if (code == 0) {
            e->accept();
            return;
        }
    }
    const int typed = vbKeyAscii(e);
    // Keys with no character, such as arrows and function keys, skip KeyPress and go straight to
    // the editor.
    if (onKeyPress && typed != 0) {
        int ascii = typed;
        userEvent("KeyPress", [&] { onKeyPress(ascii); });
        if (!self)
            return;
        if (ascii == 0) {
            e->accept();
            return;
        }
        // A handler that changed the character gets its choice typed instead: 8 becomes a
        // Backspace, anything else is inserted as that character. Example: 97 ('a') changed to 65
        // inserts 'A'.
        if (ascii != typed) {
            if (ascii == 8) {
                QKeyEvent replaced(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
                QLineEdit::keyPressEvent(&replaced);
            } else {
                QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(ascii)));
                QLineEdit::keyPressEvent(&replaced);
            }
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void TextBox::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    // Auto-repeat releases raise no KeyUp, so a held key gives one KeyUp when it is let go.
    if (e->isAutoRepeat() || !onKeyUp)
        return;
    int code = vbKeyCode(e);
    userEvent("KeyUp", [&] { onKeyUp(code, vbShift(e)); });
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    // A box entered by a click selects its whole text, as one entered by the
    // Tab key does, so that typing replaces it; a drag keeps what it chose.
    if (enteredByClick_ && e->button() == Qt::LeftButton) {
        enteredByClick_ = false;
        if (!hasSelectedText())
            selectAllText();
    }
    // Click fires only when the button is released inside the box, so a press dragged out of it is
    // not a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        userEvent("Click", onClick);
}

// ---------------------------------------------------------------- text cell
void TextCell::setText(const QString& text) {
    // While bound, the box holds the text and raises Change through its own setText.
    if (box_)
        return box_->setText(text);
    if (text == text_)
        return;
    text_ = text;
    if (onChange)
        onChange();
}

// The box's signals are disconnected before the cell goes, so they no longer reach it.
TextCell::~TextCell() { unbind(); }

void TextCell::bind(TextBox* box) {
    // Rebinding first drops the previous box's connections.
    unbind();
    box_ = box;
    // The box takes the cell's text silently, so binding raises no Change.
    box->setDesignText(text_);
    box->onChange = [this] {
        if (onChange)
            onChange();
    };
    // The cell follows every text the box shows, so that it still has the
    // last one when the box goes with its window.
    follow_ = QObject::connect(box, &QLineEdit::textChanged, [this](const QString& t) { text_ = t; });
    // When the box is destroyed, the cell drops it and keeps text_, which the textChanged
    // connection has kept current.
    gone_ = QObject::connect(box, &QObject::destroyed, [this] { unbind(); });
}

void TextCell::unbind() {
    QObject::disconnect(follow_);
    QObject::disconnect(gone_);
    box_ = nullptr;
}

// ---------------------------------------------------------------- label
Label::Label(QWidget* parent, const QString& name, int index, const QString& caption)
    : QLabel(caption, parent), index_(index) {
    setObjectName(controlName(name, index));
    // Plain text, so a caption containing markup characters shows as typed.
    setTextFormat(Qt::PlainText);
}

void Label::setCaption(const QString& caption) {
    if (caption == text())
        return;
    QLabel::setText(caption);
    if (onChange)
        onChange();
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // Click fires only on a release inside the label.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        userEvent("Click", onClick);
}

// ---------------------------------------------------------------- check box
CheckBox::CheckBox(QWidget* parent, const QString& name, int index, const QString& caption)
    : QCheckBox(caption, parent) {
    index_ = index;
    setObjectName(controlName(name, index));
    // Tristate so that Grayed can be shown; user clicks still go only between Checked and
    // Unchecked through nextCheckState.
    setTristate(true);
    trackFocus();
}

int CheckBox::value() const {
    switch (checkState()) {
    case Qt::Checked: return Checked;
    case Qt::PartiallyChecked: return Grayed;
    default: return Unchecked;
    }
}

void CheckBox::setDesignValue(int v) {
    setCheckState(v == Checked ? Qt::Checked : v == Grayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::setValue(int v) {
    // Any value other than the three raises error 380.
    if (v != Unchecked && v != Checked && v != Grayed)
        throw RuntimeError(380);
    if (v == value())
        return;
    setDesignValue(v);
    if (onClick)
        onClick();
}

void CheckBox::nextCheckState() {
    // Replaces Qt's three-way cycle: a user click never lands on Grayed. Because it goes through
    // setValue, Click fires only on a real change; from Grayed a click gives Checked.
    userEvent("Click", [this] { setValue(value() == Checked ? Unchecked : Checked); });
}

// ---------------------------------------------------------------- option button
OptionButton::OptionButton(QWidget* parent, const QString& name, int index, const QString& caption)
    : QRadioButton(caption, parent) {
    index_ = index;
    setObjectName(controlName(name, index));
    // Exclusivity is kept by setDesignValue among direct siblings, not by Qt's own auto-exclusive
    // grouping.
    setAutoExclusive(false);
    trackFocus();
}

void OptionButton::setDesignValue(bool v) {
    if (v && parentWidget()) {
        // Clears every other option button that is a direct child of the same parent, so each
        // container keeps its own group.
        for (OptionButton* other : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly))
            if (other != this)
                other->setChecked(false);
    }
    setChecked(v);
}

void OptionButton::setValue(bool v) {
    // Clearing an option raises no Click.
    if (!v) {
        setChecked(false);
        return;
    }
    // An option that is already on raises no Click, whether it is set by code or clicked.
    if (isChecked())
        return;
    setDesignValue(true);
    if (onClick)
        onClick();
}

void OptionButton::nextCheckState() {
    userEvent("Click", [this] { setValue(true); });
}

// ---------------------------------------------------------------- command button
CommandButton::CommandButton(QWidget* parent, const QString& name, int index, const QString& caption)
    : QPushButton(caption, parent) {
    index_ = index;
    setObjectName(controlName(name, index));
    // Not auto-default, so it does not become the default button when it takes focus.
    setAutoDefault(false);
    trackFocus();
    connect(this, &QPushButton::clicked, this, [this] { userEvent("Click", onClick); });
}

// Runs the handler directly, not through userEvent, whether or not the button is enabled.
void CommandButton::clickFromCode() {
    if (onClick)
        onClick();
}

// ---------------------------------------------------------------- up/down
UpDown::UpDown(QWidget* parent, const QString& name, int index)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)), index_(index) {
    setObjectName(controlName(name, index));
    up_->setObjectName(objectName() + QStringLiteral(".up"));
    down_->setObjectName(objectName() + QStringLiteral(".down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    // The arrow buttons never take focus, so clicking them leaves the focus where it was.
    up_->setFocusPolicy(Qt::NoFocus);
    down_->setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { userEvent("UpClick", onUpClick); });
    connect(down_, &QToolButton::clicked, this, [this] { userEvent("DownClick", onDownClick); });
}

void UpDown::resizeEvent(QResizeEvent*) {
    // Example: a height of 31 gives the up arrow 15 and the down arrow 16.
    const int h = height() / 2;
    up_->setGeometry(0, 0, width(), h);
    down_->setGeometry(0, h, width(), height() - h);
}

// ---------------------------------------------------------------- menu item
MenuItem::MenuItem(QObject* parent, const QString& name, const QString& caption)
    : QObject(parent), action_(new QAction(caption, this)) {
    setObjectName(name);
    action_->setObjectName(name);
    connect(action_, &QAction::triggered, this, [this] {
        // The check mark is the handler's business, not the click's.
        if (action_->isCheckable() && action_->isChecked() != checked_)
            action_->setChecked(checked_);
        userEvent("Click", onClick);
    });
}

// The submenu is made without a QObject parent, so it is deleted here.
MenuItem::~MenuItem() { delete menu_; }

MenuItem* MenuItem::add(const QString& name, const QString& caption) {
    if (!menu_) {
        // The submenu is made with the first child, titled with the item's caption; setCaption
        // keeps the two in step.
        menu_ = new QMenu;
        menu_->setObjectName(objectName() + QStringLiteral(".menu"));
        menu_->setTitle(action_->text());
        action_->setMenu(menu_);
    }
    auto* item = new MenuItem(this, name, caption);
    menu_->addAction(item->action());
    return item;
}

void MenuItem::addSeparator(const QString& name) {
    if (!menu_)
        add(QString(), QString())->deleteLater();
    QAction* sep = menu_->addSeparator();
    if (!name.isEmpty())
        sep->setObjectName(name);
}

QString MenuItem::caption() const { return action_->text(); }
void MenuItem::setCaption(const QString& caption) {
    action_->setText(caption);
    if (menu_)
        menu_->setTitle(caption);
}

void MenuItem::setChecked(bool checked) {
    checked_ = checked;
    // The action becomes checkable the first time the item is checked and stays so; unchecking an
    // item never checked leaves it uncheckable.
    if (checked)
        action_->setCheckable(true);
    if (action_->isCheckable())
        action_->setChecked(checked);
}

bool MenuItem::enabled() const { return action_->isEnabled(); }
void MenuItem::setEnabled(bool enabled) { action_->setEnabled(enabled); }
bool MenuItem::visible() const { return action_->isVisible(); }
void MenuItem::setVisible(bool visible) { action_->setVisible(visible); }

void MenuItem::trigger() {
    // A disabled or hidden item ignores a triggered click.
    if (action_->isEnabled() && action_->isVisible())
        userEvent("Click", onClick);
}

// ---------------------------------------------------------------- tab strip
TabStrip::TabStrip(QWidget* parent, const QString& name) : QTabBar(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setExpanding(false);
    // Ctrl+Tab reaches the strip from any control of its window, child
    // windows of a frame included, ahead of the frame's own use of the key.
    if (qApp)
        qApp->installEventFilter(this);
    connect(this, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0)
            return;
        setCurrentIndex(i);
        userEvent("Click", onClick);
    });
}

bool TabStrip::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QTabBar::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // Any other key passes on. The strip acts only on Ctrl+Tab without Alt, when it is visible and
    // the key is aimed at a widget in its own window.
    if (!tab || !(key->modifiers() & Qt::ControlModifier) || (key->modifiers() & Qt::AltModifier) || !isVisible() ||
        static_cast<QWidget*>(watched)->window() != window())
        return QTabBar::eventFilter(watched, e);
    const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    // Ctrl+Tab wraps around at the ends, with Shift stepping backwards.
    stepByKey(back ? -1 : 1, true);
    return true;
}

void TabStrip::keyPressEvent(QKeyEvent* e) {
    // Ctrl and Alt combinations get Qt's own handling.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QTabBar::keyPressEvent(e);
    switch (e->key()) {
    case Qt::Key_Left: case Qt::Key_Up: stepByKey(-1, false); break;
    case Qt::Key_Right: case Qt::Key_Down: stepByKey(1, false); break;
    default: QTabBar::keyPressEvent(e); return;
    }
    e->accept();
}

void TabStrip::stepByKey(int step, bool roundTheEnds) {
    const int n = count();
    if (n == 0)
        return;
    int i = currentIndex() + step;
    // Example: with 4 tabs at index 3, stepping +1 with wrapping gives (4 % 4 + 4) % 4 = 0;
    // without wrapping it clamps at 3, so nothing changes and no Click is raised. Stepping -1 from
    // 0 with wrapping gives 3.
    i = roundTheEnds ? (i % n + n) % n : qBound(0, i, n - 1);
    if (i == currentIndex())
        return;
    setCurrentIndex(i);
    userEvent("Click", onClick);
}

void TabStrip::setSelectedItem(int oneBased) {
    // The index is one-based as the caller sees it. Selecting the current tab again raises
    // nothing, and a change calls onClick directly rather than through userEvent.
    if (oneBased - 1 == currentIndex())
        return;
    setCurrentIndex(oneBased - 1);
    if (onClick)
        onClick();
}

// ---------------------------------------------------------------- tabbed pages
TabbedPages::TabbedPages(QWidget* parent, const QString& name) : QTabWidget(parent) {
    setObjectName(name);
    // Any change of current page, by the user or by code, raises Click through userEvent; adding
    // the first page makes it current and so raises Click too.
    connect(this, &QTabWidget::currentChanged, this, [this](int) { userEvent("Click", onClick); });
}

QWidget* TabbedPages::addPage(const QString& caption) {
    auto* page = new QWidget;
    // The page is numbered by the count before it is added, so the third page gets ".page2".
    page->setObjectName(objectName() + QStringLiteral(".page%1").arg(count()));
    addTab(page, caption);
    return page;
}

// ---------------------------------------------------------------- picture box
PictureBox::PictureBox(QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const QImage& image) {
    image_ = image;
    // The image is kept as given, and a null image clears the picture.
    setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // Unlike the label's click, any left-button release counts, inside the picture or not.
    if (e->button() == Qt::LeftButton)
        userEvent("Click", onClick);
}

// ---------------------------------------------------------------- shape, frame
Shape::Shape(QWidget* parent, const QString& name, const QColor& fill) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::Box);
    if (fill.isValid()) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, fill);
        setPalette(p);
    }
    // Lowered behind the siblings that exist at this point, so it paints as a background under
    // them.
    lower();
}

Frame::Frame(QWidget* parent, const QString& name, const QString& caption, int index)
    : QGroupBox(caption, parent) {
    // The index is added to the name as for the other arrayed controls, so a frame at -1 keeps its
    // plain name.
    setObjectName(controlName(name, index));
}

} // namespace rarizarez
