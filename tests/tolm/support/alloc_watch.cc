#include "tests/tolm/support/alloc_watch.h"

#if defined(__SANITIZE_ADDRESS__)
#define ALLOC_WATCH_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ALLOC_WATCH_HOOKS 1
#endif
#endif

#ifdef ALLOC_WATCH_HOOKS
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
                                                         void (*free_hook)(const volatile void *));
extern "C" size_t __sanitizer_get_allocated_size(const volatile void *p);
#endif

namespace alloc_watch {

namespace {

bool g_watching = false;
// Bytes held beyond the start, which frees of older blocks can take below 0.
long long g_held = 0;
Allocations g_seen;

#ifdef ALLOC_WATCH_HOOKS
void on_malloc(const volatile void *, size_t size)
{
    if (!g_watching)
        return;
    if (size > g_seen.largest)
        g_seen.largest = size;
    g_held += (long long)size;
    if (g_held > (long long)g_seen.peak)
        g_seen.peak = (size_t)g_held;
}

// Called before the block is given back, so its size can still be asked.
void on_free(const volatile void *p)
{
    if (g_watching && p)
        g_held -= (long long)__sanitizer_get_allocated_size(p);
}

bool install()
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
    return installed;
}
#else
bool install()
{
    return false;
}
#endif

} // namespace

bool available()
{
    return install();
}

Allocations watch(const std::function<void()> &fn)
{
    g_seen = {};
    g_held = 0;
    g_watching = install();
    fn();
    g_watching = false;
    return g_seen;
}

} // namespace alloc_watch
