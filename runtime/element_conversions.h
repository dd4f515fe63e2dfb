#pragma once

// Elements to and from the host.

#include "platform/umlmm/elements.h"
#include "runtime/conversions.h"

#include <boost/container/static_vector.hpp>

#include <vector>

namespace umlmm::hb {

/// "umlmm.Package" or "umlmm.ImmutablePackage".
std::string hostClassOf(Metaclass metaclass, bool immutable);

template <IsElement Handle>
struct HostType<Handle> : ObjectHandleType<Handle> {
    static constexpr HostName name{Handle::isImmutable ? "umlmm.Immutable" : "umlmm.",
                                   nameOf(Handle::metaclass)};
};

/// The object as an element of the metaclass, or a null handle with the same deviant.
TQV::ClassObject castTo(Metaclass metaclass, TQV::ReferenceCountingIntf* object,
                        TQV::Deviant deviant);

/// A way to create an element: its metaclass, and the references that are given to it at once.
struct Creation {
    struct Reference {
        std::string property;
        Metaclass type;
        std::string_view argument{}; ///< A text that lasts, if the host names the argument.
    };
    static constexpr std::size_t maxReferences = 3;

    /// The arguments of one call.
    class Arguments {
    public:
        /// `values` and `types` begin with the first reference.
        Arguments(const Creation& creation, const ZAZValue* values, const ZAZInterned* types);

        operator std::span<const InitialReference>() const {
            return {references_.data(), references_.size()};
        }

    private:
        boost::container::static_vector<InitialReference, maxReferences> references_;
    };

    /// The host types of a record that takes `firstInput` and then the references.
    class Signature {
    public:
        Signature(const Creation& creation, const char* firstInput);
        Signature(const Signature&) = delete;
        Signature& operator=(const Signature&) = delete;

        const char* result() const { return result_.c_str(); }
        std::span<const char* const> inputs() const { return inputs_; }

    private:
        std::string result_;
        std::array<std::string, maxReferences> references_;
        std::vector<const char*> inputs_;
    };

    Metaclass metaclass;
    std::vector<Reference> references;
};

} // namespace umlmm::hb
