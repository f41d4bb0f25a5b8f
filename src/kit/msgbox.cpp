#include "kit/msgbox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <deque>

namespace kit {

namespace {
bool g_capturing = false;
std::deque<int> g_answers;
std::deque<CapturedMessage> g_pending;
int g_beeps = 0;
int g_captured = 0;
std::function<void(const CapturedMessage&)> g_observer;

int defaultAnswer(int style)
{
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
}  // namespace

QString programTitle() { return QStringLiteral("Калькулятор Торвин"); }

int MsgBox(const QString& text, int style, const QString& title)
{
    return MsgBoxOver(QApplication::activeWindow(), text, style, title);
}

int MsgBoxOver(QWidget* over, const QString& text, int style, const QString& title)
{
    const QString t = title.isNull() ? programTitle() : title;
    if (g_capturing) {
        CapturedMessage m{t, text, style, defaultAnswer(style)};
        // Only a box that asks takes a queued answer; an OK-only box keeps OK.
        if ((style & 7) != vbOKOnly && !g_answers.empty()) {
            const int a = g_answers.front();
            g_answers.pop_front();
            if (answerFits(style, a)) m.answer = a;
        }
        g_pending.push_back(m);
        ++g_captured;
        if (g_observer) g_observer(m);
        return m.answer;
    }

    // The focus goes back where it was when the box closes.
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (over) over = over->window();
    QWidget* const near = over && over->isVisible() ? over : QApplication::activeWindow();
    // No parent window: a box of the whole program, which the window
    // manager keeps above every window of it (one brought forward through
    // the task bar included), not only above one; placed over the window
    // its message concerns.
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    // A dialog: a title and a close button, nothing to minimise or maximise.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    // Above every window of the program, those kept on top included: a
    // modal box hidden under one holds the whole program unseen.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint)) flags |= Qt::WindowStaysOnTopHint;
    box.setWindowFlags(flags);
    box.setWindowTitle(t);
    QString shown = text;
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
    const int buttons = (style & 7) <= 5 ? (style & 7) : 0;
    const int def = defaultAnswer(style);
    std::vector<std::pair<QPushButton*, int>> made;
    for (const B& b : sets[size_t(buttons)]) {
        auto* pb = box.addButton(QString::fromUtf8(b.caption), QMessageBox::ActionRole);
        made.emplace_back(pb, b.answer);
        if (b.answer == def) box.setDefaultButton(pb);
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
        grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    if (near) {
        box.layout()->activate();
        QRect r(QPoint(), box.sizeHint());
        r.moveCenter(near->frameGeometry().center());
        box.move(r.topLeft());
    }
    box.exec();
    int answer = def;
    for (auto& [pb, a] : made)
        if (box.clickedButton() == pb) answer = a;
    if (focus && focus->isVisible()) {
        if (QWidget* w = focus->window(); w && !w->isActiveWindow()) {
            w->activateWindow();
            if (QGuiApplication::platformName() == QLatin1String("offscreen")) QApplication::setActiveWindow(w);
        }
        focus->setFocus(Qt::OtherFocusReason);
    }
    return answer;
}

void Beep()
{
    ++g_beeps;
    if (!g_capturing) QApplication::beep();
}

namespace msgcapture {
void setCapturing(bool on) { g_capturing = on; }
bool capturing() { return g_capturing; }
void queueAnswer(int answer) { g_answers.push_back(answer); }
void clear()
{
    g_answers.clear();
    g_pending.clear();
    g_beeps = 0;
}
std::deque<CapturedMessage>& pending() { return g_pending; }
int beepCount() { return g_beeps; }
int capturedCount() { return g_captured; }

void setObserver(std::function<void(const CapturedMessage&)> observer) { g_observer = std::move(observer); }
}  // namespace msgcapture

}  // namespace kit
