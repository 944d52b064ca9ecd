/*
 * Keeps one registry of loaded windows, one instance per C++ type, and carries the classic window
 * life cycle on Qt widgets. Show places a window on its first showing and gives focus to its first
 * tab stop; an MDI child is first wrapped by attachToFrame in a sub-window of the frame's area.
 * Forms::unload runs QueryUnload and then Unload, drops the form from the registry and deletes it
 * later; a frame asks and unloads its children first. The frame shows the active child's menus and
 * raises Activate and Deactivate as children change.
 */
#include "platform/forms.h"

#include "platform/errors.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace rarizarez {

namespace {

// Entries hold QPointers, so a form deleted outside unload reads as null and is dropped on the
// next forget.
struct Registry {
    QHash<std::type_index, QPointer<Form>> forms;
    QHash<QString, std::function<Form&()>> accessors;
    QStringList names; // in the order the program listed them
    QList<std::type_index> order; // load order, for shutdown
    std::function<MdiFrame*()> frameProvider;
    std::function<void()> endHook; // none: the process ends
    std::function<void(Form&)> loadObserver;
    QList<QPointer<QWidget>> unloaded; // deletion pending
};

// A function-local static, built on first use, so registration from any static initialiser finds
// it ready.
Registry& reg() {
    static Registry r;
    return r;
}

// Removes the entry for f and, in the same pass, every entry whose form is already gone, each with
// its type in the load order.
void forget(Form* f) {
    Registry& r = reg();
    for (auto it = r.forms.begin(); it != r.forms.end();) {
        if (it.value() == f || it.value().isNull()) {
            r.order.removeAll(it.key());
            it = r.forms.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace

// ---------------------------------------------------------------- Form
Form::Form(const QString& name, Kind kind) : QWidget(nullptr), kind_(kind) {
    setObjectName(name);
    setWindowTitle(name);
    // Closing never deletes the widget; only unloading queues its deletion.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() {
    forget(this);
}

void Form::Form_QueryUnload(int& cancel, int unloadMode) {
    // Only a close from the window's own control menu becomes a hide, and only with closeBoxHides
    // set; every other unload goes on.
    if (unloadMode == vbFormControlMenu && closeBoxHides) {
        cancel = 1;
        Hide();
    }
}

void Form::setCaption(const QString& caption) {
    setWindowTitle(caption);
    if (sub_)
        sub_->setWindowTitle(caption);
}

void Form::attachToFrame() {
    // Windows that are not MDI children, a child already attached, or a missing frame all return
    // here, so a later call can still attach.
    if (kind_ != Kind::MdiChild || sub_)
        return;
    MdiFrame* frame = Forms::frame();
    if (!frame)
        return;
    sub_ = new QMdiSubWindow;
    sub_->setObjectName(objectName() + QStringLiteral(".sub"));
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    // The sub-window lays its title out again at every step of joining the
    // area; it gets the title once it has joined.
    const QString title = windowTitle();
    setWindowTitle(QString());
    sub_->setWidget(this);
    // A child sized before it had its sub-window keeps that size.
    sub_->resize(sub_->sizeHint());
    if (borderless_)
        sub_->setWindowFlags(Qt::FramelessWindowHint);
    frame->area()->addSubWindow(sub_);
    // The sub-window stays hidden after joining; Show makes it visible and active.
    sub_->hide();
    setWindowTitle(title);
    sub_->setWindowTitle(title);
    // Joining the area may add a frame around the child: size the sub-window
    // again so the child keeps its own size inside it.
    sub_->resize(sub_->sizeHint());
}

void Form::setStaysBehind(bool behind) {
    staysBehind_ = behind;
    // The frame's eventFilter then watches this sub-window's z-order changes and sinks it again.
    if (sub_ && behind)
        if (MdiFrame* frame = Forms::frame())
            sub_->installEventFilter(frame);
}

void Form::setBorderless(bool borderless) {
    borderless_ = borderless;
    if (sub_) {
        sub_->setWindowFlags(borderless ? Qt::FramelessWindowHint : Qt::Widget);
        sub_->resize(sub_->sizeHint());
    }
}

// Objects without a name are left out, and the first object found with a name keeps it.
void Form::indexNames() const {
    names_.clear();
    for (QObject* o : findChildren<QObject*>()) {
        const QString name = o->objectName();
        // The first of two objects with one name is the control; the second
        // is a part of it (a menu item's action carries the item's name).
        if (!name.isEmpty() && !names_.contains(name))
            names_.insert(name, o);
    }
}

QObject* Form::control(const QString& objectName) const {
    // The cached map is tried first; a name missing from it or mapped to a deleted object rebuilds
    // the map once, so controls created after the first lookup are found, and null comes back only
    // when no descendant carries the name.
    if (names_.isEmpty())
        indexNames();
    auto it = names_.constFind(objectName);
    if (it != names_.constEnd() && *it)
        return *it;
    indexNames();
    return names_.value(objectName);
}

// The widget that is moved, hidden and deleted: the sub-window of an attached child, else the form
// itself.
QWidget* Form::outer() const { return sub_ ? static_cast<QWidget*>(sub_.data()) : const_cast<Form*>(this); }

void Form::focusFirstTabStop() {
    if (focusWidget())
        return;
    // The chain runs through the whole top-level window; this window's
    // controls are the ones it holds.
    QWidget* w = nextInFocusChain();
    // The walk stops on coming back round to the form, at a null link, or after 100000 steps.
    for (int steps = 0; w && w != this && steps < 100000; w = w->nextInFocusChain(), ++steps) {
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Form::firstShowing() {
    // Runs once per form; placement is skipped once code has set a position through setLeftTw,
    // setTopTw, moveTw or moveClientTo.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    focusFirstTabStop();
    if (placed_)
        return;
    MdiFrame* frame = Forms::frame();
    if (sub_ && frame) {
        const QSize area = frame->area()->viewport()->size();
        // Centred in the area's viewport and clamped at 0: a 300-pixel child in a 1000-pixel
        // viewport goes to x 350, one wider than the viewport to 0.
        sub_->move(qMax(0, (area.width() - sub_->width()) / 2), qMax(0, (area.height() - sub_->height()) / 2));
    } else if (!sub_ && kind_ == Kind::TopLevel && frame && frame != this && frame->isVisible()) {
        // expandedTo keeps the rectangle at least the window's own size.
        QRect r(QPoint(0, 0), frameGeometry().size().expandedTo(size()));
        r.moveCenter(frame->frameGeometry().center());
        if (QScreen* screen = frame->screen()) {
            const QRect free = screen->availableGeometry();
            // Clamped into the screen's free area; qMax keeps the bounds ordered, so a window
            // larger than that area is pinned to its left or top edge.
            r.moveLeft(qBound(free.left(), r.left(), qMax(free.left(), free.right() - r.width())));
            r.moveTop(qBound(free.top(), r.top(), qMax(free.top(), free.bottom() - r.height())));
        }
        move(r.topLeft());
    }
}

void Form::Show() {
    firstShowing();
    // For an attached child both the form and its sub-window are shown, the sub-window raised and
    // made active, and the menu bar switched to this child's menus.
    if (sub_) {
        show();
        sub_->show();
        sub_->raise();
        if (MdiFrame* frame = Forms::frame()) {
            frame->area()->setActiveSubWindow(sub_);
            frame->refreshMenuBar();
        }
    } else {
        show();
        raise();
        activateWindow();
    }
}

void Form::Hide() {
    if (!sub_) {
        hide();
        return;
    }
    sub_->hide();
    // As on the old platform, hiding the active child activates the child
    // that was active before it.
    if (MdiFrame* frame = Forms::frame()) {
        QMdiSubWindow* active = frame->area()->activeSubWindow();
        // Another child is activated only when none is active, this one is, or the active one is
        // hidden; the history is walked from its end, most recently active first.
        if (!active || active == sub_ || active->isHidden()) {
            const QList<QMdiSubWindow*> history = frame->area()->subWindowList(QMdiArea::ActivationHistoryOrder);
            for (auto it = history.crbegin(); it != history.crend(); ++it) {
                if (*it != sub_ && !(*it)->isHidden()) {
                    frame->area()->setActiveSubWindow(*it);
                    break;
                }
            }
        }
        frame->refreshMenuBar();
    }
}

// A form not hidden explicitly still counts as shown when an ancestor keeps it off screen.
bool Form::shownState() const { return outer()->isVisible() || (sub_ ? !sub_->isHidden() : !isHidden()); }

void Form::setLeftTw(int twips) {
    // Each setter marks the form as placed so that firstShowing leaves it alone. setLeftTw(1000)
    // moves to (1000 + 7) / 15 = 67 pixels, and leftTw then reads 67 * 15 = 1005.
    placed_ = true;
    outer()->move(tw(twips), outer()->y());
}
void Form::setTopTw(int twips) {
    placed_ = true;
    outer()->move(outer()->x(), tw(twips));
}
void Form::moveTw(int left, int top) {
    placed_ = true;
    outer()->move(tw(left), tw(top));
}
void Form::moveClientTo(int x, int y) {
    placed_ = true;
    // For a child, the form's offset inside its sub-window is subtracted, so the form itself, not
    // the sub-window's border, lands at x and y.
    const QPoint inside = sub_ ? mapTo(sub_, QPoint(0, 0)) : QPoint(0, 0);
    outer()->move(x - inside.x(), y - inside.y());
}

int Form::leftTw() const { return outer()->x() * 15; }
int Form::topTw() const { return outer()->y() * 15; }

// Without a layout the hint is the current size, which attachToFrame and setClientSizeTw use to
// fit the sub-window round the form.
QSize Form::sizeHint() const { return layout() ? QWidget::sizeHint() : size(); }

void Form::setClientSizeTw(int width, int height) {
    resize(tw(width), tw(height));
    if (sub_)
        sub_->resize(sub_->sizeHint());
}

MenuItem* Form::addMenu(const QString& name, const QString& caption) {
    auto* item = new MenuItem(this, name, caption);
    menus_.append(item);
    // A frame's bar updates at once; a child's menus appear once refreshMenuBar finds it active.
    if (kind_ == Kind::Frame)
        static_cast<MdiFrame*>(this)->refreshMenuBar();
    return item;
}

void Form::closeEvent(QCloseEvent* e) {
    // Code unloading a window closes it after its handlers already ran.
    if (!Forms::find(typeid(*this)) || programEnded()) {
        e->accept();
        return;
    }
    e->ignore();
    QPointer<Form> self(this);
    userEvent("Form_Unload", [self] {
        if (self)
            Forms::unload(self, vbFormControlMenu);
    });
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Only the registered instance raises Resize, so a form not yet registered or already unloaded
    // raises none.
    if (Forms::find(typeid(*this)) == this)
        userEvent("Form_Resize", [this] { Form_Resize(); });
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Only top-level windows raise Activate and Deactivate here; MDI children get them from
    // MdiFrame::childActivated.
    if (e->type() == QEvent::ActivationChange && kind_ == Kind::TopLevel && Forms::find(typeid(*this)) == this) {
        if (isActiveWindow())
            userEvent("Form_Activate", [this] { Form_Activate(); });
        else
            userEvent("Form_Deactivate", [this] { Form_Deactivate(); });
    }
}

// ---------------------------------------------------------------- MdiFrame
MdiFrame::MdiFrame(const QString& name) : Form(name, Kind::Frame), area_(new QMdiArea), bar_(new QMenuBar) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar_);
    layout->addWidget(area_);
    area_->setObjectName(name + QStringLiteral(".client"));
    area_->setBackground(palette().brush(QPalette::Dark));
    // History order lets Hide find the child that was active before.
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    bar_->setObjectName(name + QStringLiteral(".menuBar"));
    bar_->setNativeMenuBar(false);
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) { childActivated(sub); });
}

void MdiFrame::setClientSizeTw(int width, int height) {
    area_->setMinimumSize(0, 0);
    // Adding the bar's height makes the given size the area's, and the area's minimum is cleared
    // so the window can shrink to it.
    resize(tw(width), tw(height) + bar_->sizeHint().height());
}

bool MdiFrame::eventFilter(QObject* watched, QEvent* e) {
    // A child that stays behind and was raised (a click on it raises it
    // whether or not it becomes the active child) sinks again.
    if (e->type() == QEvent::ZOrderChange) {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
        // Only a sub-window not already at the bottom of the stack is sunk; the call is queued so
        // it runs after the area has finished raising it.
        if (sub && !stack.isEmpty() && stack.first() != sub) {
            QPointer<QMdiSubWindow> behind = sub;
            QMetaObject::invokeMethod(this, [this, behind] { keepBehind(behind); }, Qt::QueuedConnection);
        }
    }
    return Form::eventFilter(watched, e);
}

void MdiFrame::keepBehind(QMdiSubWindow* sub) {
    // Null when the sub-window was deleted before the queued call ran.
    if (!sub)
        return;
    // The child behind sinks below the others and, if it is the active one,
    // gives the activation back to one shown over it that holds it.
    const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
    if (stack.isEmpty() || stack.first() != sub)
        sub->lower();
    if (area_->activeSubWindow() != sub)
        return;
    // The stack was read before lowering, so walking it backwards tries the topmost other children
    // first; if none is shown and holds activation, the child behind stays active.
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        Form* over = qobject_cast<Form*>((*it)->widget());
        if (*it != sub && over && over->holdsActivation() && !(*it)->isHidden()) {
            area_->setActiveSubWindow(*it);
            return;
        }
    }
}

Form* MdiFrame::activeChild() const {
    QMdiSubWindow* sub = area_->activeSubWindow();
    return sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
}

void MdiFrame::refreshMenuBar() {
    Form* child = activeChild();
    // An active child that is not shown counts as none, and a child without menus of its own
    // leaves the frame's menus in the bar.
    if (child && !child->shownState())
        child = nullptr;
    const QList<MenuItem*>& wanted = (child && !child->menus().isEmpty()) ? child->menus() : menus();
    QList<QAction*> actions;
    for (MenuItem* m : wanted)
        actions << m->action();
    // The bar is rebuilt only when the action list differs, so repeated calls leave it untouched.
    if (bar_->actions() == actions)
        return;
    bar_->clear();
    for (QAction* a : actions)
        bar_->addAction(a);
}

void MdiFrame::childActivated(QMdiSubWindow* sub) {
    Form* now = sub ? qobject_cast<Form*>(sub->widget()) : nullptr;
    if (now && now->staysBehind()) {
        // The area raises a child it activates once it is done with it.
        QPointer<QMdiSubWindow> behind = sub;
        QMetaObject::invokeMethod(this, [this, behind] { keepBehind(behind); }, Qt::QueuedConnection);
    }
    // The bar follows every activation, but Activate and Deactivate run only when the active form
    // changes; a null sub-window deactivates the previous form and activates none.
    refreshMenuBar();
    if (now == lastActive_)
        return;
    QPointer<Form> before = lastActive_;
    lastActive_ = now;
    if (before)
        userEvent("Form_Deactivate", [before] {
            // before is a QPointer, so a form deleted by an earlier handler is skipped.
            if (before)
                before->Form_Deactivate();
        });
    if (now)
        userEvent("Form_Activate", [now] { now->Form_Activate(); });
}

// ---------------------------------------------------------------- Forms
Form* Forms::find(std::type_index t) {
    auto it = reg().forms.find(t);
    // Null when the type has no entry or its form was deleted.
    return it == reg().forms.end() ? nullptr : it.value().data();
}

void Forms::registerForm(std::type_index t, Form* f) {
    reg().forms.insert(t, f);
    reg().order.append(t);
}

QList<Form*> Forms::loaded() {
    QList<Form*> out;
    for (const auto& t : reg().order)
        if (Form* f = find(t))
            out << f;
    return out;
}

bool Forms::unload(Form* form, int mode) { return unloadImpl(form, mode, false); }

// Returns true when the form is gone or was never the loaded instance, false when a handler
// cancelled; asked is set when the frame has already run this child's QueryUnload.
bool Forms::unloadImpl(Form* form, int mode, bool asked) {
    if (!form || find(typeid(*form)) != form)
        return true;
    int cancel = 0;
    // All attached children are asked before the frame, and only when none cancels are they
    // unloaded; a child cancelling its Unload stops the frame with the children before it already
    // gone.
    if (form->kind() == Form::Kind::Frame) {
        // The frame's children go first, each asked and then unloaded.
        for (Form* child : loaded()) {
            if (child->kind() != Form::Kind::MdiChild || !child->sub_)
                continue;
            child->Form_QueryUnload(cancel, vbFormMDIForm);
            if (cancel)
                return false;
        }
        form->Form_QueryUnload(cancel, mode);
        if (cancel)
            return false;
        for (Form* child : loaded()) {
            if (child->kind() != Form::Kind::MdiChild || !child->sub_)
                continue;
            if (!unloadImpl(child, vbFormMDIForm, true))
                return false;
            // A handler may end the program; nothing more is torn down here then.
            if (programEnded())
                return true;
        }
    } else if (!asked) {
        form->Form_QueryUnload(cancel, mode);
        if (cancel || programEnded())
            return !cancel;
    }
    form->Form_Unload(cancel);
    if (cancel)
        return false;
    // The Unload handler may have ended the program or unloaded the form itself; either way it is
    // left as it is.
    if (programEnded() || find(typeid(*form)) != form)
        return true;
    forget(form);
    form->outer()->hide();
    // Deletion is deferred so that a handler of this form that called unload can still return
    // through it.
    form->outer()->deleteLater();
    // Entries already deleted are dropped before the new one is added, so the list does not grow
    // with every unload.
    reg().unloaded.removeAll(nullptr);
    reg().unloaded.append(form->outer());
    if (form->kind() == Form::Kind::MdiChild)
        if (MdiFrame* frame = Forms::frame())
            frame->refreshMenuBar();
    return true;
}

void registerWindow(const QString& name, std::function<Form&()> accessor) {
    Registry& r = reg();
    // A name keeps its first place in windowNames; registering it again only replaces its
    // accessor.
    if (!r.accessors.contains(name))
        r.names << name;
    r.accessors.insert(name, std::move(accessor));
}

Form* formByName(const QString& name) {
    auto it = reg().accessors.constFind(name);
    // Unlike formIfLoaded, this calls the registered accessor; null only for an unknown name.
    return it == reg().accessors.constEnd() ? nullptr : &(*it)();
}

Form* formIfLoaded(const QString& name) {
    // Matches object names among loaded forms only, calling no accessor.
    for (auto it = reg().forms.cbegin(); it != reg().forms.cend(); ++it)
        if (*it && (*it)->objectName() == name)
            return *it;
    return nullptr;
}

QStringList windowNames() { return reg().names; }

void Forms::setLoadObserver(std::function<void(Form&)> observer) { reg().loadObserver = std::move(observer); }

void Forms::loaded(Form& form) {
    if (reg().loadObserver)
        reg().loadObserver(form);
}

void Forms::setFrameProvider(std::function<MdiFrame*()> provider) { reg().frameProvider = std::move(provider); }

MdiFrame* Forms::frame() { return reg().frameProvider ? reg().frameProvider() : nullptr; }

void Forms::destroyAll() {
    const QList<Form*> all = loaded();
    // The registry is cleared before deletion is queued, so find returns null for every form and
    // their close events are accepted.
    reg().forms.clear();
    reg().order.clear();
    for (Form* f : all) {
        f->outer()->hide();
        f->outer()->deleteLater();
    }
}

void Forms::flushDeleted() {
    // Runs the queued deletions now, so old windows are gone before the program starts again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    reg().unloaded.removeAll(nullptr);
}

void endProgram() {
    // Set first, so userEvent and closeEvent ignore anything raised while the windows go.
    setProgramEnded(true);
    if (reg().endHook) {
        // The process lives on (tests): the windows go, so it can start again.
        Forms::destroyAll();
        reg().endHook();
        return;
    }
    // The process is about to end: the windows only disappear; taking a
    // thousand widgets apart one by one would just delay the exit.
    const QList<Form*> all = Forms::loaded();
    reg().forms.clear();
    reg().order.clear();
    for (Form* f : all)
        f->outer()->hide();
    for (const QPointer<QWidget>& w : std::as_const(reg().unloaded))
        if (w)
            QCoreApplication::removePostedEvents(w, QEvent::DeferredDelete);
    reg().unloaded.clear();
    QCoreApplication::exit(0);
}

void setEndHook(std::function<void()> hook) { reg().endHook = std::move(hook); }

void resetProgram() {
    // Windows are destroyed and their deletions run while the ended flag is still set, so no
    // handler runs as they go; only then may handlers run again.
    Forms::destroyAll();
    Forms::flushDeleted();
    setProgramEnded(false);
}

// Processes pending events once, so handlers may run nested inside the caller.
void doEvents() { QCoreApplication::processEvents(); }

} // namespace rarizarez
