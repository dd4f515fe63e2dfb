/*
 * Numbers each pair of domain and type, and joins the domain's number and the type's into the key
 * by which an object is asked for an interface.
 */
#include "platform/tqv/cast.h"

#include "platform/tqv/lasting.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace TQV::CooperativeVisitor::internal {

Tag GetTag(const std::type_info& type, const std::type_info& domain) {
    // By name: each library has type identities of its own, and may be unloaded.
    static Lasting<std::unordered_map<std::string, Tag>> tags;
    static constinit std::mutex mutex;
    const std::lock_guard lock(mutex);
    // Taken only by a new name: with two tags known it is 3, while a known name keeps its stored
    // tag. No tag is 0, so a zero key can mean "not yet computed".
    const auto next = static_cast<Tag>(tags.object.size() + 1);
    return tags.object.try_emplace(std::string(domain.name()) + ' ' + type.name(), next)
        .first->second;
}

ClassInfo ClassInfo::of(const std::type_info& type, const std::type_info& domain) {
    return {GetTag(domain, typeid(RootVisitationDomain)), GetTag(type, domain)};
}

ClassInfo ClassInfo::remember(std::atomic<ClassInfo>& known, const std::type_info& type,
                              const std::type_info& domain) {
    const ClassInfo key = of(type, domain);
    // Relaxed order is enough, as threads that race here store the same key.
    known.store(key, std::memory_order_relaxed);
    return key;
}

} // namespace TQV::CooperativeVisitor::internal
