// Holes on a circle: each hole's angle and centre, and the chord between
// neighbours, the holes evenly spaced on the whole circle or at a pitch on
// an arc, counted from the X axis or from 12 o'clock, either way round.
// Holes on a line and in a grid: each hole's centre. Without Qt.
#pragma once

#include <vector>

namespace geometry::holes {

// The least and the most holes a circle is laid out for.
inline constexpr int наименьшееЧисло = 2;
inline constexpr int наибольшееЧисло = 360;

// The shop's ranges of the sizes, in millimetres: a centre or a first hole
// within the reach of a machine's table either side of its zero, a
// diameter and a pitch up to what a table holds, from the least at which
// neighbours part (below). So no coordinate passes 3 610 000 mm, and each
// keeps within its column.
inline constexpr double наибольшаяКоордината = 10000;
inline constexpr double наибольшийДиаметр = 10000;
inline constexpr double наибольшийШагМм = 10000;

// Holes that part: two rows the table shows as two. Its last decimal is a
// thousandth, of a degree and of a millimetre, so neighbours part when
// their angles lie a thousandth of a degree apart and one of their
// coordinates moves by a thousandth. A centre moved by s along a direction
// at θ to the X axis moves its coordinates by s·|cos θ| and s·|sin θ|, the
// larger of them at least s/√2 (at 45°): so two holes √2·0,001 apart part
// whichever way one lies from the other, and any nearer do not where the
// line between them runs at 45° and the centres lie just so.
inline constexpr double наименьшаяРазница = 0.001;
inline constexpr double наименьшееРасстояние = 1.4142135623730951e-3;  // √2·0,001

// Whether neighbours at a step (degrees) on a circle of a diameter part,
// whatever the first angle and the centre: the step at least a thousandth
// of a degree, the chord D·sin(step/2) at least наименьшееРасстояние. A
// hair below either, the double a figure named becomes, still parts.
bool расходятся(double диаметр, double шаг);
// The least step at which they part on that diameter; infinite where none
// does (a diameter under наименьшееРасстояние: even two holes across it).
double наименьшийУгловойШаг(double диаметр);
// The least diameter at which neighbours at that step part.
double наименьшийДиаметр(double шаг);

// On a line and in a grid the direction between neighbours is known: the
// line's angle, the grid's turn and that turn plus 90°. A pitch parts its
// holes once the coordinate it moves most moves a thousandth: at least
// 0,001 / max(|cos α|, |sin α|), 0,001 along an axis, √2·0,001 at 45°.
// Holes farther apart than neighbours part then too.
double наименьшийШагПоНаправлению(double угол);
bool шагРасходится(double шаг, double угол);

// Where 0° is, and which way the angles and the holes go.
enum class Отсчет { ОтОсиX, От12 };
enum class Направление { ПротивЧасовой, ПоЧасовой };

struct Раскладка {
    int число = 0;
    double диаметр = 0;
    double первый = 0;  // the first hole's angle, as counted
    double шаг = 0;     // the angle between neighbours; 0 for the whole circle shared
    double cx = 0, cy = 0;
    Отсчет отсчет = Отсчет::ОтОсиX;
    Направление направление = Направление::ПротивЧасовой;

    bool operator==(const Раскладка&) const = default;
};

struct Hole {
    double angle;  // degrees as counted, from 0 up to 360
    double x, y;   // its centre
};

// The angle between neighbours: the pitch, or the circle shared.
double шагРаскладки(const Раскладка& р);

// The most pitch at which the holes stay within one turn: 360°/n.
double наибольшийШаг(int число);

// Whether n holes at the pitch stay within one turn, the last no nearer the
// first than the pitch: held to 360°/n itself, so that the most pitch named
// at any number of decimals, rounded down, is taken and one unit of its last
// digit more is not.
bool шагУмещается(double шаг, int число);

// The holes in order from the first. Each angle is the first, taken to
// within one turn, plus whole steps, so that any first angle gives holes
// evenly spaced. Angles that fall on an axis give exact zeros, never a
// tiny remainder of the sine.
std::vector<Hole> layout(const Раскладка& р);

// The straight distance between the centres of two neighbouring holes:
// D·sin(step/2).
double chord(const Раскладка& р);

// n holes on a line from the first at (x0; y0), at a pitch, the line at an
// angle in degrees from the X axis, counter-clockwise.
struct Прямая {
    int число = 0;
    double x0 = 0, y0 = 0;
    double шаг = 0;
    double угол = 0;

    bool operator==(const Прямая&) const = default;
};

// Rows along Y at шагY, columns along X at шагX, from the first hole at
// (x0; y0) (row 1, column 1), the whole grid turned about it by an angle in
// degrees, counter-clockwise.
struct Сетка {
    int ряды = 0, столбцы = 0;
    double x0 = 0, y0 = 0;
    double шагX = 0, шагY = 0;
    double угол = 0;

    bool operator==(const Сетка&) const = default;
};

struct Центр {
    double x, y;
};

// The holes from the first; exact where the line or a grid's side lies on
// an axis.
std::vector<Центр> layout(const Прямая& п);
// Row by row from the first, each row by its columns.
std::vector<Центр> layout(const Сетка& с);

}  // namespace geometry::holes
