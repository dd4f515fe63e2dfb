#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace xobj {

/// Base of a class T whose objects come and go one at a time, on nearly every call. It keeps the
/// storage of the last one for the next, which spares that call the allocator.
template <class T>
class Recycled {
public:
    [[gnu::always_inline]] static void* operator new(std::size_t size) {
        return spare ? std::exchange(spare, nullptr) : ::operator new(size);
    }

    [[gnu::always_inline]] static void operator delete(void* storage) noexcept {
        if (isEnabled && !spare) {
            spare = storage;
        } else {
            ::operator delete(storage);
        }
    }

private:
#ifdef __SANITIZE_ADDRESS__
    static constexpr bool isEnabled = false; // It would hide a use after free.
#else
    static constexpr bool isEnabled = true;
#endif

    static inline void* spare = nullptr;
};

} // namespace xobj
