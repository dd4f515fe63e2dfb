#pragma once

// Objects with properties: the elements of a model.

#include "platform/tqv/object.h"
#include "platform/tqv/sequence.h"

#include <span>

namespace TQV {

namespace NSInterface {
class ClassObjectIntf;
}

/// The reflection table of a class. Its functions take an element, the deviant in which it is
/// seen, and the id of one of the class's own properties. They raise, and change nothing, for what
/// the model's rules do not allow.
struct IntrospectiveMethods {
    using Element = NSInterface::ClassObjectIntf;

    /// A null object if the property is not set.
    Object (*get)(Element* element, Deviant deviant, unsigned id);
    bool (*isSet)(Element* element, Deviant deviant, unsigned id);
    void (*set)(Element* element, Deviant deviant, unsigned id, const Object* value);
    /// A live sequence: it shows later changes, and changing it changes the model.
    AnySequence (*getSequence)(Element* element, Deviant deviant, unsigned id);
    void (*unset)(Element* element, Deviant deviant, unsigned id);
    /// Replaces the contents. A null sequence stands for none.
    void (*setSequence)(Element* element, Deviant deviant, unsigned id, const AnySequence& values);

    NSInterface::ClassIntf* metaClass;
    /// Indexed by id. No property has the id 0, so that entry is null.
    std::span<NSInterface::PropertyIntf* const> properties;
};

namespace NSInterface {

class ClassObjectIntf : public Castable<ClassObjectIntf, ObjectIntf> {
public:
    /// Takes the object out of its model, with its contents and every reference to them.
    virtual void destroy(Deviant deviant) = 0;
    /// False once the object is destroyed.
    virtual bool deviant_isValid(Deviant deviant) const = 0;

    /// It describes the eight meta properties that all class objects share; it has no functions.
    static const IntrospectiveMethods& sIntrospectiveMethods();
};

} // namespace NSInterface

class ImmutableClassObject : public ImmutableHandle<NSInterface::ClassObjectIntf> {
public:
    using ImmutableHandle::ImmutableHandle;

    static ImmutableClass MetaClass() {
        return {&metaClassOf(BuiltInClass::ClassObject), metaDeviant()};
    }

    bool isValid() const { return intf() && intf()->deviant_isValid(deviant()); }

    /// Raises the null-handle assertion, at the given place, for a null handle.
    void destroy(Location where = Location::here()) const;
};

using ClassObject = Mutable<ImmutableClassObject>;

} // namespace TQV
