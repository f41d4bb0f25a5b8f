#include "blanks/window_printing.h"

#include "kit/msgbox.h"
#include "kit/print.h"
#include "kit/style.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace {
const QString заголовок = QStringLiteral("Извините, но ...");
}

bool ПечатьОкна(kit::Form& окно, const НастройкиПечати& настройки)
{
    for (kit::TextBox* t : настройки.проверить) {
        if (t->Text().isEmpty()) {
            kit::MsgBox(QStringLiteral("Введите исходные данные"), kit::vbInformation | kit::vbOKOnly, заголовок);
            t->SetFocus();  // the empty input, not the print button
            return false;
        }
    }

    // Hiding the clicked button would pass the focus on to a box, printed
    // highlighted: no control holds it on the page, and it comes back after.
    QPointer<QWidget> фокус = окно.client()->focusWidget();
    if (фокус) фокус->clearFocus();
    std::vector<kit::Control*> скрытые;
    for (kit::Control* c : настройки.скрыть) {
        if (!c->Visible()) continue;  // a control hidden already stays hidden
        c->widget()->setVisible(false);
        скрытые.push_back(c);
    }
    std::vector<std::pair<kit::Control*, QColor>> цвета;
    for (kit::Control* c : настройки.перекрасить) {
        цвета.emplace_back(c, c->BackColor());
        c->setBackColor(kit::RGB(255, 255, 255));
    }
    const QColor фон = окно.BackColor();
    окно.setBackColor(kit::RGB(255, 255, 255));

    const QPixmap страница = окно.client()->grab();

    for (kit::Control* c : скрытые) c->widget()->setVisible(true);
    окно.setBackColor(фон);
    for (const auto& [c, цвет] : цвета) c->setBackColor(цвет);
    if (фокус && фокус->isVisible()) фокус->setFocus();

    const kit::PrintOutcome итог = kit::printPage(страница, &окно, окно.Caption());
    // Over this window: after the file dialog no window may be active yet.
    const auto сказать = [&окно](const QString& текст, const QString& титул) {
        kit::MsgBoxOver(&окно, текст, kit::vbInformation | kit::vbOKOnly, титул);
    };
    switch (итог.kind) {
    case kit::PrintOutcome::Printed: return true;
    case kit::PrintOutcome::PrintFailed: сказать(QStringLiteral("Не удалось напечатать."), заголовок); return false;
    case kit::PrintOutcome::Saved:
        сказать(QStringLiteral("Страница сохранена в файл\r\n") + итог.file, QStringLiteral("Печать"));
        return true;
    case kit::PrintOutcome::SaveFailed:
        сказать(QStringLiteral("Не удалось сохранить страницу в файл\r\n") + итог.file, заголовок);
        return false;
    case kit::PrintOutcome::Cancelled: return false;
    }
    return false;
}
