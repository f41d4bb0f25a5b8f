// Captions of figures 20, 22 to 29 and 33 to 41 (the tables are generated),
// with what the tables do not say: the count lists of the stars and the
// N-fold wave with their moved rows, and the result page of the triangle.
#include "geometry/figure_captions.h"

#include "geometry/plane_figures_window.h"

#include <QString>

namespace figury {

extern const ПодписиФигуры подписи20, подписи22, подписи23, подписи24, подписи25, подписи27, подписи26, подписи28,
    подписи29, подписи33, подписи34, подписи35, подписи36, подписи37, подписи38, подписи39, подписи40, подписи41;

namespace {

// Fills Комбо2 with the whole numbers from..to and selects one, which
// recomputes the figure through Комбо2_Click.
void список(PlaneFiguresWindow& о, int от, int до, int выбрать)
{
    о.Комбо2.setTop(360);
    о.Комбо2.setVisible(true);
    о.Комбо2.Clear();
    for (int n = от; n <= до; ++n) о.Комбо2.AddItem(QString::number(n));
    о.Комбо2.setListIndex(выбрать);
}

void подписьСписка(PlaneFiguresWindow& о, int i, int верх, const QString& текст)
{
    о.Метка2(i).setTop(верх);
    о.Метка2(i).setCaption(текст);
    о.Метка2(i).setVisible(true);
}

// The triangle shows page 1 of its sixteen results.
void особое23(PlaneFiguresWindow& о, int)
{
    о.Рамка3.setCaption(QStringLiteral("Результат"));
    for (int k = 8; k < 16; ++k) {
        о.Метка3(k).setVisible(false);
        о.Текст3(k).setVisible(false);
    }
}

// The N-pointed star: N from 5 to 150, 7 first; its input below the list.
void особое26(PlaneFiguresWindow& о, int)
{
    список(о, 5, 150, 2);
    подписьСписка(о, 1, 400, QStringLiteral("Кол-во лучей = "));
    о.Метка2(0).setTop(760);
    о.Текст2(0).setTop(720);
}

// The wave has one way of giving its data: no option button.
void особое25(PlaneFiguresWindow& о, int) { о.Опция1(0).setVisible(false); }

// The N-fold wave: N from 2 to 150, 2 first; the three inputs below the list.
void особое27(PlaneFiguresWindow& о, int)
{
    о.Опция1(0).setVisible(false);
    список(о, 2, 150, 0);
    for (int i = 0; i < 3; ++i) {
        о.Метка2(i).setTop(360 * i + 720);
        о.Текст2(i).setTop(360 * i + 720);
    }
    подписьСписка(о, 3, 360, QStringLiteral("Кол-во волн = "));
}

// The saw-tooth star: N from 3 to 150, 3 first; the two diameters below.
void особое29(PlaneFiguresWindow& о, int)
{
    список(о, 3, 150, 0);
    подписьСписка(о, 2, 360, QStringLiteral("Кол-во лучей = "));
    for (int i = 0; i < 2; ++i) {
        о.Метка2(i).setTop(720 + 360 * i);
        о.Текст2(i).setTop(720 + 360 * i);
    }
}

const РегистрацияПодписей р20{20, подписи20}, р22{22, подписи22}, р23{23, подписи23, особое23}, р24{24, подписи24},
    р25{25, подписи25, особое25}, р26{26, подписи26, особое26}, р27{27, подписи27, особое27}, р28{28, подписи28},
    р29{29, подписи29, особое29}, р33{33, подписи33}, р34{34, подписи34}, р35{35, подписи35}, р36{36, подписи36},
    р37{37, подписи37}, р38{38, подписи38}, р39{39, подписи39}, р40{40, подписи40}, р41{41, подписи41};

}  // namespace

}  // namespace figury
