// A file the program loads (the print module) only from where no other
// user could have put or changed it: the folders from the root down and
// the file the user's or root's, writable by no one else, each link the
// user's or root's and resolved. As root and as an ordinary user.
#include "each_user.h"
#include "kit/own_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using each_user::User;

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Whom a planted entry belongs to: the user the check runs for, or another.
enum class Owner { User, Other };

struct Planter {
    const User& u;
    QString base;
    uid_t uidOf(Owner o) const { return o == Owner::User ? u.uid : u.other; }
    bool own(const QString& path, Owner o) const
    {
        const uid_t uid = uidOf(o);
        return uid == ::geteuid() || ::lchown(native(path).constData(), uid, uid == u.uid ? u.gid : uid) == 0;
    }
    bool folder(const QString& name, mode_t mode, Owner o = Owner::User) const
    {
        const QString path = base + QLatin1Char('/') + name;
        return ::mkdir(native(path).constData(), 0700) == 0 && own(path, o)
            && ::chmod(native(path).constData(), mode) == 0;
    }
    bool file(const QString& name, mode_t mode, Owner o = Owner::User) const
    {
        const QString path = base + QLatin1Char('/') + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write("module") != 6) return false;
        f.close();
        return own(path, o) && ::chmod(native(path).constData(), mode) == 0;
    }
    bool link(const QString& target, const QString& name, Owner o = Owner::User) const
    {
        const QString path = base + QLatin1Char('/') + name;
        return ::symlink(native(target).constData(), native(path).constData()) == 0 && own(path, o);
    }
};

TEST(OwnFile, OnlyWhereNoOtherUserCouldPutOrChangeIt)
{
    struct Case {
        const char* what;
        bool needsAnother;  // only root can plant another user's entries
        std::function<bool(const Planter&)> plant;
        const char* asked;     // from the base
        const char* resolved;  // from the base; null: refused
        const char* why;       // in the reason of a refusal
        bool missing;
    };
    const Case cases[] = {
        {"the user's file in the user's folder", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.file("m/mod", 0644); }, "m/mod", "m/mod", "", false},
        {"the same asked through ..", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.folder("b", 0755) && p.file("m/mod", 0644); },
         "b/../m/mod", "m/mod", "", false},
        {"a file others may write", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.file("m/mod", 0646); }, "m/mod", nullptr,
         "other users may write it", false},
        {"its folder writable by others", false,
         [](const Planter& p) { return p.folder("ww", 0777) && p.file("ww/mod", 0644); }, "ww/mod", nullptr,
         "/ww: other users may write in it", false},
        {"its folder writable by all, sticky", false,
         [](const Planter& p) { return p.folder("st", 01777) && p.file("st/mod", 0644); }, "st/mod", nullptr,
         "/st: other users may write in it", false},
        {"a folder on the way writable by others", false,
         [](const Planter& p) { return p.folder("ww", 0777) && p.folder("ww/lib", 0755) && p.file("ww/lib/mod", 0644); },
         "ww/lib/mod", nullptr, "/ww: other users may write in it", false},
        // As the temporary folder: what is taken from it is the user's.
        {"a sticky folder on the way, the user's folder in it", false,
         [](const Planter& p) { return p.folder("st", 01777) && p.folder("st/lib", 0755) && p.file("st/lib/mod", 0644); },
         "st/lib/mod", "st/lib/mod", "", false},
        {"the user's link to a file of theirs", false,
         [](const Planter& p) {
             return p.folder("m", 0755) && p.folder("real", 0755) && p.file("real/mod", 0644)
                 && p.link(p.base + "/real/mod", "m/mod");
         },
         "m/mod", "real/mod", "", false},
        {"a relative link through ..", false,
         [](const Planter& p) {
             return p.folder("m", 0755) && p.folder("real", 0755) && p.file("real/mod", 0644)
                 && p.link("../real/mod", "m/mod");
         },
         "m/mod", "real/mod", "", false},
        {"a folder reached by the user's link", false,
         [](const Planter& p) {
             return p.folder("real", 0755) && p.file("real/mod", 0644) && p.link(p.base + "/real", "lib");
         },
         "lib/mod", "real/mod", "", false},
        {"a link to a file in a folder others may write", false,
         [](const Planter& p) {
             return p.folder("m", 0755) && p.folder("ww", 0777) && p.file("ww/mod", 0644)
                 && p.link(p.base + "/ww/mod", "m/mod");
         },
         "m/mod", nullptr, "/ww: other users may write in it", false},
        {"a link to nothing", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.link(p.base + "/m/gone", "m/mod"); }, "m/mod",
         nullptr, "/m/gone: it does not exist", true},
        {"nothing there", false, [](const Planter& p) { return p.folder("m", 0755); }, "m/mod", nullptr,
         "/m/mod: it does not exist", true},
        {"no such folder", false, [](const Planter&) { return true; }, "none/mod", nullptr,
         "/none: it does not exist", true},
        {"a folder in the file's place", false,
         [](const Planter& p) { return p.folder("m", 0755) && p.folder("m/mod", 0755); }, "m/mod", nullptr,
         "/m/mod: it is not a file", false},
        {"another user's link to their file", true,
         [](const Planter& p) {
             return p.folder("m", 0755) && p.folder("theirs", 0755, Owner::Other)
                 && p.file("theirs/mod", 0644, Owner::Other) && p.link(p.base + "/theirs/mod", "m/mod", Owner::Other);
         },
         "m/mod", nullptr, "/m/mod: it is a link of another user", false},
        {"another user's file", true,
         [](const Planter& p) { return p.folder("m", 0755) && p.file("m/mod", 0644, Owner::Other); }, "m/mod",
         nullptr, "/m/mod: it belongs to another user", false},
        {"another user's folder", true,
         [](const Planter& p) { return p.folder("m", 0755, Owner::Other) && p.file("m/mod", 0644); }, "m/mod",
         nullptr, "/m: it belongs to another user", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        each_user::forEach(
            [&](const User& u, const QString& base) {
                if (c.needsAnother && u.other == uid_t(-1)) return;
                ASSERT_TRUE(c.plant(Planter{u, base}));
            },
            [&](const User& u, const QString& base) {
                if (c.needsAnother && u.other == uid_t(-1)) return;
                QByteArray why;
                bool missing = false;
                const QString got = kit::ownFile(base + QLatin1Char('/') + QLatin1String(c.asked), why, missing);
                EXPECT_EQ(got, c.resolved ? base + QLatin1Char('/') + QLatin1String(c.resolved) : QString());
                EXPECT_EQ(missing, c.missing);
                if (!c.resolved) {
                    EXPECT_TRUE(why.contains(c.why)) << why.constData();
                }
            });
    }
}

TEST(OwnFile, ARelativePathIsRefused)
{
    QByteArray why;
    bool missing = true;
    EXPECT_EQ(kit::ownFile(QStringLiteral("lib/mod"), why, missing), QString());
    EXPECT_FALSE(missing);
    EXPECT_TRUE(why.contains("not a full path"));
}

}  // namespace
