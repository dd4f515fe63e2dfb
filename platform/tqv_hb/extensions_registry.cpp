/*
 * Holds callbacks by class name in one shared multimap and runs those of a given class on demand.
 */
#include "platform/tqv_hb/extensions_registry.h"

#include "platform/tqv/lasting.h"

namespace TQV::hb {

XobjExtensionsRegistry& XobjExtensionsRegistry::instance() {
    static Lasting<XobjExtensionsRegistry> registry;
    return registry.object;
}

void XobjExtensionsRegistry::addNonConstCallback(const std::string& className, Callback callback) {
    callbacks_.emplace(className, std::move(callback));
}

void XobjExtensionsRegistry::executeNonConstCallbacks(const std::string& className,
                                                      xobj::ZAZClass* hostClass,
                                                      const xobj::ZAZClient* client) const {
    // A multimap keeps equal keys in insertion order; for a name without callbacks, lower_bound
    // gives a later name or the end, so nothing runs.
    for (auto entry = callbacks_.lower_bound(className);
         entry != callbacks_.end() && entry->first == className; ++entry) {
        entry->second(hostClass, client);
    }
}

} // namespace TQV::hb
