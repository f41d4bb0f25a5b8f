/*
 * Asks the user through a message box and returns the chosen answer. MsgBox passes the active
 * window to MsgBoxOver, which leaves the call to the sink if one is set, and otherwise builds a
 * QMessageBox and runs it through runModal. The low three bits of the style pick the button set;
 * defaultAnswer, answerFits and the box's own table have to number the sets alike.
 */
#include "kit/msgbox.h"

#include "kit/modal.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <cstddef>
#include <utility>
#include <vector>

namespace kit {

namespace {
MessageSink* g_sink = nullptr;
}  // namespace

MessageSink* setMessageSink(MessageSink* sink) { return std::exchange(g_sink, sink); }

int defaultAnswer(int style)
{
    // A default past the end of a set falls to its last button: for set 4, Yes and No, a third
    // default gives vbNo.
    static const int first[] = {vbOK, vbOK, vbAbort, vbYes, vbYes, vbRetry};
    static const int second[] = {vbOK, vbCancel, vbRetry, vbNo, vbNo, vbCancel};
    static const int third[] = {vbOK, vbCancel, vbIgnore, vbCancel, vbNo, vbCancel};
    const int buttons = style & 7;
    if (buttons > 5) return vbOK;
    if (style & vbDefaultButton3) return third[buttons];
    if (style & vbDefaultButton2) return second[buttons];
    return first[buttons];
}

bool answerFits(int style, int answer)
{
    switch (style & 7) {
    case vbOKOnly: return answer == vbOK;
    case vbOKCancel: return answer == vbOK || answer == vbCancel;
    case vbAbortRetryIgnore: return answer == vbAbort || answer == vbRetry || answer == vbIgnore;
    case vbYesNoCancel: return answer == vbYes || answer == vbNo || answer == vbCancel;
    case vbYesNo: return answer == vbYes || answer == vbNo;
    case vbRetryCancel: return answer == vbRetry || answer == vbCancel;
    }
    return false;
}

QString programTitle() { return QStringLiteral("Калькулятор Торвин"); }

int MsgBox(const QString& text, int style, const QString& title)
{
    return MsgBoxOver(QApplication::activeWindow(), text, style, title);
}

int MsgBoxOver(QWidget* over, const QString& text, int style, const QString& title)
{
    // Only a null title is replaced; an empty one is kept.
    const QString t = title.isNull() ? programTitle() : title;
    // The sink gets the text with its line breaks as passed, and its answer is returned unchecked.
    if (g_sink) return g_sink->show(over, text, style, t);

    QMessageBox box;
    box.setWindowTitle(t);
    QString shown = text;
    // The pairs go before the lone CR, or CR LF would become two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B {
        int answer;
        const char* caption;
    };
    static const std::vector<std::vector<B>> sets = {
        {{vbOK, "OK"}},
        {{vbOK, "OK"}, {vbCancel, "Отмена"}},
        {{vbAbort, "Прервать"}, {vbRetry, "Повтор"}, {vbIgnore, "Пропустить"}},
        {{vbYes, "Да"}, {vbNo, "Нет"}, {vbCancel, "Отмена"}},
        {{vbYes, "Да"}, {vbNo, "Нет"}},
        {{vbRetry, "Повтор"}, {vbCancel, "Отмена"}},
    };
    // 6 and 7 name no set and show OK alone, matching the vbOK of defaultAnswer.
    const int buttons = (style & 7) <= 5 ? (style & 7) : 0;
    const int def = defaultAnswer(style);
    std::vector<std::pair<QPushButton*, int>> made;
    for (const B& b : sets[size_t(buttons)]) {
        auto* pb = box.addButton(QString::fromUtf8(b.caption), QMessageBox::ActionRole);
        made.emplace_back(pb, b.answer);
        if (b.answer == def) box.setDefaultButton(pb);
        // Sets with neither Cancel nor a lone OK get no escape button, and Qt finds none among
        // action roles, so Esc does not close them.
        if (b.answer == vbCancel || (buttons == vbOKOnly)) box.setEscapeButton(pb);
    }
    // At least as wide as its title bar needs: the title in the desktop's
    // bold font (window managers draw titles in it, wider than the program's
    // own), with room for the window's icon and three buttons beside it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QFont own = QApplication::font();
        desktop.setBold(true);
        own.setBold(true);
        const int title = qMax(QFontMetrics(desktop).horizontalAdvance(t), QFontMetrics(own).horizontalAdvance(t));
        const int need = title + 120;
        // An empty row across all columns, with no height, holds the box to this width: a title of
        // 300 pixels needs 420.
        grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    runModal(box, over);
    // The answer comes from the clicked button, not from runModal's result; the default stands if
    // none of these was clicked.
    int answer = def;
    for (auto& [pb, a] : made)
        if (box.clickedButton() == pb) answer = a;
    return answer;
}

void Beep()
{
    if (g_sink) g_sink->beep();
    else QApplication::beep();
}

}  // namespace kit
