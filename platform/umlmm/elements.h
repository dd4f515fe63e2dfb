#pragma once

// The interface and the two handles of every metaclass: NSInterface::PackageIntf, ImmutablePackage
// and Package, and so on.

#include "platform/tqv/class_object.h"
#include "platform/umlmm/metaclass_list.h"
#include "platform/umlmm/value_types.h"

namespace TQV {
class Model;
}

namespace umlmm {

#define UMLMM_ENUMERATE(Name, ...) Name,
enum class Metaclass : std::uint8_t { UMLMM_METACLASSES(UMLMM_ENUMERATE) };
#undef UMLMM_ENUMERATE

#define UMLMM_QUOTE(Name, ...) std::string_view(#Name),
inline constexpr std::array metaclassNames{UMLMM_METACLASSES(UMLMM_QUOTE)};
#undef UMLMM_QUOTE

constexpr std::string_view nameOf(Metaclass metaclass) {
    return metaclassNames[static_cast<std::size_t>(metaclass)];
}

/// The directory that assertion failures name for the metamodel's headers.
inline constexpr std::string_view headerDirectory =
    "../../../../../src/include/uml_metamodel/umlmm/";

const TQV::IntrospectiveMethods& introspectiveMethodsOf(Metaclass metaclass);
const TQV::CastKey& castTagsFor(Metaclass metaclass);

/// The first value of a reference property of a new element. A null element leaves it unset.
struct InitialReference {
    const char* property = nullptr;
    TQV::ClassObject element{};
    std::string_view argument{}; ///< What errors call it; the property's name if it is empty.
};

/// Takes a new element, with its references set, before the model keeps it.
using Announce = TQV::FunctionRef<void(const TQV::ClassObject& element)>;

/// Makes a new element of a concrete metaclass and gives it to `announce`; the model then keeps it
/// until it is destroyed. Raises, and makes nothing, if the model is null, a reference cannot be
/// set, or `announce` raises. One element given for two references that would both own it is
/// refused, since the second would take it from the first.
void create(Metaclass metaclass, const TQV::Model& model,
            std::span<const InitialReference> references, Announce announce);
/// The same, answering the new element, for a caller that has nothing to announce.
TQV::ClassObject create(Metaclass metaclass, const TQV::Model& model,
                        std::span<const InitialReference> references = {});

namespace NSInterface {

[[noreturn]] void refuseUnnamedInterface(Metaclass metaclass);

/// It adds no operation to ClassObjectIntf, and that is what a cast with its key answers; so one
/// implementation serves all metaclasses. That implementation overrides the four defaults.
template <Metaclass metaclass>
class MetaclassIntf : public TQV::NSInterface::ClassObjectIntf {
public:
    using Domain = VisitationDomain;

    static const TQV::IntrospectiveMethods& sIntrospectiveMethods() {
        return introspectiveMethodsOf(metaclass);
    }

    void incRef() const override {}
    void decRef() const override {}
    bool deviant_isValid(TQV::Deviant /*deviant*/) const override { return false; }
    const char* getXobjName(bool /*immutable*/) const override {
        refuseUnnamedInterface(metaclass);
    }
};

} // namespace NSInterface

/// What a host handle of a meta-property class stands for.
struct MetaProperty {};

template <Metaclass M>
class ElementHandle : public TQV::ImmutableClassObject {
public:
    static constexpr Metaclass metaclass = M;
    using Interface = NSInterface::MetaclassIntf<M>;
    using MetaProperty = umlmm::MetaProperty;

    using ImmutableClassObject::ImmutableClassObject;

    static TQV::ImmutableClass MetaClass() {
        return {Interface::sIntrospectiveMethods().metaClass, TQV::metaDeviant()};
    }
};

template <class T>
concept IsElement = requires {
    T::metaclass;
};

#define UMLMM_DECLARE(Name, ...)                            \
    namespace NSInterface {                                 \
    using Name##Intf = MetaclassIntf<Metaclass::Name>;      \
    }                                                       \
    using Immutable##Name = ElementHandle<Metaclass::Name>; \
    using Name = TQV::Mutable<Immutable##Name>;
UMLMM_METACLASSES(UMLMM_DECLARE)
#undef UMLMM_DECLARE

} // namespace umlmm
