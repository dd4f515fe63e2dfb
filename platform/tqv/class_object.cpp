/*
 * Builds, on first use, the table of the properties that class objects share, and guards the
 * destruction of an object through its handle.
 */
#include "platform/tqv/class_object.h"

#include "platform/tqv/lasting.h"

#include <deque>
#include <vector>

namespace TQV {

const IntrospectiveMethods& NSInterface::ClassObjectIntf::sIntrospectiveMethods() {
    struct Reflection {
        Reflection() {
            methods.metaClass = ImmutableClassObject::MetaClass().intf();
            for (const char* name :
                 {"appliedStereotypeInstance", "modelTQV", "containerTQV", "containeeTQV",
                  "rootModel", "externalId", "externalToolInfo", "uri"}) {
                // The null at index 0 gives the first name the id 1 and the last the id 8.
                const PropertyIntf::Declaration declaration{static_cast<unsigned>(byId.size())};
                byId.push_back(&properties.emplace_back(name, *methods.metaClass, declaration));
            }
            // Set after the loop, since a growing vector may move the entries the span refers to.
            methods.properties = byId;
        }

        // A deque, because appending to it leaves the pointers in `byId` valid.
        std::deque<PropertyIntf> properties;
        std::vector<PropertyIntf*> byId{nullptr};
        IntrospectiveMethods methods{};
    };
    static Lasting<Reflection> reflection;
    return reflection.object.methods;
}

void ImmutableClassObject::destroy(Location where) const {
    // A null handle raises here, before the object is used.
    NSInterface::ClassObjectIntf& object = checked(where);
    deviant().assertWritable(&object);
    object.destroy(deviant());
}

} // namespace TQV
