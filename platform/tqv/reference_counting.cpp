/*
 * Holds the count of live objects and the root's own part in destruction and casting, where an
 * unmatched key gives null.
 */
#include "platform/tqv/reference_counting.h"

#include "platform/tqv/deviant_registry.h"

namespace TQV {

std::size_t Cleanup::sLiveObjects = 0;

ReferenceCountingIntf::~ReferenceCountingIntf() {
    if (registered()) {
        DeviantRegistry::retract(this);
    }
}

void* ReferenceCountingIntf::cast(const CastKey& key) {
    return key == castKey<ReferenceCountingIntf>() ? this : nullptr;
}

} // namespace TQV
