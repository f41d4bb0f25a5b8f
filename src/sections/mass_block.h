// The mass block of the section windows (БлокМассы): a "Считать" group
// choosing "массу по длине" (Опция1) or "длину по массе" (Опция2), the
// given value L (1000 mm, or 1 kg), the count K (1) and one or two result
// boxes. A window builds it with its own places, names and wording, hands
// it its compute procedure, supplies a mass per metre or a section area
// for each result, and the block computes, rounds (mass to 2 decimals,
// length to whole mm) and writes; the window runs its computation through
// its results, which hold the block's result boxes (declared Quiet where the
// window reports no bad input).
//
//   блок(this, {.местоРамки = {...}, ..., .результаты = {{"M", {...}, "Метка1", {...}}}})
//   kit::Results результаты{*this, {..., блок.Результаты[0].get()}};  // after блок
//   блок.Пересчет = [this] { AA(); };        // K_Change, L_Change, Опция1/2_Click
//   void AA() {
//       результаты.run([this] { ...lookup...; блок.показать({m1}); });
//   }
//
// The options of a window without a frame stand on the window itself and
// form one group with every other option button there.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "shell/shared/batch_count.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace sections {

// What the window supplies for a result.
enum class Источник {
    МассаМетра,  // m1, kg/m, from the window's table
    Площадь,     // A, mm2 of steel, worked out by the window
};

struct РезультатБлока {
    QString имя;  // the result box
    kit::Tw место;
    QString имяПодписи;  // its unit caption
    kit::Tw местоПодписи;
};

struct НастройкаБлокаМассы {
    // The frame around the options; an empty name puts them on the window.
    QString имяРамки = QStringLiteral("Рамка1");
    QString подписьРамки = QStringLiteral("Считать");
    kit::Tw местоРамки;
    kit::Tw местоОпции1, местоОпции2;                   // in the frame when there is one
    QString имяПодписиДано = QStringLiteral("Метка7");  // the unit of L
    kit::Tw местоПодписиДано;
    kit::Tw местоL;
    QString имяПодписиКоличества = QStringLiteral("Метка8");
    QString подписьКоличества = QStringLiteral("количество");
    kit::Tw местоПодписиКоличества;
    kit::Tw местоK;
    std::vector<РезультатБлока> результаты;
    // "длина, мм" / "масса, кг" instead of "Длина, мм" / "Масса, кг".
    bool строчные = false;
    Источник источник = Источник::МассаМетра;
    // The result is rounded as its unrounded text reads back (15 digits).
    bool округлятьПоТексту = false;
};

class БлокМассы {
    // First: the controls below are built from them.
    НастройкаБлокаМассы m_настройка;
    std::unique_ptr<kit::Frame> m_рамка;

public:
    БлокМассы(kit::Form* окно, НастройкаБлокаМассы настройка);
    БлокМассы(const БлокМассы&) = delete;
    БлокМассы& operator=(const БлокМассы&) = delete;

    // The window's compute procedure.
    std::function<void()> Пересчет;
    // What the window does after a switch of mode has computed (a window
    // that shows no result until the next change empties it here).
    std::function<void()> ПослеПереключения;

    // From Form_Load: selects Опция1, which runs the switch to mass by length.
    void начать();

    bool поДлине() const { return Опция1.Value(); }
    // K or L holds no text.
    bool пусто() const;

    // Computes every result from its supplied number (one per result box,
    // in order) and the texts of K and L, and writes them. Raises
    // kit::RuntimeError before writing anything when one cannot be had.
    void показать(std::initializer_list<double> supplied);
    // An emptied K is asked for (kit::Failed), an emptied L is being
    // retyped (kit::Incomplete).
    void нужныKиL();

    QString подписьДлины() const;
    QString подписьМассы() const;

    kit::Frame* Рамка() const { return m_рамка.get(); }  // null without a frame
    kit::OptionButton Опция1, Опция2;
    kit::Label ПодписьДано;
    kit::TextBox L;
    kit::Label ПодписьКоличества;
    kit::TextBox K;
    std::vector<std::unique_ptr<kit::Label>> ПодписиРезультатов;
    std::vector<std::unique_ptr<kit::TextBox>> Результаты;

private:
    shared::РежимДлины режимДлины{K};

    void Опция1_Click();
    void Опция2_Click();
};

}  // namespace sections
