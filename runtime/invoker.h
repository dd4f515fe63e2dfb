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

public:
    static void methodInvoker(const Invoker& invoker, const xobj::ZAZClient* /*client*/, int& nlhs,
                              xobj::ZAZValue* plhs, int /*nrhs*/, const xobj::ZAZValue* prhs) {
        proceed(invoker, nlhs, plhs, prhs);
    }
};

template <class... Inputs>
inline constexpr std::array<const char*, sizeof...(Inputs)> hostTypesOf{HostType<Inputs>::name...};

/// An invoker under the host types of a result and its inputs.
template <Invoker::Function invoker, class Result, class... Inputs>
inline constexpr CallShape shapeOf{invoker, HostType<Result>::name, hostTypesOf<Inputs...>};

template <class Body, class Result, class... Inputs>
inline constexpr Invoker::Function invokerOf =
    MethodInvoker<Body, Result, std::remove_cvref_t<Inputs>...>::methodInvoker;

/// A function as a body.
template <class Result, class... Inputs>
Callable callable(Result (*body)(Inputs...)) {
    return {shapeOf<invokerOf<decltype(body), Result, Inputs...>, Result,
                    std::remove_cvref_t<Inputs>...>,
            body};
}

/// A function that serves many classes, published with the narrower types of one of them.
template <class DeclaredResult, class... DeclaredInputs, class Result, class... Inputs>
Callable callableAs(Result (*body)(Inputs...)) {
    static_assert(std::is_invocable_v<decltype(body), DeclaredInputs...> &&
                      std::is_convertible_v<DeclaredResult, Result>,
                  "The declared types must be narrower forms of the function's own");
    return {
        shapeOf<invokerOf<decltype(body), Result, Inputs...>, DeclaredResult, DeclaredInputs...>,
        body};
}

/// A lambda as a body.
template <class Body>
Callable callable(const Body& body) {
    constexpr auto deduce = []<class Result, class... Inputs>(Result (Body::*)(Inputs...) const) {
        return &shapeOf<invokerOf<Body, Result, Inputs...>, Result, std::remove_cvref_t<Inputs>...>;
    };
    return {*deduce(&Body::operator()), body};
}

/// The body of every "getMetaType".
template <class Self>
TQV::ImmutableType objectMetaType(const Self& self) {
    return self.getMetaType();
}

} // namespace umlmm::hb
