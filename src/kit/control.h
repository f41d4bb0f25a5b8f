// The controls of the program's windows: what every kind shares. Every
// control takes its container (a window or a frame/picture box), its name
// (set as the Qt objectName; tests find it by that name), an optional index
// (an element of a control array) and its place in twips.
//
// Each kind has a header of its own (kit/controls.h includes them all)
// stating the event rules its handlers rely on, for code and user alike,
// each handler synchronous.
#pragma once

#include "kit/form.h"
#include "kit/style.h"

#include <QColor>
#include <QString>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QFocusEvent;
class QLineEdit;
class QMouseEvent;
class QPlainTextEdit;

namespace kit {

// Where a control lives: a window's client area or a container control.
struct Parent {
    QWidget* widget;
    Parent(Form* f) : widget(f->client()) {}
    Parent(QWidget* w) : widget(w) {}
};

enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

class Control;
// An input's text read: the computation under way notes which inputs it
// reads (kit/results.cpp), so that it takes back only what it read.
void noteRead(const Control* c);
// Where the inputs read are noted (nullptr: nowhere); returns the record
// set before.
std::vector<const Control*>* setReadRecord(std::vector<const Control*>* record);

class Control {
public:
    Control(QWidget* self, Parent parent, const QString& name, int index, const Tw& place);
    virtual ~Control() = default;

    QWidget* widget() const { return m_self; }
    const QString& name() const { return m_name; }
    int index() const { return m_index; }
    Form* form() const;

    // Handlers; unset ones do nothing.
    std::function<void()> Click, DblClick, GotFocus, LostFocus, Change;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyCode, int shift)> KeyUp;
    std::function<void(int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;

    // Geometry in twips, relative to the container.
    void Move(int left, int top, int width = -1, int height = -1);
    int Left() const { return m_place.left; }
    int Top() const { return m_place.top; }
    int Width() const { return m_place.width; }
    int Height() const { return m_place.height; }
    void setLeft(int t) { Move(t, m_place.top); }
    void setTop(int t) { Move(m_place.left, t); }
    void setWidth(int t) { Move(m_place.left, m_place.top, t, m_place.height); }
    void setHeight(int t) { Move(m_place.left, m_place.top, m_place.width, t); }

    // setEnabled, setVisible, setFont and setToolTip are the widget's own.
    bool Enabled() const { return m_self->isEnabled(); }
    // The control's own visibility flag (independent of its window's).
    bool Visible() const { return !m_self->isHidden(); }
    QString ToolTipText() const { return m_self->toolTip(); }
    void setToolTipText(const QString& t) { m_self->setToolTip(t); }
    virtual void setBackColor(const QColor& c);
    virtual void setForeColor(const QColor& c);
    QColor BackColor() const { return m_back; }
    QColor ForeColor() const { return m_fore; }
    void SetFocus();
    void setTabStop(bool on);
    QString Tag;

    // The text the control shows, as a user reads it.
    virtual QString displayText() const { return {}; }

    // Fires a handler through the event boundary (nothing before Form_Load).
    void fire(const std::function<void()>& handler) const;
    void fireMouse(const std::function<void(int, int, double, double)>& h, QMouseEvent* e) const;
    // Puts the widget at its place again (its container's border changed).
    virtual void placeAgain() { Move(m_place.left, m_place.top); }
    // Where twips 0,0 of a container control lie in its widget (inside a
    // picture box's border).
    virtual QPoint clientOrigin() const { return {}; }
    // The widget a box's text is typed into (kit/text_entry.h): a text box's
    // or an editable list's line, or a text area; null in other controls.
    virtual QLineEdit* lineEditor() { return nullptr; }
    virtual QPlainTextEdit* areaEditor() { return nullptr; }
    // A character typed into the control that its own KeyPress handler
    // discarded: a list picked from only may still find an item by it
    // (kit/combo_box.h).
    virtual void refusedCharacter(QChar) {}

protected:
    // Where the control stands among its container's others. A label and an
    // image have no window of their own in the system the windows come
    // from: drawn under the boxes, lists and buttons (the inputs), so that
    // an input one overlaps takes the clicks there. Containers, pictures,
    // shapes and lines keep the order they were made in.
    enum class Layer { Input, Backdrop, UnderInputs };
    void setLayer(Layer layer);
    // GotFocus and LostFocus: the focus coming from or going to another
    // control or window. A popup (the control's context menu, a drop-down
    // list, a window's menu) takes the focus only while it is open.
    void focusIn(const QFocusEvent* e);
    void focusOut(const QFocusEvent* e);
    QWidget* m_self;
    QString m_name;
    int m_index;
    Tw m_place;
    QColor m_back, m_fore;
    bool m_inPopup = false;  // the focus lent to a popup

private:
    // A label or image under the lowest input it overlaps; an input over
    // the labels and images it overlaps. After each placing.
    void keepInputsOver();
    Layer m_layer = Layer::Input;
};

// The control a widget belongs to (a combo's inner line edit included).
Control* controlOf(QWidget* w);

// The control of window f with this name (and index, for an element of an
// array), else null.
Control* findControl(const Form& f, const QString& name, int index = -1);

// An array of controls of one kind, indexed as the program indexes them.
template <class T>
class Array {
public:
    T& operator()(int i) const
    {
        auto it = m_items.find(i);
        if (it == m_items.end()) kit::raise(ErrSubscript);
        return *it->second;
    }
    T& operator[](int i) const { return (*this)(i); }
    void add(T* c) { m_items[c->index()] = c; }
    bool has(int i) const { return m_items.count(i) != 0; }
    int LBound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
    int UBound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }
    int Count() const { return int(m_items.size()); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::map<int, T*> m_items;
};

// Where twips 0,0 of a container lie in its widget (inside a picture
// box's border).
QPoint originIn(const QWidget* container);

}  // namespace kit
