// Windows of the program: one class per window, one default instance each,
// created and loaded on first reference and destroyed by Unload, so that the
// next reference loads it afresh with every control at its design value.
//
// A window class derives from kit::Form, creates its controls (as members,
// at their twips places) in its constructor, sets their design values there,
// wires its handlers, and registers itself with KIT_FORM(Class, "Name").
// No handler runs before Form_Load: design values never raise events.
#pragma once

#include "kit/menu.h"
#include "kit/style.h"
#include "kit/vb.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

class QMenuBar;
class QPainter;

namespace kit {

class Control;
class Dialogue;
class Form;
class Results;

// Who keeps a window loaded (the registry of windows, kit/form_registry.cpp):
// told when the window has unloaded, and when it goes.
class FormKeeper {
public:
    virtual void unloaded(Form& f) = 0;
    virtual void destroyed(Form& f) = 0;

protected:
    ~FormKeeper() = default;
};

// The area of a window below its menu bar; controls live in it.
class ClientArea : public QWidget {
public:
    explicit ClientArea(Form* form);
    Form* form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    Form* m_form;
};

class Form : public QWidget, public MenuOwner {
public:
    // An extension of the window by a layer above it (its dialogue,
    // kit/dialogue.h): made there, owned here, gone with the window.
    class Extension {
    public:
        virtual ~Extension() = default;
    };

    explicit Form(const QString& name);
    ~Form() override;

    const QString& name() const { return m_name; }
    ClientArea* client() const { return m_client; }

    // Life cycle.
    void Show();    // shows non-modally, or brings an open window to the front
    void Hide();    // hides; the window stays loaded
    void Unload();  // runs Form_Unload and, unless cancelled, destroys the window
    bool eventsEnabled() const { return m_events; }

    // Handlers a window overrides.
    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }
    virtual void Form_KeyDown(int& keyCode, int shift)
    {
        (void)keyCode;
        (void)shift;
    }
    virtual void Form_KeyUp(int& keyCode, int shift)
    {
        (void)keyCode;
        (void)shift;
    }
    virtual void Form_Paint(QPainter& p) { (void)p; }
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_MouseDown(int button, int shift, double x, double y)
    {
        (void)button;
        (void)shift;
        (void)x;
        (void)y;
    }
    virtual void Form_MouseMove(int button, int shift, double x, double y)
    {
        (void)button;
        (void)shift;
        (void)x;
        (void)y;
    }
    virtual void Form_MouseUp(int button, int shift, double x, double y)
    {
        (void)button;
        (void)shift;
        (void)x;
        (void)y;
    }
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    // What the user sees when a run-time error escapes every handler of this
    // window: by default "Уточните исходные данные!" titled "Извините, но ...".
    virtual void reportUnhandledError(const RuntimeError& error);

    // Key preview: the window's key handlers see every key before the
    // focused control does.
    bool KeyPreview = false;

    // Geometry in twips. Width and height are the outer size (frame, title
    // and menu bar included, through one fixed allowance).
    int Width() const { return m_outerW; }
    int Height() const { return m_outerH; }
    void setWidth(int twips);
    void setHeight(int twips);
    int Left() const;
    int Top() const;
    void setLeft(int twips);
    void setTop(int twips);
    void Move(int left, int top, int width = -1, int height = -1);
    int ScaleWidth() const;  // client area, twips
    int ScaleHeight() const;
    void setClientSize(int widthTw, int heightTw);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    enum BorderStyle {
        BorderNone = 0,
        FixedSingle = 1,
        Sizable = 2,
        FixedDialog = 3,
        FixedToolWindow = 4,
        SizableToolWindow = 5
    };
    void setBorderStyle(int style);
    int borderStyle() const { return m_border; }
    void setMinButton(bool on);
    void setMaxButton(bool on);
    void setControlBox(bool on);
    void setStartCentered(bool on) { m_centre = on; }

    QColor BackColor() const { return m_back; }
    void setBackColor(const QColor& c);

    // Always on top, without moving, sizing or activating the window.
    void setOnTop(bool on);
    bool onTop() const { return m_onTop; }

    // Menus: top-level menus of the menu bar (created on first use).
    Menu* addMenu(const QString& name, const QString& caption);
    // A command standing in the menu bar itself, without a menu below it.
    Menu* addCommand(const QString& name, const QString& caption);
    const std::vector<Menu*>& menus() const { return m_menus; }
    Menu* findMenu(const QString& name) const;
    bool hasMenuBar() const { return m_menuBar != nullptr; }
    // A command of the window's menus runs as the window's handlers do.
    void runCommand(const std::function<void()>& handler) override;

    // The result sets the window declared (kit/results.h), the controls
    // they hold (one entry for each set holding one), and the results that
    // may rightly be negative.
    const std::vector<const Results*>& resultSets() const { return m_results; }
    const std::vector<const Control*>& resultControls() const { return m_resultControls; }
    const std::vector<const Control*>& signedResults() const { return m_signed; }

    // Frame allowances, pixels.
    int frameWidthPx() const;
    int frameHeightPx() const;

protected:
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;

private:
    friend class FormRegistry;
    friend class Results;
    // What the window has to say and has said (kit/dialogue.h).
    friend Dialogue& dialogueOf(Form& window);
    void applyGeometry();
    void ensureMenuBar();
    void applyFlags();
    bool maximizable() const;
    void keepInsideScreen();
    void runLoad();

    QString m_name;
    std::unique_ptr<Extension> m_dialogue;
    FormKeeper* m_keeper = nullptr;
    std::vector<const Results*> m_results;
    std::vector<const Control*> m_resultControls;
    std::vector<const Control*> m_signed;
    ClientArea* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    std::vector<Menu*> m_menus;
    int m_outerW = 4800, m_outerH = 3600;
    int m_border = Sizable;
    bool m_minButton = true, m_maxButton = true, m_controlBox = true;
    bool m_centre = true, m_shownOnce = false, m_events = false, m_onTop = false;
    bool m_applying = false, m_unloading = false;
    QColor m_back;
};

// Runs a handler of window f at the event boundary: a run-time error that
// no handler caught is reported by the outermost handler's window, so the
// program never ends on an error. Nested handlers hand errors back to the
// code that caused them (see rethrowPending).
void invoke(Form* f, const std::function<void()>& handler);

// Runs once, as window f first paints (its frame or its client area),
// before that paint: work that should not hold up the window's first
// appearance defers itself from there (until the event loop is idle, say).
void onFirstPaint(Form& f, std::function<void()> run);
// Called by kit code after a Qt call that may have run nested handlers:
// rethrows the error one of them raised, in the caller's handler.
void rethrowPending();

// The registry of windows and their factory (kit/form_registry.cpp).
namespace forms {
using Factory = std::function<Form*()>;
void registerClass(const QString& name, std::type_index type, Factory factory);
bool isRegistered(const QString& name);
QStringList classNames();
QString nameOf(std::type_index type);
// The default instance, created and loaded when needed (null for an
// unknown name, or when loading ended the program).
Form* instance(const QString& name);
Form* loaded(const QString& name);  // the loaded instance or null
bool isLoaded(const QString& name);
int loadedCount();
std::vector<Form*> loadedForms();
// Destroys every window without running any unload handler.
void unloadAllSilently();

void setStartupForm(const QString& name);
QString startupForm();

// Ends the program at once, without any unload handler.
void End();
// Whether it has ended: no window loads, and no handler's error is reported.
bool ended();
void resetEnded();
// End's first step (kit/form.cpp keeps the state, which every handler asks).
void markEnded();
// What happens when the last window is unloaded, and at End (the program
// quits; the scenario runner records it).
void setProgramEndHandler(std::function<void()> handler);

// What KIT_FORM records at static initialisation: the registration itself,
// linked after the one before it without allocating, and entered into the
// registry when it is first asked.
struct StartRegistration {
    const char* name;
    const std::type_info* type;
    Form* (*make)();
    mutable const StartRegistration* next = nullptr;
};
void registerClassAtStart(const StartRegistration& r);

template <class T>
struct Registration : StartRegistration {
    explicit Registration(const char* name) : StartRegistration{name, &typeid(T), []() -> Form* { return new T; }}
    {
        registerClassAtStart(*this);
    }
};
}  // namespace forms

// The default instance of a registered window class.
template <class T>
T& form()
{
    Form* f = forms::instance(forms::nameOf(std::type_index(typeid(T))));
    if (!f) raise(ErrInvalidCall);
    return static_cast<T&>(*f);
}

}  // namespace kit

#define KIT_FORM_CAT2(a, b) a##b
#define KIT_FORM_CAT(a, b) KIT_FORM_CAT2(a, b)
#define KIT_FORM(Class, Name) \
    static const ::kit::forms::Registration<Class> KIT_FORM_CAT(kitFormRegistration_, __LINE__){Name};
