/*
 * Pairs each native key with one host object, and holds the pair in two places: the running
 * ObjectSystem maps the key to the object, and the object keeps the key. The map's pointer owns no
 * reference, so a repeated announcement retains the object before handing it out. Expiry clears
 * the object's side and has the class info destroy the native object, while remove clears the
 * map's side.
 */
#include "platform/host/object.h"

#include "platform/host/error.h"
#include "platform/host/object_system.h"

#include <utility>

namespace xobj {

using internal::Matrix;
using internal::ObjectSystem;

// Both fields are cleared before the class info is called, so a second expiry, such as the
// destructor's after a shutdown, does nothing.
void ZAZInterface::expire() noexcept {
    internal::HostClass* hostClass = std::exchange(class_, nullptr);
    if (void* key = std::exchange(key_, nullptr)) {
        hostClass->info().destroyInstance(nullptr, key);
    }
}

ZAZInterface* internal::objectInRow(const haArray_tag* row, std::size_t index) {
    if (row->classID() != haClassID::Object) {
        throw Error("The value is not an object");
    }
    // A lone host object is no Matrix, so it must be ruled out before the cast.
    if (row->isHostObject() || index >= static_cast<const Matrix*>(row)->count()) {
        throw Error("The index exceeds the number of objects");
    }
    return static_cast<const Matrix*>(row)->elements<ZAZInterface*>()[index];
}

namespace factory::basic {

ZAZValue BindingRegistry::announce(void* key, ZAZInterned className, bool& isNew) {
    isNew = false;
    if (!key) {
        return {Matrix::createEmpty(className)};
    }
    auto& bindings = ObjectSystem::running().bindings;
    if (const auto bound = bindings.find(key); bound != bindings.end()) {
        bound->second->retain();
        return {bound->second};
    }
    // The key is stored only once the map has its entry. If emplace throws, the object dies
    // without a key, and the native object is left alone.
    ZAZInterfacePtr object(new ZAZInterface(internal::definedClass(className)));
    bindings.emplace(key, object.get());
    object->key_ = key;
    isNew = true;
    return {object.release()};
}

ZAZValue BindingRegistry::announce(void* key, ZAZInterned className) {
    bool isNew = false;
    return announce(key, className, isNew);
}

void BindingRegistry::announceForConstructor(void* key, ZAZInterned className, haArray_tag* array,
                                             bool callDestroy) {
    const ZAZInterfacePtr object = cosiGetArrayElement(array, 0);
    const bool fits = key && callDestroy && !object->key_ && object->class_->name() == className;
    // A key that already has a host object makes emplace fail, which keeps the pairing one to one.
    if (!fits || !ObjectSystem::running().bindings.emplace(key, object.get()).second) {
        throw Error("Cannot bind the " + className.text() + " under construction");
    }
    object->key_ = key;
}

void BindingRegistry::remove(const void* key) noexcept {
    ObjectSystem::running().bindings.erase(key);
}

} // namespace factory::basic
} // namespace xobj
