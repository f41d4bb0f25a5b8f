// Texts that a paste, a drop or an input method can bring into a box and
// typing would not: a sign, letters, either decimal sign, a blank, a minus
// zero, an exponent, line ends and breaks, a tab, direction marks and a
// zero-width space.
#pragma once

#include <QChar>
#include <QString>
#include <vector>

inline std::vector<QString> pasteTexts()
{
    return {
        QStringLiteral("-1000"),
        QStringLiteral("abc"),
        QStringLiteral("12.5"),
        QStringLiteral("12,5"),
        QStringLiteral("1 000"),
        QStringLiteral("-0"),
        QStringLiteral("1e999"),
        QStringLiteral("12\n"),
        QStringLiteral("12,5\r\n"),
        QStringLiteral("1\r\n2"),
        QStringLiteral("1\t2"),
        QStringLiteral("12") + QChar(0x200F),
        QChar(0x202E) + QStringLiteral("21"),
        QStringLiteral("1") + QChar(0x200B) + QStringLiteral("2"),
    };
}
