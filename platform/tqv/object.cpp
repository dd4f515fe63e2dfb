/*
 * Supplies the classes that describe the infrastructure's own objects, and the behaviour that meta
 * objects share. A meta object's kind selects both its host name and its class, so the class named
 * "Class" is its own meta type.
 */
#include "platform/tqv/object.h"

#include "platform/tqv/lasting.h"

namespace TQV {

using NSInterface::ClassIntf;
using NSInterface::MetaObjectIntf;

ClassIntf& metaClassOf(BuiltInClass which) {
    struct BuiltIn {
        NSInterface::PackageIntf package{"TQV"};
        // In the order of BuiltInClass, whose value is the index. The package comes before them,
        // because they refer to it as they are built.
        std::array<ClassIntf, 7> classes{{{"Package", package},
                                          {"Class", package},
                                          {"DataType", package},
                                          {"Property", package},
                                          {"Model", package},
                                          {"Factory", package},
                                          {"ClassObject", package}}};
    };
    static Lasting<BuiltIn> builtIn;
    return builtIn.object.classes[static_cast<std::size_t>(which)];
}

MetaObjectIntf::MetaObjectIntf(BuiltInClass kind, std::string name, MetaObjectIntf* owner)
    : kind_(kind), name_(std::move(name)), owner_(owner) {
    incRef(); // Its holder's, so that no handle ever deletes it.
}

const char* MetaObjectIntf::getXobjName(bool /*immutable*/) const {
    constexpr std::array names{"TQV.ImmutablePackage", "TQV.ImmutableClass",
                               "TQV.ImmutableDataType", "TQV.ImmutableProperty"};
    // There are names for the first four kinds only, so a meta object's kind must not go beyond
    // Property.
    return names[static_cast<std::size_t>(kind_)];
}

ImmutableType MetaObjectIntf::getMetaType(Deviant /*deviant*/) const {
    return {&metaClassOf(kind_), metaDeviant()};
}

} // namespace TQV
