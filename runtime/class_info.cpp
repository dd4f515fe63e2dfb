/*
 * Releases what a dying host object holds, and files new class infos under a package or as global
 * classes.
 */
#include "runtime/class_info.h"

#include "platform/tqv/deviant_registry.h"

void TQV::hb::ClassMetaData::destroyInstance(const xobj::ZAZClient* /*client*/, void* key) {
    xobj::factory::basic::BindingRegistry::remove(key);
    // A host value without a native object has no reference to give back.
    if (const ReferenceCountingIntf* object = DeviantRegistry::release(key)) {
        object->decRef();
    }
}

void umlmm::hb::addClassInfo(xobj::ZAZPackage* package, std::unique_ptr<xobj::ZAZClassInfo> info) {
    if (package) {
        package->addClassInfo(std::move(info), 2);
    } else {
        xobj::ZAZClass::addGlobalClass(std::move(info));
    }
}
