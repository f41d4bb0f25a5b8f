/*
 * Runs a window whose outer size is kept in twips, while Qt lays out its inner area in pixels. The
 * setters of size, border and buttons change a field and then work out the geometry or the window
 * flags afresh from the fields. Mouse, resize, activation, load and unload events reach the Form_
 * handlers through invoke, which holds an error raised in a nested handler until the outermost one
 * ends and reports it there. runLoad turns the handlers on; Unload may be refused by its handler,
 * else turns them off, hides the window and leaves its deletion to the event loop.
 */
#include "kit/form.h"

#include "kit/activation.h"
#include "kit/desktop.h"
#include "kit/drawing_caches.h"
#include "kit/handlers.h"
#include "kit/keys.h"
#include "kit/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <utility>

namespace kit {

namespace {

constexpr int kMenuBarPx = 20;

// The program's end (forms::End): after it no window reports an error.
bool g_ended = false;

}  // namespace

namespace forms {
// While the mark is set, invoke still catches a handler's errors but shows none of them.
bool ended() { return g_ended; }
void resetEnded() { g_ended = false; }
void markEnded() { g_ended = true; }
}  // namespace forms

// ---------------------------------------------------------- onFirstPaint

namespace {
// Filters both the window and its client area, as either may be painted first. It is a child of
// the form, so it goes with the form when no paint ever comes.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(Form& f, std::function<void()> run) : QObject(&f), m_run(std::move(run))
    {
        f.installEventFilter(this);
        if (f.client()) f.client()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Paint || !m_run) return false;
        // The callback leaves the member before it runs, so a paint arriving during run() finds
        // nothing to start again. deleteLater is used because the object is still inside its own
        // filter. The filter sees the event first, so run() comes before the widget paints.
        const auto run = std::move(m_run);
        m_run = nullptr;
        deleteLater();
        run();
        return false;
    }

private:
    std::function<void()> m_run;
};
}  // namespace

void onFirstPaint(Form& f, std::function<void()> run)
{
    if (run) new FirstPaintWatch(f, std::move(run));
}

// ---------------------------------------------------------------- invoke

void invoke(Form* f, const std::function<void()>& handler)
{
    if (!handler) return;
    // Handlers nest when one causes an event that runs another. Say a handler resizes its visible
    // window and Form_Resize throws at depth 2: the error is kept in n.pending, the inner invoke
    // returns normally through Qt's event code, and the outer handler goes on. At its end, at
    // depth 1, the error is thrown again and reported once.
    handlers::Nesting& n = handlers::now();
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(n.depth);
    const bool outermost = n.depth == 1;
    try {
        handler();
        // Thrown inside the try, so the catches below report it like the handler's own error. The
        // exchange empties the slot first, or the next outermost handler would report it again.
        if (outermost && n.pending) std::rethrow_exception(std::exchange(n.pending, nullptr));
    } catch (const RuntimeError& e) {
        if (!outermost) {
            // The first nested error is the one kept; later ones are dropped until it has been
            // taken.
            if (!n.pending) n.pending = std::current_exception();
            return;
        }
        // The outermost handler's own error replaces one still held from a nested handler, so the
        // user gets one message.
        n.pending = nullptr;
        if (f && !g_ended) f->reportUnhandledError(e);
    } catch (const std::exception& e) {
        if (!outermost) {
            if (!n.pending) n.pending = std::make_exception_ptr(RuntimeError(ErrOverflow));
            return;
        }
        n.pending = nullptr;
        if (f && !g_ended) f->reportUnhandledError(RuntimeError(ErrOverflow));
    }
}

void rethrowPending()
{
    // Called within a handler, it ends that handler at once with the error a nested one left,
    // instead of letting it run to its end first.
    if (handlers::Nesting& n = handlers::now(); n.pending) std::rethrow_exception(std::exchange(n.pending, nullptr));
}

// ---------------------------------------------------------------- ClientArea

ClientArea::ClientArea(Form* form) : QWidget(form), m_form(form)
{
    setObjectName(QStringLiteral("client"));
    // Moves are delivered with no button held too.
    setMouseTracking(true);
    setAutoFillBackground(false);
    // It paints every pixel of itself, so the window does not fill them first.
    setAttribute(Qt::WA_OpaquePaintEvent, form->BackColor().isValid() && form->BackColor().alpha() == 255);
}

void ClientArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Qt prepares no background under an opaque widget, so the whole area is filled before the
    // form draws on it.
    p.fillRect(rect(), m_form->BackColor());
    m_form->Form_Paint(p);
}

void ClientArea::mousePressEvent(QMouseEvent* e)
{
    const int b = buttonMask(e->buttons()), s = modifierMask(e->modifiers());
    const double x = tw(int(e->position().x())), y = tw(int(e->position().y()));
    invoke(m_form, [&] {
        if (m_form->eventsEnabled()) m_form->Form_MouseDown(b, s, x, y);
    });
}

void ClientArea::mouseMoveEvent(QMouseEvent* e)
{
    const int b = buttonMask(e->buttons()), s = modifierMask(e->modifiers());
    const double x = tw(int(e->position().x())), y = tw(int(e->position().y()));
    invoke(m_form, [&] {
        if (m_form->eventsEnabled()) m_form->Form_MouseMove(b, s, x, y);
    });
}

void ClientArea::mouseReleaseEvent(QMouseEvent* e)
{
    // The released button is no longer among buttons(), so button() is read here, unlike in the
    // press and move handlers.
    const int b = buttonMask(e->button()), s = modifierMask(e->modifiers());
    const double x = tw(int(e->position().x())), y = tw(int(e->position().y()));
    invoke(m_form, [&] {
        if (!m_form->eventsEnabled()) return;
        m_form->Form_MouseUp(b, s, x, y);
        m_form->Form_Click();
    });
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent*)
{
    invoke(m_form, [&] {
        if (m_form->eventsEnabled()) m_form->Form_DblClick();
    });
}

// ---------------------------------------------------------------- Form

Form::Form(const QString& name) : QWidget(nullptr), m_name(name), m_back(buttonFace())
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(defaultFont());
    // The client must exist before applyGeometry, which places it.
    m_client = new ClientArea(this);
    applyFlags();
    applyGeometry();
}

Form::~Form()
{
    // Told here as well as in Unload, so the keeper also learns of a window destroyed without
    // being unloaded.
    if (m_keeper) m_keeper->destroyed(*this);
    releaseDrawingsSoon();
}

void Form::reportUnhandledError(const RuntimeError&)
{
    MsgBox(QStringLiteral("Уточните исходные данные!"), vbInformation, QStringLiteral("Извините, но ..."));
}

// The frame is a fixed allowance, not asked of the window manager, so one outer size gives the
// same inner size everywhere.
int Form::frameWidthPx() const { return m_border == BorderNone ? 0 : 8; }

int Form::frameHeightPx() const
{
    if (m_border == BorderNone) return 0;
    if (m_border == FixedToolWindow || m_border == SizableToolWindow) return 24;
    return 30;
}

void Form::applyGeometry()
{
    // Resizing can call resizeEvent at once; the flag keeps it from replacing the stored twips
    // with rounded pixels. For an outer size of 408 by 330 pixels with an ordinary border, the
    // window's inside is 400 by 300, and with a menu bar the client gets 400 by 280, starting at
    // 20.
    m_applying = true;
    const int menu = m_menuBar ? kMenuBarPx : 0;
    const int w = qMax(1, px(m_outerW) - frameWidthPx());
    const int h = qMax(1, px(m_outerH) - frameHeightPx());
    if (m_border == Sizable || m_border == SizableToolWindow) {
        // Lifts the limits an earlier setFixedSize left, or a window made sizable later could not
        // be resized.
        setMinimumSize(1, 1);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(w, h);
    } else {
        setFixedSize(w, h);
    }
    if (m_menuBar) m_menuBar->setGeometry(0, 0, w, menu);
    m_client->setGeometry(0, menu, w, qMax(0, h - menu));
    m_applying = false;
}

void Form::applyFlags()
{
    Qt::WindowFlags f = Qt::Window;
    if (m_border == BorderNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off Qt's default title bar buttons, so just those added below
        // are asked for.
        f |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        if (m_controlBox) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (m_minButton) f |= Qt::WindowMinimizeButtonHint;
            if (m_maxButton && (m_border == Sizable)) f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (m_onTop) f |= Qt::WindowStaysOnTopHint;
    if (isVisible() && windowHandle()) {
        // Told to the platform window as it is: re-creating it would leave
        // the window inactive and its focused control without the keyboard.
        overrideWindowFlags(f);
        windowHandle()->setFlags(f);
        return;
    }
    setWindowFlags(f);
}

// Must agree with the maximise hint in applyFlags, since changeEvent undoes maximising wherever
// this is false.
bool Form::maximizable() const { return m_border == Sizable && m_controlBox && m_maxButton; }

void Form::keepInsideScreen()
{
    QScreen* s = screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect a = s->availableGeometry();
    // Title and frame included: the whole window, its title bar above all,
    // lies inside the area; a window larger than it keeps its top left.
    const int w = width() + frameWidthPx(), h = height() + frameHeightPx();
    int x = pos().x(), y = pos().y();
    // The left edge wins because qMax is applied last. In an area from 0 to 1000, a window 408
    // wide at 700 moves to 592; one 1200 wide would get -200 and is put at 0.
    x = qMax(a.left(), qMin(x, a.left() + a.width() - w));
    y = qMax(a.top(), qMin(y, a.top() + a.height() - h));
    if (QPoint(x, y) != pos()) move(x, y);
}

void Form::setWidth(int twips)
{
    m_outerW = twips;
    applyGeometry();
}

void Form::setHeight(int twips)
{
    m_outerH = twips;
    applyGeometry();
}

int Form::Left() const { return tw(pos().x()); }
int Form::Top() const { return tw(pos().y()); }
void Form::setLeft(int twips) { move(px(twips), pos().y()); }
void Form::setTop(int twips) { move(pos().x(), px(twips)); }

void Form::Move(int left, int top, int width, int height)
{
    // A negative width or height means that size stays as it is; left and top are always applied,
    // as negative positions are valid.
    move(px(left), px(top));
    if (width >= 0) m_outerW = width;
    if (height >= 0) m_outerH = height;
    if (width >= 0 || height >= 0) applyGeometry();
}

int Form::ScaleWidth() const { return tw(m_client->width()); }
int Form::ScaleHeight() const { return tw(m_client->height()); }

void Form::setClientSize(int widthTw, int heightTw)
{
    // The reverse of applyGeometry: a client of 400 by 280 pixels with a menu bar and an ordinary
    // border gives 408 by 330 outside. A menu bar added afterwards takes its height from the
    // client.
    const int menu = m_menuBar ? kMenuBarPx : 0;
    m_outerW = tw(px(widthTw) + frameWidthPx());
    m_outerH = tw(px(heightTw) + frameHeightPx() + menu);
    applyGeometry();
}

void Form::setBorderStyle(int style)
{
    m_border = style;
    applyFlags();
    applyGeometry();
}

void Form::setMinButton(bool on)
{
    m_minButton = on;
    applyFlags();
}
void Form::setMaxButton(bool on)
{
    m_maxButton = on;
    applyFlags();
}
void Form::setControlBox(bool on)
{
    m_controlBox = on;
    applyFlags();
}

void Form::setBackColor(const QColor& c)
{
    m_back = c;
    // The opaque attribute has to follow the colour: with a translucent one, Qt must still paint
    // what lies behind the client.
    m_client->setAttribute(Qt::WA_OpaquePaintEvent, c.isValid() && c.alpha() == 255);
    m_client->update();
}

void Form::setOnTop(bool on)
{
    if (m_onTop == on) return;
    m_onTop = on;
    applyFlags();
}

void Form::ensureMenuBar()
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        // The bar stays inside the window on every platform, as the geometry reserves room for it
        // there.
        m_menuBar->setNativeMenuBar(false);
        m_menuBar->setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25));
        m_menuBar->show();
        applyGeometry();
    }
}

Menu* Form::addMenu(const QString& name, const QString& caption)
{
    ensureMenuBar();
    QMenu* qm = Menu::newMenu(caption, m_menuBar);
    auto* m = new Menu(this, name, caption, qm, qm->menuAction());
    m_menuBar->addMenu(qm);
    m_menus.push_back(m);
    return m;
}

static Menu* findIn(const std::vector<Menu*>& items, const QString& name)
{
    // Searches depth first, a menu before its own items, so the first of several equal names is
    // found.
    for (Menu* m : items) {
        if (m->name() == name) return m;
        if (Menu* f = findIn(m->items(), name)) return f;
    }
    return nullptr;
}

Menu* Form::addCommand(const QString& name, const QString& caption)
{
    ensureMenuBar();
    auto* a = new QAction(m_menuBar);
    m_menuBar->addAction(a);
    auto* m = new Menu(this, name, caption, nullptr, a);
    m->updateText();
    m_menus.push_back(m);
    return m;
}

Menu* Form::findMenu(const QString& name) const { return findIn(m_menus, name); }

void Form::runCommand(const std::function<void()>& handler)
{
    if (m_events) invoke(this, handler);
}

void Form::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int menu = m_menuBar ? kMenuBarPx : 0;
    if (!m_applying) {
        // A size the user dragged: keep the twips value when it still maps
        // to the same pixels, so stored sizes round-trip exactly.
        if (width() != qMax(1, px(m_outerW) - frameWidthPx())) m_outerW = tw(width() + frameWidthPx());
        if (height() != qMax(1, px(m_outerH) - frameHeightPx())) m_outerH = tw(height() + frameHeightPx());
        if (m_menuBar) m_menuBar->setGeometry(0, 0, width(), menu);
        m_client->setGeometry(0, menu, width(), qMax(0, height() - menu));
    }
    if (m_events) invoke(this, [this] { Form_Resize(); });
}

void Form::closeEvent(QCloseEvent* e)
{
    // The close box unloads the window; Unload destroys it later.
    e->ignore();
    // Ignoring the event keeps Qt from hiding a window whose Form_Unload refuses to go.
    if (!m_unloading) Unload();
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // A window manager may offer to maximise a window that has no maximise
    // button (and a fixed window can't hold it): undo it.
    if (e->type() == QEvent::WindowStateChange && !maximizable()
        && (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // Left to the event loop, so the state is not changed while its own change is being
        // handled; with the window as context, the call is dropped if the window goes first.
        QTimer::singleShot(0, this,
                           [this] { setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)); });
    }
    // The event comes on losing activation too, hence the isActiveWindow test.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_events)
        invoke(this, [this] { Form_Activate(); });
}

void Form::Show()
{
    if (!isVisible()) {
        // Centred by its outer size on the first showing only; later it reappears where it was
        // left.
        if (!m_shownOnce && m_centre) {
            if (QScreen* s = QGuiApplication::primaryScreen()) {
                const QRect a = s->availableGeometry();
                const int w = px(m_outerW), h = px(m_outerH);
                move(a.x() + (a.width() - w) / 2, a.y() + (a.height() - h) / 2);
            }
        }
        m_shownOnce = true;
        keepInsideScreen();
        show();
    } else {
        if (isMinimized()) showNormal();
        // Shown already, perhaps on another desktop the user sent it to: it
        // comes to the user's desktop, or raising it would show nothing.
        bringToCurrentDesktop(*this);
    }
    activate(*this, Raised::Yes);
}

void Form::Hide() { hide(); }

void Form::Unload()
{
    if (m_unloading) return;
    if (m_events) {
        // A nonzero cancel keeps the window. An error in the handler is caught by invoke and does
        // not by itself stop the unloading.
        int cancel = 0;
        invoke(this, [&] { Form_Unload(cancel); });
        if (cancel) return;
    }
    // Both are set before hide(), so events it causes reach no handler and a second Unload returns
    // at once. Deletion is deferred because a handler of this very window may be the caller, and
    // the keeper is told while the object still exists.
    m_unloading = true;
    m_events = false;
    hide();
    deleteLater();
    if (m_keeper) m_keeper->unloaded(*this);
}

void Form::runLoad()
{
    // Turned on before Form_Load, or commands it runs through runCommand would be dropped.
    m_events = true;
    invoke(this, [this] { Form_Load(); });
}

}  // namespace kit
