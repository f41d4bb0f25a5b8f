// Every way a user leaves a box typed bad says the failure once: Tab,
// Shift+Tab, a click on another box, a pick in a list, a click on what
// computes, and Enter. After each: one box with the window's own text, the
// focus back in the box typed in with its whole text selected, and the
// results the failure concerns empty.
#include "blanks/eccentric_window.h"
#include "fasteners/bolts_window.h"
#include "fasteners/nuts_window.h"
#include "fasteners/studs_window.h"
#include "geometry/body_of_rotation_window.h"
#include "kit/controls.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "testing/capture.h"
#include "kit/results.h"
#include "pipes/profile_pipes_window.h"
#include "pipes/round_pipes_window.h"
#include "pipes/welded_pipes_window.h"
#include "shell/shared/module1.h"
#include "stock/bar_window.h"
#include "stock/box_window.h"
#include "stock/cylinder_window.h"
#include "stock/sheets_window.h"
#include "units/units_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Action = std::function<void(kit::Form&)>;

// One leave path of a window: its name and what the user does.
struct Path {
    // Printed with the window's name in the failure trace, so it has to tell this path apart from
    // the window's others.
    std::string name;
    // Runs once on a freshly opened form, after the bad text is typed and with the focus put in
    // that box. The form must still be open afterwards, because leaveBy goes on reading its
    // controls.
    Action leave;
    // Said on this path; the window's failure unless given.
    std::optional<QStringList> shown = std::nullopt;
    // What else must hold after it (a row added, say).
    Action check = nullptr;
    // The leave makes the typed text good: nothing to say, results written.
    bool mends = false;
};

// A window, the inputs it starts from, the box typed bad and what leaving
// it says.
struct Window {
    // Handed to kit::drive::open as UTF-8. The accessors below cast the form with as<W>, so this
    // name and their W must belong to the same window.
    const char* name;
    // May be null, when the window is tested just as it opens. It must not cause a message box:
    // leaveBy stops the path if one was shown by the time it returns.
    Action prepare;
    // An accessor and not a stored reference, because the form is opened anew for each path and
    // the control exists only then.
    std::function<kit::Control&(kit::Form&)> box;
    // Typed one character at a time over the selected old text, so a single "\b" empties a text
    // box whatever it held.
    QString keys;
    // Compared as a whole list of one text, so the same box shown twice fails just as a missing or
    // different one does.
    QString message;
    // Read after the leave. A control here whose shownText is not empty is reported as kept.
    std::function<std::vector<kit::Control*>(kit::Form&)> emptied;
    // Each path starts from a newly opened and prepared window, so their order does not matter and
    // one cannot spoil the next.
    std::vector<Path> paths;
};

// An unchecked downcast: W must be the real class of the open form, since a wrong pairing with
// Window::name is not detected here.
template <class W>
W& as(kit::Form& f)
{
    return static_cast<W&>(f);
}

// Inputs set as one user action would set them.
void set(kit::TextBox& box, const QString& text)
{
    // The event scope covers only the change itself; the settle comes after it, so that one input
    // is finished before the next is set.
    kit::testing::inOneEvent([&] { box.setText(text); });
    kit::drive::settle();
}
// Same steps for a combo box, so a prepare step can fill boxes and lists alike, as the one for
// TeloW does with Комбо4(0).
void set(kit::ComboBox& box, const QString& text)
{
    kit::testing::inOneEvent([&] { box.setText(text); });
    kit::drive::settle();
}

// Presses one key on the widget that takes the control's keys. Return carries the text "\r", as a
// real key press does; the other keys used here carry none.
void key(kit::Control& c, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    kit::drive::sendKey(kit::drive::keyTarget(&c), k, mods, k == Qt::Key_Return ? QStringLiteral("\r") : QString());
    kit::drive::settle();
}

// The usual paths every window with a typed box has.
template <class W>
Path tab(kit::Control& (*box)(W&))
{
    // The accessor is a plain function pointer, copied into the action, so the Path stays valid
    // after this call. Callers name W explicitly, which lets a lambda convert to that pointer, but
    // only while the lambda captures nothing.
    return {"Tab", [box](kit::Form& f) { key(box(as<W>(f)), Qt::Key_Tab); }};
}
template <class W>
Path backtab(kit::Control& (*box)(W&))
{
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab, so both are
    // given.
    return {"Shift+Tab", [box](kit::Form& f) { key(box(as<W>(f)), Qt::Key_Backtab, Qt::ShiftModifier); }};
}
template <class W>
Path enter(kit::Control& (*box)(W&))
{
    // Enter goes to the box itself. The expected focus is the same as on the other paths that show
    // a message: back in this box.
    return {"Enter", [box](kit::Form& f) { key(box(as<W>(f)), Qt::Key_Return); }};
}
template <class W>
Path clickOn(std::string name, kit::Control& (*other)(W&))
{
    // The other control is looked up when the path runs, on the form open at that moment. The
    // click alone moves the user out of the box; no key is sent first.
    return {std::move(name), [other](kit::Form& f) { kit::drive::click(&other(as<W>(f))); }};
}
template <class W>
Path pickIn(std::string name, kit::Control& (*list)(W&), int index)
{
    // The index counts from zero: the units window passes the result of indexOf to the same driver
    // call.
    return {std::move(name), [list, index](kit::Form& f) { kit::drive::pick(&list(as<W>(f)), index); }};
}

// Shared by the windows whose typed box is a count, so a change of wording is made here once. The
// units window has a longer text of its own.
const QString уточнитеКоличество = QStringLiteral("Уточните количество");

// A fastener window with two masses, a size list, a material and an
// option: its count Текст6 emptied with Backspace.
template <class W, auto mass1, auto mass2, auto sizes>
Window emptiedCount(const char* name, const char* pickName)
{
    // The members come in as template arguments, not function arguments. That keeps the lambdas
    // below free of captures, which they need to become the function pointers that tab, clickOn
    // and pickIn take.
    auto count = [](W& f) -> kit::Control& { return f.Текст6; };
    return {
        name,
        nullptr,
        [](kit::Form& f) -> kit::Control& { return as<W>(f).Текст6; },
        QStringLiteral("\b"),
        уточнитеКоличество,
        [](kit::Form& f) {
            // mass1 and mass2 are pointers to members, so they are applied to the form opened for
            // this path.
            W& s = as<W>(f);
            return std::vector<kit::Control*>{&(s.*mass1), &(s.*mass2)};
        },
        {tab<W>(count), backtab<W>(count), clickOn<W>("click Комбо2", [](W& f) -> kit::Control& { return f.Комбо2; }),
         pickIn<W>(
             pickName, [](W& f) -> kit::Control& { return f.*sizes; }, 2),
         clickOn<W>("click Опция2", [](W& f) -> kit::Control& { return f.Опция2; }), enter<W>(count)}};
}

// Builds the table anew on each call. Each block has its own W and its own accessor for the typed
// box, which the key paths share. A new window needs its class name, a start without messages,
// keys that make the box bad, and the results that must then be empty.
std::vector<Window> windows()
{
    std::vector<Window> w;

    {
        using W = WeldedPipesWindow;
        auto K = [](W& f) -> kit::Control& { return f.K; };
        w.push_back({"Трубы_свар",
                     [](kit::Form& f) {
                         kit::drive::click(&as<W>(f).Опция5);
                         // A failed ASSERT returns from this lambda only. The failure is recorded,
                         // but leaveBy carries on with the path.
                         ASSERT_TRUE(as<W>(f).Опция5.Value());
                     },
                     [](kit::Form& f) -> kit::Control& { return as<W>(f).K; },
                     QStringLiteral("0"),
                     уточнитеКоличество,
                     [](kit::Form& f) { return std::vector<kit::Control*>{&as<W>(f).Текст12}; },
                     {tab<W>(K), backtab<W>(K), clickOn<W>("click L", [](W& f) -> kit::Control& { return f.L; }),
                      pickIn<W>(
                          "pick Комбо7", [](W& f) -> kit::Control& { return f.Комбо7; }, 3),
                      clickOn<W>("click Опция2", [](W& f) -> kit::Control& { return f.Опция2; }), enter<W>(K)}});
    }
    {
        using W = SheetsWindow;
        // Two commas make no number whatever the decimal sign is, and the expected text is asked
        // of Модуль1 rather than repeated here.
        auto b = [](W& f) -> kit::Control& { return f.Ширина; };
        w.push_back(
            {"Форма13",
             nullptr,
             [](kit::Form& f) -> kit::Control& { return as<W>(f).Ширина; },
             QStringLiteral(",,"),
             Модуль1::ТекстОшибкиВвода(),
             [](kit::Form& f) {
                 W& s = as<W>(f);
                 return std::vector<kit::Control*>{&s.Площадь, &s.Текст4, &s.Текст5, &s.Текст6};
             },
             {tab<W>(b), backtab<W>(b), clickOn<W>("click Длина", [](W& f) -> kit::Control& { return f.Длина; }),
              pickIn<W>(
                  "pick Комбо2", [](W& f) -> kit::Control& { return f.Комбо2; }, 1),
              pickIn<W>(
                  "pick Толщина", [](W& f) -> kit::Control& { return f.Толщина; }, 1),
              enter<W>(b)}});
    }
    {
        using W = BoxWindow;
        auto b = [](W& f) -> kit::Control& { return f.Длина; };
        w.push_back(
            {"Форма3",
             [](kit::Form& f) {
                 W& s = as<W>(f);
                 // The three sides get good values first. Otherwise the results might be empty
                 // from the start, and finding them empty after the leave would show nothing.
                 for (kit::TextBox* t : {&s.Длина, &s.Ширина, &s.Высота}) set(*t, QStringLiteral("10"));
             },
             [](kit::Form& f) -> kit::Control& { return as<W>(f).Длина; },
             QStringLiteral(",,"),
             Модуль1::ТекстОшибкиВвода(),
             [](kit::Form& f) {
                 W& s = as<W>(f);
                 return std::vector<kit::Control*>{&s.Площадь, &s.Объем, &s.Масса};
             },
             {tab<W>(b), backtab<W>(b), clickOn<W>("click Ширина", [](W& f) -> kit::Control& { return f.Ширина; }),
              pickIn<W>(
                  "pick Комбо2", [](W& f) -> kit::Control& { return f.Комбо2; }, 1),
              pickIn<W>(
                  "pick Комбо1", [](W& f) -> kit::Control& { return f.Комбо1; }, 2),
              enter<W>(b)}});
    }
    {
        using W = BarWindow;
        auto b = [](W& f) -> kit::Control& { return f.K; };
        // D gets 20 first, so the emptied count K is the one bad input when the box is left.
        w.push_back({"Форма14",
                     [](kit::Form& f) { set(as<W>(f).D, QStringLiteral("20")); },
                     [](kit::Form& f) -> kit::Control& { return as<W>(f).K; },
                     QStringLiteral("\b"),
                     уточнитеКоличество,
                     [](kit::Form& f) { return std::vector<kit::Control*>{&as<W>(f).M1}; },
                     {tab<W>(b), backtab<W>(b), clickOn<W>("click D", [](W& f) -> kit::Control& { return f.D; }),
                      pickIn<W>(
                          "pick Комбо1", [](W& f) -> kit::Control& { return f.Комбо1; }, 1),
                      clickOn<W>("click Опция4", [](W& f) -> kit::Control& { return f.Опция4; }), enter<W>(b)}});
    }
    {
        // Computes on its button: typing only empties the results, and a
        // leave that computes nothing has nothing to say.
        using W = CylinderWindow;
        auto b = [](W& f) -> kit::Control& { return f.Диаметр_в; };
        // An empty list is not the same as no list: it makes the path expect silence, while an
        // absent one falls back to the window's message.
        const QStringList none;
        // Four paths borrow only the action of a ready-made path, which is why clickOn may get an
        // empty name, and expect silence. The pick in Комбо2 and the click on Комманда1 keep the
        // window's message, since those compute. The typed 60 is bad against the outer diameter of
        // 50.
        w.push_back({"Форма4",
                     [](kit::Form& f) {
                         W& s = as<W>(f);
                         kit::drive::click(&s.Опция2);
                         set(s.Диаметр, QStringLiteral("50"));
                         set(s.Длина, QStringLiteral("100"));
                         set(s.Диаметр_в, QStringLiteral("20"));
                         // Computes once from good values, 20 inside 50, so there are results for
                         // the typing to empty.
                         kit::drive::click(&s.Комманда1);
                     },
                     [](kit::Form& f) -> kit::Control& { return as<W>(f).Диаметр_в; },
                     QStringLiteral("60"),
                     QStringLiteral("Внутренний диаметр должен быть меньше наружного"),
                     [](kit::Form& f) {
                         // These must be empty on the silent paths too, because the typing has
                         // already emptied them.
                         W& s = as<W>(f);
                         return std::vector<kit::Control*>{&s.Площадь, &s.Объем, &s.Масса};
                     },
                     {{"Tab", tab<W>(b).leave, none},
                      {"Shift+Tab", backtab<W>(b).leave, none},
                      {"click Длина", clickOn<W>("", [](W& f) -> kit::Control& { return f.Длина; }).leave, none},
                      pickIn<W>(
                          "pick Комбо2", [](W& f) -> kit::Control& { return f.Комбо2; }, 1),
                      clickOn<W>("click Комманда1", [](W& f) -> kit::Control& { return f.Комманда1; }),
                      {"Enter", enter<W>(b).leave, none}}});
    }
    {
        using W = UnitsWindow;
        auto b = [](W& f) -> kit::Control& { return f.Текст1; };
        w.push_back(
            // A lone minus is typed only for a temperature; from one scale to
            // another it is no number.
            {"Форма40",
             [](kit::Form& f) {
                 W& s = as<W>(f);
                 // The quantity is found by its text, so its place in the list may change. Its
                 // wording may not: indexOf would then give -1.
                 kit::drive::pick(&s.Список2, s.Список2.items().indexOf(QStringLiteral("температура")));
                 // Entry 1 makes the pair two different scales; the path named for the same scale
                 // goes back to entry 0.
                 kit::drive::pick(&s.Комбо2, 1);
             },
             [](kit::Form& f) -> kit::Control& { return as<W>(f).Текст1; },
             QStringLiteral("-"),
             QStringLiteral("Уточните количество меры!"),
             [](kit::Form& f) { return std::vector<kit::Control*>{&as<W>(f).Текст2}; },
             {tab<W>(b),
              backtab<W>(b),
              clickOn<W>("click Текст3", [](W& f) -> kit::Control& { return f.Текст3; }),
              pickIn<W>(
                  "pick Комбо2", [](W& f) -> kit::Control& { return f.Комбо2; }, 2),
              pickIn<W>(
                  "pick Комбо1", [](W& f) -> kit::Control& { return f.Комбо1; }, 2),
              // One scale reads the text as any other pair: a lone minus is no number.
              pickIn<W>(
                  "pick Комбо2 the same scale", [](W& f) -> kit::Control& { return f.Комбо2; }, 0),
              pickIn<W>(
                  "pick Список1", [](W& f) -> kit::Control& { return f.Список1; }, 2),
              enter<W>(b)}});
    }
    {
        using W = ProfilePipesWindow;
        // Needs no preparation. Two options, Опция1 and Опция14, are clicked in separate paths,
        // each from a newly opened window.
        auto b = [](W& f) -> kit::Control& { return f.Текст6; };
        w.push_back(
            {"Форма67",
             nullptr,
             [](kit::Form& f) -> kit::Control& { return as<W>(f).Текст6; },
             QStringLiteral("\b"),
             уточнитеКоличество,
             [](kit::Form& f) { return std::vector<kit::Control*>{&as<W>(f).Текст8}; },
             {tab<W>(b), backtab<W>(b), clickOn<W>("click Текст5", [](W& f) -> kit::Control& { return f.Текст5; }),
              pickIn<W>(
                  "pick N", [](W& f) -> kit::Control& { return f.N; }, 2),
              clickOn<W>("click Опция1", [](W& f) -> kit::Control& { return f.Опция1; }),
              clickOn<W>("click Опция14", [](W& f) -> kit::Control& { return f.Опция14; }), enter<W>(b)}});
    }
    {
        using W = BoltsWindow;
        // The paths differ from those of emptiedCount: this window is left through two size lists,
        // DD1 and LL1, and has no click on Опция2.
        auto b = [](W& f) -> kit::Control& { return f.Текст6; };
        w.push_back(
            {"ФормаБолты",
             nullptr,
             [](kit::Form& f) -> kit::Control& { return as<W>(f).Текст6; },
             QStringLiteral("\b"),
             уточнитеКоличество,
             [](kit::Form& f) {
                 W& s = as<W>(f);
                 return std::vector<kit::Control*>{&s.Текст1, &s.Текст2};
             },
             {tab<W>(b), backtab<W>(b), clickOn<W>("click Комбо2", [](W& f) -> kit::Control& { return f.Комбо2; }),
              pickIn<W>(
                  "pick DD1", [](W& f) -> kit::Control& { return f.DD1; }, 2),
              pickIn<W>(
                  "pick LL1", [](W& f) -> kit::Control& { return f.LL1; }, 2),
              enter<W>(b)}});
    }
    // The template arguments are the two masses to find empty and then the size list to pick in;
    // the last text only names that pick in the trace.
    w.push_back(
        emptiedCount<NutsWindow, &NutsWindow::Текст1, &NutsWindow::Текст2, &NutsWindow::DD1>("ФормаГайки", "pick DD1"));
    // The same set of paths, with this window's own mass fields and its list DD.
    w.push_back(emptiedCount<StudsWindow, &StudsWindow::Текст7, &StudsWindow::Текст8, &StudsWindow::DD>("ФормаШпильки",
                                                                                                        "pick DD"));
    {
        using W = RoundPipesWindow;
        // One bad count concerns four results here, and one left filled is enough to fail the
        // path.
        auto b = [](W& f) -> kit::Control& { return f.K; };
        w.push_back({"Форма15",
                     nullptr,
                     [](kit::Form& f) -> kit::Control& { return as<W>(f).K; },
                     QStringLiteral("\b"),
                     уточнитеКоличество,
                     [](kit::Form& f) {
                         W& s = as<W>(f);
                         return std::vector<kit::Control*>{&s.Текст1, &s.Текст2, &s.Текст7, &s.Текст11};
                     },
                     {tab<W>(b), backtab<W>(b), clickOn<W>("click L", [](W& f) -> kit::Control& { return f.L; }),
                      pickIn<W>(
                          "pick Комбо2", [](W& f) -> kit::Control& { return f.Комбо2; }, 1),
                      clickOn<W>("click Опция4", [](W& f) -> kit::Control& { return f.Опция4; }), enter<W>(b)}});
    }
    {
        using W = BodyOfRotationWindow;
        // The controls are arrays, and index 0 is the first row. The click on Command1 adds row 1,
        // which that path checks through Frame1(1).
        auto b = [](W& f) -> kit::Control& { return f.Текст1(0); };
        // The Command1 path passes nullopt only to reach the check after it, so the window's own
        // message is still expected there.
        w.push_back({"TeloW",
                     [](kit::Form& f) {
                         // With length 100 the limit is 2·100·tg 5°, about 17.498. The starting
                         // diameter 50 is above it, so the window starts without a message, and
                         // the typed 8 is below it.
                         W& s = as<W>(f);
                         set(s.Текст1(0), QStringLiteral("50"));
                         set(s.Текст2(0), QStringLiteral("100"));
                         set(s.Комбо4(0), QStringLiteral("10"));
                     },
                     [](kit::Form& f) -> kit::Control& { return as<W>(f).Текст1(0); },
                     QStringLiteral("8"),
                     // The diameter typed is named: 2·100·tg 5° at least.
                     QStringLiteral("Уточните диаметр, он должен быть не менее ") + kit::formatNumber(17.498)
                         + QStringLiteral(" мм: уже на этой длине конус сходится в точку!"),
                     [](kit::Form& f) {
                         W& s = as<W>(f);
                         return std::vector<kit::Control*>{&s.Massa, &s.Текст4};
                     },
                     {tab<W>(b),
                      backtab<W>(b),
                      clickOn<W>("click K", [](W& f) -> kit::Control& { return f.K; }),
                      pickIn<W>(
                          "pick Комбо2", [](W& f) -> kit::Control& { return f.Комбо2; }, 2),
                      {"click Command1", [](kit::Form& f) { kit::drive::click(&as<W>(f).Command1); }, std::nullopt,
                       [](kit::Form& f) { EXPECT_TRUE(as<W>(f).Frame1(1).Visible()) << "the row was not added"; }},
                      enter<W>(b)}});
    }
    {
        using W = EccentricWindow;
        auto b = [](W& f) -> kit::Control& { return f.Текст2; };
        w.push_back(
            {"Форма56",
             [](kit::Form& f) {
                 // Half of 60 is 30, so the starting 10 is accepted and the typed 31 is refused.
                 // The limit 30 is written into both expected messages, so a change of the 60 has
                 // to change them too.
                 W& s = as<W>(f);
                 set(s.Текст1, QStringLiteral("60"));
                 set(s.Текст2, QStringLiteral("10"));
             },
             [](kit::Form& f) -> kit::Control& { return as<W>(f).Текст2; },
             QStringLiteral("31"),
             QStringLiteral("Уточните величину эксцентрика, она должна быть менее 30, половины диаметра детали!"),
             [](kit::Form& f) { return std::vector<kit::Control*>{&as<W>(f).Текст3}; },
             {tab<W>(b), backtab<W>(b), clickOn<W>("click Текст1", [](W& f) -> kit::Control& { return f.Текст1; }),
              clickOn<W>("click Опция1", [](W& f) -> kit::Control& { return f.Опция1; }),
              // Another computation chosen: its own refusal of the typed value is said.
              {"click Опция2", [](kit::Form& f) { kit::drive::click(&as<W>(f).Опция2); },
               QStringList{QStringLiteral("Уточните толщину прокладки, она должна быть менее 30, половины диаметра детали!")}},
              enter<W>(b)}});
    }
    return w;
}

// The control kinds a result may have. Any other gives "?", which is not empty, so it is reported
// as kept and fails the path instead of passing unread.
QString shownText(kit::Control* c)
{
    if (auto* t = dynamic_cast<kit::TextBox*>(c)) return t->Text();
    if (auto* l = dynamic_cast<kit::Label*>(c)) return l->Caption();
    if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) return cb->Text();
    return QStringLiteral("?");
}

// What one leave showed: the boxes said, where the focus went, whether the
// box typed in has its whole text selected, and the results not emptied.
struct Outcome {
    // Texts of the boxes in the order they are pending, repeats included, so saying the failure
    // twice is seen.
    QStringList shown;
    // "the box", or the object name of the widget that has the focus, or "nothing".
    QString focus;
    // Stays true when the focus is elsewhere, so a lost focus is reported once, as a focus fault,
    // and not also as a missing selection.
    bool selected = true;
    // Entries of the form name=text. The default, an empty list, is what an expected outcome asks
    // for.
    QStringList kept;
    // Compares member by member, so a field added here is compared as well and must also be set in
    // the expected outcome.
    bool operator==(const Outcome&) const = default;
};

// GoogleTest uses this to print both outcomes when they differ. It must stay in the namespace of
// Outcome to be found.
std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << "boxes [" << o.shown.join(QStringLiteral(" | ")).toStdString() << "], focus in "
              << o.focus.toStdString() << (o.selected ? "" : ", its text not wholly selected") << ", results kept ["
              << o.kept.join(QStringLiteral(", ")).toStdString() << "]";
}

// Reading also clears, so each call returns only what was shown since the last one. leaveBy relies
// on this to tell boxes of the preparation, the typing and the leave apart.
QStringList messages()
{
    QStringList m;
    for (const auto& c : kit::msgcapture::pending()) m << c.text;
    kit::msgcapture::clear();
    return m;
}

void reset()
{
    kit::forms::unloadAllSilently();
    kit::drive::settle();
    // Cleared last, so that a box raised while the windows unload or settle does not count against
    // the next path.
    kit::msgcapture::clear();
}

// Opens the window afresh, types the box bad and leaves it by the path.
void leaveBy(const Window& win, const Path& path, Outcome& got)
{
    // The result goes out through got because ASSERT needs a function returning void. After a
    // failed ASSERT got is only partly filled, and the caller's comparison may then fail as well.
    reset();
    kit::Form* f = kit::drive::open(QString::fromUtf8(win.name));
    ASSERT_NE(f, nullptr);
    if (win.prepare) win.prepare(*f);
    // Also empties the capture, so the next check sees only what the typing causes.
    ASSERT_EQ(messages(), QStringList()) << "the window did not start clean";

    kit::Control& box = win.box(*f);
    kit::drive::focus(&box);
    // With the whole text selected, the first key replaces it. In the eccentric window the 10
    // becomes 31 and not a mixture of both.
    if (auto* t = dynamic_cast<kit::TextBox*>(&box)) t->selectAll();
    for (QChar k : win.keys) kit::drive::typeChar(&box, k);
    kit::drive::settle();
    // The failure may be said on leaving only. A box that appears on a half-typed value stops the
    // path here.
    ASSERT_EQ(messages(), QStringList()) << "a box while typing";

    path.leave(*f);
    // The click and pick actions have no settle of their own in this file, so messages and focus
    // are read only after this one.
    kit::drive::settle();
    got.shown = messages();
    QWidget* fw = QApplication::focusWidget();
    // The focus may sit on a widget inside the control, which counts as the box too. With no focus
    // at all fw is null and this is false.
    const bool inBox = fw && (fw == box.widget() || box.widget()->isAncestorOf(fw));
    got.focus = inBox ? QStringLiteral("the box") : fw ? fw->objectName() : QStringLiteral("nothing");
    const auto* line = dynamic_cast<const QLineEdit*>(box.widget());
    // The selection can be read only from a line edit, so a typed box of another kind ends the
    // path here, before the results are looked at.
    ASSERT_NE(line, nullptr);
    // For a box emptied with Backspace both texts are empty, so it counts as wholly selected.
    got.selected = !inBox || line->selectedText() == line->text();
    for (kit::Control* r : win.emptied(*f))
        if (!shownText(r).isEmpty()) got.kept << r->name() + QStringLiteral("=") + shownText(r);
    // Runs last, with the window still open, so it can look at its controls.
    if (path.check) path.check(*f);
}

struct LeavePaths : testing::Test {
    // Runs after a fatal failure too, so no window or pending message is left for the next test.
    void TearDown() override { reset(); }
};

TEST_F(LeavePaths, EachPathSaysTheTypedFailureOnceAndGivesTheBoxBack)
{
    for (const Window& win : windows()) {
        for (const Path& path : win.paths) {
            // Lasts for this turn of the loop and adds the window and path to a failure reported
            // inside leaveBy as well.
            SCOPED_TRACE(std::string(win.name) + ", " + path.name);
            Outcome want;
            // A path's own list wins even when it is empty.
            want.shown = path.shown.value_or(QStringList{win.message});
            want.focus = QStringLiteral("the box");
            Outcome got;
            leaveBy(win, path, got);
            // Nothing said leaves the focus where the user put it.
            if (want.shown.isEmpty()) {
                // Copying the actual values takes focus and selection out of the comparison; the
                // messages and the emptied results are still compared.
                want.focus = got.focus;
                want.selected = got.selected;
            }
            // Lifts only the check of emptied results. A path that mends the text must also give
            // an empty shown list, or the window's message is still expected.
            if (path.mends) want.kept = got.kept;
            // EXPECT, not ASSERT, so one failing path does not keep the remaining ones from
            // running.
            EXPECT_EQ(got, want);
        }
    }
}

}  // namespace
