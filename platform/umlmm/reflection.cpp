// The reflection tables: properties by metaclass and id.

#include "platform/umlmm/edit.h"
#include "platform/umlmm/read.h"
#include "platform/umlmm/reference_sequence.h"

namespace umlmm {
namespace impl {
namespace {

using TQV::AnySequence;
using TQV::Deviant;
using TQV::Object;
using TQV::NSInterface::ClassObjectIntf;
using TQV::NSInterface::PropertyIntf;

enum class Access : std::uint8_t { Read, Write };

/// One property of one element, checked for the use that is about to be made of it.
struct Place {
    // The rows come from the metaclass whose table was called, but the field from the element's
    // own layout, so a property inherited by a more special element is found there. A bad id
    // raises before the check for writing.
    Place(OwnRows rows, ClassObjectIntf* element, Deviant deviant, unsigned id, bool many,
          Access access)
        : node(Node::of(element)), field(node.layout().field(rowOf(rows, id, many))) {
        if (access == Access::Write) {
            deviant.assertWritable(element);
        }
    }

    static PropertyId rowOf(OwnRows rows, unsigned id, bool many) {
        // Ids start at 1. Id 0 wraps around to the largest unsigned number, so this one comparison
        // refuses it along with ids past the end: with a count of 3, only 1 to 3 pass.
        TQV::require(id - 1 < rows.count, "invalid property id");
        const PropertyId property(rows.first + id - 1);
        // Keeps the single-value functions off sequences and the sequence functions off single
        // values.
        TQV::require((propertyTable[property.row].bounds.upper > 1) == many,
                     "The property is of another multiplicity");
        return property;
    }

    // The order of these two matters: `field` is initialized from `node`, and the callers unpack a
    // Place as `[node, field]`.
    Node& node;
    const Field& field;
};

[[gnu::noinline]] Object get(ClassObjectIntf* element, Deviant deviant, unsigned id, OwnRows rows) {
    const auto [node, field] = Place(rows, element, deviant, id, false, Access::Read);
    if (field.valueType) {
        return valueOf(node, field);
    }
    Node* target = targetOf(node, field);
    // The target gets a deviant worked out for it from the caller's. Without a target the caller's
    // is passed on with the null.
    return {target, target ? node.deviantOf(*target, deviant) : deviant};
}

// Reads the property in full, so a derived one is computed, and counts as set if the result is not
// null.
[[gnu::noinline]] bool isSet(ClassObjectIntf* element, Deviant deviant, unsigned id, OwnRows rows) {
    return static_cast<bool>(get(element, deviant, id, rows));
}

[[gnu::noinline]] void set(ClassObjectIntf* element, Deviant deviant, unsigned id,
                           const Object* value, OwnRows rows) {
    const auto [node, field] = Place(rows, element, deviant, id, false, Access::Write);
    Edit edit;
    if (field.valueType) {
        edit.setValue(node, field, *value);
    } else {
        // A null object clears the reference, which is how `unset` works.
        edit.set(node, field, *value ? &Node::of(*value) : nullptr);
    }
    edit.commit();
}

// Goes through `set` with a null object, so the same checks apply.
[[gnu::noinline]] void unset(ClassObjectIntf* element, Deviant deviant, unsigned id, OwnRows rows) {
    const Object none;
    set(element, deviant, id, &none, rows);
}

[[gnu::noinline]] AnySequence getSequence(ClassObjectIntf* element, Deviant deviant, unsigned id,
                                          OwnRows rows) {
    const auto [node, field] = Place(rows, element, deviant, id, true, Access::Read);
    // Taking the sequence needs only read access even if it is edited later: for references,
    // `prepareEdit` in reference_sequence.cpp checks that the element is writable.
    return field.valueType ? AnySequence(&node.valueList(field), deviant)
                           : referenceSequence(node, field, deviant);
}

[[gnu::noinline]] void setSequence(ClassObjectIntf* element, Deviant deviant, unsigned id,
                                   const AnySequence& values, OwnRows rows) {
    const auto [node, field] = Place(rows, element, deviant, id, true, Access::Write);
    if (field.valueType) {
        node.valueList(field).assign(TQV::contentsOf(values));
        return;
    }
    Edit edit;
    // `nodesIn` has copied all targets before the edit begins, so `values` may be the live
    // sequence of this very field.
    edit.assign(node, field, nodesIn(values));
    edit.commit();
}

/// An id counts within its metaclass, so each table gets functions that know their rows.
template <Metaclass metaclass, auto function, class Result, class... Arguments>
Result withRows(Arguments... arguments) {
    // The rows go in as the last argument, so each function wrapped this way must take its OwnRows
    // last.
    constexpr OwnRows rows = ownRowsOf(metaclass);
    return function(arguments..., rows);
}

// Filled by position, so the order must follow the members of IntrospectiveMethods. The meta class
// and the properties are set later, in the copy that a Reflection holds.
template <Metaclass m>
constexpr TQV::IntrospectiveMethods functionsOf{
    withRows<m, get>,   withRows<m, isSet>,       withRows<m, set>, withRows<m, getSequence>,
    withRows<m, unset>, withRows<m, setSequence>, nullptr,          {}};

std::string hostTypeOf(const PropertyRow& row) {
    const std::string type(row.type);
    const bool isValue = !metaclassNamed(type);
    // Tested before the single types, so that many Booleans become a sequence and not a scalar. A
    // type that names a metaclass gets the second Immutable: Class gives
    // umlmm.ImmutableSequenceOfImmutableClass.
    if (row.bounds.upper > 1) {
        return (isValue ? "umlmm.ImmutableSequenceOf" : "umlmm.ImmutableSequenceOfImmutable") +
               type;
    }
    if (type == Boolean::name) {
        return row.bounds.required ? "logical scalar" : "tqvlogical";
    }
    if (type == Integer::name) {
        return row.bounds.required ? "int32 scalar" : "tqvint32";
    }
    if (type == UnlimitedNatural::name) {
        return row.bounds.required ? "char vector" : "tqvunlimitedNatural";
    }
    // Text has one host type, required or not. Of the rest, the value type VisibilityKind gives
    // umlmm.VisibilityKind, and the metaclass Package gives umlmm.ImmutablePackage.
    return type == String::name ? "char" : (isValue ? "umlmm." : "umlmm.Immutable") + type;
}

/// A metaclass's table, and the meta objects to which it leads.
struct Reflection {
    Reflection(Metaclass metaclass, const TQV::IntrospectiveMethods& functions)
        : metaClass(std::string(nameOf(metaclass)), *MetaPackage().intf()), methods(functions) {
        const OwnRows rows = ownRowsOf(metaclass);
        // Only the metaclass's own rows, in table order, which is what makes the ids agree with
        // `rowOf`.
        for (const PropertyRow& row : std::span(propertyTable).subspan(rows.first, rows.count)) {
            const PropertyIntf::Declaration declaration{
                .id = static_cast<unsigned>(byId.size()),
                .hostType = hostTypeOf(row),
                .isOptional = row.bounds.upper == 1 && !row.bounds.required,
                .isMany = row.bounds.upper > 1,
                .isReadOnly = (row.traits & (readOnly | derivedUnion)) != 0};
            byId.push_back(
                &properties.emplace_back(std::string(shortNameOf(row)), metaClass, declaration));
        }
        methods.metaClass = &metaClass;
        // Must follow the loop, when `byId` is complete.
        methods.properties = byId;
    }

    TQV::NSInterface::ClassIntf metaClass;
    // A deque, because its elements stay in place as it grows, and `byId` keeps pointers to them.
    std::deque<PropertyIntf> properties;
    // The null at index 0 makes the index equal to the id: the first property is pushed when the
    // size is 1 and so gets id 1.
    std::vector<PropertyIntf*> byId{nullptr};
    TQV::IntrospectiveMethods methods;
};

} // namespace
} // namespace impl

// The reference stays valid and is the same at each later call, since an entry once made is not
// replaced.
const TQV::IntrospectiveMethods& introspectiveMethodsOf(Metaclass metaclass) {
#define UMLMM_FUNCTIONS(Name, ...) impl::functionsOf<Metaclass::Name>,
    // Indexed by the metaclass's number, so the macro must list the metaclasses in the order of
    // the enumeration.
    static constexpr std::array functions{UMLMM_METACLASSES(UMLMM_FUNCTIONS)};
    // Made on first need, and kept for the life of the process.
    static constinit std::array<const impl::Reflection*, functions.size()> reflections{};
    const auto index = static_cast<std::size_t>(metaclass);
    if (!reflections[index]) {
        reflections[index] = new impl::Reflection(metaclass, functions[index]);
    }
    return reflections[index]->methods;
}

} // namespace umlmm
