#include "kit/app.h"

#include "kit/cursor_rest.h"
#include "kit/dialogue.h"
#include "kit/form.h"
#include "kit/key_routing.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "kit/style.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QLibraryInfo>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

#include <algorithm>

namespace kit {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // Events of objects in other threads (the D-Bus connection's) are none
    // of the user's and touch no window: they pass straight through, seen
    // neither by the cursor's rest nor by the windows' dialogues.
    if (receiver->thread() != thread()) return QApplication::notify(receiver, event);
    if (m_rest) m_rest->seen(event);
    // A plain function: nothing allocated for each event.
    return Dialogue::handle(receiver, event, [](QObject* r, QEvent* e) {
        return static_cast<Application*>(QCoreApplication::instance())->QApplication::notify(r, e);
    });
}

QPalette drawingPalette(const QPalette& p)
{
    static QHash<QByteArray, QPalette> palettes;
    QByteArray colours;
    colours.reserve(int(QPalette::NColorGroups) * int(QPalette::NColorRoles) * int(sizeof(QRgb)));
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const QBrush& brush = p.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
            // A gradient or a picture is more than its colour: drawn as it is.
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) return p;
            const QRgb c = brush.color().rgba();
            colours.append(reinterpret_cast<const char*>(&c), sizeof c);
        }
    auto it = palettes.find(colours);
    if (it == palettes.end()) it = palettes.insert(colours, p);
    // The group an option is drawn in (a disabled control's) is its own.
    QPalette shared = *it;
    shared.setCurrentColorGroup(p.currentColorGroup());
    return shared;
}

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

// The palette the style draws an option with (see drawingPalette), and the
// option's own given back after.
class SharedPalette {
public:
    explicit SharedPalette(const QStyleOption* option) : m_option(const_cast<QStyleOption*>(option))
    {
        if (!m_option) return;
        m_own = m_option->palette;
        m_option->palette = drawingPalette(m_own);
    }
    ~SharedPalette()
    {
        if (m_option) m_option->palette = m_own;
    }
    SharedPalette(const SharedPalette&) = delete;
    SharedPalette& operator=(const SharedPalette&) = delete;

private:
    QStyleOption* m_option;
    QPalette m_own;
};

// A standard icon made when it is first drawn or measured. The menu bar's
// extension button asks for its icon as the bar is made, which reads the
// icon's files and loads the image format plugins before the window's first
// paint; the button shows only on a bar too narrow for its menus.
class IconOnDemand : public QIconEngine {
public:
    IconOnDemand(QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style), m_which(which), m_direction(direction)
    {
    }
    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(p, r, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new IconOnDemand(*this); }

private:
    const QIcon& icon()
    {
        if (!m_made && m_style) {
            QStyleOption option;
            option.direction = m_direction;
            m_icon = m_style->standardIcon(m_which, &option);
        }
        m_made = true;
        return m_icon;
    }
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    Qt::LayoutDirection m_direction;
    QIcon m_icon;
    bool m_made = false;
};

// Fusion with menu titles side by side without gaps, as the system draws a
// menu bar: a full bar then fits its window instead of folding its last
// menus behind an extension button.
class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const SharedPalette shared(option);
        QProxyStyle::drawPrimitive(pe, option, painter, widget);
    }

    void drawControl(ControlElement ce, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const SharedPalette shared(option);
        QProxyStyle::drawControl(ce, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(which, option, widget);
        Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
        if (option) direction = option->direction;
        else if (widget) direction = widget->layoutDirection();
        return QIcon(new IconOnDemand(baseStyle(), which, direction));
    }

    int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* widget) const override
    {
        if (m == PM_MenuBarItemSpacing) return 0;
        return QProxyStyle::pixelMetric(m, option, widget);
    }

    // A list drops down below its box (above it where there is no room
    // below), its visible-items limit kept, wholly on the screen: a list
    // that opens as tall as its items, the chosen one over the box, runs
    // off the top of the screen.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A tall scroll bar's gradients and lines are blends of a span or two a
    // row, which Qt hands to its thread pool over 95 rows (see
    // drawPixmapInStrips). It is drawn strip by strip on an image a strip
    // high, its groove covering each, and laid on: its lines run along the
    // rows and columns, so a strip's edge cuts none of them short, and the
    // pixels are the same, drawn on this thread.
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const SharedPalette shared(option);
        const QRect r = option->rect;
        if (cc != CC_ScrollBar || r.height() <= StripRows || r.isEmpty() || painter->opacity() != 1.0
            || !drawsOneToOne(*painter, 1)) {
            QProxyStyle::drawComplexControl(cc, option, painter, widget);
            return;
        }
        QImage strip(r.width(), StripRows, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < r.height(); y += StripRows) {
            strip.fill(Qt::transparent);
            {
                QPainter ip(&strip);
                ip.setPen(painter->pen());
                ip.setBrush(painter->brush());
                ip.setFont(painter->font());
                ip.setRenderHints(painter->renderHints());
                ip.translate(-r.left(), -(r.top() + y));
                QProxyStyle::drawComplexControl(cc, option, &ip, widget);
            }
            painter->drawImage(r.topLeft() + QPoint(0, y), strip,
                               QRect(0, 0, r.width(), std::min(StripRows, r.height() - y)));
        }
    }
};

void initApplication(QApplication& app, void (*inputErrorReport)())
{
    Dialogue::setInputErrorReport(inputErrorReport);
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

int runProgram(int argc, char** argv, void (*inputErrorReport)())
{
    Application app(argc, argv);
    initApplication(app, inputErrorReport);
    setDecimalSignFromSystem();
    CursorRest rest;
    app.setCursorRest(&rest);
    if (!startProgram()) return 0;
    const int code = app.exec();
    app.setCursorRest(nullptr);
    return code;
}

}  // namespace kit
