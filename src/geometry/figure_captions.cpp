// Registry of the figures' captions, and the captions of figures 0 to 9 with
// what their tables do not say: the count lists of the regular polygon and
// the result page of the trapezoid.
#include "geometry/figure_captions.h"

#include "geometry/plane_figures_window.h"

#include <QString>
#include <map>

namespace figury {

namespace {
std::map<int, ОписаниеПодписей>& реестр()
{
    static std::map<int, ОписаниеПодписей> m;
    return m;
}

// The regular polygon: N in Комбо2 above the input, the spanned sides in Комбо5 below.
void особое1(PlaneFiguresWindow& о, int)
{
    о.Метка2(0).setTop(720);
    о.Текст2(0).setTop(720);
    о.Комбо2.setTop(360);
    о.Метка2(2).setTop(360);
    о.Метка2(2).setCaption(QStringLiteral("Кол-во сторон = "));
    о.Метка2(2).setVisible(true);
    о.Комбо2.setVisible(true);
    о.Комбо5.setTop(1080);
    о.Метка2(3).setTop(1080);
    // The longest caption of the window takes two lines beside its list.
    о.Метка2(3).Move(2760, 990, 2295, 435);
    о.Метка2(3).setCaption(QStringLiteral("Кол-во сторон, соедин. диагон."));
    о.Метка2(3).setVisible(true);
    о.Комбо5.setVisible(true);
    о.Комбо2.Clear();
    for (int n = 5; n <= 250; ++n) о.Комбо2.AddItem(QString::number(n));
    о.Комбо2.setListIndex(0);
}

// The trapezoid opens on the result page its arrow shows.
void особое9(PlaneFiguresWindow& о, int)
{
    о.Strelka3();
    о.Рамка3.setCaption(QStringLiteral("Результат"));
}

const РегистрацияПодписей р0{0, подписи0}, р1{1, подписи1, особое1}, р2{2, подписи2}, р3{3, подписи3}, р4{4, подписи4},
    р5{5, подписи5}, р6{6, подписи6}, р7{7, подписи7}, р8{8, подписи8}, р9{9, подписи9, особое9};
}  // namespace

void регистрироватьПодписи(int фигура, const ПодписиФигуры* подписи, Особое особое)
{
    реестр()[фигура] = {подписи, особое};
}

ОписаниеПодписей подписиФигуры(int фигура)
{
    const auto it = реестр().find(фигура);
    return it == реестр().end() ? ОписаниеПодписей{} : it->second;
}

}  // namespace figury
