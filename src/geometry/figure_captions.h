// Captions of a plane figure in the window: the sketch letters with their
// places, and per given-data variant the input captions, the letters of the
// given quantities (red) and the result captions.
//
// How to add a figure's captions: put its table in a file of your own and
// register it with
//     static const figury::РегистрацияПодписей рег{10, подписи10, особое10};
// `особое` (may be null) runs after the table is applied, for what a table
// does not say: count lists, moved rows or letters, a default input.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

class PlaneFiguresWindow;

namespace figury {

// A list of at most N items held in place: the tables are constant data,
// made by the compiler, with nothing to build at the start. More items than
// N do not compile.
template <class T, std::size_t N>
class Список {
public:
    constexpr Список() = default;
    constexpr Список(std::initializer_list<T> items)
    {
        if (items.size() > N) throw std::length_error("more captions than the window has rows");
        for (const T& x : items) m_items[m_size++] = x;
    }
    constexpr std::size_t size() const { return m_size; }
    constexpr const T& operator[](std::size_t i) const { return m_items[i]; }
    constexpr const T* begin() const { return m_items; }
    constexpr const T* end() const { return m_items + m_size; }

private:
    T m_items[N] = {};
    std::size_t m_size = 0;
};

struct Буква {
    std::string_view текст;
    int left, top;  // twips within the sketch
};

struct ПодписиВарианта {
    Список<std::string_view, 4> входы;         // captions of input rows 0..
    Список<std::string_view, 8> красные;       // letters of the given quantities
    Список<std::string_view, 16> результаты;  // captions of result rows 0..
};

struct ПодписиФигуры {
    int входныхСтрок;  // input rows 0.. shown in every variant
    Список<Буква, 8> буквы;
    Список<ПодписиВарианта, 8> варианты;
};

using Особое = void (*)(PlaneFiguresWindow& окно, int вариант);

struct ОписаниеПодписей {
    const ПодписиФигуры* подписи = nullptr;
    Особое особое = nullptr;
};

void регистрироватьПодписи(int фигура, const ПодписиФигуры* подписи, Особое особое);
ОписаниеПодписей подписиФигуры(int фигура);  // {} when none is registered

struct РегистрацияПодписей {
    РегистрацияПодписей(int фигура, const ПодписиФигуры& подписи, Особое особое = nullptr)
    {
        регистрироватьПодписи(фигура, &подписи, особое);
    }
};

// Figures 0 to 9 (generated tables).
extern const ПодписиФигуры подписи0, подписи1, подписи2, подписи3, подписи4, подписи5, подписи6, подписи7, подписи8,
    подписи9;

}  // namespace figury
