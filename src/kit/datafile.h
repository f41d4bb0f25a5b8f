// The program's data file: raw bytes at 1-based positions, created empty
// when absent, closed after every access. A file that cannot be opened is
// no error for the user: reads give zero, writes are skipped. A file that
// may be read but not written is read as usual; writes to it are skipped.
//
// Only a regular file at the path itself is ever used: a link, a folder, a
// device or a pipe in its place is neither read nor written nor changed, and
// counts as a file that cannot be opened. A file owned by another user is
// read but never written. Every write is whole or absent: the new contents go
// to a temporary file beside it, which then takes the file's place.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace kit {

// The folder the data file lives in: the executable's folder when the user
// may write it and other users may not (a folder others may write only when
// it is the user's own), else the per-user data folder. Tests point it
// elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder);
// Whether the executable's folder may hold the data file by that rule.
bool fitsTheDataFile(const QString& folder);

namespace datafile {
// "Calс.dаt": the fifth and eighth characters are Cyrillic (с, а).
QString fileName();
QString path();

QByteArray readBytes(qint64 position, int count);           // zero-filled past the end
bool writeBytes(qint64 position, const QByteArray& bytes);  // zero-fills any gap

// Several records written in one save: all of them or none.
struct Piece {
    qint64 position;
    QByteArray bytes;
};
bool writePieces(std::initializer_list<Piece> pieces);

double readDouble(qint64 position);
void writeDouble(qint64 position, double value);
int16_t readInt16(qint64 position);
void writeInt16(qint64 position, int16_t value);
int32_t readInt32(qint64 position);
void writeInt32(qint64 position, int32_t value);
// Fixed-length text in the 8-bit code page, as the original stored it.
QString readText(qint64 position, int length);
void writeText(qint64 position, const QString& text, int length);
}  // namespace datafile

}  // namespace kit
