// Linked into the checks' print modules: says on standard error, and in
// the file TORVIN_TEST_LOAD_MARK names, that the module was loaded, as it
// is loaded and before anything of it is asked for.
#include <cstdio>
#include <cstdlib>

namespace {
__attribute__((constructor)) void markLoaded()
{
    std::fputs("torvin-check: a marked print module was loaded\n", stderr);
    if (const char* mark = std::getenv("TORVIN_TEST_LOAD_MARK")) {
        if (std::FILE* f = std::fopen(mark, "a")) {
            std::fputs("loaded\n", f);
            std::fclose(f);
        }
    }
}
}  // namespace
