#include "support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define ZALMENU_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZALMENU_SANITIZED_HEAP 1
#endif

// Counts every heap allocation of the process that links it, whichever library makes
// it: it replaces the global operator new and delete and, with glibc, malloc and its
// sisters, which hand every request to glibc's own allocator. Under a sanitizer, which
// owns malloc, a hook of the sanitizer counts instead.
#if defined(__GLIBC__) && !defined(ZALMENU_SANITIZED_HEAP)
#define ZALMENU_COUNT_MALLOC 1
#endif

namespace {

std::atomic<uint64_t> gAllocations{0};

void count()
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
}

#if defined(ZALMENU_SANITIZED_HEAP)
// The sanitizer owns malloc and reports each of its allocations to a hook, operator
// new's included: new then does not count a second time.
void countNew() { }
#else
void countNew()
{
    count();
}
#endif

} // namespace

#if defined(ZALMENU_COUNT_MALLOC)

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);

void* malloc(size_t size) noexcept
{
    count();
    return __libc_malloc(size);
}

void* calloc(size_t count_, size_t size) noexcept
{
    count();
    return __libc_calloc(count_, size);
}

void* realloc(void* pointer, size_t size) noexcept
{
    count();
    return __libc_realloc(pointer, size);
}

void* memalign(size_t alignment, size_t size) noexcept
{
    count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return 22; // EINVAL
    count();
    void* pointer = __libc_memalign(alignment, size);
    if (!pointer)
        return 12; // ENOMEM
    *result = pointer;
    return 0;
}

void free(void* pointer) noexcept
{
    __libc_free(pointer);
}
} // extern "C"

namespace {
// operator new counts once, not again in malloc.
void* rawAllocate(size_t size)
{
    return __libc_malloc(size);
}
void* rawAllocateAligned(size_t alignment, size_t size)
{
    return __libc_memalign(alignment, size);
}
void rawFree(void* pointer)
{
    __libc_free(pointer);
}
} // namespace

#else

namespace {
void* rawAllocate(size_t size)
{
    return std::malloc(size);
}
void* rawAllocateAligned(size_t alignment, size_t size)
{
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}
void rawFree(void* pointer)
{
    std::free(pointer);
}
} // namespace

#endif

namespace {

void* allocate(size_t size)
{
    countNew();
    void* pointer = rawAllocate(size == 0 ? 1 : size);
    if (!pointer)
        throw std::bad_alloc();
    return pointer;
}

void* allocateAligned(size_t size, std::align_val_t alignment)
{
    countNew();
    void* pointer = rawAllocateAligned(static_cast<size_t>(alignment), size == 0 ? 1 : size);
    if (!pointer)
        throw std::bad_alloc();
    return pointer;
}

} // namespace

void* operator new(size_t size)
{
    return allocate(size);
}
void* operator new[](size_t size)
{
    return allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    countNew();
    return rawAllocate(size == 0 ? 1 : size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    countNew();
    return rawAllocate(size == 0 ? 1 : size);
}
void* operator new(size_t size, std::align_val_t alignment)
{
    return allocateAligned(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment)
{
    return allocateAligned(size, alignment);
}
void operator delete(void* pointer) noexcept
{
    rawFree(pointer);
}
void operator delete[](void* pointer) noexcept
{
    rawFree(pointer);
}
void operator delete(void* pointer, size_t) noexcept
{
    rawFree(pointer);
}
void operator delete[](void* pointer, size_t) noexcept
{
    rawFree(pointer);
}
void operator delete(void* pointer, std::align_val_t) noexcept
{
    rawFree(pointer);
}
void operator delete[](void* pointer, std::align_val_t) noexcept
{
    rawFree(pointer);
}
void operator delete(void* pointer, size_t, std::align_val_t) noexcept
{
    rawFree(pointer);
}
void operator delete[](void* pointer, size_t, std::align_val_t) noexcept
{
    rawFree(pointer);
}

#if defined(ZALMENU_SANITIZED_HEAP)
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*onMalloc)(const volatile void*, size_t), void (*onFree)(const volatile void*));
namespace {
const int gHooksInstalled = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, size_t) { count(); }, [](const volatile void*) {});
} // namespace
#endif

namespace Zalvoria::Testing {

uint64_t allocationCount()
{
    return gAllocations.load(std::memory_order_relaxed);
}

bool countsMalloc()
{
#if defined(ZALMENU_COUNT_MALLOC) || defined(ZALMENU_SANITIZED_HEAP)
    return true;
#else
    return false;
#endif
}

} // namespace Zalvoria::Testing
