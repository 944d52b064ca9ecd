#pragma once
// Windows: one instance of each window class, created and loaded on first
// use. Showing, hiding, calling a procedure or touching a control goes
// through the window's accessor, which loads it; its load handler runs before
// the access completes, and a window under load already counts as loaded for
// the accesses its own load makes. Hiding keeps everything; unloading
// destroys the window, and the next use creates it anew.

#include "platform/controls.h"

#include <QHash>
#include <QStringList>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <typeindex>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QVBoxLayout;

namespace rarizarez {

class MdiFrame;

// Why a window is being unloaded (the classic unload modes).
enum UnloadMode : int {
    vbFormControlMenu = 0, // the close box or system menu
    vbFormCode = 1,        // Unload from code
    vbAppWindows = 2,
    vbAppTaskManager = 3,
    vbFormMDIForm = 4, // the frame is closing
};

class Form : public QWidget {
    Q_OBJECT
public:
    enum class Kind { TopLevel, MdiChild, Frame };
    Form(const QString& name, Kind kind);
    ~Form() override;
    Kind kind() const { return kind_; }

    // Handlers a window may have.
    virtual void Form_Load() {}
    virtual void Form_QueryUnload(int& cancel, int unloadMode);
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption);

    // Shows the window (loading it happened in its accessor); an MDI child
    // becomes the frame's active child.
    void Show();
    void Hide();
    bool shownState() const;

    // Position in twips within the container (the frame's client area for
    // an MDI child, the screen otherwise).
    void setLeftTw(int twips);
    void setTopTw(int twips);
    void moveTw(int left, int top);
    int leftTw() const;
    int topTw() const;
    // Moves the window so that its client area starts at (x, y) pixels of
    // the container, wherever its own border and title bar put it.
    void moveClientTo(int x, int y);
    // Client area size in twips.
    void setClientSizeTw(int width, int height);
    // A window without a layout wants the size it was given.
    QSize sizeHint() const override;

    // The window's menu bar (top-level menu items). A child window with menus
    // replaces the frame's bar while it is active.
    QList<MenuItem*>& menus() { return menus_; }
    MenuItem* addMenu(const QString& name, const QString& caption);

    // Closing by the close box only hides the window.
    bool closeBoxHides = false;
    // An MDI child without border and title bar.
    void setBorderless(bool borderless);
    // An MDI child that fills the frame (the main window) never rises above
    // the frame's other children, even when it becomes the active one.
    void setStaysBehind(bool behind);
    bool staysBehind() const { return staysBehind_; }
    // An MDI child shown over one that stays behind keeps the activation
    // while it is shown: a click on the child behind it leaves it active.
    void setHoldsActivation(bool holds) { holdsActivation_ = holds; }
    bool holdsActivation() const { return holdsActivation_; }

    QMdiSubWindow* subWindow() const { return sub_; }
    // The widget that is the window on screen: the sub-window of an MDI child.
    QWidget* outer() const;

    // The control carrying that name ("txtDays", "lblBRTotal(5)", a menu
    // item's name) on this window, or null. The window keeps a name index,
    // built at the first lookup; a name it does not hold makes it look once
    // more, for controls a window adds later.
    QObject* control(const QString& objectName) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    friend class Forms;
    friend class MdiFrame;
    void attachToFrame();
    // The first showing: a window its code did not place opens in the middle
    // of the frame (a top-level window over it), and the focus goes to the
    // first control the Tab key reaches.
    void firstShowing();
    void focusFirstTabStop();
    Kind kind_;
    bool placed_ = false;
    bool shownOnce_ = false;
    bool staysBehind_ = false;
    bool holdsActivation_ = false;
    QList<MenuItem*> menus_;
    QPointer<QMdiSubWindow> sub_;
    bool borderless_ = false;
    mutable QHash<QString, QPointer<QObject>> names_;
    void indexNames() const;
};

// The frame: a menu bar over the client area that holds the child windows.
class MdiFrame : public Form {
    Q_OBJECT
public:
    explicit MdiFrame(const QString& name);
    QMdiArea* area() const { return area_; }
    QMenuBar* menuBar() const { return bar_; }
    // The frame's own menu bar shows while no child with menus is active.
    void refreshMenuBar();
    Form* activeChild() const;
    // Client area size in twips.
    void setClientSizeTw(int width, int height);

private:
    void childActivated(QMdiSubWindow* sub);
    void keepBehind(QMdiSubWindow* sub);
    bool eventFilter(QObject* watched, QEvent* e) override;
    QMdiArea* area_;
    QMenuBar* bar_;
    QPointer<Form> lastActive_;
};

class Forms {
public:
    // The loaded instance of T, created and loaded on first use.
    template <class T> static T& get() {
        if (Form* f = find(typeid(T)))
            return static_cast<T&>(*f);
        T* f = new T;
        registerForm(typeid(T), f);
        f->attachToFrame();
        f->Form_Load();
        loaded(*f);
        return *f;
    }
    // The instance if loaded, else null; never loads.
    template <class T> static T* ifLoaded() { return static_cast<T*>(find(typeid(T))); }
    template <class T> static bool isLoaded() { return find(typeid(T)) != nullptr; }
    // Unloads T if it is loaded (never loads it); returns false if cancelled.
    template <class T> static bool unload(int mode = vbFormCode) {
        Form* f = find(typeid(T));
        return f ? unload(f, mode) : true;
    }
    static bool unload(Form* form, int mode = vbFormCode);
    static QList<Form*> loaded();

    // The frame that MDI children attach to; the hook loads it on demand.
    static void setFrameProvider(std::function<MdiFrame*()> provider);
    static MdiFrame* frame();

    // Destroys every window without running a handler (the end of the program).
    static void destroyAll();
    // Deletes the windows whose deletion is pending.
    static void flushDeleted();

    static Form* find(std::type_index t);

    // Sees every window at the end of its load (tests).
    static void setLoadObserver(std::function<void(Form&)> observer);

private:
    static void loaded(Form& form);
    static bool unloadImpl(Form* form, int mode, bool asked);
    static void registerForm(std::type_index t, Form* f);
};

// Windows by name. The program lists its windows once (name and accessor);
// code and tests then reach any window by the name it carries.
void registerWindow(const QString& name, std::function<Form&()> accessor);
// The window of that name, created and loaded on first use exactly as its
// accessor does; null for a name that no window carries.
Form* formByName(const QString& name);
// The window of that name if it is loaded; never loads it.
Form* formIfLoaded(const QString& name);
// The names of every registered window, in the order they were listed.
QStringList windowNames();

// Ends the program at once: no further handler runs, every window goes
// without its handlers, and the event loop (if any) is asked to quit.
void endProgram();
// Without a hook, endProgram ends the event loop and leaves the windows to
// the end of the process. With one (tests), the windows are destroyed, the
// hook runs and the process lives on.
void setEndHook(std::function<void()> hook);
// Makes the program startable again in this process after endProgram().
void resetProgram();

// Lets pending window events run (the classic DoEvents).
void doEvents();

} // namespace rarizarez
