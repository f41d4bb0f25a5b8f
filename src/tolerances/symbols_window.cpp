/*
 * Builds a window of fifteen tolerance signs and changes two captions as the pointer moves over
 * it. The constructor creates the images in a grid and gives each a handler that looks up its
 * group and names in a static table by the index that also forms its picture's name. The order of
 * that table must therefore follow the numbering of the registered "tolsymbol" pictures. Moves
 * over the form itself and drags passing over a frame go to Имя(), which puts the hint back.
 */
#include "tolerances/symbols_window.h"

#include "kit/picture.h"
#include "shell/shared/background.h"
#include "shell/shared/window_font.h"

#include <QEvent>

namespace {

const QString формы = QStringLiteral("Допуск формы");
const QString расположения = QStringLiteral("Допуск расположения");
const QString суммарный = QStringLiteral("Суммарный допуск формы и расположения");

// группа is a reference to one of the three group strings above, so a row must not be built from a
// temporary string.
struct ЗнакДопуска {
    const QString& группа;
    QString имя;  // lines joined by LF CR
};

const ЗнакДопуска& знак(int i)
{
    // Built on the first call and kept, so the references handed out stay valid. The index is not
    // checked here: callers pass 0 to 14, and row i describes picture "tolsymbol" i + 1.
    static const ЗнакДопуска знаки[15] = {
        {формы, QStringLiteral("1. Допуск прямолинейности\n\r2. Допуск профиля продольного сечения")},
        {формы, QStringLiteral(" Допуск плоскостности")},
        {формы, QStringLiteral(" Допуск круглости")},
        {формы, QStringLiteral(" Допуск цилиндричности")},
        {расположения, QStringLiteral(" Допуск параллельности")},
        {расположения, QStringLiteral(" Допуск перпендикулярности")},
        {расположения, QStringLiteral(" Допуск наклона")},
        {расположения, QStringLiteral(" Допуск соосности")},
        {расположения, QStringLiteral(" Допуск симметричности")},
        {расположения, QStringLiteral(" Позиционный допуск")},
        {расположения, QStringLiteral(" Допуск пересечения осей")},
        {суммарный,
         QStringLiteral("1. Допуск радиального биения\n\r2. Допуск торцевого биения\n\r"
                        "3. Допуск биения в заданном направлении")},
        {суммарный, QStringLiteral("1. Допуск полного радиального биения\n\r2. Допуск полного торцевого биения")},
        {суммарный, QStringLiteral("Допуск формы заданного профиля")},
        {суммарный, QStringLiteral("Допуск формы заданной поверхности")},
    };
    return знаки[i];
}

}  // namespace

SymbolsWindow::SymbolsWindow()
    : kit::Form(QStringLiteral("Форма61")),
      Метка1(this, QStringLiteral("Метка1"), {480, 120, 3615, 615},
             QStringLiteral(
                 "Указание на чертежах предельных отклонений формы и расположения поверхностей по ГОСТ 2.308-79")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 840, 4335, 1455}),
      Рамка2(this, QStringLiteral("Рамка2"), {120, 2400, 4335, 615}, QStringLiteral("Группа")),
      Метка2(&Рамка2, QStringLiteral("Метка2"), {120, 240, 4095, 255}),
      Рамка3(this, QStringLiteral("Рамка3"), {120, 3120, 4335, 975}, QStringLiteral("Вид допуска (наименование)")),
      Метка3(&Рамка3, QStringLiteral("Метка3"), {120, 240, 4095, 615}),
      Picture1(this, QStringLiteral("Picture1"), {360, 4680, 405, 360})
{
    setCaption(QStringLiteral("Допуски (знаки)"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setMinButton(false);
    setStartCentered(false);
    setClientSize(4575, 4230);

    static const int лево[] = {360, 1080, 1800, 2520, 3240};
    for (int i = 0; i < 15; ++i) {
        auto& изо = Изображение[i];
        // Five signs to a row: i % 5 picks the column and i / 5 the row. For i = 7 that is left
        // 1800 and top 240 + 360 = 600.
        изо = std::make_unique<kit::Image>(&Рамка1, QStringLiteral("Изображение%1").arg(i + 1),
                                           kit::Tw{лево[i % 5], 240 + 360 * (i / 5), 705, 345});
        изо->setPicture(kit::picture(QStringLiteral("tolsymbol%1").arg(i + 1)));
        // The index is captured by value because the handler runs long after the loop has ended.
        // Имя() resets both labels first, and then both captions are replaced by those of the
        // sign.
        изо->MouseMove = [this, i](int, int, double, double) {
            Имя();
            Метка2.setCaption(знак(i).группа);
            Метка3.setCaption(знак(i).имя);
        };
    }

    shared::useFontEverywhere(*this, shared::boldSansSerif());

    Метка1.setAlignment(kit::AlignCenter);
    Метка1.setBackColor(QColor(255, 255, 192));
    Рамка1.setCaption(QString());
    for (kit::Frame* r : {&Рамка2, &Рамка3}) r->setForeColor(QColor(192, 0, 0));
    for (kit::Label* l : {&Метка2, &Метка3}) {
        l->setTransparent(true);
        l->setForeColor(QColor(0, 0, 0));
    }
    // A drag passing over a frame shows the hint (the pointer alone over a
    // frame's free space changes nothing).
    for (kit::Frame* r : {&Рамка1, &Рамка2, &Рамка3}) {
        // Qt delivers drag events only to a widget that accepts drops, so this is needed even
        // though no drop is ever taken.
        r->setAcceptDrops(true);
        r->installEventFilter(this);
    }
}

SymbolsWindow::~SymbolsWindow() = default;

void SymbolsWindow::Form_Load()
{
    // Picture1 sits at top 4680, below the client height of 4230. It holds the tile that
    // Form_Paint passes to the background painter.
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap105")));
    setBackColor(QColor(220, 255, 215));
    Рамка1.setBackColor(QColor(230, 230, 255));
    Рамка2.setBackColor(QColor(255, 255, 210));
    Рамка3.setBackColor(QColor(255, 255, 210));
    Имя();
}

void SymbolsWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

void SymbolsWindow::Form_MouseMove(int, int, double, double) { Имя(); }

void SymbolsWindow::Имя()
{
    Метка2.setCaption(QString());
    Метка3.setCaption(QStringLiteral("Подведите курсор мышки к нужному знаку"));
}

bool SymbolsWindow::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
        // Nothing is dropped here; the drag only passes.
        kit::invoke(this, [this] {
            if (eventsEnabled()) Имя();
        });
        // Ignoring the event refuses the drop at this point, and returning true keeps the frame
        // from handling the event itself. Other events go on to the base class.
        e->ignore();
        return true;
    }
    return kit::Form::eventFilter(o, e);
}

KIT_FORM(SymbolsWindow, "Форма61")
