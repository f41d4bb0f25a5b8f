// The mass block in the configurations the channel, angle and rail windows
// do not use: an area of steel as the supplied number, the lower-case
// captions, no frame, silent failures and an empty result after a switch.
#include "sections/mass_block.h"
#include "kit/form.h"
#include "kit/msgbox.h"
#include "testing/capture.h"
#include "kit/numtext.h"
#include "kit/results.h"

#include <gtest/gtest.h>

namespace {

sections::НастройкаБлокаМассы areaBlock()
{
    sections::НастройкаБлокаМассы н;
    // With the frame name empty the block makes no frame: Рамка() is null and the options become
    // children of the window's client area.
    н.имяРамки.clear();
    н.местоОпции1 = {120, 240, 1800, 255};
    н.местоОпции2 = {120, 540, 1800, 255};
    н.имяПодписиДано = QStringLiteral("Метка2");
    н.местоПодписиДано = {2000, 240, 1200, 255};
    н.местоL = {2000, 500, 1200, 300};
    н.имяПодписиКоличества = QStringLiteral("Метка6");
    н.подписьКоличества = QStringLiteral("Количество");
    н.местоПодписиКоличества = {2000, 900, 1200, 255};
    н.местоK = {2000, 1160, 1200, 300};
    // One entry per result, as field name, its place, caption name, caption place. Результаты and
    // ПодписиРезультатов follow this order, and AA hands показать one number per entry.
    н.результаты = {{QStringLiteral("MM"), {120, 1160, 1200, 300}, QStringLiteral("Метка3"), {120, 900, 1200, 255}}};
    н.строчные = true;
    н.источник = sections::Источник::Площадь;
    return н;
}

// The numeric value goes into the form name in ОкноБлока's constructor, so the order here has to
// agree with the digits given to KIT_FORM below.
enum Variant { Reported, Silent, EmptyAfterSwitch, TwoResults };

// Reported, Silent and EmptyAfterSwitch share the same block and differ in the window around it.
// TwoResults alone changes the block: the supplied numbers become masses per metre and a second
// result is added.
sections::НастройкаБлокаМассы настройка(Variant v)
{
    auto н = areaBlock();
    if (v == TwoResults) {
        н.источник = sections::Источник::МассаМетра;
        н.результаты.push_back(
            {QStringLiteral("MM1"), {120, 1820, 1200, 300}, QStringLiteral("Метка4"), {120, 1560, 1200, 255}});
    }
    return н;
}

// A window that supplies a fixed area (or two masses per metre).
template <Variant V>
class ОкноБлока : public kit::Form {
public:
    // The callbacks are set in the constructor body, before Form_Load starts the block, because
    // starting it already calculates and needs Пересчет in place.
    ОкноБлока() : kit::Form(QStringLiteral("ОкноБлока%1").arg(int(V))), блок(this, настройка(V))
    {
        for (const auto& поле : блок.Результаты) результаты.declare({поле.get()});
        блок.Пересчет = [this] { AA(); };
        if (V == EmptyAfterSwitch)
            блок.ПослеПереключения = [this] { результаты.clear({блок.Результаты[0].get()}); };
    }
    void Form_Load() override { блок.начать(); }
    void AA()
    {
        // Counted before the calculation, so a run that fails is counted too.
        ++runs;
        результаты.run([this] {
            if (V == TwoResults) блок.показать({8.42, 46.1});
            else блок.показать({area});
        });
    }
    // Changing this plain number recalculates nothing by itself; a test that sets it has to call
    // AA or change a field of the block.
    double area = 1000;  // mm2: 7,85 kg a metre
    int runs = 0;
    // Stands before результаты, so it is constructed first and destroyed after it, whatever the
    // order in the constructor.
    sections::БлокМассы блок;
    // Silent passes an empty handler, the others kit::inputError. The type is spelled out because
    // both sides of the conditional must meet in one type.
    kit::Results результаты{*this, {}, V == Silent ? std::optional<kit::Failed>() : kit::inputError};
};

}  // namespace

// Each name has to equal the one the constructor builds from int(V): Reported is 0, TwoResults is
// 3.
KIT_FORM(ОкноБлока<Reported>, "ОкноБлока0")
KIT_FORM(ОкноБлока<Silent>, "ОкноБлока1")
KIT_FORM(ОкноБлока<EmptyAfterSwitch>, "ОкноБлока2")
KIT_FORM(ОкноБлока<TwoResults>, "ОкноБлока3")

namespace {

template <Variant V>
ОкноБлока<V>& окно()
{
    return kit::form<ОкноБлока<V>>();
}

// Expected numbers are written with a comma and compared in the sign of the running locale. Every
// comma is replaced, so the text must hold a lone number.
QString text(const char* comma) { return QString::fromUtf8(comma).replace(QLatin1Char(','), kit::decimalSign()); }

struct MassBlock : testing::Test {
    void TearDown() override
    {
        // Forms and captured messages outlive a test. The windows go first, so that a message
        // raised while unloading is cleared as well.
        kit::forms::unloadAllSilently();
        kit::msgcapture::clear();
    }
};

TEST_F(MassBlock, AnAreaOfSteelWithLowerCaseCaptionsAndNoFrame)
{
    auto& w = окно<Reported>();
    EXPECT_EQ(w.блок.Рамка(), nullptr);
    EXPECT_EQ(w.блок.Опция1.parentWidget(), w.client());
    EXPECT_TRUE(w.блок.поДлине());
    EXPECT_EQ(w.блок.ПодписьДано.Caption(), QStringLiteral("длина, мм"));
    EXPECT_EQ(w.блок.ПодписиРезультатов[0]->Caption(), QStringLiteral("масса, кг"));
    EXPECT_EQ(w.блок.ПодписьКоличества.Caption(), QStringLiteral("Количество"));
    // The block starts with K = 1 and L = 1000 mm: 1000 mm2 over one metre weigh 7,85 kg.
    EXPECT_EQ(w.блок.Результаты[0]->Text(), text("7,85"));
    w.блок.K.setText(QStringLiteral("3"));
    w.блок.L.setText(QStringLiteral("2500"));
    EXPECT_EQ(w.блок.Результаты[0]->Text(), text("58,88"));  // 58,875 rounds up

    w.блок.Опция2.setValue(true);
    EXPECT_EQ(w.блок.ПодписьДано.Caption(), QStringLiteral("масса, кг"));
    EXPECT_EQ(w.блок.ПодписиРезультатов[0]->Caption(), QStringLiteral("длина, мм"));
    // The switch puts 1 into L, now a mass in kg, while K keeps its 3; the length below depends on
    // both.
    EXPECT_EQ(w.блок.L.Text(), QStringLiteral("1"));
    EXPECT_EQ(w.блок.Результаты[0]->Text(), text("42"));  // 1000 / 7,85 / 3 = 42,46
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

// The result is emptied before the message shows: no length of the earlier
// inputs stands beside it.
TEST_F(MassBlock, ReportedFailuresEmptyTheResultBeforeTheMessage)
{
    auto& w = окно<Reported>();
    w.блок.Опция2.setValue(true);
    // 1 kg / 7,85 kg/m = 127,39 mm, shown in whole millimetres.
    ASSERT_EQ(w.блок.Результаты[0]->Text(), text("127"));
    QStringList shownAtMessage;
    // Runs as the message is raised and notes what the result field holds at that moment, which a
    // look afterwards could not tell.
    kit::msgcapture::setObserver([&](const kit::CapturedMessage&) { shownAtMessage << w.блок.Результаты[0]->Text(); });
    w.area = 0;  // no section: no length to give
    w.AA();
    EXPECT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(w.блок.Результаты[0]->Text(), QString());
    kit::msgcapture::clear();
    w.area = 1000;
    // A good result in between (1000 / 7,85 / 2 = 63,69) fills the field again, so the next empty
    // text cannot be left over from the first failure.
    w.блок.K.setText(QStringLiteral("2"));
    EXPECT_EQ(w.блок.Результаты[0]->Text(), text("64"));
    w.блок.K.setText(QStringLiteral("0"));
    EXPECT_EQ(kit::msgcapture::pending().size(), 1u);
    EXPECT_EQ(w.блок.Результаты[0]->Text(), QString());
    // The observer refers to the local list, so it is removed before the list goes out of scope.
    kit::msgcapture::setObserver({});
    EXPECT_EQ(shownAtMessage, QStringList({QString(), QString()}));
}

// A silent block says none of its own refusals, but a text that does not
// read is a typing error: said, the result emptied.
TEST_F(MassBlock, SilentFailuresEmptyTheResultAndATextThatDoesNotReadIsSaid)
{
    auto& w = окно<Silent>();
    // The decimal sign the locale does not use, and a number past any double.
    for (const QString& t : {kit::commaLocale() ? QStringLiteral("1.5") : QStringLiteral("1,5"), QStringLiteral("1e400")}) {
        SCOPED_TRACE(t.toStdString());
        w.блок.L.setText(t);
        EXPECT_EQ(w.блок.Результаты[0]->Text(), QString());
        EXPECT_EQ(kit::msgcapture::pending().size(), 1u);
        kit::msgcapture::clear();
    }
    // A readable text brings the result back without a message: 2 m of 7,85 kg/m.
    w.блок.L.setText(QStringLiteral("2000"));
    EXPECT_EQ(w.блок.Результаты[0]->Text(), text("15,7"));
    EXPECT_TRUE(kit::msgcapture::pending().empty());
}

TEST_F(MassBlock, ASwitchCanLeaveTheResultEmptyUntilTheNextChange)
{
    auto& w = окно<EmptyAfterSwitch>();
    // Reported shows 7,85 at this point; here ПослеПереключения has also run after the starting
    // calculation and emptied the field.
    EXPECT_EQ(w.блок.Результаты[0]->Text(), QString());
    w.блок.K.setText(QStringLiteral("2"));
    EXPECT_EQ(w.блок.Результаты[0]->Text(), text("15,7"));
    w.runs = 0;
    w.блок.Опция2.setValue(true);
    EXPECT_EQ(w.runs, 2);  // for the new L, then for the new mode
    // Both runs gave a length, but ПослеПереключения comes after the last of them.
    EXPECT_EQ(w.блок.Результаты[0]->Text(), QString());
    w.блок.K.setText(QStringLiteral("1"));
    EXPECT_EQ(w.блок.Результаты[0]->Text(), text("127"));
}

TEST_F(MassBlock, BothResultsOrNeither)
{
    auto& w = окно<TwoResults>();
    EXPECT_EQ(w.блок.Результаты[0]->Text(), text("8,42"));
    EXPECT_EQ(w.блок.Результаты[1]->Text(), text("46,1"));
    EXPECT_EQ(w.блок.ПодписиРезультатов[1]->Caption(), QStringLiteral("масса, кг"));
    w.блок.Опция2.setValue(true);
    EXPECT_EQ(w.блок.ПодписиРезультатов[1]->Caption(), QStringLiteral("длина, мм"));
    // 1 kg over each mass per metre: 1000 / 8,42 = 118,76 and 1000 / 46,1 = 21,69.
    EXPECT_EQ(w.блок.Результаты[0]->Text(), text("119"));
    EXPECT_EQ(w.блок.Результаты[1]->Text(), text("22"));
    w.блок.K.setText(QStringLiteral("0"));
    EXPECT_EQ(w.блок.Результаты[0]->Text(), QString());
    EXPECT_EQ(w.блок.Результаты[1]->Text(), QString());
    // Two fields are emptied by one failed run, which gives one message and not one per field.
    EXPECT_EQ(kit::msgcapture::pending().size(), 1u);
}

}  // namespace
