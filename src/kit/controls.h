// The controls of the program's windows, with the event rules its handlers
// rely on. Every control takes its container (a window or a frame/picture
// box), its name (set as the Qt objectName; tests find it by that name), an
// optional index (an element of a control array) and its place in twips.
//
// Event rules (for code and user alike, each handler synchronous):
// - TextBox: Change whenever the text actually changes; KeyPress sees each
//   typed character as an 8-bit code the handler may replace (0 discards);
//   Ctrl+C/V/X reach KeyPress as 3/22/24; Delete and arrows do not.
// - ComboBox: editable (typing raises Change; a pick raises Click only;
//   code setting Text raises Change; code setting ListIndex raises Click) or
//   drop-down list (pick only; code setting Text selects that item and raises
//   Click). Clear/AddItem raise nothing and keep an editable combo's text.
//   Up and Down pick the item next to the one the text shows, however the
//   text came there (one press, one item); none shown: Down picks the first.
// - ListBox: Click when the selection changes (user or code) or the user
//   clicks an item; DblClick.
// - Lists and combo boxes find an item by its first letters typed (type-
//   ahead), its leading blanks skipped.
// - ScrollBar: a tab stop; the arrows and page keys move it.
// - Text boxes: the context menu always offers copying and selecting all;
//   other edits only as far as the box's own key handlers let them through,
//   none in a box that takes no typed character (a result).
// - CheckBox: Click when Value changes. OptionButton: Click only when it
//   becomes selected; buttons of one container form a group, which may
//   start with none selected.
#pragma once

#include "kit/form.h"
#include "kit/picture.h"
#include "kit/style.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>

class QAction;
class QMenu;

namespace kit {

// Where a control lives: a window's client area or a container control.
struct Parent {
    QWidget* widget;
    Parent(Form* f) : widget(f->client()) {}
    Parent(QWidget* w) : widget(w) {}
};

enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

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
    std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;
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

    // What a user does, as the scenario runner drives it.
    virtual QString displayText() const { return {}; }
    virtual void userClick();
    virtual void userDblClick();

    // Fires a handler through the event boundary (nothing before Form_Load).
    void fire(const std::function<void()>& handler) const;
    void fireMouse(const std::function<void(int, int, double, double)>& h, QMouseEvent* e) const;
    // Puts the widget at its place again (its container's border changed).
    virtual void placeAgain() { Move(m_place.left, m_place.top); }

protected:
    void focusIn();
    void focusOut();
    QWidget* m_self;
    QString m_name;
    int m_index;
    Tw m_place;
    QColor m_back, m_fore;
};

// The control a widget belongs to (a combo's inner line edit included).
Control* controlOf(QWidget* w);

// An array of controls of one kind, indexed as the program indexes them.
template <class T>
class Array {
public:
    T& operator()(int i) const { auto it = m_items.find(i); if (it == m_items.end()) kit::raise(ErrSubscript); return *it->second; }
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

class TextBox : public QLineEdit, public Control {
public:
    TextBox(Parent parent, const QString& name, const Tw& place, const QString& text = {}, int index = -1);
    QString Text() const { return text(); }
    void setText(const QString& t);
    void setAlignment(int a);
    void setLocked(bool on) { setReadOnly(on); }
    bool Locked() const { return isReadOnly(); }
    void setBorder(bool on) { setFrame(on); }
    int SelStart() const;
    void setSelStart(int pos);
    int SelLength() const;
    void setSelLength(int n);
    QString SelText() const { return selectedText(); }
    void setSelText(const QString& t);
    void setMaxLength(int n) { QLineEdit::setMaxLength(n > 0 ? n : 32767); }
    QString displayText() const override { return text(); }
    void userClick() override;
    // Whether the box's own key handler lets this KeyPress code (or KeyDown
    // code) through unchanged: its context menu offers only those edits.
    bool allowsKey(int code, bool keyDown = false) const;
    // Whether its key handler lets any printable character through: a box
    // that takes none shows a result (its menu copies and selects only).
    bool takesTyping() const;
    // What the box shows while it has no focus: its text, except that a
    // number in exponent form too long for the box shows its mantissa
    // shortened with "…" and its exponent whole (cut off, the exponent
    // would leave a much smaller number in sight).
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void textMayHaveChanged();
    QRect textRect() const;
    QString m_last;
    bool m_caretToEnd = false;
};

// A multi-line text box: its Text uses CR LF line breaks.
class TextArea : public QPlainTextEdit, public Control {
public:
    TextArea(Parent parent, const QString& name, const Tw& place, const QString& text = {}, int index = -1);
    QString Text() const;
    void setText(const QString& t);
    void setLocked(bool on) { setReadOnly(on); }
    void setScrollBars(bool vertical, bool horizontal);
    QString displayText() const override { return Text(); }

protected:
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;

private:
    void textMayHaveChanged();
    QString m_last;
};

class Label : public QLabel, public Control {
public:
    Label(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    // The caption is kept exactly (CR LF, LF CR or a lone CR included);
    // display shows one line break for each.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    void setAlignment(int a);
    void setWordWrap(bool on) { QLabel::setWordWrap(on); m_fitted = false; }
    void setTransparent(bool on);   // BackStyle 0
    void setBorder(bool on);        // BorderStyle 1
    void setAutoSize(bool on);
    void setUseMnemonic(bool on) { m_mnemonic = on; setCaption(m_caption); }
    void setBackColor(const QColor& c) override;
    void setForeColor(const QColor& c) override;
    QString displayText() const override { return m_caption; }
    // The font the caption is drawn in: the label's own, condensed as far as
    // the caption needs to fit (see fittedFont).
    QFont shownFont() const;
    // Where the caption is laid out, as QLabel places plain text.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QString m_caption;
    bool m_mnemonic = true, m_autoSize = false, m_transparent = false, m_pressed = false;
    mutable bool m_fitted = false;
    mutable QFont m_shown;
};

// Normalises CR LF, LF CR and a lone CR to one line break for display.
QString displayLines(const QString& text);

// The windows were laid out for a narrower font than its metric twin drawn
// here: a caption that does not fit its room in `font` (laid out with
// `flags`, Qt::TextWordWrap included or not) is drawn condensed, the least
// that makes it fit and no narrower than 85 %. A caption that fits no
// better condensed keeps the font.
QFont fittedFont(const QFont& font, const QRectF& room, int flags, const QString& text);

class ComboBox : public QComboBox, public Control {
public:
    enum Style { DropDownCombo = 0, DropDownList = 2 };
    ComboBox(Parent parent, const QString& name, const Tw& place, Style style = DropDownCombo, int index = -1);
    Style style() const { return m_style; }
    void AddItem(const QString& item, int at = -1);
    void AddItems(const QStringList& items);  // AddItem of each, at the end, in one insertion
    void RemoveItem(int i);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int i) const;
    int ListIndex() const;
    void setListIndex(int i);
    QString Text() const;
    void setText(const QString& t);
    QStringList items() const;
    void userPick(int i);   // a user's click on item i
    QString displayText() const override { return Text(); }
    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void typed();
    void keepText();
    // An editable list's current item made the one its text shows (the
    // drop-down list opens on it).
    void currentFromText();
    void applyFont() const;
    Style m_style;
    mutable bool m_fontPending = false;
    bool m_scrollPending = false;  // an editable list's scroll bar, set on its first popup
    QString m_text;   // editable: the text; list: unused
    int m_pick = -1;  // the item picked last (for repeated texts)
};

class ListBox : public QListWidget, public Control {
public:
    ListBox(Parent parent, const QString& name, const Tw& place, int index = -1);
    void AddItem(const QString& item, int at = -1);
    void AddItems(const QStringList& items);  // AddItem of each, at the end, in one insertion
    void RemoveItem(int i);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int i) const;
    void setList(int i, const QString& t);
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i);
    QString Text() const;
    QStringList items() const;
    void userPick(int i);
    QString displayText() const override { return Text(); }
    void userDblClick() override;
    void keyboardSearch(const QString& search) override;

protected:
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    bool viewportEvent(QEvent*) override;

private:
    bool m_quiet = false;
    QString m_typed;            // the type-ahead's letters so far
    QElapsedTimer m_typedAt;    // since the last of them
};

class CommandButton : public QPushButton, public Control {
public:
    CommandButton(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    // Graphical style: the face colour and the picture show.
    void setPicture(const Picture& p) { m_picture = p; update(); }
    const Picture& picture() const { return m_picture; }
    void setBackColor(const QColor& c) override;
    QString displayText() const override { return text(); }
    void userClick() override;

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Picture m_picture;
};

class CheckBox : public QCheckBox, public Control {
public:
    CheckBox(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int v);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); m_fitted = false; }
    void setGraphical(bool on) { m_graphical = on; m_fitted = false; update(); }
    bool graphical() const { return m_graphical; }
    void setBackColor(const QColor& c) override;
    QString displayText() const override { return isChecked() ? QStringLiteral("on") : QStringLiteral("off"); }
    void userClick() override { click(); }
    // The font the caption is drawn in (see fittedFont).
    QFont shownFont() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    bool m_graphical = false;
    mutable bool m_fitted = false;
    mutable QFont m_shown;
};

class OptionButton : public QRadioButton, public Control {
public:
    OptionButton(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    bool Value() const { return isChecked(); }
    void setValue(bool on);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); m_fitted = false; }
    void setGraphical(bool on) { m_graphical = on; m_fitted = false; update(); }
    bool graphical() const { return m_graphical; }
    // A caption that wraps over several lines at the button's width.
    void setWordWrap(bool on) { m_wrap = on; m_fitted = false; update(); }
    bool wordWrap() const { return m_wrap; }
    void setBackColor(const QColor& c) override;
    QString displayText() const override { return isChecked() ? QStringLiteral("on") : QStringLiteral("off"); }
    void userClick() override { click(); }
    // The font the caption is drawn in (see fittedFont).
    QFont shownFont() const;
    // Where a wrapped caption is laid out.
    QRect wrappedCaptionRect() const;

protected:
    // The whole rectangle takes the click, not only the circle and caption.
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    bool m_graphical = false;
    bool m_wrap = false;
    mutable bool m_fitted = false;
    mutable QFont m_shown;
};

// A frame with a caption; controls placed in it are relative to its corner.
class Frame : public QWidget, public Control {
public:
    Frame(Parent parent, const QString& name, const Tw& place, const QString& caption = {}, int index = -1);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c) { m_caption = c; update(); }
    void setBorder(bool on) { m_border = on; update(); }
    void setBackColor(const QColor& c) override;
    QString displayText() const override { return m_caption; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    QString m_caption;
    bool m_border = true;
};

// A picture box (border, background, picture at its corner, children) or,
// with setImageStyle, an image (no border; the picture stretched on request).
class PictureBox : public QWidget, public Control {
public:
    PictureBox(Parent parent, const QString& name, const Tw& place, int index = -1);
    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& p);
    // A bordered box holds its controls inside the border, where its
    // picture and drawing start.
    void setBorder(bool on);
    bool Border() const { return m_border; }
    QPoint clientOrigin() const { return m_border ? QPoint(2, 2) : QPoint(); }
    void setStretch(bool on) { m_stretch = on; update(); }
    void setAutoSize(bool on);
    void setImageStyle();   // an Image control: no border, transparent
    void setBackColor(const QColor& c) override;
    // Extra painting after the picture (sketch overlays).
    std::function<void(QPainter&)> Paint;
    QString displayText() const override { return m_picture.id(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void updateOpacity();
    Picture m_picture;
    bool m_border = true, m_stretch = false, m_autoSize = false, m_transparent = false, m_pressed = false;
};

class Image : public PictureBox {
public:
    Image(Parent parent, const QString& name, const Tw& place, int index = -1)
        : PictureBox(parent, name, place, index) { setImageStyle(); }
};

class Shape : public QWidget, public Control {
public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    Shape(Parent parent, const QString& name, const Tw& place, int kind = Rectangle, int index = -1);
    void setKind(int k) { m_kind = k; update(); }
    void setBorderColor(const QColor& c) { m_borderColor = c; update(); }
    // Read back as the program set it (windows keep a choice in it).
    QColor BorderColor() const { return m_borderColor; }
    void setBorderWidth(int px) { m_borderWidth = px; update(); }
    void setFill(const QColor& c) { m_fill = c; m_filled = true; update(); }
    // The outline colour as a colour number (red + 256·green + 65536·blue).
    QString displayText() const override { return QString::number(colorNumber(m_borderColor)); }
    void setBorderDashed(bool on) { m_dashed = on; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_kind;
    QColor m_borderColor = Qt::black, m_fill;
    int m_borderWidth = 1;
    bool m_filled = false, m_dashed = false;
};

// A line from (x1, y1) to (x2, y2), twips in the container's coordinates.
class Line : public QWidget, public Control {
public:
    Line(Parent parent, const QString& name, int x1, int y1, int x2, int y2, int index = -1);
    void setEnds(int x1, int y1, int x2, int y2);
    void setBorderColor(const QColor& c) { m_color = c; update(); }
    void setBorderWidth(int px) { m_width = px; update(); }
    void placeAgain() override { setEnds(m_x1, m_y1, m_x2, m_y2); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int m_x1, m_y1, m_x2, m_y2;
    QColor m_color = Qt::black;
    int m_width = 1;
};

class ScrollBar : public QScrollBar, public Control {
public:
    ScrollBar(Parent parent, const QString& name, const Tw& place, Qt::Orientation o, int index = -1);
    int Value() const { return value(); }
    void setValue(int v);
    std::function<void()> Scroll;
    QString displayText() const override { return QString::number(value()); }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
};

// A timer: Timer runs every Interval ms while Enabled.
class Timer : public QObject {
public:
    // Under a test clock no timer runs by itself; tests call tick().
    static void setTestClock(bool on);

    Timer(Form* form, const QString& name, int intervalMs, bool enabled = true);
    void setInterval(int ms);
    int Interval() const { return m_interval; }
    void setEnabled(bool on);
    bool Enabled() const { return m_enabled; }
    std::function<void()> Timer_;
    // Runs one tick now (tests drive the clock with it).
    void tick();

private:
    void restart();
    Form* m_form;
    QTimer m_timer;
    int m_interval;
    bool m_enabled;
};

// A menu of the menu bar, a command in it, a submenu or a separator.
class Menu : public QObject {
public:
    // A menu of the bar (made by newMenu), or a command of the bar (menu null).
    Menu(Form* form, const QString& name, const QString& caption, QMenu* menu, QAction* action);
    static QMenu* newMenu(const QString& caption, QWidget* parent);
    const QString& name() const { return m_name; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& c);
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const;
    void setVisible(bool on);
    bool Checked() const;
    void setChecked(bool on);
    const QKeySequence& shortcut() const { return m_shortcut; }
    bool isSeparator() const { return m_kind == Kind::Separator; }
    bool isSubmenu() const { return m_kind == Kind::Submenu; }
    const std::vector<Menu*>& items() const { return m_items; }
    Menu* parentMenu() const { return m_parent; }

    Menu* addItem(const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    Menu* addSubmenu(const QString& name, const QString& caption);
    Menu* addSeparator(const QString& name = {});

    std::function<void()> Click;
    // Runs the command as a user does; false when it is disabled or hidden.
    bool trigger();
    // Enabled and visible along the whole path from the menu bar.
    bool reachable() const;

private:
    enum class Kind { Command, Submenu, Separator };
    // An entry of a menu: its own state until its menu first opens, when
    // the entries are made (most menus of a window are never opened).
    Menu(Menu* parent, const QString& name, const QString& caption, Kind kind);
    Menu* add(Menu* item);
    void watchMenu();
    void makeEntries();
    void makeEntry(Menu* item);
    void updateText();
    Form* m_form;
    QString m_name, m_caption;
    Kind m_kind;
    QMenu* m_menu = nullptr;
    QAction* m_action = nullptr;
    QKeySequence m_shortcut;
    bool m_enabled = true, m_visible = true, m_checked = false, m_checkable = false;
    bool m_entriesMade = false;
    Menu* m_parent = nullptr;
    std::vector<Menu*> m_items;
    friend class Form;
};

}  // namespace kit
