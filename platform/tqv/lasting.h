#pragma once

#include <utility>

namespace TQV {

/// Holds a static object that is never destroyed, since other static objects may outlive it at
/// exit.
template <class T>
union Lasting {
    template <class... Arguments>
    constexpr explicit Lasting(Arguments&&... arguments)
        : object(std::forward<Arguments>(arguments)...) {}
    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;
    constexpr ~Lasting() {} // NOLINT(modernize-use-equals-default): that would be deleted.

    T object;
};

} // namespace TQV
