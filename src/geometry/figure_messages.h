// Messages of the compute routines of figures 0 to 9, copied from the
// description by a script (the Latin and Cyrillic look-alikes matter).
#pragma once

#include <string_view>

namespace figury::сообщения {

// Holds the fixed Russian texts that report input a plane figure cannot have, such as too large an
// angle or too long a side, or data that lead to another figure. Each is a compile-time view of a
// string literal, so it needs no allocation or start-up code and stays valid for the whole run.
// Being inline, the constants can be included from several source files.
inline constexpr std::string_view угол90 = "Угол должен быть не более 90";
inline constexpr std::string_view полупериметрСторона = "Полупериметр должен быть больше стороны";
// The doubled apostrophes are two separate characters, which C++ does not merge into one.
inline constexpr std::string_view диагональСумма = "Диагональ не может быть более суммы сторон ''a'' и ''b''";
inline constexpr std::string_view высотаСторона = "высота должна быть не более стороны ''b''";
inline constexpr std::string_view уголQ90 = "угол ''Q'' должен быть не более 90°";
inline constexpr std::string_view угол180 = "Угол должен быть менее 180";
inline constexpr std::string_view полупериметрДиагональ = "полупериметр должен быть больше диагонали";
inline constexpr std::string_view сторонаAСумма = "Сторона ''a'' не должна превышать суммы стороны ''b'' и диагонали";
inline constexpr std::string_view сторонаBСумма = "Сторона ''b'' не должна превышать суммы стороны ''a'' и диагонали";
inline constexpr std::string_view диагональНеСумма = "Диагональ не должна превышать суммы сторон ''a'' и ''b''";
// The two spaces before the verb belong to the text, here and in the next constant.
inline constexpr std::string_view половинаD2A = "Половина диагонали ''d2'' должна  быть меньше стороны ''a''";
inline constexpr std::string_view половинаD2B = "Половина диагонали ''d2'' должна  быть меньше стороны ''b''";
inline constexpr std::string_view уголКириллА180 = "Угол А должен быть меньше 180";
inline constexpr std::string_view уголКириллС180 = "Угол С должен быть меньше 180";
// Latin B here and Cyrillic В in the next constant look alike but are different code points, so
// the two strings compare unequal.
inline constexpr std::string_view уголB180 = "Угол B должен быть меньше 180";
inline constexpr std::string_view уголКириллВ180 = "Угол В должен быть меньше 180";
inline constexpr std::string_view уголC180 = "Угол C должен быть меньше 180";
inline constexpr std::string_view размерM = "Размер ''m'' должно быть больше нуля!";
inline constexpr std::string_view квадрат = "По исходным данным получается квадрат. \nВыберите его для рассмотрения!";
inline constexpr std::string_view параллелограм = "По исходным данным получается параллелограм, но данных\nдля определения остальных параметров не достаточно";
inline constexpr std::string_view равныеОснования = "В трапеции основания ''а'' и ''с '' не могут быть равными!";
// Not interchangeable with полупериметрСторона, which starts with a capital and has no exclamation
// mark.
inline constexpr std::string_view полупериметрСтороны = "полупериметр должен быть больше стороны!";
inline constexpr std::string_view радиусRr = "радиус ''R'' должен быть больше радиуса ''r''!";
inline constexpr std::string_view радиусПоловина = "радиус не может быть более половины меньшей стороны!";
inline constexpr std::string_view стенкаПоловина = "стенка ''S'' не должна превышать половины меньшей стороны !";
inline constexpr std::string_view сторонаДиагональ = "сторона не может быть более диагонали!";
inline constexpr std::string_view сторонаПериметр = "сторона не может быть более половины периметра!";

}  // namespace figury::сообщения
