// The main window: a two-register desk calculator (X the entry register,
// Y the accumulator), whose whole state lives in its controls as texts, and
// whose menu bar opens every section window. Layout and start-up are in
// main_window.cpp, the keys in main_window_keys.cpp, the menus in
// menu_tree.cpp; the keys' number work is calculator_math.h.
#pragma once

#include "kit/controls.h"
#include "kit/kept_pictures.h"
#include "shell/main_window/calculator_math.h"
#include "shell/shared/on_top.h"

#include <cstdint>
#include <functional>
#include <vector>

class MainWindow : public kit::Form {
public:
    MainWindow();

    // ---- register area --------------------------------------------------
    kit::Label Метка1{this, "Метка1", {90, 120, 150, 285}, "Y"};
    kit::Label Метка2{this, "Метка2", {75, 480, 165, 285}, "X"};
    kit::CommandButton KY{this, "KY", {320, 120, 380, 375}};
    kit::CommandButton KX{this, "KX", {320, 480, 380, 375}};
    kit::TextBox Поле2{this, "Поле2", {720, 120, 3375, 375}, "0"};
    kit::TextBox Поле_знак{this, "Поле_знак", {720, 480, 375, 375}};
    kit::TextBox Поле1{this, "Поле1", {1080, 480, 3015, 375}, "0"};
    kit::TextBox П_х1{this, "П_х1", {4080, 120, 255, 375}, "^"};
    kit::TextBox Степень1{this, "Степень1", {4320, 120, 1095, 375}, "1"};
    kit::CommandButton Кнопка_степень1{this, "Кнопка_степень1", {5400, 120, 380, 375}};
    kit::TextBox П_х{this, "П_х", {4080, 480, 255, 375}, "^"};
    kit::TextBox Степень{this, "Степень", {4320, 480, 1095, 375}, "1"};
    kit::CommandButton Кнопка_степень{this, "Кнопка_степень", {5400, 480, 380, 375}};
    kit::Label ГМС1{this, "ГМС1", {4200, 180, 1215, 375}, "Метка3"};
    kit::Label ГМС{this, "ГМС", {4200, 540, 1215, 375}, "Метка3"};
    kit::CommandButton Строка{this, "Строка", {6000, 120, 350, 350}};
    // The on-top pin: picture box Рисунок3 with its state box Проверка3.
    Поверх::КнопкаПоверх пин{
        this, 6480, 120, QStringLiteral("Рисунок3"), QStringLiteral("Проверка3"), QStringLiteral("Проверка1")};
    kit::CommandButton Комманда1{this, "Комманда1", {6000, 560, 890, 330}, "ггммсс"};

    // ---- switches, decimals, clearing and memories -----------------------
    kit::CheckBox X_Y{this, "X_Y", {120, 960, 615, 360}, "X"};
    kit::CheckBox градусы{this, "градусы", {840, 960, 1000, 360}, "градусы"};
    kit::ComboBox Знак{this, "Знак", {1920, 960, 615, 345}};
    kit::CommandButton Возврат{this, "Возврат", {4320, 960, 720, 300}};
    kit::CommandButton Кнопка_Cx{this, "Кнопка_Cx", {5040, 960, 600, 300}, "CX"};
    kit::CommandButton Кнопка28{this, "Кнопка28", {5640, 960, 615, 300}, "C"};
    kit::CommandButton КнопкаСП{this, "КнопкаСП", {6240, 960, 615, 300}, "СП"};
    kit::TextBox П4{this, "П4", {4320, 1320, 1935, 315}, "0"};
    kit::CommandButton ХП4{this, "ХП4", {6300, 1320, 585, 300}, "П1"};
    kit::CommandButton ПХ4{this, "ПХ4", {6300, 1610, 585, 300}, "ПХ1"};
    kit::ListBox Список1{this, "Список1", {4320, 1560, 1935, 1200}};
    kit::CommandButton ХП2{this, "ХП2", {6300, 2160, 585, 300}, "ХП2"};
    kit::CommandButton ПХ2{this, "ПХ2", {6300, 2460, 585, 300}, "ПХ2"};

    // ---- functions ---------------------------------------------------------
    kit::CommandButton К_sin{this, "К_sin", {120, 1370, 820, 340}, "sin(x)"};
    kit::CommandButton К_cos{this, "К_cos", {940, 1370, 820, 340}, "cos(x)"};
    kit::CommandButton К_tg{this, "К_tg", {1750, 1370, 810, 340}, "tg(x)"};
    kit::CommandButton Кнопка22{this, "Кнопка22", {120, 1710, 820, 345}, "asin(x)"};
    kit::CommandButton Кнопка23{this, "Кнопка23", {940, 1710, 820, 345}, "acos(x)"};
    kit::CommandButton Кнопка24{this, "Кнопка24", {1750, 1710, 810, 345}, "atg(x)"};
    kit::CommandButton P_2x{this, "P_2x", {120, 2070, 620, 340}};
    kit::CommandButton P_2y{this, "P_2y", {120, 2070, 620, 340}};
    kit::CommandButton Р_2_x{this, "Р_2_x", {720, 2070, 620, 340}};
    kit::CommandButton Р_2_y{this, "Р_2_y", {720, 2070, 620, 340}};
    kit::CommandButton P_3x{this, "P_3x", {1330, 2070, 620, 340}};
    kit::CommandButton P_3y{this, "P_3y", {1330, 2070, 620, 340}};
    kit::CommandButton P_3_x{this, "P_3_x", {1950, 2070, 620, 340}};
    kit::CommandButton P_3_y{this, "P_3_y", {1950, 2070, 620, 340}};
    kit::CommandButton К_1_a{this, "К_1_a", {120, 2420, 620, 340}, "1/X"};
    kit::CommandButton Р_х{this, "Р_х", {720, 2420, 620, 340}};
    kit::CommandButton Р_y{this, "Р_y", {720, 2420, 620, 340}};
    kit::CommandButton K_ln{this, "K_ln", {1330, 2420, 620, 340}, "ln(X)"};
    kit::CommandButton K_log{this, "K_log", {1950, 2420, 620, 340}, "lg(X)"};

    // ---- keypad ----------------------------------------------------------------
    kit::CommandButton К_7{this, "К_7", {2640, 960, 360, 360}};
    kit::CommandButton К_8{this, "К_8", {3000, 960, 360, 360}};
    kit::CommandButton К_9{this, "К_9", {3360, 960, 360, 360}};
    kit::CommandButton Кнопка25{this, "Кнопка25", {3720, 960, 360, 360}};
    kit::CommandButton К_4{this, "К_4", {2640, 1320, 360, 360}};
    kit::CommandButton К_5{this, "К_5", {3000, 1320, 360, 360}};
    kit::CommandButton К_6{this, "К_6", {3360, 1320, 360, 360}};
    kit::CommandButton К_минус{this, "К_минус", {3720, 1320, 360, 360}};
    kit::CommandButton К_1{this, "К_1", {2640, 1680, 360, 360}};
    kit::CommandButton К_2{this, "К_2", {3000, 1680, 360, 360}};
    kit::CommandButton К_3{this, "К_3", {3360, 1680, 360, 360}};
    kit::CommandButton К_делить{this, "К_делить", {3720, 1680, 360, 360}};
    kit::CommandButton К_0{this, "К_0", {2640, 2040, 360, 360}};
    kit::CommandButton Комманда2{this, "Комманда2", {3000, 2040, 360, 360}};
    kit::CommandButton К_25{this, "К_25", {3360, 2040, 360, 360}};
    kit::CommandButton К_умножить{this, "К_умножить", {3720, 2040, 360, 360}};
    kit::CommandButton К_равно{this, "К_равно", {2640, 2400, 710, 360}};
    kit::CommandButton Комманда8{this, "Комманда8", {3360, 2400, 360, 360}};
    kit::CommandButton К_процент{this, "К_процент", {3720, 2400, 360, 360}};

    // ---- hidden state --------------------------------------------------------
    kit::CheckBox Проверка1{this, "Проверка1", {7200, 480, 1000, 255}, "Проверка1"};
    kit::Image Picture1{this, "Picture1", {7200, 840, 420, 420}};
    kit::PictureBox picDocument{this, "picDocument", {7200, 1320, 540, 540}};
    kit::TextBox Поле4{this, "Поле4", {7200, 1920, 500, 285}, "0"};
    kit::TextBox Поле44{this, "Поле44", {7200, 2280, 500, 285}, "0"};
    kit::TextBox ПолеА{this, "ПолеА", {7800, 1920, 500, 285}, "1"};
    kit::TextBox ПолеБ{this, "ПолеБ", {7800, 2280, 500, 285}, "1"};
    kit::TextBox ПолеВ{this, "ПолеВ", {7800, 2640, 500, 285}, "1"};

    // ---- window ------------------------------------------------------------------
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyPress(int& keyAscii) override;
    void Form_Paint(QPainter& p) override;
    void Form_MouseMove(int button, int shift, double x, double y) override;
    // Drags the window while the left button alone is held.
    void fMove(int button, double x, double y);

    // The menu bar (built in menu_tree.cpp).
    void buildMenus();

    // Commands of the menu "&Файл".
    void Поверх_Click();
    void Copy_Y_Click();
    void Paste_X_Click();
    void minim_Click();
    void norm_Click();
    void Выход_Click();

    // ---- calculator -------------------------------------------------------------
    // Prepares register Y before a key starts a new number.
    void Заново();
    // Rounds register Y to the decimals chosen in Знак.
    void Округление();

    // Key actions without the click's focus move and error report; they raise
    // kit::RuntimeError. The keyboard runs them with its own messages.
    void цифра(int d);
    void десятичныйЗнак();
    void операция(int код, const QString& знак);
    void итог();
    void процент();
    void удалитьЗнак();
    void очиститьВсё();

    // Click handlers of the keys.
    void К_Click(int d);
    void Комманда8_Click();
    void KX_Click();
    void KY_Click();
    void Кнопка_степень_Click();
    void Кнопка_степень1_Click();
    void Комманда2_Click();
    void К_25_Click();
    void Кнопка25_Click();
    void К_минус_Click();
    void К_делить_Click();
    void К_умножить_Click();
    void К_равно_Click();
    void К_процент_Click();
    void Возврат_Click();
    void Кнопка_Cx_Click();
    void Кнопка28_Click();
    void Знак_Click();
    void Знак_Change();

    void K_ln_Click();
    void K_log_Click();
    void К_1_a_Click();
    void Квадрат_Click();    // P_2x, P_2y
    void Куб_Click();        // P_3x, P_3y
    void Корень_Click();     // Р_2_x, Р_2_y
    void КореньКуб_Click();  // P_3_x, P_3_y
    void СтепеньN_Click();   // Р_х, Р_y
    void К_sin_Click();
    void К_cos_Click();
    void К_tg_Click();
    void Комманда1_Click();
    void градусы_Click();
    void Кнопка22_Click();
    void Кнопка23_Click();
    void Кнопка24_Click();

    void X_Y_Click();
    void ХП4_Click();
    void ПХ4_Click();
    void ХП2_Click();
    void ПХ2_Click();
    void КнопкаСП_Click();
    void Список1_DblClick();
    void Список1_MouseDown(int button, int shift, double x, double y);
    void Список1_MouseUp(int button, int shift, double x, double y);
    void Поле1_DragDrop(kit::Control* source);
    void Строка_Click();

    // Register X as section windows write it.
    void принять(const QString& text);

private:
    void функция(калькулятор::Функция f);
    void обратная(калькулятор::Обратная f);
    void операцияКлик(int код, const QString& знак);
    // The operation waiting, by its code in Поле4.
    калькулятор::Операция ожидающая();
    // The operation waiting applied to Y with operand X.
    void выполнитьОжидающую();
    // Y takes the result; a division by zero is reported and leaves Y.
    void записатьY(const std::function<double()>& y);

    kit::TextBox& активныйРегистр();
    kit::TextBox& цельВвода();
    void шагСтепени();
    void закрытьСтепени();
    void фокус();
    // A key press: its action, its message when the action fails, then the
    // focus back to the register switch.
    void клавиша(const QString& сообщение, const std::function<void()>& действие);
    void спрятатьГМС();
    // A message under the calculator's title "Извините, но ...".
    void ошибка(const QString& текст);
    void подписиРегистра(bool y);
    void сохранитьНадписи();

    // An operand was put into X since the last operation key: a zero typed
    // then is a number, not a request to change the pending operation.
    bool m_введено = false;
    // Dragging the window by its background.
    bool m_тянем = false;
    int16_t m_захватX = 0, m_захватY = 0;
    // An item of memory 2 is being dragged.
    bool m_тянемСписок = false;
    // The label whose angle an inverse key is writing: its register's
    // change keeps it.
    const kit::Label* m_пишемУгол = nullptr;
};

// Keeps the pictures of the main window's captions as one set with the
// keys' symbols' witness (kit/kept_pictures.h); main_window_pictures.cpp.
void сохранитьНадписиФормы1(std::vector<kit::KeptPicture> надписи);
