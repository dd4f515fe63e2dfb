#pragma once

// The keys with which one interface of an object is asked for another.

#include <cstdint>
#include <typeinfo>
#include <utility>

namespace TQV {

/// The domain of the infrastructure's own interfaces.
struct VisitationDomain {};

namespace CooperativeVisitor::internal {

/// The domain of the domains.
struct RootVisitationDomain {};

/// Tags are small numbers, distinct across all domains, and the same in every library.
using Tag = std::uint32_t;

Tag GetTag(const std::type_info& type, const std::type_info& domain);

struct ClassInfo {
    static ClassInfo of(const std::type_info& type, const std::type_info& domain);
    bool operator==(const ClassInfo&) const = default;

    Tag domain;
    Tag type;
};

} // namespace CooperativeVisitor::internal

using CastKey = CooperativeVisitor::internal::ClassInfo;

/// The key of an interface, computed once.
template <class Intf>
const CastKey& castKey() {
    static const CastKey key = CastKey::of(typeid(Intf), typeid(typename Intf::Domain));
    return key;
}

/// Base of an interface `Self` that extends `Base`: makes `cast` answer it.
template <class Self, class Base>
class Castable : public Base {
public:
    template <class... Arguments>
    explicit Castable(Arguments&&... arguments) : Base(std::forward<Arguments>(arguments)...) {}

    void* cast(const CastKey& key) override {
        return key == castKey<Self>() ? static_cast<Self*>(this) : Base::cast(key);
    }
};

} // namespace TQV
