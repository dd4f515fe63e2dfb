#pragma once

// Host values to native ones and back: the shared road, and the infrastructure's own types.

#include "platform/host/object.h"
#include "platform/tqv/class_object.h"
#include "platform/tqv/deviant_registry.h"
#include "platform/tqv/model.h"
#include "platform/tqv/value_object.h"

namespace umlmm::hb {

using xobj::ZAZInterned;
using xobj::ZAZValue;

/// A null or empty text gives the empty name.
ZAZInterned internName(const char* text);

/// The same for a text that lasts and never changes, which is interned only once.
inline ZAZInterned internConstant(const char* text) {
    return xobj::internal::makeInternedOnce(text);
}

inline std::size_t hostArrayElementCount(const haArray_tag* array) {
    if (array->hasOpaqueDimensions()) {
        array->_complete_opaque_dimensions();
    }
    std::size_t count = 1;
    for (const std::size_t extent : array->dimensions()) {
        count *= extent;
    }
    return count;
}

/// What the first object of a host array stands for. An empty array stands for nothing.
TQV::DeviantRegistry::VariantInfo variantFromHost(ZAZValue value, ZAZInterned hostClass);

/// A null handle for an empty array, and for an object of another kind.
template <class Handle>
Handle handleFromHost(ZAZValue value, ZAZInterned hostClass) {
    const auto [object, deviant] = variantFromHost(value, hostClass);
    return TQV::castTo<Handle>(object, deviant);
}

TQV::Object objectFromHost(ZAZValue value);

/// The host object of one view. A new one gets a reference on the native object, which
/// ClassMetaData::destroyInstance gives back. A null object gives an empty value of the class.
ZAZValue resultToHost(TQV::ReferenceCountingIntf* object, TQV::Deviant deviant, bool immutable,
                      ZAZInterned hostClass);

/// The same under the class that the object names for itself; `declared` is for a null one.
ZAZValue namedResultToHost(TQV::NSInterface::ObjectIntf* object, TQV::Deviant deviant,
                           bool immutable, ZAZInterned declared);

/// A host type name that is put together while compiling.
class HostName {
public:
    constexpr HostName(std::initializer_list<std::string_view> parts) {
        std::size_t length = 0;
        for (const std::string_view part : parts) {
            length += part.copy(text_.data() + length, part.size());
        }
    }
    constexpr operator const char*() const { return text_.data(); }

private:
    std::array<char, 72> text_{};
};

/// How a native type meets the host: its `name` in signatures, and
///     T fromHost(ZAZValue value, ZAZInterned declaredType)
///     ZAZValue toHost(const T& value, ZAZInterned declaredType)
template <class T>
struct HostType {
    static_assert(sizeof(T) == 0,
                  "This type has no host form; is its conversions header included?");
};

template <>
struct HostType<void> {
    static constexpr const char* name = "void";
};

template <>
struct HostType<bool> {
    static constexpr const char* name = "logical scalar";
    static bool fromHost(ZAZValue value, ZAZInterned /*type*/) { return value.raw != 0; }
    static ZAZValue toHost(bool value, ZAZInterned /*type*/) { return {.raw = value ? 1 : 0}; }
};

template <>
struct HostType<int> {
    static constexpr const char* name = "int32 scalar";
    static int fromHost(ZAZValue value, ZAZInterned /*type*/) {
        return static_cast<int>(value.raw);
    }
    static ZAZValue toHost(int value, ZAZInterned /*type*/) { return {.raw = value}; }
};

/// A handle whose results are announced under the declared class.
template <class Handle>
struct DeclaredHandleType {
    static Handle fromHost(ZAZValue value, ZAZInterned type) {
        return handleFromHost<Handle>(value, type);
    }
    static ZAZValue toHost(const Handle& handle, ZAZInterned type) {
        return resultToHost(handle.intf(), handle.deviant(), Handle::isImmutable, type);
    }
};

/// A handle whose results are announced under the class that the object names for itself.
template <class Handle>
struct ObjectHandleType : DeclaredHandleType<Handle> {
    static ZAZValue toHost(const Handle& handle, ZAZInterned type) {
        return namedResultToHost(handle.intf(), handle.deviant(), Handle::isImmutable, type);
    }
};

#define KVUML_OBJECT_HANDLE(Name)                              \
    template <>                                                \
    struct HostType<TQV::Name> : ObjectHandleType<TQV::Name> { \
        static constexpr const char* name = "TQV." #Name;      \
    };
KVUML_OBJECT_HANDLE(Object)
KVUML_OBJECT_HANDLE(ImmutableObject)
KVUML_OBJECT_HANDLE(Model)
KVUML_OBJECT_HANDLE(ImmutableModel)
KVUML_OBJECT_HANDLE(FactoryObject)
KVUML_OBJECT_HANDLE(ImmutableFactoryObject)
KVUML_OBJECT_HANDLE(ImmutablePackage)
KVUML_OBJECT_HANDLE(ImmutableType)
KVUML_OBJECT_HANDLE(ImmutableClass)
KVUML_OBJECT_HANDLE(ImmutableDataType)
#undef KVUML_OBJECT_HANDLE

/// The host object of a result, made before the edit that answers it.
struct Announced {
    ZAZValue value;
};

template <>
struct HostType<Announced> {
    static ZAZValue toHost(Announced announced, ZAZInterned /*type*/) { return announced.value; }
};

/// The same, under the host class of `Declared`. The sequence bodies answer Announced, so that
/// value types share the invokers whose inputs do not name them.
template <class Declared>
struct AnnouncedAs : Announced {
    static ZAZInterned type() { return internConstant(HostType<Declared>::name); }
};

template <class Declared>
struct HostType<AnnouncedAs<Declared>> : HostType<Announced> {
    static constexpr const char* name = HostType<Declared>::name;
};

} // namespace umlmm::hb
