// What a PDF file the program wrote holds, read off its objects (Qt writes
// their dictionaries as plain text): its pages, each page's media box and
// the size of each picture in it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSize>
#include <QString>

struct PdfFile {
    bool read = false;  // the file opens and starts as a PDF
    int pages = 0;
    QList<QByteArray> mediaBoxes;
    QList<QSize> pictures;
};

inline PdfFile readPdf(const QString& path)
{
    PdfFile pdf;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return pdf;
    const QByteArray bytes = f.readAll();
    pdf.read = bytes.startsWith("%PDF-");
    const QString text = QString::fromLatin1(bytes);
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression picture(
        QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s+(\\d+)\\s*/Height\\s+(\\d+)"));
    for (auto it = page.globalMatch(text); it.hasNext(); it.next()) ++pdf.pages;
    for (auto it = box.globalMatch(text); it.hasNext();) pdf.mediaBoxes << it.next().captured(1).toLatin1();
    for (auto it = picture.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        pdf.pictures << QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return pdf;
}
