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

#include <string_view>
#include <vector>

class PlaneFiguresWindow;

namespace figury {

struct Буква {
    std::string_view текст;
    int left, top;  // twips within the sketch
};

struct ПодписиВарианта {
    std::vector<std::string_view> входы;       // captions of input rows 0..
    std::vector<std::string_view> красные;     // letters of the given quantities
    std::vector<std::string_view> результаты;  // captions of result rows 0..
};

struct ПодписиФигуры {
    int входныхСтрок;  // input rows 0.. shown in every variant
    std::vector<Буква> буквы;
    std::vector<ПодписиВарианта> варианты;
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
