// Steels and alloys by class: the subclasses of the structural and tool
// steels with their headings and grade lists, the two classes listed
// directly, and the chemical elements of the symbols page.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace materials {

// A subclass: the key shown in the subclass list, the heading of its grade
// list and the grades in order. The tool keys begin with a blank, which
// tells " углеродистая" from the structural "углеродистая".
struct Подкласс {
    std::string_view ключ;
    std::string_view заголовок;
    std::span<const std::string_view> марки;
};
// Eight structural subclasses, then five tool subclasses.
extern const std::array<Подкласс, 13> Подклассы;
inline constexpr std::size_t ПодклассовКонструкционных = 8;

inline std::span<const Подкласс> подклассыКонструкционные()
{
    return std::span(Подклассы).first(ПодклассовКонструкционных);
}
inline std::span<const Подкласс> подклассыИнструментальные()
{
    return std::span(Подклассы).subspan(ПодклассовКонструкционных);
}

// The first subclass whose key equals the text exactly, else nullptr.
const Подкласс* подкласс(std::string_view ключ);

// A class listed directly, without subclasses.
struct СписокКласса {
    std::string_view заголовок;
    std::span<const std::string_view> марки;
};
extern const СписокКласса КлассКоррозионностойкие;
extern const СписокКласса КлассОтливки;

// The three columns of the elements page, symbol and name a line.
extern const std::array<std::string_view, 8> ЭлементыМетка5;
extern const std::array<std::string_view, 7> ЭлементыМетка1;
extern const std::array<std::string_view, 7> ЭлементыМетка3;

// The designation rules and the main definitions: paragraphs begin with
// blanks and every line ends with CR LF.
extern const std::string_view ТекстОбозначений;
extern const std::string_view ТекстОпределений;

}  // namespace materials
