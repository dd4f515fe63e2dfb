/*
 * Refuses changes through read-only deviants and hands out new deviants.
 */
#include "platform/tqv/deviant.h"

#include "platform/tqv/object.h"

#include <utility>

namespace TQV {

bool DeviantAssertions::sAssertionsEnabled = true;

bool DeviantAssertions::enableAssertions(bool enabled) {
    return std::exchange(sAssertionsEnabled, enabled);
}

void DeviantAssertions::internal_assertWritable(const NSInterface::ObjectIntf* object) const {
    if (static_cast<const Deviant*>(this)->isReadOnly()) {
        fail(std::string("Cannot change ") + (object ? object->getXobjName(false) : "the model") +
             " through a read-only deviant");
    }
}

Deviant Deviant::fresh() {
    static std::uint64_t last = 0;
    // Steps of 2 leave the lowest bit to the read-only flag: the first deviant is 2, its read-only
    // form 3, and 0 remains the default.
    return Deviant(last += 2);
}

} // namespace TQV
