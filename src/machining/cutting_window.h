// Cutting conditions: the spindle speed for a cutting speed (or the speed
// for a spindle speed) of turning, drilling, milling and threading, the
// feed rate, the time of the cut, the metal removed, the power and the
// torque; the finish of a turning feed, the chip and the scallop of a
// milling cut, a drill's point and a countersink; in millimetres or inches,
// every typed figure kept as typed. Recomputed on every change.
#pragma once

#include "kit/controls.h"
#include "kit/form.h"
#include "kit/results.h"
#include "machining/cutting_calc.h"
#include "machining/kept_figures.h"
#include "shell/shared/change_order.h"
#include "shell/shared/limits.h"

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class CuttingWindow : public kit::Form {
public:
    CuttingWindow();

    void Form_Load() override;
    // Captions, boxes in use, the block and the pictures for the operation
    // and units chosen, and which boxes are typed and which computed.
    void подписи();
    // Recomputes every result from the boxes.
    void пересчитать();

    kit::Frame РамкаОперации;
    kit::OptionButton Точение, Сверление, Фрезерование, Резьба;
    kit::Frame РамкаСкорости;
    kit::OptionButton ЗаданаСкорость, ЗаданыОбороты;
    kit::Frame РамкаЕдиниц;
    kit::OptionButton Мм, Дюймы;
    kit::Label МеткаДиаметра;
    kit::TextBox Диаметр;
    kit::Label МеткаСкорости;
    kit::TextBox Скорость;
    kit::Label МеткаОборотов;
    kit::TextBox Обороты;
    kit::Label МеткаПодачи;
    kit::TextBox Подача;
    kit::Label МеткаЗубьев;
    kit::TextBox Зубья;
    kit::Label МеткаГлубины;
    kit::TextBox Глубина;
    kit::Label МеткаШирины;
    kit::TextBox Ширина;
    kit::Label МеткаДлины;
    kit::TextBox Длина;
    kit::Label МеткаПроходов;
    kit::TextBox Проходы;
    kit::Label МеткаNmax;
    kit::TextBox Nmax;
    kit::Label МеткаKc;
    kit::TextBox Kc;
    kit::Label МеткаКпд;
    kit::TextBox Кпд;
    kit::Label МеткаМинутнойПодачи;
    kit::TextBox МинутнаяПодача;
    kit::Label МеткаВремени;
    kit::TextBox Время;
    kit::Label МеткаВремениМинС;
    kit::TextBox ВремяМинС;
    kit::Label МеткаСъёма;
    kit::TextBox Съём;
    kit::Label МеткаМощности;
    kit::TextBox Мощность;
    kit::Label МеткаМощностиHp;
    kit::TextBox МощностьHp;
    kit::Label МеткаМощностиДвигателя;
    kit::TextBox МощностьДвигателя;
    kit::Label МеткаМощностиДвигателяHp;
    kit::TextBox МощностьДвигателяHp;
    kit::Label МеткаМомента;
    kit::TextBox Момент;
    kit::Label Ограничено;
    kit::PictureBox Рисунок;

    // Turning: the finish the nose leaves.
    kit::Frame РамкаШероховатости;
    kit::Label МеткаРадиусаВершины;
    kit::TextBox РадиусВершины;
    kit::CheckBox ЗаданаШероховатость;
    kit::Label МеткаRa;
    kit::TextBox Ra;
    kit::Label МеткаRz;
    kit::TextBox Rz;
    kit::PictureBox РисунокШероховатости;

    // Drilling: the drill's point and a countersink at the mouth.
    kit::Frame РамкаСверла;
    kit::Label МеткаУглаСверла;
    kit::TextBox УголСверла;
    kit::Label МеткаДлиныКонуса;
    kit::TextBox ДлинаКонуса;
    kit::CheckBox СКонусом;
    kit::Label МеткаЗенковки;
    kit::TextBox Зенковка;
    kit::Label МеткаУглаЗенковки;
    kit::TextBox УголЗенковки;
    kit::Label МеткаГлубиныЗенковки;
    kit::TextBox ГлубинаЗенковки;
    kit::Label МеткаГлубиныОтВершины;
    kit::TextBox ГлубинаОтВершины;
    kit::PictureBox РисунокСверла;

    // Milling: the feed per tooth of a typed feed rate, the chip of a
    // narrow cut and a ball-nose cutter's scallop.
    kit::Frame РамкаСтружки;
    kit::CheckBox ЗаданаМинутная;
    kit::Label МеткаУтонения;
    kit::TextBox Утонение;
    kit::Label МеткаТолщиныСтружки;
    kit::TextBox ТолщинаСтружки;
    kit::Label МеткаПодачиНаЗуб;
    kit::TextBox ПодачаНаЗуб;
    kit::Label МеткаШагаСтрок;
    kit::TextBox ШагСтрок;
    kit::Label МеткаГребешка;
    kit::TextBox Гребешок;
    kit::PictureBox РисунокСтружки;

    // Threading: the pitch as threads per inch, in inches always, in mm
    // when chosen.
    kit::Frame РамкаРезьбы;
    kit::Label МеткаTpi;
    kit::TextBox Tpi;
    kit::OptionButton ЗаданШаг, ЗаданыНитки;

    kit::CommandButton Выход;

    // The red note that nmax held the speed back is a result, not a fault.
    // The boxes that are typed or computed as the options say (v and n,
    // the feed, Ra, the feed rate) are emptied by the computation itself.
    kit::Results результаты{
        *this,
        {&Время, &ВремяМинС, &Съём, &Мощность, &МощностьHp, &МощностьДвигателя, &МощностьДвигателяHp, &Момент,
         &Ограничено, &Rz, &ДлинаКонуса, &ГлубинаЗенковки, &ГлубинаОтВершины, &Утонение, &ПодачаНаЗуб, &Гребешок}};

private:
    int операция() const;
    machining::cutting::Units единицы() const;
    // Where the feed comes from: typed, from the finish typed, from the
    // feed rate typed, or from the threads per inch.
    enum class ИсточникПодачи { Набрана, ПоRa, ПоVf, ПоНиткам };
    ИсточникПодачи источникПодачи() const;
    // Whether a box that can be typed or computed is computed now.
    bool вычисляется(const kit::TextBox& box) const;
    // The boxes that can be computed.
    std::vector<kit::TextBox*> вычисляемые();
    // The units a box shows its figure in: the threads per inch are always
    // the inch's.
    machining::cutting::Units единицыПоказа(const kit::TextBox& box) const;
    // What the box's figure is given for: the box, the feed box for the
    // operation chosen (the threads per inch are the thread's pitch).
    machining::cutting::KeptFigures::Slot данное(const kit::TextBox& box) const;
    // A figure as given, exactly: as its digits write it, or the value it
    // was computed as; none for a text that does not read.
    static std::optional<kit::Rational> какДано(const machining::cutting::Given& given);
    // The box's figure as given, in the units chosen: exactly, and as the
    // box shows it.
    std::optional<kit::Rational> точно(const kit::TextBox& box);
    QString показ(const kit::TextBox& box);
    // Writes every typed box's figure in the units chosen, without taking
    // it for a new one.
    void показатьНабранное();
    // The figure of a box read, refused by its range: 0 while it is empty
    // or refused, the refusal said once the results that do not read it
    // are written.
    double прочитать(kit::TextBox& box);
    double прочитатьСтрого(kit::TextBox& box);
    // A box refused, by a limit other boxes set it (the side and the
    // figure named) or by its own range. The refusal said is one naming
    // the box the user changed last among those named, else the first's
    // box: a limit before a result past its range, and of two limits on
    // one side the one the other's figure passes too.
    struct Предел {
        shared::Сторона сторона;
        double фигура;
    };
    void отказать(const kit::TextBox& box, const kit::Failed& отказ, std::optional<Предел> предел = std::nullopt);
    const kit::Failed& сказать() const;
    bool отказан(const kit::TextBox& box) const;
    // Whether a computed figure is within its box's range; beyond it, it
    // is not shown, and said with the focus in the box changed last.
    bool вПределах(kit::TextBox& box, double x);
    // A figure as whole as its box shows it: figure(n) with the most
    // significant digits n that fit, rounded, never cut; the figure with all
    // its digits is what a double click sends.
    void вПоле(kit::TextBox& box, const std::function<QString(int)>& figure);
    QString целиком(const kit::TextBox& box) const;
    // A result's figure so written.
    void записать(kit::TextBox& box, double x);
    // A computed box's figure; one that cannot be computed yet is emptied,
    // or keeps the figure it was given until it can be.
    void записатьВычисленное(kit::TextBox& box, double value);
    void записатьВычисленное(kit::TextBox& box, const kit::Rational& value, const std::function<QString(int)>& figure);
    void неВычислено(kit::TextBox& box);
    // A limit boxes keep together, as one of them names it: the least (up)
    // or the most (down) figure of that box that works with the others as
    // they are (NaN: none does), and what else the limit follows.
    struct Вариант {
        kit::TextBox* box;
        shared::Сторона сторона;
        double граница;
        QStringView почему;
    };
    // Refuses such a limit by the box the user changed last among those
    // whose figure can mend it, else by the first that can: the focus goes
    // to the box named. `читает`: the other inputs the limit follows from.
    void отказатьВместе(const std::vector<Вариант>& варианты, std::vector<kit::Control*> читает = {});
    // Whether the box's named figure lies within the box's own range.
    bool годится(const Вариант& вариант);
    // The speeds' inputs that keep the spindle speed the machine turns at
    // (the one typed, or v's at D, held to nmax) at least (up) or at most
    // (down) `обороты`, each with its figure; `приN`, `приV` and `приD`
    // say what else the limit follows as n (and nmax), v and D name it.
    std::vector<Вариант> вариантыОборотов(double D, shared::Сторона сторона, double обороты, QStringView приN,
                                          QStringView приV, QStringView приD);
    // The speeds from D and the typed one of v and n, the other written.
    std::optional<machining::cutting::Speeds> скорости(double D);
    // The feed (typed, or computed from what the options say is given),
    // the teeth, the feed rate, and the nose radius read for the feed, on
    // diameter D.
    struct Подачи {
        double f = 0, z = 1, vf = 0, rε = 0;
    };
    Подачи подачи(double D, const std::optional<machining::cutting::Speeds>& speeds);

    // The figures as given, as computed, and the computed boxes that
    // still show the figure they were given.
    machining::cutting::KeptFigures m_набранное;
    bool m_пишу = false;
    // The refusals of a computation, and every box refused in it.
    struct Отказ {
        kit::Failed failed;
        std::optional<Предел> предел;
    };
    std::vector<Отказ> m_отказы;
    std::vector<const kit::TextBox*> m_отказаны;
    // The order the user changed the boxes in.
    shared::ПорядокИзменений m_изменения;
    // Whether a thread in mm is given by its threads per inch (inches give
    // it so always).
    bool m_ниткиВМм = false;
    // The figure the note on nmax names, to send to the calculator.
    QString m_ограничение;
    // Each figure written to fit its box, as shown and whole.
    std::map<const kit::TextBox*, std::pair<QString, QString>> m_целиком;
};
