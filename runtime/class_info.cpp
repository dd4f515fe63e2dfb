#include "runtime/class_info.h"

#include "platform/tqv/deviant_registry.h"

void TQV::hb::ClassMetaData::destroyInstance(const xobj::ZAZClient* /*client*/, void* key) {
    const ReferenceCountingIntf* object = DeviantRegistry::getVariantInfo(key).intf;
    xobj::factory::basic::BindingRegistry::remove(key);
    if (object) {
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
