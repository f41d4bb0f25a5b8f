// What a part of a test writes on standard error, caught through a file.
#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>

#include <unistd.h>

inline QByteArray stderrOf(const std::function<void()>& run)
{
    std::fflush(stderr);
    QTemporaryFile file;
    if (!file.open()) return "<no file>";
    const int saved = ::dup(2);
    ::dup2(file.handle(), 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}
