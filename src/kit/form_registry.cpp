// The registry of windows: the classes registered by name (KIT_FORM), their
// factories, and the default instance of each, loaded when first asked and
// forgotten when it unloads; the program ends with its last window.
#include "kit/form.h"

#include <QCoreApplication>
#include <map>
#include <utility>

namespace kit {

namespace {

struct ClassEntry {
    std::type_index type;
    forms::Factory factory;
};

// Registrations made at static initialisation, in their order: a list
// through the registrations themselves (its ends constant-initialised before
// any constructor runs), entered into the maps below when either is first
// used.
const forms::StartRegistration* g_firstAtStart = nullptr;
const forms::StartRegistration* g_lastAtStart = nullptr;

struct Registry {
    std::map<QString, ClassEntry> classes;
    std::map<std::type_index, QString> namesByType;
    void enter(const QString& name, std::type_index type, forms::Factory factory)
    {
        // An entry cannot be made with operator[], as std::type_index has no default constructor;
        // a name entered again takes the new type and factory.
        classes.insert_or_assign(name, ClassEntry{type, std::move(factory)});
        namesByType[type] = name;
    }
};
Registry& registry()
{
    // The list is drained on every call, not just the first, so a class linked after the maps were
    // first used is still entered at the next lookup.
    static Registry r;
    for (const forms::StartRegistration* s = std::exchange(g_firstAtStart, nullptr); s; s = s->next)
        r.enter(QString::fromUtf8(s->name), std::type_index(*s->type), s->make);
    // Reset together with the head: otherwise the next registration would hang on an entry already
    // walked and never be reached.
    g_lastAtStart = nullptr;
    return r;
}
std::map<QString, ClassEntry>& classes() { return registry().classes; }
std::map<std::type_index, QString>& namesByType() { return registry().namesByType; }
std::map<QString, Form*>& instances()
{
    static std::map<QString, Form*> i;
    return i;
}
QString g_startup;
std::function<void()> g_endHandler;

// Without a handler and without an application object this does nothing.
void programEnds()
{
    if (g_endHandler) g_endHandler();
    else if (QCoreApplication::instance()) QCoreApplication::exit(0);
}
}  // namespace

// The keeper of every window it loads.
class FormRegistry final : public FormKeeper {
public:
    static FormRegistry& keeper()
    {
        static FormRegistry k;
        return k;
    }
    void unloaded(Form& f) override
    {
        // Forgotten first, so that the test counts only the windows left; once ended, End itself
        // calls programEnds.
        forget(f);
        if (instances().empty() && !forms::ended()) programEnds();
    }
    void destroyed(Form& f) override { forget(f); }

    static void silence(Form* f)
    {
        f->m_events = false;
        f->m_unloading = true;
        f->hide();
    }
    // Unlike silence, leaves m_unloading as it was: End hides the windows but does not destroy
    // them.
    static void mute(Form* f)
    {
        f->m_events = false;
        f->hide();
    }
    static Form* load(const QString& name)
    {
        auto it = classes().find(name);
        if (it == classes().end()) return nullptr;
        Form* f = it->second.factory();
        // Recorded before runLoad, so that a reference to this window from its own Form_Load finds
        // this instance instead of making a second one.
        instances()[name] = f;
        f->m_keeper = &keeper();
        f->runLoad();
        if (forms::ended()) return nullptr;
        // Looked up again because loading may have unloaded the window, and f would then point at
        // nothing valid.
        auto again = instances().find(name);
        return again == instances().end() ? nullptr : again->second;
    }

private:
    // Matches by the window's own name, which must therefore be the one it was registered under.
    // The pointer test makes a repeated call harmless and spares a newer instance of the same
    // name.
    static void forget(Form& f)
    {
        auto& inst = instances();
        auto it = inst.find(f.m_name);
        if (it != inst.end() && it->second == &f) inst.erase(it);
    }
};

namespace forms {

void registerClass(const QString& name, std::type_index type, Factory factory)
{
    registry().enter(name, type, std::move(factory));
}

void registerClassAtStart(const StartRegistration& r)
{
    // r is linked, not copied, so it must live until registry() has walked the list.
    r.next = nullptr;
    (g_lastAtStart ? g_lastAtStart->next : g_firstAtStart) = &r;
    g_lastAtStart = &r;
}

bool isRegistered(const QString& name) { return classes().count(name) != 0; }

QStringList classNames()
{
    QStringList n;
    for (const auto& [name, e] : classes()) n << name;
    return n;
}

QString nameOf(std::type_index type)
{
    auto it = namesByType().find(type);
    return it == namesByType().end() ? QString() : it->second;
}

Form* instance(const QString& name)
{
    // Asked before the lookup: after End even a window still loaded is not handed out here, though
    // loaded() still finds it.
    if (ended()) return nullptr;
    if (Form* f = loaded(name)) return f;
    return FormRegistry::load(name);
}

Form* loaded(const QString& name)
{
    auto it = instances().find(name);
    return it == instances().end() ? nullptr : it->second;
}

bool isLoaded(const QString& name) { return loaded(name) != nullptr; }

int loadedCount() { return int(instances().size()); }

std::vector<Form*> loadedForms()
{
    std::vector<Form*> v;
    for (const auto& [n, f] : instances()) v.push_back(f);
    return v;
}

void unloadAllSilently()
{
    // The map is emptied before anything is deleted, so a window reporting its destruction finds
    // no entry to erase, and the loop runs over a copy nobody changes.
    auto copy = instances();
    instances().clear();
    for (auto& [n, f] : copy) {
        FormRegistry::silence(f);
        delete f;
    }
}

void setStartupForm(const QString& name) { g_startup = name; }
QString startupForm() { return g_startup; }

void End()
{
    if (ended()) return;
    // Marked before the windows are hidden, so a nested End returns at once and no window loads
    // meanwhile.
    markEnded();
    for (Form* f : loadedForms()) FormRegistry::mute(f);
    programEnds();
}

// An empty function brings back the default, quitting the application.
void setProgramEndHandler(std::function<void()> handler) { g_endHandler = std::move(handler); }

}  // namespace forms
}  // namespace kit
