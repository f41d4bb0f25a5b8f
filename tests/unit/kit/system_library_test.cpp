// A library of the system's loaded at the first call instead of linked: by
// its file name on the system's library path alone, its functions typed by
// its header, a library or function missing thrown for the program to say.
#include "kit/system_library.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#define MPFR_USE_NO_MACRO
#include <mpfr.h>

#include <string>

namespace {

TEST(SystemLibrary, TheFunctionIsTheLibrarysOwnTypedByItsHeader)
{
    decltype(&mpfr_get_version) version = nullptr;
    kit::resolve(version, TORVIN_MPFR_LIBRARY, "mpfr_get_version");
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(version(), MPFR_VERSION_STRING);
    // Asked again, the same function of the one library loaded.
    EXPECT_EQ(kit::systemFunction(TORVIN_MPFR_LIBRARY, "mpfr_get_version"), reinterpret_cast<void*>(version));
}

kit::LibraryMissing missing(const std::string& file, const char* name)
{
    try {
        kit::systemFunction(file.c_str(), name);
    } catch (const kit::LibraryMissing& m) {
        return m;
    }
    ADD_FAILURE() << file << " " << name << " was found";
    return {};
}

TEST(SystemLibrary, AMissingLibraryOrFunctionIsThrownNamed)
{
    const kit::LibraryMissing none = missing("libtorvin-none.so.0", "torvin_none");
    EXPECT_EQ(none.file, "libtorvin-none.so.0");
    EXPECT_EQ(none.function, "");
    const kit::LibraryMissing function = missing(TORVIN_MPFR_LIBRARY, "mpfr_torvin_none");
    EXPECT_EQ(function.file, TORVIN_MPFR_LIBRARY);
    EXPECT_EQ(function.function, "mpfr_torvin_none");
}

// Only the system's library path is searched: a name with a folder, even
// that of the very library loaded, is refused as missing.
TEST(SystemLibrary, ANameWithAFolderIsNotLoaded)
{
    Dl_info where{};
    ASSERT_NE(dladdr(kit::systemFunction(TORVIN_MPFR_LIBRARY, "mpfr_get_version"), &where), 0);
    const std::string path = where.dli_fname;
    ASSERT_NE(path.find('/'), std::string::npos) << path;
    for (const std::string& file : {path, "./" + std::string(TORVIN_MPFR_LIBRARY)}) {
        SCOPED_TRACE(file);
        const kit::LibraryMissing m = missing(file, "mpfr_get_version");
        EXPECT_EQ(m.file, file);
        EXPECT_EQ(m.function, "");
    }
}

}  // namespace
