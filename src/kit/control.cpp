#include "kit/control.h"

#include "kit/keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPalette>

#include <utility>

namespace kit {

namespace {

// One palette change for the roles together: each change is resolved and
// handed down to every child.
void setPaletteColor(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole role : roles) p.setColor(role, c);  // in every colour group
    w->setPalette(p);
}

// The inputs the computation under way reads.
std::vector<const Control*>* g_reads = nullptr;

}  // namespace

void noteRead(const Control* c)
{
    if (g_reads) g_reads->push_back(c);
}

std::vector<const Control*>* setReadRecord(std::vector<const Control*>* record)
{
    return std::exchange(g_reads, record);
}

QPoint originIn(const QWidget* container)
{
    auto* box = dynamic_cast<const Control*>(container);
    return box ? box->clientOrigin() : QPoint();
}

Control::Control(QWidget* self, Parent parent, const QString& name, int index, const Tw& place)
    : m_self(self), m_name(name), m_index(index), m_place(place)
{
    self->setParent(parent.widget);
    self->setObjectName(name);
    self->setGeometry(place.toPixels().translated(originIn(parent.widget)));
}

Form* Control::form() const
{
    for (QWidget* w = m_self; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<Form*>(w)) return f;
    return nullptr;
}

Control* controlOf(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* c = dynamic_cast<Control*>(w)) return c;
        if (dynamic_cast<Form*>(w)) return nullptr;
    }
    return nullptr;
}

Control* findControl(const Form& f, const QString& name, int index)
{
    const auto widgets = f.findChildren<QWidget*>(name);
    for (QWidget* w : widgets) {
        Control* c = dynamic_cast<Control*>(w);
        if (!c || c->name() != name) continue;
        if (index < 0 ? c->index() < 0 : c->index() == index) return c;
    }
    return nullptr;
}

void Control::Move(int left, int top, int width, int height)
{
    m_place.left = left;
    m_place.top = top;
    if (width >= 0) m_place.width = width;
    if (height >= 0) m_place.height = height;
    m_self->setGeometry(m_place.toPixels().translated(originIn(m_self->parentWidget())));
    keepInputsOver();
}

void Control::setLayer(Layer layer)
{
    m_layer = layer;
    keepInputsOver();
}

void Control::keepInputsOver()
{
    QWidget* container = m_self->parentWidget();
    if (!container || m_layer == Layer::Backdrop) return;
    const QRect here = m_self->geometry();
    // The place first: a cast across the hierarchy costs more than most
    // siblings are worth, and most lie elsewhere.
    const auto overlapping = [&](QObject* o, Layer layer) -> QWidget* {
        if (o == m_self || !o->isWidgetType() || !static_cast<QWidget*>(o)->geometry().intersects(here)) return nullptr;
        auto* c = dynamic_cast<Control*>(o);
        return c && c->m_layer == layer && c->m_self == o ? c->m_self : nullptr;
    };
    // The siblings in their stacking order, the lowest first.
    const QObjectList siblings = container->children();
    if (m_layer == Layer::UnderInputs) {
        for (QObject* o : siblings) {
            if (o == m_self) return;
            if (QWidget* input = overlapping(o, Layer::Input)) return m_self->stackUnder(input);
        }
        return;
    }
    for (qsizetype i = siblings.indexOf(m_self) + 1; i > 0 && i < siblings.size(); ++i)
        if (QWidget* under = overlapping(siblings[i], Layer::UnderInputs)) under->stackUnder(m_self);
}

void Control::setBackColor(const QColor& c)
{
    m_back = c;
    m_self->setAutoFillBackground(true);
    setPaletteColor(m_self, {QPalette::Base, QPalette::Window, QPalette::Button}, c);
    m_self->update();
}

void Control::setForeColor(const QColor& c)
{
    m_fore = c;
    setPaletteColor(m_self, {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}, c);
    m_self->update();
}

void Control::SetFocus()
{
    m_self->setFocus(Qt::OtherFocusReason);
    // Qt moves the focus only in an active window; the runner and code expect
    // the focus handlers to run at once.
    if (QApplication::focusWidget() != m_self && m_self->focusProxy() == nullptr) {
        if (auto* f = form()) {
            if (!f->isActiveWindow()) f->activateWindow();
        }
    }
}

void Control::setTabStop(bool on) { m_self->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }

void Control::fire(const std::function<void()>& handler) const
{
    if (!handler) return;
    Form* f = form();
    if (!f || !f->eventsEnabled()) return;
    invoke(f, handler);
}

void Control::fireMouse(const std::function<void(int, int, double, double)>& h, QMouseEvent* e) const
{
    if (!h) return;
    const int b = e->type() == QEvent::MouseButtonRelease ? buttonMask(e->button()) : buttonMask(e->buttons());
    const int s = modifierMask(e->modifiers());
    const double x = tw(int(e->position().x())), y = tw(int(e->position().y()));
    fire([&] { h(b, s, x, y); });
}

void Control::focusIn(const QFocusEvent*)
{
    if (std::exchange(m_inPopup, false)) return;
    fire(GotFocus);
}

void Control::focusOut(const QFocusEvent* e)
{
    // A popup opening takes the focus once for itself, and once more for
    // the widget inside it that gets the keys (a drop-down's list).
    if (e->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget()) {
        m_inPopup = true;
        return;
    }
    m_inPopup = false;
    fire(LostFocus);
}

}  // namespace kit
