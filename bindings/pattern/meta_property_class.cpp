// The meta-property class of a metaclass.

#include "bindings/pattern/wrappers.h"

#include <algorithm>
#include <cctype>

namespace umlmm::hb {
namespace {

using Walk = std::vector<const MetaclassBinding*>;

/// Those of the infrastructure's class object, by id from 1.
constexpr std::array classObjectProperties{"AppliedStereotypeInstance",
                                           "ModelTQV",
                                           "ContainerTQV",
                                           "ContaineeTQV",
                                           "RootModel",
                                           "ExternalId",
                                           "ExternalToolInfo",
                                           "Uri"};

TQV::ImmutableProperty classObjectMetaPropertyById(unsigned id) {
    // The array's length, 8, is also the highest id accepted. Names and ids must stay in step: the
    // id of a name is its index plus one.
    return metaPropertyIn(TQV::NSInterface::ClassObjectIntf::sIntrospectiveMethods(), id,
                          classObjectProperties.size(), {"tqv/TQV/ClassObject", 562});
}

/// Depth first, a metaclass before its superclasses, each once.
void visit(const MetaclassBinding& binding, Walk& walk) {
    // Tables are compared by address, so bindingOf must give the same object each time. If D has
    // the superclasses B and C, which both have A, the walk is D, B, A, C.
    if (std::ranges::find(walk, &binding) == walk.end()) {
        walk.push_back(&binding);
        for (const BindingAccessor superclass : binding.superclasses) {
            visit(superclass(), walk);
        }
    }
}

/// The redefinition may lie anywhere in the walk, even on a later branch.
bool isRedefined(Metaclass owner, std::string_view name, const Walk& walk) {
    return std::ranges::any_of(walk, [&](const MetaclassBinding* binding) {
        return std::ranges::any_of(binding->properties, [&](const PropertyBinding& property) {
            // Owner and name must both match, so a property of the same name in another metaclass
            // is not affected. The redefining property is listed under its own metaclass, and is
            // kept unless it is redefined in turn.
            return property.redefined && property.redefined->owner == owner &&
                   property.redefined->name == name;
        });
    });
}

} // namespace

std::string metaPropertyClassOf(Metaclass metaclass) {
    // The mutable name is the base for both views, which share this one class.
    return hostClassOf(metaclass, false) + "MetaProperty";
}

MetaPropertyWrapper::MetaPropertyWrapper(const MetaclassBinding& binding)
    : MetaPropertyMetaData(std::string(nameOf(binding.metaclass)) + "MetaProperty",
                           "This class has static methods to access meta properties"),
      binding_(binding) {}

void MetaPropertyWrapper::initializeClass(xobj::ZAZClass* hostClass,
                                          const xobj::ZAZClient* /*client*/) {
    xobj::factory::detail::initStringDataTypes();
    const std::string self = metaPropertyClassOf(binding_.metaclass);
    const TQV::hb::TqvhbPropertyFactory factory{hostClass, self.c_str(),
                                                &introspectiveMethodsOf(binding_.metaclass)};
    Walk walk;
    visit(binding_, walk);
    for (const MetaclassBinding* owner : walk) {
        for (const PropertyBinding& property : owner->properties) {
            // The adder is not looked at: a redefinition without a host property still gets its
            // meta property here, in place of the redefined one.
            if (!isRedefined(owner->metaclass, property.name, walk)) {
                std::string name = property.name;
                name.front() = static_cast<char>(std::toupper(name.front()));
                // An id counts only within its owner's properties, so the accessor must be the
                // owner's, not that of binding_. A table with properties needs propertyIdLine,
                // which sets it.
                factory.addMetaProperty(name.c_str(), owner->MetaPropertyById, property.id);
            }
        }
        // The class object is the superclass of the root.
        for (unsigned id = 1; owner->superclasses.empty() && id <= classObjectProperties.size();
             ++id) {
            // Ids start at 1 and the array at 0, so id 8 gives "Uri". For a metaclass with
            // superclasses the loop ends before its first pass.
            factory.addMetaProperty(classObjectProperties[id - 1], classObjectMetaPropertyById, id);
        }
    }
}

} // namespace umlmm::hb
