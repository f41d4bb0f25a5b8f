#include "kit/app.h"

#include "kit/form.h"
#include "kit/key_routing.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/style.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace kit {

bool loadQtTranslations(QApplication& app)
{
    // The interface is Russian whatever LANG says: Qt's own texts (context
    // menus, standard dialogs) too.
    static QPointer<QTranslator> qt;
    if (qt) return true;
    auto* t = new QTranslator(&app);
    if (!t->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    app.installTranslator(t);
    qt = t;
    return true;
}

// Fusion with menu titles side by side without gaps, as the system draws a
// menu bar: a full bar then fits its window instead of folding its last
// menus behind an extension button.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* widget) const override
    {
        if (m == PM_MenuBarItemSpacing) return 0;
        return QProxyStyle::pixelMetric(m, option, widget);
    }
};

void initApplication(QApplication& app)
{
    installKeyRouter(app);
    app.setStyle(new ProgramStyle);
    loadQtTranslations(app);
    // Every window carries the program's icon unless it has its own.
    if (const Picture icon = picture(QStringLiteral("Форма1.значок")); !icon.isNull())
        app.setWindowIcon(QIcon(icon.pixmap()));
    app.setFont(defaultFont());
    app.setQuitOnLastWindowClosed(false);
    app.setApplicationName(QStringLiteral("torvin"));
    app.setOrganizationName(QStringLiteral("torvin"));
    // The installed menu entry's name: Wayland task bars group the windows
    // under it (X11 ones by the class, the application's name).
    app.setDesktopFileName(QStringLiteral("torvin"));
}

bool startProgram()
{
    Form* f = forms::instance(forms::startupForm());
    if (!f || forms::ended()) return false;
    f->Show();
    return true;
}

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    initApplication(app);
    setDecimalSignFromSystem();
    if (!startProgram()) return 0;
    return app.exec();
}

}  // namespace kit
