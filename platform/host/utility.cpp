/*
 * Wraps the C library's release and formatting of storage for plug-ins, and allocates
 * HostAllocated objects with calloc, so that utFree can give them back with free.
 */
#include "platform/host/utility.h"

#include "platform/host/out_of_memory.h"

#include <cstdio>
#include <cstdlib>

void utFree(void* storage) noexcept {
    std::free(storage);
}

void utPrintf(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
}

int utVSNprintf(char* buffer, std::size_t size, const char* format, std::va_list arguments) {
    const int length = std::vsnprintf(buffer, size, format, arguments);
    // As with vsnprintf, an answer of size or more means that the text was cut short.
    return length < 0 ? -1 : length;
}

void* xobj::HostAllocated::operator new(std::size_t size) {
    void* storage = std::calloc(size, 1);
    if (!storage) {
        throw foundation::core::except::bad_alloc();
    }
    return storage;
}
