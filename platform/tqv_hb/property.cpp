/*
 * Connects the properties of host objects to the reflection tables of model elements.
 * TqvhbPropertyFactory picks a property class for a reference, a data type, a sequence or a meta
 * object and adds it to the host class. Making a TqvhbProperty compares the binding with the
 * table, so a mismatch shows when the property is added and not at first use. Reads and writes
 * then find the element from the host object's native key and go through the table by property id.
 * The key also tells whether the view is read-only, which bars writes and decides the view that
 * references and sequences answer.
 */
#include "platform/tqv_hb/property.h"

#include "platform/tqv_hb/native_class.h"

#include <cctype>

namespace TQV::hb {

using xobj::ZAZInterface;
using xobj::ZAZInterned;
using xobj::ZAZValue;
using xobj::factory::PropertyAttributes;

namespace {

const void* keyOf(const ZAZInterface* object) {
    return object->getNativeKey({});
}

ClassObject elementOf(const ZAZInterface* object) {
    auto element = native::fromKey<ClassObject>(keyOf(object));
    element.checked();
    return element;
}

/// The type's name with its last "Immutable" taken out.
ZAZInterned withoutImmutable(ZAZInterned type) {
    constexpr std::string_view immutable = "Immutable";
    std::string name = type.text();
    // Takes out the last occurrence only: ImmutableSequenceOfImmutableX becomes
    // ImmutableSequenceOfX. The text must contain the word; otherwise rfind gives npos and erase
    // throws std::out_of_range.
    name.erase(name.rfind(immutable), immutable.size());
    return xobj::internal::makeInterned(std::move(name));
}

/// What the properties that the factory makes have in common.
class FactoryProperty : public TqvhbProperty {
public:
    using TqvhbProperty::TqvhbProperty;

    void setValue(ZAZInterface* object, ZAZValue value) final {
        // The property itself is judged before the view, so a read-only property is refused with
        // the same message through either kind of view. Both tests come before the element is
        // looked up.
        require(!isReadOnly(), message::readOnlyProperty);
        if (DeviantRegistry::isImmutable(keyOf(object))) {
            throwSetProhibitedException();
        }
        ClassObject element = elementOf(object);
        store(element, value);
    }

private:
    virtual void store(ClassObject& element, ZAZValue value) = 0;
};

/// It answers the kind of view through which it is read.
class ReferenceProperty final : public FactoryProperty {
public:
    using FactoryProperty::FactoryProperty;

    ZAZValue getValue(ZAZInterface* object) override {
        const ClassObject element = elementOf(object);
        const Object target = methods().get(element.intf(), element.deviant(), id());
        const bool immutable = DeviantRegistry::isImmutable(keyOf(object));
        // The class given last matters just when there is no target: it makes the empty value
        // match the kind of view.
        return native::objectToHost(target.intf(), target.deviant(), immutable,
                                    immutable ? getDataType() : mutableType_);
    }

private:
    void store(ClassObject& element, ZAZValue value) override {
        // A value that yields no object clears the reference instead of storing a null handle.
        if (const auto target = native::fromKey<Object>(native::keyOf(value))) {
            methods().set(element.intf(), element.deviant(), id(), &target);
        } else {
            methods().unset(element.intf(), element.deviant(), id());
        }
    }

    // Initialized after the base class, so getDataType() already answers. The declared type must
    // contain Immutable, which withoutImmutable relies on.
    ZAZInterned mutableType_ = withoutImmutable(getDataType());
};

class SequenceProperty final : public FactoryProperty {
public:
    using FactoryProperty::FactoryProperty;

    ZAZValue getMultiValuedValue(ClassObject& element, ZAZInterface* object) override {
        const AnySequence values = methods().getSequence(element.intf(), element.deviant(), id());
        const bool immutable = DeviantRegistry::isImmutable(keyOf(object));
        // Unlike objectToHost, toHost takes no class name from the object, so the class chosen
        // here applies to a filled sequence too.
        return native::toHost(values.intf(), values.deviant(), immutable,
                              immutable ? getDataType() : mutableViewType_);
    }

private:
    void store(ClassObject& element, ZAZValue value) override {
        methods().setSequence(element.intf(), element.deviant(), id(),
                              native::fromKey<AnySequence>(native::keyOf(value)));
    }

    /// Through a mutable view the elements are mutable, and so is the sequence if it is settable.
    ZAZInterned typeInMutableView() const {
        // For ImmutableSequenceOfImmutableX, the first removal concerns the elements and gives
        // ImmutableSequenceOfX; if the property is settable, the second gives SequenceOfX. For
        // ImmutableSequenceOfY the first step is left out, and just a settable property changes
        // the name, to SequenceOfY.
        const bool holdsElements = getDataType().text().find("OfImmutable") != std::string::npos;
        const ZAZInterned fixed = holdsElements ? withoutImmutable(getDataType()) : getDataType();
        return isReadOnly() ? fixed : withoutImmutable(fixed);
    }

    ZAZInterned mutableViewType_ = typeInMutableView();
};

class MarshaledProperty final : public FactoryProperty {
public:
    // The marshaler comes first so that the remaining arguments can go to the base class as a
    // pack. The multiplicity must not be Many: a read would reach getMultiValuedValue, which this
    // class leaves to the raising base version.
    template <class... Arguments>
    explicit MarshaledProperty(std::unique_ptr<PropHelperBase> marshaler, Arguments... arguments)
        : FactoryProperty(arguments...), marshaler_(std::move(marshaler)) {}

    ZAZValue getSingleValuedValue(ClassObject& element) override {
        Object value = methods().get(element.intf(), element.deviant(), id());
        // An unset property gives an empty value of the declared type; the marshaler is not asked
        // to unbox a null object.
        return value ? marshaler_->unboxAndReturn(std::move(value), getDataType().text().c_str())
                     : xobj::factory::basic::BindingRegistry::announce(nullptr, getDataType());
    }

private:
    void store(ClassObject& element, ZAZValue value) override {
        require(element.isValid(), message::destroyed); // Also when there is nothing to set.
        marshaler_->boxAndSet(&element, value, &methods(), id());
    }

    std::unique_ptr<PropHelperBase> marshaler_;
};

class MetaProperty final : public native::ReadOnlyProperty {
public:
    MetaProperty(const char* name, MetaPropertyAccessor accessor, unsigned id)
        : ReadOnlyProperty(name, "TQV.ImmutableProperty"), accessor_(accessor), id_(id) {}

    ImmutableProperty metaObject() const { return accessor_(id_); }

    // The host object is ignored: the answer depends on the accessor and the id, not on the
    // instance.
    ZAZValue getValue(ZAZInterface* /*object*/) override {
        const ImmutableProperty property = metaObject();
        return native::objectToHost(property.intf(), property.deviant(), true, getDataType());
    }

private:
    MetaPropertyAccessor accessor_;
    unsigned id_;
};

[[noreturn]] void refuseDrift(const std::string& ownerClass, const char* name, unsigned id,
                              const char* aspect) {
    fail("The binding of " + ownerClass + '.' + name + " (id " + std::to_string(id) +
         ") disagrees with the metamodel on its " + aspect);
}

} // namespace

TqvhbProperty::TqvhbProperty(const char* ownerClass, const char* name,
                             const IntrospectiveMethods* methods, unsigned id,
                             const char* hostTypeName, Multiplicity multiplicity,
                             Mutability mutability, PropertyAttributes attributes)
    : PropertyImplBase(name, attributes), ownerClass_(ownerClass), methods_(methods), id_(id),
      hostType_(xobj::internal::makeInterned(hostTypeName)), multiplicity_(multiplicity),
      mutability_(mutability) {
    const auto agree = [&](bool agrees, const char* aspect) {
        if (!agrees) {
            refuseDrift(ownerClass_, name, id, aspect);
        }
    };
    // Must come before the table is indexed below. Id 0 is refused, so a table of 4 entries allows
    // ids 1 to 3.
    agree(id != 0 && id < methods->properties.size(), "id");
    const NSInterface::PropertyIntf& property = *methods->properties[id];
    const NSInterface::PropertyIntf::Declaration& declared = property.declaration();
    agree(property.name() == name, "name");
    // Optional, One and Many correspond to isMany and isOptional being false and true, false and
    // false, or true and false; a table entry with both set matches none of them.
    agree(declared.isMany == isMultiValued() &&
              declared.isOptional == (multiplicity == Multiplicity::Optional),
          "multiplicity");
    agree(declared.hostType == hostTypeName, "type");
    agree(declared.isReadOnly == isReadOnly(), "mutability");
}

ZAZValue TqvhbProperty::getValue(ZAZInterface* object) {
    ClassObject element = elementOf(object);
    return isMultiValued() ? getMultiValuedValue(element, object) : getSingleValuedValue(element);
}

void TqvhbProperty::releaseValue(ZAZInterface* /*object*/, ZAZValue value) {
    haDestroyArray(value.array);
}

ZAZValue TqvhbProperty::getSingleValuedValue(ClassObject& /*element*/) {
    fail(ownerClass_ + '.' + getName() + " cannot be read as a single value");
}

ZAZValue TqvhbProperty::getMultiValuedValue(ClassObject& /*element*/, ZAZInterface* /*object*/) {
    fail(ownerClass_ + '.' + getName() + " cannot be read as a sequence");
}

void TqvhbProperty::throwSetProhibitedException() const {
    fail("Cannot set " + ownerClass_ + '.' + getName() + " through a read-only view");
}

void TqvhbPropertyFactory::ClassObject(const char* name, Multiplicity multiplicity,
                                       Mutability mutability, unsigned id, const char* hostType,
                                       PropertyAttributes attributes) const {
    if (multiplicity == Multiplicity::Many) {
        // A sequence is untyped to its property: elements and values are handled alike.
        PrimitiveSequence(name, multiplicity, mutability, id, hostType, attributes);
        return;
    }
    hostClass->addProperty(std::make_unique<ReferenceProperty>(
        ownerClass, name, methods, id, hostType, multiplicity, mutability, attributes));
}

void TqvhbPropertyFactory::DataType(const char* name, Multiplicity multiplicity,
                                    Mutability mutability, unsigned id, const char* hostType,
                                    std::unique_ptr<PropHelperBase> marshaler,
                                    PropertyAttributes attributes) const {
    hostClass->addProperty(
        std::make_unique<MarshaledProperty>(std::move(marshaler), ownerClass, name, methods, id,
                                            hostType, multiplicity, mutability, attributes));
}

void TqvhbPropertyFactory::PrimitiveSequence(const char* name, Multiplicity multiplicity,
                                             Mutability mutability, unsigned id,
                                             const char* hostType,
                                             PropertyAttributes attributes) const {
    hostClass->addProperty(std::make_unique<SequenceProperty>(
        ownerClass, name, methods, id, hostType, multiplicity, mutability, attributes));
}

void TqvhbPropertyFactory::addMetaProperty(const char* name, MetaPropertyAccessor accessor,
                                           unsigned id) const {
    // The accessor is tried once now, so a wrong name fails while the class is being defined;
    // later reads ask it again.
    const ImmutableProperty property = accessor(id);
    std::string expected = property.checked().name();
    // The host name is the metamodel name with its first letter in upper case: owner must be bound
    // as Owner.
    expected.front() = static_cast<char>(std::toupper(expected.front()));
    if (expected != name) {
        refuseDrift(ownerClass, name, id, "name");
    }
    hostClass->addProperty(std::make_unique<MetaProperty>(name, accessor, id));
}

ImmutableProperty metaPropertyOf(const xobj::ZAZPropInfo& property) {
    // The caller has just the base class of the property, so the dynamic type is what tells a meta
    // property apart.
    const auto* meta = dynamic_cast<const MetaProperty*>(&property);
    return meta ? meta->metaObject() : ImmutableProperty();
}

} // namespace TQV::hb
