#pragma once

// The one invoker: it deduces its conversions and its host types from the signature of the body.

#include "runtime/conversions.h"
#include "runtime/method_record.h"

#include <tuple>

namespace umlmm::hb {

/// The check of the first converted input, which comes after all conversions and before the body.
inline void validateFirstInput(const Invoker& invoker, const void* input) {
    if (invoker.signature->hasSelf) {
        xobj::factory::impl::validateSelfPointer(input);
    } else {
        xobj::factory::impl::validateSelfPointer(input, invoker);
    }
}

/// A result goes to the first output even if the host asked for none.
inline void noteResult(int& nlhs) {
    if (nlhs == 0) {
        nlhs = 1;
    }
}

template <class Body, class Result, class... Inputs>
class MethodInvoker {
    /// Converts one more input on each level, so they are made in order and released in reverse.
    template <class... Converted>
    static void proceed(const Invoker& invoker, int& nlhs, xobj::ZAZValue* plhs,
                        const xobj::ZAZValue* prhs, const Converted&... converted) {
        constexpr std::size_t next = sizeof...(Converted);
        if constexpr (next < sizeof...(Inputs)) {
            using Input = std::tuple_element_t<next, std::tuple<Inputs...>>;
            proceed(invoker, nlhs, plhs, prhs, converted...,
                    HostType<Input>::fromHost(prhs[next], invoker.signature->inputs[next]));
        } else {
            if constexpr (next > 0) {
                validateFirstInput(invoker, &std::get<0>(std::tie(converted...)));
            }
            if constexpr (std::is_void_v<Result>) {
                bodyOf<Body>(invoker)(converted...);
            } else {
                plhs[0] = HostType<Result>::toHost(bodyOf<Body>(invoker)(converted...),
                                                   invoker.signature->result);
                noteResult(nlhs);
            }
        }
    }

    static void methodInvoker(const Invoker& invoker, const xobj::ZAZClient* /*client*/, int& nlhs,
                              xobj::ZAZValue* plhs, int /*nrhs*/, const xobj::ZAZValue* prhs) {
        proceed(invoker, nlhs, plhs, prhs);
    }

    static constexpr std::array<const char*, sizeof...(Inputs)> inputs{HostType<Inputs>::name...};

public:
    static constexpr CallShape shape{methodInvoker, HostType<Result>::name, inputs};
};

/// A function as a body.
template <class Result, class... Inputs>
Callable callable(Result (*body)(Inputs...)) {
    return {MethodInvoker<decltype(body), Result, std::remove_cvref_t<Inputs>...>::shape, body};
}

/// A lambda as a body.
template <class Body>
Callable callable(const Body& body) {
    constexpr auto shapeOf = []<class Result, class... Inputs>(Result (Body::*)(Inputs...) const) {
        return &MethodInvoker<Body, Result, std::remove_cvref_t<Inputs>...>::shape;
    };
    return {*shapeOf(&Body::operator()), body};
}

/// The body of every "getMetaType".
template <class Self>
TQV::ImmutableType objectMetaType(const Self& self) {
    return self.getMetaType();
}

} // namespace umlmm::hb
