// A test program of its own: it replaces the global operator new and delete and,
// without a sanitizer, malloc and its sisters, to count every heap allocation of the
// process. The library allocates only while it starts; the calls a host makes after
// that must allocate nothing. Only the calls under test are counted: the test
// framework allocates as it likes around them.
#include "support/TempDir.h"

#include <zalmenu/zalmenu.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

namespace {

struct Counts {
    long news = 0; // operator new, every form
    long mallocs = 0; // malloc, calloc, realloc, aligned allocations
};

bool gCounting = false;
Counts gCounts;

void countNew()
{
    if (gCounting)
        ++gCounts.news;
}

void countMalloc()
{
    if (gCounting)
        ++gCounts.mallocs;
}

// The allocations that `calls` makes.
template <typename Calls> Counts allocationsOf(Calls calls)
{
    gCounts = {};
    gCounting = true;
    calls();
    gCounting = false;
    return gCounts;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
#define ZALMENU_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZALMENU_SANITIZED_HEAP 1
#endif
#endif

#if defined(ZALMENU_SANITIZED_HEAP)
// The sanitizer owns malloc; it reports every allocation to a hook instead.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*onMalloc)(const volatile void*, size_t), void (*onFree)(const volatile void*));
namespace {
const int gHooksInstalled = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t) { countMalloc(); }, [](const volatile void*) {});
}
#else
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);

void* malloc(size_t size)
{
    countMalloc();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size)
{
    countMalloc();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, size_t size)
{
    countMalloc();
    return __libc_realloc(pointer, size);
}
void* aligned_alloc(size_t alignment, size_t size)
{
    countMalloc();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** pointer, size_t alignment, size_t size)
{
    countMalloc();
    *pointer = __libc_memalign(alignment, size);
    return *pointer ? 0 : 12; // ENOMEM
}
void free(void* pointer)
{
    __libc_free(pointer);
}
}
#endif

void* operator new(size_t size)
{
    countNew();
    if (void* pointer = std::malloc(size ? size : 1))
        return pointer;
    throw std::bad_alloc();
}
void* operator new[](size_t size)
{
    return operator new(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    countNew();
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void* operator new(size_t size, std::align_val_t alignment)
{
    countNew();
    const auto a = static_cast<size_t>(alignment);
    if (void* pointer = std::aligned_alloc(a, (size + a - 1) / a * a))
        return pointer;
    throw std::bad_alloc();
}
void* operator new[](size_t size, std::align_val_t alignment)
{
    return operator new(size, alignment);
}
void operator delete(void* pointer) noexcept
{
    std::free(pointer);
}
void operator delete[](void* pointer) noexcept
{
    std::free(pointer);
}
void operator delete(void* pointer, size_t) noexcept
{
    std::free(pointer);
}
void operator delete[](void* pointer, size_t) noexcept
{
    std::free(pointer);
}
void operator delete(void* pointer, std::align_val_t) noexcept
{
    std::free(pointer);
}
void operator delete[](void* pointer, std::align_val_t) noexcept
{
    std::free(pointer);
}
void operator delete(void* pointer, size_t, std::align_val_t) noexcept
{
    std::free(pointer);
}
void operator delete[](void* pointer, size_t, std::align_val_t) noexcept
{
    std::free(pointer);
}

namespace {

using Zalvoria::Testing::TempDir;

// Without this, a count of 0 would prove nothing.
TEST(AllocationCounter, SeesNewAndMalloc)
{
    void* volatile fromNew = nullptr;
    void* volatile fromMalloc = nullptr;
    const Counts counts = allocationsOf([&] {
        fromNew = ::operator new(24);
        fromMalloc = std::malloc(24);
    });
    ::operator delete(fromNew);
    std::free(fromMalloc);
    EXPECT_EQ(counts.news, 1);
    EXPECT_GE(counts.mallocs, 1);
}

TEST(NoAllocation, CommandLines)
{
    // Accepted, refused, unknown (which the debug menu traces), long and absent lines,
    // and byte entries of the affix menu.
    const std::string longLine = [] {
        std::string line;
        for (int i = 0; i < 120; ++i)
            line += "KBDALT1;";
        return line + "KBDDFT";
    }();
    const char* lines[] = {"KBDALT1;DBGWRNSAME1", "KBDALT2.", "KBDALT1;KBDALT9", "XYZ", "9900KBDALT1",
        "KBDALT1;;DBGDFT", "", nullptr, longLine.c_str(), "KBDDFT;DBGDFT",
        "PREBK2;K475331K;MNUSAV;K0241K;MNUSAV", "SUFBK2;K414C4CK;MNUSAV;K0D0AK;MNUABT",
        "PRECL2;K475331K;MNUSAV", "PREBK2;K414243K;MNUSAV", "K41K;MNUSAV", "PRECA2;SUFCA2",
        "GS1AIHDRBK2;K414C4CK;MNUSAV;K5BK;MNUSAV", "GS1AITRLBK2;K3031K;MNUSAV;K5DK;MNUSAV",
        "GS1ORDBK2;K30312C3130K;MNUSAV;GS1FNCBK2;K2AK;MNUSAV", "GS1AIENA3;GS1GTINENA1;GS1URLENA2", "GS1DFT"};
    for (const char* line : lines) {
        SCOPED_TRACE(line ? line : "(null)");
        const Counts counts = allocationsOf([&] { ZalMenuExecuteCommand(line); });
        EXPECT_EQ(counts.news, 0);
        EXPECT_EQ(counts.mallocs, 0);
    }
}

TEST(NoAllocation, WriteAndLoadOfTheSettingsFile)
{
    TempDir dir;
    const std::string path = dir.path("settings.xml");
    const std::string missing = dir.path("missing.xml");
    const std::string directory = dir.root().string();
    ASSERT_EQ(ZalMenuExecuteCommand("KBDALT2;DBGWRNSAME1"), 0);

    int32_t results[5] = {};
    const Counts counts = allocationsOf([&] {
        results[0] = ZalMenuWriteToFile(path.c_str(), nullptr);
        results[1] = ZalMenuWriteToFile(path.c_str(), nullptr); // replaces the file
        results[2] = ZalMenuLoadFromFile(path.c_str());
        results[3] = ZalMenuLoadFromFile(missing.c_str());
        results[4] = ZalMenuWriteToFile(directory.c_str(), nullptr);
    });
    EXPECT_EQ(counts.news, 0);
    EXPECT_EQ(counts.mallocs, 0);
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 0);
    EXPECT_EQ(results[2], 0);
    EXPECT_EQ(results[3], 1);
    EXPECT_EQ(results[4], 1);
    ZalMenuExecuteCommand("KBDDFT;DBGDFT");
}

TEST(NoAllocation, FormatRequests)
{
    // In every style and unformatted, with affixes and the AIM identifier, for valid
    // and invalid data and for a buffer that is too small.
    ASSERT_EQ(
        ZalMenuExecuteCommand("PREBK2;K475331K;MNUSAV;KFF41494DK;MNUSAV;SUFBK2;K475331K;MNUSAV;K0DK;MNUSAV"),
        0);
    const std::string data[] = {"0104912345678904"
                                "10ABC123\x1d"
                                "3103001250",
        "16240101", "10AB"};
    const char* settings[] = {"GS1AIENA0", "GS1AIENA1", "GS1AIENA2", "GS1AIENA3", "GS1GTINENA1", "GS1ENA0"};
    char output[128];
    for (const char* line : settings) {
        SCOPED_TRACE(line);
        ASSERT_EQ(ZalMenuExecuteCommand(line), 0);
        const Counts counts = allocationsOf([&] {
            ZalMenuSetAimId('d', '2');
            for (const std::string& text : data) {
                const auto length = static_cast<int32_t>(text.size());
                ZalMenuGs1Format(output, sizeof output, text.c_str(), length);
                ZalMenuGs1Format(output, 8, text.c_str(), length);
            }
        });
        EXPECT_EQ(counts.news, 0);
        EXPECT_EQ(counts.mallocs, 0);
    }
    EXPECT_EQ(ZalMenuExecuteCommand("PRECA2;SUFCA2;GS1DFT;GS1ENA1"), 0);
}

} // namespace
