/*
 * Moves objects between the host and the native side through DeviantRegistry, whose id stands for
 * one view: an object, a deviant and the immutable flag. Inputs are looked up by the native key of
 * the first array element, and results are announced under such an id.
 */
#include "runtime/conversions.h"

namespace umlmm::hb {

using TQV::DeviantRegistry;

ZAZInterned internName(const char* text) {
    return text && *text ? xobj::internal::makeInterned(text) : ZAZInterned();
}

DeviantRegistry::VariantInfo variantFromHost(ZAZValue value, ZAZInterned hostClass) {
    // The count is the product of the extents, so a 0 by 3 array has no element 0 to read.
    if (hostArrayElementCount(value.array) == 0) {
        return {};
    }
    return DeviantRegistry::getVariantInfo(
        omGetArrayElement(value.array, 0)->getNativeKey(hostClass));
}

TQV::Object objectFromHost(ZAZValue value) {
    return handleFromHost<TQV::Object>(value, internConstant(HostType<TQV::Object>::name));
}

ZAZValue resultToHost(TQV::ReferenceCountingIntf* object, TQV::Deviant deviant, bool immutable,
                      ZAZInterned hostClass) {
    bool isNew = false;
    const ZAZValue value = xobj::factory::basic::BindingRegistry::announce(
        DeviantRegistry::getId(object, deviant, immutable), hostClass, isNew);
    // Only a new host object takes a reference, because destroyInstance gives back just one for
    // each key.
    if (isNew && object) {
        object->incRef();
    }
    return value;
}

ZAZValue namedResultToHost(TQV::NSInterface::ObjectIntf* object, TQV::Deviant deviant,
                           bool immutable, ZAZInterned declared) {
    return resultToHost(object, deviant, immutable,
                        object ? internConstant(object->getXobjName(immutable)) : declared);
}

} // namespace umlmm::hb
