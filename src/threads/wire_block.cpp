/*
 * Lays out and runs the block that gives a screw's size over three wires. The owning window calls
 * настроить once after its own fonts are set, then показать from inside its computation with the
 * thread's flanks. показать takes the typed wire or the best one, checks it against the flanks and
 * writes the sizes, or throws a message tied to the wire box. A block built with the limits' row
 * also shows M at both limits of d2, or a text in their place when there are none.
 */
#include "threads/wire_block.h"

#include "kit/numtext.h"
#include "kit/results.h"
#include "kit/style.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"
#include "threads/thread_texts.h"

namespace threads {

namespace {

// The boxes stand in a column at the frame's right edge, their captions
// to the left of them.
constexpr int поле = 780, отступ = 120, справа = 90;

// For a frame 4980 wide the column starts at 4980 - 90 - 780 = 4110, and a caption starting at 120
// gets 4110 - 120 - 60 = 3930.
int столбец(int width) { return width - справа - поле; }

kit::Tw подпись(int width, int top) { return {отступ, top + 30, столбец(width) - отступ - 60, 255}; }
kit::Tw ячейка(int width, int top, int height = 285) { return {столбец(width), top, поле, height}; }

// With the limits, their row stands at 945 + 345 = 1290 and the note about the lead angle moves
// down by the same 345, to 1575, just where the limits' boxes end.
constexpr int ряд1 = 270, ряд2 = 600, ряд3 = 945, ряд4 = 1230;
// The limits' row under M: Mmax to the left of Mmin.
constexpr int рядM = ряд3 + WireBlock::рядПределов;
constexpr int промежуток = 60;

// In the same frame this box starts at 4110 - 780 - 60 = 3270, which leaves its caption 3090.
kit::Tw слеваОтЯчейки(int width, int top) { return {столбец(width) - поле - промежуток, top, поле, 285}; }
kit::Tw подписьПределов(int width, int top)
{
    return {отступ, top + 30, столбец(width) - поле - промежуток - отступ - 60, 255};
}

// Builds the message for a refused wire and leaves the throwing to the caller. The bounds it names
// come from wires::least and wires::most, which search with the same fault() that refused the
// wire, so a bound it names is one that the check accepts.
kit::Failed проволокаНеГодится(wires::Fault f, const wires::Flanks& flanks, kit::Control& box)
{
    const auto уточните = [&](const QString& какой) {
        return kit::Failed{QStringLiteral("Уточните диаметр проволоки, он должен быть ") + какой, &box};
    };
    const auto тоньше = [&](const QString& почему) {
        return уточните(QStringLiteral("не менее %1 мм: тоньше проволока ").arg(число(wires::least(flanks))) + почему);
    };
    switch (f) {
    case wires::Fault::NotPositive: return уточните(QStringLiteral("более 0!"));
    case wires::Fault::AboveCrest:
        return уточните(QStringLiteral("не более %1 мм: толще проволока ляжет на вершины витков, а не на боковые "
                                       "стороны профиля!")
                            .arg(число(wires::most(flanks))));
    case wires::Fault::BelowRoot:
        return тоньше(QStringLiteral("ляжет на дно впадины, а не на боковые стороны профиля!"));
    // BelowCrests takes the return after the switch. None is listed to complete the cases;
    // показать does not call this function for it.
    case wires::Fault::BelowCrests:
    case wires::Fault::None: break;
    }
    return тоньше(QStringLiteral("не выступит над вершинами витков!"));
}

}  // namespace

// The initialisers use the parameter сПределами because the member пределы is declared last and
// has no value yet while the controls are made.
WireBlock::WireBlock(kit::Form& window, int left, int top, int width, bool сПределами)
    : Рамка(&window, QStringLiteral("РамкаРоликов"), {left, top, width, height + (сПределами ? рядПределов : 0)},
            QStringLiteral("Размер по роликам")),
      МеткаПроволоки(&Рамка, QStringLiteral("МеткаПроволоки"), подпись(width, ряд1),
                     QStringLiteral("Наилучшая проволока dw, мм")),
      Проволока(&Рамка, QStringLiteral("Проволока"), ячейка(width, ряд1)),
      МеткаДиаметраПроволоки(&Рамка, QStringLiteral("МеткаДиаметраПроволоки"), подпись(width, ряд2),
                             QStringLiteral("Своя проволока dw, мм (пусто: наилучшая)")),
      ДиаметрПроволоки(&Рамка, QStringLiteral("ДиаметрПроволоки"), ячейка(width, ряд2, 315)),
      МеткаПоРоликам(&Рамка, QStringLiteral("МеткаПоРоликам"), подпись(width, ряд3),
                     QStringLiteral("Размер винта по трём роликам M, мм")),
      ПоРоликам(&Рамка, QStringLiteral("ПоРоликам"), ячейка(width, ряд3)),
      МеткаПределов(&Рамка, QStringLiteral("МеткаПределов"), подписьПределов(width, рядM),
                    QStringLiteral("M по пределам d2: Mmax, Mmin, мм")),
      ПоРоликамMax(&Рамка, QStringLiteral("ПоРоликамMax"), слеваОтЯчейки(width, рядM)),
      ПоРоликамMin(&Рамка, QStringLiteral("ПоРоликамMin"), ячейка(width, рядM)),
      НетПределов(&Рамка, QStringLiteral("НетПределов"),
                  {слеваОтЯчейки(width, рядM).left, рядM, 2 * поле + промежуток, 285}),
      МеткаПоправки(&Рамка, QStringLiteral("МеткаПоправки"),
                    {отступ, ряд4 + (сПределами ? рядПределов : 0), width - отступ - справа, 225},
                    QStringLiteral("без поправки на угол подъёма")),
      пределы(сПределами)
{
    // Without the limits' row these three controls still exist but stay hidden, so the rest of the
    // code can address them in either kind of block.
    for (kit::Label* l : {&МеткаПределов, &ПоРоликамMax, &ПоРоликамMin}) l->setVisible(сПределами);
    НетПределов.setVisible(false);
}

void WireBlock::настроить(const std::function<void()>& compute)
{
    const QFont шрифт = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{&МеткаПроволоки, &Проволока, &МеткаДиаметраПроволоки, &ДиаметрПроволоки,
                                         &МеткаПоРоликам, &ПоРоликам, &МеткаПределов, &ПоРоликамMax, &ПоРоликамMin,
                                         &НетПределов})
        w->setFont(шрифт);
    МеткаПоправки.setFont(kit::font(QStringLiteral("MS Sans Serif"), 8.25, false));
    for (kit::Label* l : {&МеткаПроволоки, &МеткаДиаметраПроволоки, &МеткаПоРоликам, &МеткаПределов, &МеткаПоправки})
        l->setTransparent(true);
    МеткаПоправки.setAlignment(kit::AlignRight);
    ПоРоликамMax.setToolTipText(QStringLiteral(
        "M при наибольшем среднем диаметре d2, округлённый вниз до микрометра: показание не более Mmax - в пределах d2"));
    ПоРоликамMin.setToolTipText(QStringLiteral(
        "M при наименьшем среднем диаметре d2, округлённый вверх до микрометра: показание не менее Mmin - в пределах d2"));
    for (kit::Label* l : {&Проволока, &ПоРоликам, &ПоРоликамMax, &ПоРоликамMin}) {
        l->setBorder(true);
        l->setAlignment(kit::AlignCenter);
        // The pointer is captured by value, since the loop variable is gone when the click comes.
        // An empty caption sends nothing to the calculator.
        l->DblClick = [l] {
            if (!l->Caption().isEmpty()) ВКалькулятор(l->Caption());
        };
    }
    НетПределов.setBorder(true);
    НетПределов.setAlignment(kit::AlignCenter);
    ДиаметрПроволоки.setAlignment(kit::AlignCenter);
    shared::filterKeys(ДиаметрПроволоки, Модуль1::НаборЧисло);
    // Editing the box reruns the window's whole computation, which comes back to показать with
    // fresh flanks.
    ДиаметрПроволоки.Change = compute;
}

// The order matters because reading or checking the wire may throw: the best wire and the word
// about missing limits are written first and do not depend on the box. For a 30° profile with P =
// 2 the best wire is 2 / (2·cos 15°), about 1.0353 mm.
void WireBlock::показать(const wires::Flanks& flanks, std::optional<ПределыD2> d2)
{
    const double лучшая = wires::best(flanks);
    Проволока.setCaption(сЗнаками(лучшая, 3));
    // What the standard lacks needs no wire: it is said whatever the box holds.
    const bool нет = пределы && d2 && !d2->нет.isEmpty();
    показатьНет(нет);
    if (нет) НетПределов.setCaption(d2->нет);
    // Blanks count as an empty box. The best wire is used unrounded here, not as its caption shows
    // it.
    const double dw = ДиаметрПроволоки.Text().trimmed().isEmpty() ? лучшая : kit::typedNumber(ДиаметрПроволоки);
    // A typed zero is refused here as NotPositive, before M is written.
    if (const wires::Fault f = wires::fault(flanks, dw); f != wires::Fault::None)
        throw проволокаНеГодится(f, flanks, ДиаметрПроволоки);
    ПоРоликам.setCaption(сЗнаками(wires::overWires(flanks, dw), 3));
    if (!пределы || !d2 || нет) return;
    // The same wire over the thread whose d2 is at its limit.
    const wires::AtLimits M = wires::overWiresAtLimits(flanks, dw, d2->наибольший, d2->наименьший);
    ПоРоликамMax.setCaption(доМикрона(M.max));
    ПоРоликамMin.setCaption(доМикрона(M.min));
}

void WireBlock::безПределов() { показатьНет(false); }

// Swaps the two limit boxes for the single text box, which spans them both. Without the early
// return a block that has no limits' row would be made to show its hidden boxes, since the call
// with false makes them visible.
void WireBlock::показатьНет(bool нет)
{
    if (!пределы) return;
    НетПределов.setVisible(нет);
    ПоРоликамMax.setVisible(!нет);
    ПоРоликамMin.setVisible(!нет);
}

// The controls are children of the frame, so they vanish and return with it and keep their own
// visibility.
void WireBlock::setVisible(bool on) { Рамка.setVisible(on); }

}  // namespace threads
