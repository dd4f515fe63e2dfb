#pragma once

// A callable that is passed down a call and not kept: no copy, no allocation, one indirect call.

#include <memory>
#include <utility>

namespace TQV {

template <class Signature>
class FunctionRef;

/// The callable must outlive the call that it is given to.
template <class Result, class... Arguments>
class FunctionRef<Result(Arguments...)> {
public:
    template <class Callable>
    FunctionRef(const Callable& callable) noexcept // NOLINT(google-explicit-constructor)
        : callable_(std::addressof(callable)),
          call_([](const void* target, Arguments... arguments) -> Result {
              return (*static_cast<const Callable*>(target))(std::forward<Arguments>(arguments)...);
          }) {}

    Result operator()(Arguments... arguments) const {
        return call_(callable_, std::forward<Arguments>(arguments)...);
    }

private:
    const void* callable_;
    Result (*call_)(const void*, Arguments...);
};

} // namespace TQV
