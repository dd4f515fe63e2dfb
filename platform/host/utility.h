#pragma once

#include <cstdarg>
#include <cstddef>

/// Frees storage that was obtained with calloc.
void utFree(void* storage) noexcept;

/// Formatted output to the host's console.
[[gnu::format(printf, 1, 2)]] void utPrintf(const char* format, ...);

/// Writes at most `size` bytes, the terminator included. Answers -1 when formatting fails.
[[gnu::format(printf, 3, 0)]] int utVSNprintf(char* buffer, std::size_t size, const char* format,
                                              std::va_list arguments);

namespace xobj {

/// Base of the descriptions that a plug-in allocates and the host frees. Their storage is
/// zero-filled, and a failure to get it raises the foundation's out-of-memory exception.
class HostAllocated {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* storage) noexcept { utFree(storage); }

    HostAllocated(const HostAllocated&) = delete;
    HostAllocated& operator=(const HostAllocated&) = delete;

protected:
    HostAllocated() = default;
    ~HostAllocated() = default;
};

} // namespace xobj
