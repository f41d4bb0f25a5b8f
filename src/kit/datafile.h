// The program's data file: raw bytes at 1-based positions, created empty
// when absent, closed after every access. A file that cannot be opened is
// no error for the user: reads give zero, writes are skipped. A file that
// may be read but not written is read as usual; writes to it are skipped.
//
// Only a regular file at the path itself is ever used: a link, a folder, a
// device or a pipe in its place is neither opened nor read nor written nor
// changed, and counts as a file that cannot be opened. A file owned by
// another user is neither read nor written. Why the file cannot be used (or
// written, or saved) is said once a run on standard error, with its path.
// The file is the user's alone: made 0600, saved 0600, and a file of the
// user's own that lets others in loses their permissions as soon as it is
// opened, read or written. Every write is whole or absent: the new contents
// go to a fresh file beside it, which then takes the file's place; the old
// contents are copied in pieces of a fixed size, holes kept as holes, so
// that a save holds little memory whatever the size of the file.
#pragma once

#include "kit/own_folder.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace kit {

// The folder the data file lives in: the executable's folder for a copy the
// user keeps in a folder of their own (see fitsTheDataFile), else the
// per-user data folder; empty when neither is the user's own (no data file
// then). The folder is opened when chosen and every access goes through
// that descriptor, so a folder put in its place later is never used.
QString programFolder();
// The choice programFolder makes, for an executable in `exeFolder` (empty:
// the per-user data folder only), as a start makes it.
QString chooseProgramFolder(const QString& exeFolder);
// Tests point it elsewhere: the folder is opened as it is, unchecked.
void setProgramFolder(const QString& folder);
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
// Tests: how the folder is flushed after a save replaced the file (null:
// fsync).
void setFolderSync(int (*sync)(int fd));

double readDouble(qint64 position);
void writeDouble(qint64 position, double value);
int16_t readInt16(qint64 position);
void writeInt16(qint64 position, int16_t value);
int32_t readInt32(qint64 position);
void writeInt32(qint64 position, int32_t value);
// Fixed-length text in the 8-bit Cyrillic code page, blank-padded: one byte
// a character, so that every record keeps its place in the file.
QString readText(qint64 position, int length);
void writeText(qint64 position, const QString& text, int length);
}  // namespace datafile

}  // namespace kit
