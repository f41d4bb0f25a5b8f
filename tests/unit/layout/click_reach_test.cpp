// Every input a user sees can be clicked: in every registered window, as
// its menu command opens it, after a click on each of its options and check
// boxes in turn and after each command of its own menus, a click where the driver clicks each box, list and
// button (a list's arrow too) meets that control, not a label, a picture
// or another control drawn over it.
#include "kit/controls.h"
#include "testing/driver.h"
#include "kit/form.h"
#include "testing/capture.h"
#include "each_choice.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

bool isInput(kit::Control* c)
{
    return dynamic_cast<kit::TextBox*>(c) || dynamic_cast<kit::TextArea*>(c) || dynamic_cast<kit::ListBox*>(c)
        || dynamic_cast<kit::ComboBox*>(c) || dynamic_cast<kit::CommandButton*>(c)
        || dynamic_cast<kit::OptionButton*>(c) || dynamic_cast<kit::CheckBox*>(c)
        || dynamic_cast<kit::ScrollBar*>(c);
}

QString describe(const kit::Control* c)
{
    return c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
}

// Where a user clicks the control: where the driver does, and a list's arrow.
std::vector<std::pair<QWidget*, QPoint>> clickPoints(kit::Control* c)
{
    std::vector<std::pair<QWidget*, QPoint>> points{kit::drive::clickPoint(c)};
    if (auto* cb = dynamic_cast<kit::ComboBox*>(c)) {
        QStyleOptionComboBox option;
        option.initFrom(cb);
        option.editable = cb->isEditable();
        option.subControls = QStyle::SC_All;
        points.emplace_back(cb, cb->QComboBox::style()
                                    ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, cb)
                                    .center());
    }
    return points;
}

// The inputs whose click meets something else, and what.
QStringList unreachable(kit::Form* f)
{
    QStringList faults;
    QWidget* client = f->client();
    for (QWidget* w : client->findChildren<QWidget*>()) {
        auto* c = dynamic_cast<kit::Control*>(w);
        if (!c || c->widget() != w || !w->isVisible() || !w->isEnabled() || !isInput(c)) continue;
        for (auto [at, point] : clickPoints(c)) {
            const QPoint inClient = at->mapTo(client, point);
            if (!client->rect().contains(inClient)) continue;  // out of the window: not seen
            QWidget* met = client->childAt(inClient);
            if (met == w || w->isAncestorOf(met)) continue;
            kit::Control* other = kit::controlOf(met);
            faults << QStringLiteral("%1 at %2,%3 meets %4")
                          .arg(describe(c))
                          .arg(inClient.x())
                          .arg(inClient.y())
                          .arg(other ? describe(other) : QStringLiteral("the window"));
        }
    }
    return faults;
}

TEST(ClickReach, EveryInputTakesItsClick)
{
    for (const QString& name : kit::forms::classNames()) {
        kit::forms::unloadAllSilently();
        kit::drive::settle();
        kit::Form* f = kit::forms::instance(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        f->Show();
        kit::drive::settle();
        f = kit::forms::loaded(name);
        if (!f || !f->isVisible()) continue;  // a window that closes itself at once
        QStringList faults = unreachable(f);
        afterEachChoice(name, [&](kit::Form& now, kit::Control& c) {
            for (const QString& fault : unreachable(&now))
                faults << fault + QStringLiteral(" (after a click on %1)").arg(describe(&c));
        });
        // And after each command of its own menus (a solid chosen, say), up
        // to one that closes it.
        f = kit::forms::loaded(name);
        std::vector<kit::Menu*> commands;
        std::function<void(const std::vector<kit::Menu*>&)> collect = [&](const std::vector<kit::Menu*>& items) {
            for (kit::Menu* m : items) {
                if (m->isSubmenu()) collect(m->items());
                else if (m->Visible() && m->reachable()) commands.push_back(m);
            }
        };
        if (f && f->isVisible() && name != kit::forms::startupForm()) collect(f->menus());
        for (size_t i = 0; i < commands.size(); ++i) {
            const QString caption = commands[i]->Caption();
            kit::testing::inOneEvent([&] { commands[i]->trigger(); });
            kit::drive::settle();
            kit::msgcapture::clear();
            f = kit::forms::loaded(name);
            if (f && f->isVisible()) {
                for (const QString& fault : unreachable(f))
                    faults << fault + QStringLiteral(" (after %1)").arg(caption);
                continue;
            }
            break;  // the command closed it
        }
        faults.removeDuplicates();
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ": " << faults.join(QStringLiteral("; ")).toStdString();
    }
    kit::forms::unloadAllSilently();
    kit::drive::settle();
    kit::msgcapture::clear();
}

}  // namespace
