/*
 * Turns a length into a mass or a mass into a length for a count of pieces, in a group of controls
 * placed on a window. A change of L, K or the mode calls Пересчет, which the owner sets; the owner
 * works out its section value and passes it back through показать. The same box L holds the length
 * in one mode and the mass in the other, and the captions are swapped to match. The owner calls
 * начать on loading and нужныKиL before показать.
 */
#include "sections/mass_block.h"

#include "kit/numtext.h"
#include "kit/vb.h"
#include "sections/mass_block_calc.h"
#include "shell/shared/module1.h"
#include "shell/shared/send_to_calculator.h"
#include "shell/shared/window_helpers.h"

#include <vector>

using namespace Модуль1;

namespace sections {

namespace {

// Without a frame the options stand directly on the window, and their places then count from its
// corner.
kit::Parent родительОпций(kit::Form* окно, kit::Frame* рамка) { return рамка ? kit::Parent(рамка) : kit::Parent(окно); }

}  // namespace

// The frame is made before the options, because they take it as their parent.
БлокМассы::БлокМассы(kit::Form* окно, НастройкаБлокаМассы настройка)
    : m_настройка(std::move(настройка)),
      m_рамка(m_настройка.имяРамки.isEmpty()
                  ? nullptr
                  : std::make_unique<kit::Frame>(окно, m_настройка.имяРамки, m_настройка.местоРамки,
                                                 m_настройка.подписьРамки)),
      Опция1(родительОпций(окно, m_рамка.get()), QStringLiteral("Опция1"), m_настройка.местоОпции1,
             QStringLiteral("массу по длине")),
      Опция2(родительОпций(окно, m_рамка.get()), QStringLiteral("Опция2"), m_настройка.местоОпции2,
             QStringLiteral("длину по массе")),
      // The design captions are the lower-case ones; loading replaces them.
      ПодписьДано(окно, m_настройка.имяПодписиДано, m_настройка.местоПодписиДано, QStringLiteral("длина, мм")),
      L(окно, QStringLiteral("L"), m_настройка.местоL, QStringLiteral("1000")),
      ПодписьКоличества(окно, m_настройка.имяПодписиКоличества, m_настройка.местоПодписиКоличества,
                        m_настройка.подписьКоличества),
      K(окно, QStringLiteral("K"), m_настройка.местоK, QStringLiteral("1"))
{
    // Captions and boxes are added in pairs, so the same index in both lists belongs to one
    // result.
    for (const РезультатБлока& р : m_настройка.результаты) {
        ПодписиРезультатов.push_back(
            std::make_unique<kit::Label>(окно, р.имяПодписи, р.местоПодписи, QStringLiteral("масса, кг")));
        Результаты.push_back(std::make_unique<kit::TextBox>(окно, р.имя, р.место));
    }

    for (kit::TextBox* t : {&L, &K}) t->setAlignment(kit::AlignCenter);
    shared::filterKeys(L, НаборЧисло);
    shared::filterKeys(K, НаборЧисло);
    for (auto& поле : Результаты) {
        kit::TextBox* t = поле.get();
        t->setAlignment(kit::AlignCenter);
        shared::filterKeys(*t, НаборПусто);
        t->DblClick = [t] { ВКалькулятор(t->Text()); };
    }

    // Пересчет is read at the time of the call, since the owner can assign it only after the block
    // is built. Until then a change does nothing.
    const auto пересчет = [this] {
        if (Пересчет) Пересчет();
    };
    K.Change = L.Change = пересчет;
    Опция1.Click = [this] { Опция1_Click(); };
    Опция2.Click = [this] { Опция2_Click(); };
}

// Selecting the option runs its Click, which sets the captions, puts 1000 into L and recalculates.
void БлокМассы::начать() { Опция1.setValue(true); }

QString БлокМассы::подписьДлины() const
{
    return m_настройка.строчные ? QStringLiteral("длина, мм") : QStringLiteral("Длина, мм");
}

QString БлокМассы::подписьМассы() const
{
    return m_настройка.строчные ? QStringLiteral("масса, кг") : QStringLiteral("Масса, кг");
}

// Setting L raises its Change, so the block computes once for the new value
// and once more for the new mode (also when L held the value already).
void БлокМассы::Опция1_Click()
{
    ПодписьДано.setCaption(подписьДлины());
    for (auto& п : ПодписиРезультатов) п->setCaption(подписьМассы());
    L.setText(QStringLiteral("1000"));
    if (Пересчет) Пересчет();
    if (ПослеПереключения) ПослеПереключения();
}

// From here on L means a mass, so it starts at 1 kg instead of keeping a length in millimetres.
void БлокМассы::Опция2_Click()
{
    ПодписьДано.setCaption(подписьМассы());
    for (auto& п : ПодписиРезультатов) п->setCaption(подписьДлины());
    L.setText(QStringLiteral("1"));
    if (Пересчет) Пересчет();
    if (ПослеПереключения) ПослеПереключения();
}

bool БлокМассы::пусто() const { return K.Text().isEmpty() || L.Text().isEmpty(); }

// Takes one value for each result box, in the order of the boxes: section areas when the source is
// Площадь.
void БлокМассы::показать(std::initializer_list<double> supplied)
{
    if (supplied.size() != Результаты.size()) kit::raise(kit::ErrInvalidCall);
    const double k = shared::количество(K);
    const double l = kit::parseNumber(L.Text());
    const bool поДлине = Опция1.Value();
    const bool поПлощади = m_настройка.источник == Источник::Площадь;
    // Comes before the loop, so if it stops the run no box has been written yet.
    if (!поДлине) режимДлины.нуженСчёт(k);

    // Every result is had before any is written, so a failure leaves them all.
    std::vector<double> values;
    for (double x : supplied) {
        double v;
        // In both modes l is the number typed in L: a length here, a mass in the branch below.
        if (поДлине) v = поПлощади ? massByLengthFromArea(k, l, x) : massByLength(k, l, x);
        else v = поПлощади ? lengthByMassFromArea(l, x, k) : lengthByMass(l, x, k);
        v = kit::checked(v);
        // Masses keep two decimals and lengths are whole millimetres: 9.4824 becomes 9.48 kg,
        // 105.46 becomes 105 mm.
        const double знаков = поДлине ? 2 : 0;
        values.push_back(m_настройка.округлятьПоТексту ? ОкруглитьДоПоТексту(v, знаков) : ОкруглитьДо(v, знаков));
    }
    for (std::size_t i = 0; i < values.size(); ++i) Результаты[i]->setText(kit::formatNumber(values[i]));
}

// The count is read only for the check made on the way, and its value is dropped. K is tested
// before L.
void БлокМассы::нужныKиL()
{
    shared::количество(K);
    kit::needFilled({&L});
}

}  // namespace sections
