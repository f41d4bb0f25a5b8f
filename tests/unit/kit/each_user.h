// Runs a part of a test as each kind of user the program meets: the user
// running the tests and, when that is root, an ordinary user (nobody) in a
// child process that gave root up. Each works in a folder of their own.
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace each_user {

struct User {
    uid_t uid;
    gid_t gid;
    // Another user, whose folders this one must not take for their own.
    uid_t other;
    bool child;
};

inline std::vector<User> users()
{
    if (::geteuid() != 0) return {{::geteuid(), ::getegid(), uid_t(-1), false}};
    return {{0, 0, 65534, false}, {65534, 65534, 65533, true}};
}

// Whether every folder from the root down to the path is root's and none
// lets others replace its entries (writable by root alone, or sticky), as
// the system's temporary folder is.
inline bool rootsAllTheWay(const QString& path)
{
    for (QString f = QDir::cleanPath(path);; f = QFileInfo(f).path()) {
        struct stat st;
        if (::lstat(QFile::encodeName(f).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != 0
            || ((st.st_mode & 022) && !(st.st_mode & S_ISVTX)))
            return false;
        if (f == QLatin1String("/")) return true;
    }
}

// A folder of the user's own in the system's temporary folder, gone at the
// end: made by the test's user, handed to the user.
inline std::unique_ptr<QTemporaryDir> ownFolder(const User& u)
{
    if (!rootsAllTheWay(QDir::tempPath())) return nullptr;
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) return nullptr;
    const QByteArray p = QFile::encodeName(dir->path());
    if (::chmod(p.constData(), 0700) != 0) return nullptr;
    if (u.uid != ::geteuid() && ::chown(p.constData(), u.uid, u.gid) != 0) return nullptr;
    return dir;
}

// A coverage build's counters, written by a child that ends with _exit
// (which skips what writes them at exit); nothing in any other build.
extern "C" int __llvm_profile_write_file(void) __attribute__((weak));
extern "C" void __llvm_profile_initialize_file(void) __attribute__((weak));
inline void keepCoverage()
{
    if (!__llvm_profile_write_file) return;
    // Into a file of the child's own (a name read anew gets its process id):
    // the one a fork inherits may be another user's, closed to it.
    if (const char* name = std::getenv("LLVM_PROFILE_FILE"); name && __llvm_profile_initialize_file) {
        std::string own(name);
        const std::string::size_type dot = own.rfind(".profraw");
        own.insert(dot == std::string::npos ? own.size() : dot, "-child");
        ::setenv("LLVM_PROFILE_FILE", own.c_str(), 1);
        __llvm_profile_initialize_file();
    }
    __llvm_profile_write_file();
}

// Runs `body` as the user: in a forked child that gave root up for another
// user; the child's failures fail the test.
inline void runAs(const User& u, const std::function<void()>& body)
{
    if (!u.child) {
        body();
        return;
    }
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const bool became = ::setgroups(0, nullptr) == 0 && ::setgid(u.gid) == 0 && ::setuid(u.uid) == 0;
        if (became) body();
        std::fflush(nullptr);
        keepCoverage();
        ::_exit(!became ? 2 : ::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "as user " << u.uid << ": " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

// For each user: `prepare` as the test's user (root may give folders to
// others), then `body` as the user, each with a folder of the user's own.
inline void forEach(const std::function<void(const User&, const QString&)>& prepare,
                    const std::function<void(const User&, const QString&)>& body)
{
    for (const User& u : users()) {
        SCOPED_TRACE("as user " + std::to_string(u.uid));
        const auto dir = ownFolder(u);
        if (!dir) {
            // A temporary folder others could swap has none to offer.
            std::printf("note: no folder of user %u's own under %s: that user's part skipped\n", unsigned(u.uid),
                        qPrintable(QDir::tempPath()));
            continue;
        }
        if (prepare) prepare(u, dir->path());
        runAs(u, [&] { body(u, dir->path()); });
    }
}

// An environment variable set (or unset, for a null value) for a scope.
class Env {
public:
    Env(const char* name, const QByteArray& value)
        : m_name(name), m_saved(qgetenv(name)), m_was(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    ~Env()
    {
        if (m_was) qputenv(m_name, m_saved);
        else qunsetenv(m_name);
    }
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

private:
    const char* m_name;
    QByteArray m_saved;
    bool m_was;
};

}  // namespace each_user
