#include "kit/app.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TORVIN_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TORVIN_OWN_ALLOCATOR 1
#endif
#endif

namespace {

#ifdef __GLIBC__
// Pages of [p, p + size) that are mapped in.
size_t residentPages(void* p, size_t size)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (uintptr_t(p) + page - 1) & ~(page - 1), end = (uintptr_t(p) + size) & ~(page - 1);
    std::vector<unsigned char> in((end - begin) / page);
    if (mincore(reinterpret_cast<void*>(begin), end - begin, in.data()) != 0) return 0;
    size_t n = 0;
    for (unsigned char c : in) n += c & 1;
    return n;
}

void waitOnce()
{
    QTimer::singleShot(20, [] {});
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QThreadPool::globalInstance()->waitForDone(5000);
}

// As the program sets the heap up.
void keepHeapWarmAsTheProgramDoes()
{
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
    kit::keepHeapWarm();
}

// Whether the next block of `size` bytes is memory already mapped in.
void expectNextBlockMapped(size_t size)
{
    void* next = malloc(size);
    ASSERT_NE(next, nullptr);
    EXPECT_GE(residentPages(next, size), size / size_t(sysconf(_SC_PAGESIZE)) - 1);
    free(next);
}
#endif

}  // namespace

// Memory the heap has just taken from the system is mapped in while the
// program waits, so that the next window's pixels find it ready.
TEST(HeapWarm, GrownHeapMappedInWhileIdle)
{
#if !defined(__GLIBC__) || defined(TORVIN_OWN_ALLOCATOR)
    GTEST_SKIP() << "the C library's own heap only";
#else
    keepHeapWarmAsTheProgramDoes();
    waitOnce();
    // The heap grows by memory nothing has written yet (what it had free
    // is taken first).
    std::vector<void*> held;
    for (void* end = sbrk(0); sbrk(0) == end && held.size() < 4096;) held.push_back(malloc(1 << 20));
    waitOnce();
    // The next large block is where the heap was warmed.
    expectNextBlockMapped(1 << 20);
    for (void* p : held) free(p);
#endif
}

// What a window keeps (cached letters, bevels) can land after its pixels
// at the heap's free end: once it closes, the free end is smaller than the
// next window's pixels though the end has not moved. It is warmed again.
TEST(HeapWarm, FreeEndWarmedAgainAfterAWindowCloses)
{
#if !defined(__GLIBC__) || defined(TORVIN_OWN_ALLOCATOR)
    GTEST_SKIP() << "the C library's own heap only";
#else
    keepHeapWarmAsTheProgramDoes();
    auto* window = new QWidget;
    window->resize(120, 80);
    window->show();
    waitOnce();
    // A free end just large enough for the window's pixels and what is
    // kept after them.
    std::vector<void*> held;
    free(malloc(2 << 20));
    while (mallinfo2().keepcost > (1500 << 10)) held.push_back(malloc(32 << 10));
    void* const end = sbrk(0);
    void* pixels = malloc(1400 << 10);
    void* kept = malloc(64 << 10);
    free(pixels);
    ASSERT_EQ(sbrk(0), end);
    delete window;
    waitOnce();
    // The next window's pixels, too many for the hole the last ones left,
    // come from the free end.
    expectNextBlockMapped(1500 << 10);
    free(kept);
    for (void* p : held) free(p);
#endif
}
