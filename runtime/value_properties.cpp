/*
 * Reads and writes single-valued properties of elements for the host, for Boolean, Integer and
 * String. Each setValue first gets the element from elementToSet, which refuses forbidden edits,
 * and only then looks at the host value, so a refused edit is reported before a bad value. The
 * optional and string forms use isSet and unset for a property without a value. All of them reach
 * the element through the small accessors of CheckedProperty.
 */
#include "runtime/value_properties.h"

namespace TQV::hb {

using umlmm::hb::HostType;
using xobj::ZAZInterface;
using xobj::ZAZValue;

namespace {

/// The bool or int that a Boolean or an Integer holds.
template <class T>
using Raw = decltype(T().value());

/// How the host stores it in an array.
template <class T>
using Stored = std::conditional_t<std::is_same_v<T, umlmm::Boolean>, std::uint8_t, std::int32_t>;

template <class T>
constexpr haClassID arrayClass =
    std::is_same_v<T, umlmm::Boolean> ? haClassID::Logical : haClassID::Int32;

template <class T>
Stored<T>& firstElement(const haArray_tag* array) {
    // The class asked for and the stored type are both chosen from T, so they must change
    // together: Logical goes with uint8, Int32 with int32.
    return *static_cast<Stored<T>*>(haGetData(array, arrayClass<T>));
}

} // namespace

// For example, "tqvint32" becomes "int32 scalar". A name that is not in the chain is its own value
// type.
xobj::ZAZInterned CheckedProperty::valueTypeOf(xobj::ZAZInterned hostType) {
    const std::string& name = hostType.text();
    return name == "char"         ? umlmm::hb::internName("char vector")
           : name == "tqvlogical" ? umlmm::hb::internName(HostType<bool>::name)
           : name == "tqvint32"   ? umlmm::hb::internName(HostType<int>::name)
                                  : hostType;
}

ClassObject CheckedProperty::elementToSet(ZAZInterface* object, Location where) const {
    require(!isMultiValued(), "You cannot set a multi-valued property", where);
    // The two checks report neighbouring lines: a caller that passes 122 gets 122 for a
    // multi-valued property and 123 for a read-only one.
    require(!isReadOnly(), message::readOnlyProperty, {where.file, where.line + 1});
    const void* valueKey = object->getNativeKey(valueType_);
    const void* key = object->getNativeKey(elementType_);
    // The object is looked up under both classes, and an immutable view under either one forbids
    // the edit. Equal keys need only one test.
    if (DeviantRegistry::isImmutable(key) ||
        (valueKey != key && DeviantRegistry::isImmutable(valueKey))) {
        throwSetProhibitedException();
    }
    const auto [element, deviant] = DeviantRegistry::getVariantInfo(key);
    return castTo<ClassObject>(element, deviant);
}

bool CheckedProperty::isSet(const ClassObject& element) const {
    return methods().isSet(&element.checked(), element.deviant(), id());
}

Object CheckedProperty::get(const ClassObject& element) const {
    return methods().get(&element.checked(), element.deviant(), id());
}

void CheckedProperty::set(const ClassObject& element, const Object& value) const {
    methods().set(&element.checked(), element.deviant(), id(), &value);
}

void CheckedProperty::unset(const ClassObject& element) const {
    methods().unset(&element.checked(), element.deviant(), id());
}

template <class T>
void TqvhbPrimitiveProperty<T>::setValue(ZAZInterface* object, ZAZValue value) {
    // The type can stay empty, because the bool and int conversions do not read it.
    const ClassObject element =
        elementToSet(object, {"tqv_hb/marshal/TqvhbPrimitiveProperty", 122});
    set(element, T(HostType<Raw<T>>::fromHost(value, {})));
}

template <class T>
ZAZValue TqvhbPrimitiveProperty<T>::getSingleValuedValue(ClassObject& element) {
    return HostType<Raw<T>>::toHost(T(get(element)).value(), {});
}

template <class T>
void TqvhbOptionalPrimitiveProperty<T>::setValue(ZAZInterface* object, ZAZValue value) {
    const ClassObject element =
        elementToSet(object, {"tqv_hb/marshal/TqvhbOptionalPrimitiveProperty", 53});
    // An empty array clears the property and a 1 by 1 array sets it. A 1 by 2 array counts two
    // elements and fails before anything is changed.
    switch (umlmm::hb::hostArrayElementCount(value.array)) {
    case 0:
        unset(element);
        break;
    case 1:
        set(element, T(firstElement<T>(value.array)));
        break;
    default:
        fail(tqv::getTooManyElementsMessage(), {"tqv_hb/marshal/OptionalPrimitiveMarshaling", 84});
    }
}

template <class T>
ZAZValue TqvhbOptionalPrimitiveProperty<T>::getSingleValuedValue(ClassObject& element) {
    if (!isSet(element)) {
        // A null key stands for no value, so an unset property differs from one that holds false
        // or 0.
        return xobj::factory::basic::BindingRegistry::announce(nullptr, getDataType());
    }
    const T value(get(element));
    haArray_tag* array = haCreateNumericMatrix(1, 1, arrayClass<T>);
    firstElement<T>(array) = value.value();
    return {array};
}

template <class T>
void TqvhbStringProperty<T>::setValue(ZAZInterface* object, ZAZValue value) {
    const ClassObject element = elementToSet(object, {"tqv_hb/marshal/TqvhbStringProperty", 50});
    const std::u16string_view text = matrix::get_ustring(value.array);
    // Empty text clears the property unless the property keeps it as a value of its own.
    if (!text.empty() || keepsEmptyText()) {
        set(element, T::objectOf(text));
    } else {
        unset(element);
    }
}

template <class T>
ZAZValue TqvhbStringProperty<T>::getSingleValuedValue(ClassObject& element) {
    // An unset property is not asked for its value; the text of a default T is answered instead.
    const T text = isSet(element) ? T(get(element)) : T();
    return {haCreateString_UTF16(text.text())};
}

// The member templates are defined here, so a property of another value type needs its own
// instantiation in this list.
template class TqvhbPrimitiveProperty<umlmm::Boolean>;
template class TqvhbPrimitiveProperty<umlmm::Integer>;
template class TqvhbOptionalPrimitiveProperty<umlmm::Boolean>;
template class TqvhbOptionalPrimitiveProperty<umlmm::Integer>;
template class TqvhbStringProperty<umlmm::String>;

} // namespace TQV::hb
