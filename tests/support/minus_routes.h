// The routes by which a minus could reach a box of unsigned numbers: typed,
// pasted by each paste route the platform has, dropped, or committed by an
// input method, as the hyphen-minus and as the typographic minus.
#pragma once

#include "kit/controls.h"
#include "testing/driver.h"
#include "route_name.h"

#include <QApplication>
#include <QClipboard>
#include <QString>
#include <string>
#include <vector>

// The routes (and texts) after which the box holds a minus; none for a box
// that refuses it every way. The box keeps the text it had before.
inline std::vector<std::string> routesBringingAMinus(kit::Control* box)
{
    using R = kit::drive::Route;
    const auto textOf = [box] {
        if (auto* t = dynamic_cast<kit::TextBox*>(box)) return t->Text();
        if (auto* cb = dynamic_cast<kit::ComboBox*>(box)) return cb->Text();
        return QString();
    };
    const auto setText = [box](const QString& s) {
        if (auto* t = dynamic_cast<kit::TextBox*>(box)) t->setText(s);
        if (auto* cb = dynamic_cast<kit::ComboBox*>(box)) cb->setText(s);
    };
    const QString before = textOf();
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    std::vector<std::string> found;
    for (const QString& minus : {QStringLiteral("-1"), QString(QChar(0x2212)) + QStringLiteral("1")}) {
        for (R route : {R::Typed, R::CtrlV, R::ShiftInsert, R::ContextMenu, R::MiddleClick, R::Drop, R::InputMethod}) {
            if (route == R::MiddleClick && !selection) continue;
            setText(QString());
            kit::drive::enterBy(box, route, minus);
            const QString now = textOf();
            if (now.contains(QLatin1Char('-')) || now.contains(QChar(0x2212)))
                found.push_back(std::string(routeName(route)) + " " + minus.toStdString());
        }
    }
    setText(before);
    return found;
}
