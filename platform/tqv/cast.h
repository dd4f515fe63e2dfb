#pragma once

// The keys with which one interface of an object is asked for another.

#include <atomic>
#include <bit>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace TQV {

/// The domain of the infrastructure's own interfaces.
struct VisitationDomain {};

namespace CooperativeVisitor::internal {

/// The domain of the domains.
struct RootVisitationDomain {};

/// Tags are small numbers from 1, distinct across all domains, and the same in every library.
using Tag = std::uint32_t;

Tag GetTag(const std::type_info& type, const std::type_info& domain);

struct alignas(8) ClassInfo {
    static ClassInfo of(const std::type_info& type, const std::type_info& domain);
    [[gnu::cold]] static ClassInfo remember(std::atomic<ClassInfo>& known,
                                            const std::type_info& type,
                                            const std::type_info& domain);

    bool operator==(const ClassInfo& other) const {
        return std::bit_cast<std::uint64_t>(*this) == std::bit_cast<std::uint64_t>(other);
    }

    Tag domain = 0;
    Tag type = 0;
};

} // namespace CooperativeVisitor::internal

using CastKey = CooperativeVisitor::internal::ClassInfo;

/// The key of an interface, computed once. Every conversion needs one, so all but the first use
/// cost one load and one test.
template <class Intf>
[[gnu::always_inline]] inline CastKey castKey() {
    static constinit std::atomic<CastKey> known{};
    const CastKey key = known.load(std::memory_order_relaxed);
    return key != CastKey() ? key
                            : CastKey::remember(known, typeid(Intf), typeid(typename Intf::Domain));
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
