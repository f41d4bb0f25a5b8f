#include "tolerances/fits_window.h"

#include "kit/msgbox.h"
#include "kit/numtext.h"
#include "kit/picture.h"
#include "shell/shared/background.h"
#include "shell/shared/window_helpers.h"
#include "tolerances/fits_calc.h"
#include "tolerances/tolerance_pictures.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>

using namespace Модуль1;

namespace {

const QString заголовок = QStringLiteral("Извините, но ...");
const QString невыбрано = QStringLiteral("не выбрано");

kit::Failed сообщение(const QString& текст, kit::Control& список) { return kit::Failed{текст, &список, заголовок}; }

// Opens a window of the form-and-position tolerances, where it exists.
void открыть(const QString& окно)
{
    if (kit::Form* f = kit::forms::instance(окно)) f->Show();
}

}  // namespace

FitsWindow::FitsWindow()
    : kit::Form(QStringLiteral("Форма28")),
      Комманда3(this, QStringLiteral("Комманда3"), {4320, 120, 2175, 375}, QStringLiteral("Допуски углов")),
      Комманда1(this, QStringLiteral("Комманда1"), {4320, 600, 2175, 735},
                QStringLiteral("Допуски формы и расположения поверхностей")),
      Комманда2(this, QStringLiteral("Комманда2"), {4320, 1440, 2175, 855},
                QStringLiteral("Неуказанные допуски формы и расположения поверхностей")),
      Комманда4(this, QStringLiteral("Комманда4"), {4320, 2400, 2175, 855},
                QStringLiteral("Указание на чертежах допусков формы и расположения")),
      Рамка1(this, QStringLiteral("Рамка1"), {120, 120, 3975, 3135}),
      Метка6(this, QStringLiteral("Метка6"), {6720, 2400, 1935, 855},
             QStringLiteral("Замена полей допусков в ранее выпущенной документации")),
      Изображение1(this, QStringLiteral("Изображение1"), {120, 3360, 8535, 2925}),
      Picture1(this, QStringLiteral("Picture1"), {6720, 120, 495, 495}),
      Метка1(&Рамка1, QStringLiteral("Метка1"), {0, 240, 3975, 495},
             QStringLiteral("Допуски гладких цилиндрических и плоских соединений в системе отверстий")),
      Метка27(&Рамка1, QStringLiteral("Метка27"), {240, 840, 2655, 255}, QStringLiteral("Номинальные размеры, мм")),
      НР(&Рамка1, QStringLiteral("НР"), {840, 1080, 2055, 315}),
      Метка2(&Рамка1, QStringLiteral("Метка2"), {120, 1440, 1935, 255}, QStringLiteral("Квалитет . . . . . . . . . ")),
      Комбо1(&Рамка1, QStringLiteral("Комбо1"), {2160, 1440, 735, 315}),
      Метка4(&Рамка1, QStringLiteral("Метка4"), {120, 1800, 1935, 255}, QStringLiteral("Основное оклонение")),
      ПД(&Рамка1, QStringLiteral("ПД"), {2160, 1800, 735, 315}),
      Метка29(&Рамка1, QStringLiteral("Метка29"), {3120, 720, 735, 495}, QStringLiteral("Поле допуска")),
      Метка5(&Рамка1, QStringLiteral("Метка5"), {3240, 1200, 615, 375}),
      Метка3(&Рамка1, QStringLiteral("Метка3"), {360, 2160, 2895, 255}, QStringLiteral("Предельные отклонения, мкм")),
      Метка30(&Рамка1, QStringLiteral("Метка30"), {720, 2400, 1215, 255}, QStringLiteral("верхнее (es)")),
      ВО(&Рамка1, QStringLiteral("ВО"), {2040, 2400, 855, 255}),
      Метка31(&Рамка1, QStringLiteral("Метка31"), {840, 2760, 1095, 255}, QStringLiteral("нижнее (ei)")),
      НО(&Рамка1, QStringLiteral("НО"), {2040, 2760, 855, 255}),
      Комманда5(&Рамка1, QStringLiteral("Комманда5"), {3240, 2400, 615, 580})
{
    setCaption(QStringLiteral("Допуски"));
    setBorderStyle(FixedSingle);
    setMaxButton(false);
    setStartCentered(false);
    setClientSize(6600, 3330);
    setBackColor(QColor(255, 192, 255));
    setWindowIcon(QIcon(kit::picture(tolerances::pictures::icon()).pixmap()));

    const QFont bold = kit::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    client()->setFont(bold);
    for (QWidget* w : client()->findChildren<QWidget*>()) w->setFont(bold);
    Метка5.setFont(kit::font(QStringLiteral("MS Sans Serif"), 12, true));

    Picture1.setVisible(false);
    Рамка1.setBackColor(QColor(255, 255, 192));
    for (kit::CommandButton* b : {&Комманда3, &Комманда1, &Комманда2, &Комманда4})
        b->setBackColor(QColor(192, 255, 192));
    Комманда5.setPicture(kit::picture(tolerances::pictures::replacedFieldsButton()));
    Комманда5.setToolTipText(QStringLiteral("Замена полей допусков в ранее выпущенной документации"));

    for (kit::Label* l : {&Метка1, &Метка27, &Метка2, &Метка4, &Метка29, &Метка3, &Метка30, &Метка31})
        l->setTransparent(true);
    for (kit::Label* l : {&Метка6, &Метка1, &Метка29}) l->setWordWrap(true);
    for (kit::Label* l : {&Метка6, &Метка1, &Метка27, &Метка5, &ВО, &НО}) l->setAlignment(kit::AlignCenter);
    Метка29.setAlignment(kit::AlignRight);
    for (kit::Label* l : {&Метка6, &Метка5, &ВО, &НО}) {
        l->setBorder(true);
        l->setBackColor(kit::windowColor());
    }
    Метка6.setForeColor(kit::windowText());
    Метка5.setForeColor(QApplication::palette().color(QPalette::Highlight));
    const QColor пурпур(128, 0, 128);
    for (kit::Label* l : {&Метка3, &Метка30, &ВО, &Метка31, &НО}) l->setForeColor(пурпур);
    Метка27.setForeColor(QColor(0, 0, 128));
    НР.setForeColor(QColor(0, 0, 128));
    Метка2.setForeColor(QColor(128, 0, 0));
    Комбо1.setForeColor(QColor(128, 0, 0));
    ПД.setForeColor(QColor(0, 128, 0));
    Метка29.setForeColor(QColor(0, 0, 255));
    const QString подсказка = QStringLiteral("Выберите квалитет и основное отклонение");
    Метка29.setToolTipText(подсказка);
    Метка5.setToolTipText(подсказка);

    for (const auto& row : tolerances::intervalRows) НР.AddItem(shared::qs(row.text));
    НР.setText(невыбрано);
    for (auto g : tolerances::gradeTexts) Комбо1.AddItem(shared::qs(g));

    for (kit::ComboBox* c : {&НР, &Комбо1, &ПД}) {
        shared::filterKeys(*c, НаборПусто);
        // An edited text no longer names what the deviations were shown
        // for, nor, in the grade and field lists, the field shown.
        c->Change = [this, c] {
            результаты.clear();
            if (c != &НР) Метка5.setCaption(QString());
        };
    }
    НР.Click = [this] { AA(); };
    Комбо1.Click = [this] {
        a();
        показатьПоле();
    };
    ПД.Click = [this] {
        AA();
        показатьПоле();
    };

    // A button whose window is not part of the program yet stays disabled.
    const std::pair<kit::CommandButton*, QString> окна[] = {{&Комманда3, QStringLiteral("Форма62")},
                                                            {&Комманда1, QStringLiteral("Форма64")},
                                                            {&Комманда2, QStringLiteral("Форма63")},
                                                            {&Комманда4, QStringLiteral("Форма61")}};
    for (const auto& [кнопка, окно] : окна) {
        кнопка->setEnabled(kit::forms::isRegistered(окно));
        кнопка->Click = [окно] { открыть(окно); };
    }
    Комманда5.Click = [this] {
        if (размер == 1) {
            // Drawn when it first comes into view.
            if (Изображение1.picture().isNull())
                Изображение1.setPicture(kit::picture(tolerances::pictures::replacedFields()));
            setHeight(6825);
            setWidth(8840);
            размер = 2;
        } else {
            setHeight(3810);
            setWidth(6660);
            размер = 1;
        }
    };
}

void FitsWindow::Form_Load()
{
    Picture1.setPicture(kit::picture(QStringLiteral("bitmap104")));
    Комбо1.setText(QStringLiteral("7"));
    for (const auto f : tolerances::fieldLists[7 - tolerances::lowestGrade].items)
        if (!f.empty()) ПД.AddItem(shared::qs(f));
    ПД.setText(shared::qs(tolerances::basicHole));
    Метка5.setCaption(QStringLiteral("7H"));
    размер = 1;
    // Setting the texts above is no edit: the deviations keep their blank,
    // set only here so that emptying them leaves no blank.
    ВО.setCaption(QStringLiteral(" "));
    НО.setCaption(QStringLiteral(" "));
}

void FitsWindow::Form_Paint(QPainter& p) { ФонПлиткой(p, *this, Picture1.picture()); }

void FitsWindow::показатьПоле() { Метка5.setCaption(Комбо1.Text() + ПД.Text()); }

void FitsWindow::a()
{
    ПД.Clear();
    const int grade = tolerances::gradeOf(Комбо1.Text().toStdString());
    if (grade) {
        const auto& list = tolerances::fieldLists[std::size_t(grade - tolerances::lowestGrade)];
        for (int i = 0; i < list.count; ++i) ПД.AddItem(shared::qs(list.items[std::size_t(i)]));
    }
    ПД.setText(shared::qs(tolerances::basicHole));
    AA();
}

void FitsWindow::AA()
{
    результаты.run([this] {
        using tolerances::Deviations;
        const Deviations d =
            tolerances::limitDeviations(НР.Text().toStdString(), Комбо1.Text().toStdString(), ПД.Text().toStdString());
        switch (d.outcome) {
        case Deviations::Values:
            ВО.setCaption(kit::formatNumber(d.upper));
            НО.setCaption(kit::formatNumber(d.lower));
            return;
        case Deviations::NoSuchField:
            ВО.setCaption(QStringLiteral("--"));
            НО.setCaption(QStringLiteral("--"));
            return;
        case Deviations::NoInterval: throw сообщение(QStringLiteral("какие номинальные размеры Вас интересует?"), НР);
        case Deviations::NoGrade: throw сообщение(QStringLiteral("какой допуск Вы хотели бы посмотреть?"), Комбо1);
        default: throw сообщение(QStringLiteral("уточните поле допуска"), ПД);
        }
    });
}

KIT_FORM(FitsWindow, "Форма28")
