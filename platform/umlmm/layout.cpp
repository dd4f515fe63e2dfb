/*
 * Turns the metaclass and property tables into one layout per metaclass, made on first request.
 * The constructor's steps depend on their order: ancestors decide which properties apply,
 * properties merge into fields, fields are linked to their supersets, and only then can ownership
 * and the parts of unions be settled. Fields point at one another and are found by table row, so
 * they must never move.
 */
#include "platform/umlmm/layout.h"

#include "platform/host/unicode.h"
#include "platform/umlmm/derivations.h"

#include <algorithm>

namespace umlmm::impl {
namespace {

struct MetaclassRow {
    bool isConcrete;
    std::array<std::optional<Metaclass>, 3> superclasses;
};

// The list's `kind` column resolves to the two local constants, and its superclass names to
// enumerators. Rows follow the order of the enumerators, so a metaclass's value is its index.
constexpr auto metaclassTable = [] {
    using enum Metaclass;
    constexpr bool concrete = true;
    constexpr bool abstract = false;
#define UMLMM_ROW(Name, kind, ...) MetaclassRow{kind, {__VA_ARGS__}},
    return std::array{UMLMM_METACLASSES(UMLMM_ROW)};
}();

std::vector<PropertyId> propertiesIn(std::string_view names) {
    std::vector<PropertyId> properties;
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(' '));
        const auto* row = std::ranges::find(propertyTable, name, &PropertyRow::name);
        TQV::require(row != std::end(propertyTable),
                     "The property table names an unknown property");
        properties.emplace_back(static_cast<std::size_t>(row - propertyTable));
        // The last name has no space after it, hence the minimum. For "A.b C.d" the first pass
        // removes 4 characters and the second only the 3 that are left.
        names.remove_prefix(std::min(names.size(), name.size() + 1));
    }
    return properties;
}

const Relations& relationsOf(PropertyId property) {
    return propertyTable[property.row].relations;
}

Field fieldFor(const PropertyRow& row) {
    Field field{.row = &row, .valueType = valueTypeNamed(row.type)};
    if (!field.valueType) {
        // A type that is no value type must name a metaclass; `value()` throws if it does not.
        field.targetType = metaclassNamed(row.type).value();
    } else if (row.relations.initially) {
        field.initially = field.valueType->dataType->parse(xobj::toUtf16(row.relations.initially));
    }
    return field;
}

} // namespace

std::optional<Metaclass> metaclassNamed(std::string_view name) {
    const auto* found = std::ranges::find(metaclassNames, name);
    if (found == metaclassNames.end()) {
        return std::nullopt;
    }
    return static_cast<Metaclass>(found - metaclassNames.begin());
}

void Field::requireRoomFor(std::size_t count) const {
    // A negative upper bound becomes a huge number in this cast, so no count exceeds it.
    if (count > static_cast<std::size_t>(row->bounds.upper)) {
        TQV::fail(name() + " holds at most " + std::to_string(row->bounds.upper) + " value(s)");
    }
}

const Layout& Layout::of(Metaclass metaclass) {
    static constinit std::array<const Layout*, metaclassNames.size()> layouts{};
    const Layout*& layout = layouts[static_cast<std::size_t>(metaclass)];
    if (!layout) {
        // If the constructor raises, the entry stays null and the next call tries again. A
        // finished layout is not freed, so references to its fields can be kept.
        layout = new Layout(metaclass);
    }
    return *layout;
}

Layout::Layout(Metaclass metaclass)
    : metaclass_(metaclass), hostClasses_{"umlmm." + std::string(nameOf(metaclass)),
                                          "umlmm.Immutable" + std::string(nameOf(metaclass))} {
    addAncestors(metaclass);
    addInterface(TQV::castKey<TQV::ReferenceCountingIntf>());
    addInterface(TQV::castKey<TQV::NSInterface::ObjectIntf>());
    addInterface(TQV::castKey<TQV::NSInterface::ClassObjectIntf>());

    std::vector<PropertyId> properties;
    // Going through the set of ancestors, which includes the metaclass itself, takes each property
    // once, even if a superclass is inherited by two paths.
    for (std::size_t i = 0; i < ownRows.size(); ++i) {
        for (std::size_t n = 0; ancestors_[i] && n < ownRows[i].count; ++n) {
            properties.emplace_back(ownRows[i].first + n);
        }
    }
    addFields(properties);
    // This needs `byRow_` complete, since a property may subset one that comes later in the table.
    for (Field& field : fields_) {
        addSupersets(field, field, properties);
    }
    // A separate loop, because `gatherParts` reads the `within` sets of all fields, which the loop
    // above must have finished.
    for (Field& field : fields_) {
        const auto isComposite = [](const Field* other) { return other->has(composite); };
        // If stored composite B subsets stored composite A, only A owns; an element in both is
        // then contained once.
        field.owns = field.isStored() && field.has(composite) &&
                     std::ranges::none_of(field.supersets, isComposite);
        // A derivation takes precedence: a union that has one is not gathered from parts.
        if (field.derivation) {
            field.isLocal = field.derivation->isLocal;
        } else if (field.has(derivedUnion)) {
            gatherParts(field);
        }
    }
}

// A superclass reached twice sets the same bits again, which changes nothing. The recursion ends
// only if the table has no cycle of superclasses.
void Layout::addAncestors(Metaclass metaclass) {
    ancestors_.set(static_cast<std::size_t>(metaclass));
    addInterface(castTagsFor(metaclass));
    for (const auto superclass : metaclassTable[static_cast<std::size_t>(metaclass)].superclasses) {
        if (superclass) {
            addAncestors(*superclass);
        }
    }
}

void Layout::addInterface(const TQV::CastKey& key) {
    // The vector only grows: tag 7 takes a size of 5 to 8, while tag 2 leaves it at 8.
    interfaces_.resize(std::max<std::size_t>(interfaces_.size(), key.type + 1));
    interfaces_[key.type] = 1;
}

void Layout::addFields(const std::vector<PropertyId>& properties) {
    std::array<std::optional<PropertyId>, propertyCount> redefinedBy;
    for (const PropertyId property : properties) {
        for (const PropertyId redefined : propertiesIn(relationsOf(property).redefines)) {
            redefinedBy[redefined.row] = property;
        }
    }
    for (const PropertyId property : properties) {
        PropertyId specific = property;
        // Follows redefinitions to the most specific property. If C.x redefines B.x and B.x
        // redefines A.x, all three rows lead to one field whose row is C.x. A cycle here would not
        // end.
        while (redefinedBy[specific.row]) {
            specific = *redefinedBy[specific.row];
        }
        Field*& field = byRow_[specific.row];
        if (!field) {
            // A deque keeps its elements in place as it grows, which `byRow_` and the links
            // between fields rely on.
            field = &fields_.emplace_back(fieldFor(propertyTable[specific.row]));
            // A count of one means that this field alone holds the default; a default that is also
            // held elsewhere gets no exemption.
            if (field->initially && field->initially.intf()->numRef() == 1) {
                exemptions_.emplace_back();
            }
        }
        byRow_[property.row] = field;
        // A redefinition does not inherit `selects`: an extension's end goes once it is not owned.
        field->traits |=
            propertyTable[property.row].traits & (property == specific ? ~0 : ~selects);
        // The field takes the opposite of any property merged into it; if several name one, the
        // last in table order stands. The derivation below works likewise.
        for (const PropertyId opposite : propertiesIn(relationsOf(property).opposite)) {
            field->opposite = opposite;
        }
        if (const Derivation* derivation = derivationOf(property)) {
            field->derivation = derivation;
        }
    }
}

/// Records that `field` is within `reached`, and within all that this subsets.
void Layout::addSupersets(Field& field, const Field& reached,
                          const std::vector<PropertyId>& properties) {
    for (const PropertyId property : properties) {
        // All properties merged into `reached` count, so what a redefined property subsets is
        // followed too. The second test stops a property reached by two paths from being walked
        // again.
        if (byRow_[property.row] != &reached || field.isWithin(property)) {
            continue;
        }
        field.within.set(property.row);
        for (const PropertyId id : propertiesIn(relationsOf(property).subsets)) {
            // The table must let a property subset only properties that this metaclass also has,
            // or this pointer is null.
            Field& superset = *byRow_[id.row];
            // Only direct links between stored fields are listed. If B subsets a union U that
            // subsets A, B is within both but has neither as a superset.
            if (&reached == &field && field.isStored() && superset.isStored()) {
                field.supersets.push_back(&superset);
                superset.subsets.push_back(&field);
            }
            addSupersets(field, superset, properties);
        }
    }
}

void Layout::gatherParts(Field& whole) const {
    const auto covers = [](const Field& outer, const Field& inner) {
        return &outer != &inner && inner.within[outer.row - propertyTable];
    };
    const auto isPart = [&](const Field& field) {
        return !field.has(derivedUnion) && covers(whole, field);
    };
    for (const Field& field : fields_) {
        // A field inside another part is left out, since its values are in that part already. If
        // A, B and C are within the union and B is within A, the parts are A and C.
        const auto repeats = [&](const Field& other) {
            return isPart(other) && covers(other, field);
        };
        if (isPart(field) && std::ranges::none_of(fields_, repeats)) {
            whole.parts.push_back(&field);
        }
    }
    // One part that is not stored makes the union non-local, whatever that part's own derivation
    // says. A union without parts counts as local.
    whole.isLocal = std::ranges::all_of(whole.parts, &Field::isStored);
}

bool Layout::isConcrete() const {
    return metaclassTable[static_cast<std::size_t>(metaclass_)].isConcrete;
}

const Field& Layout::fieldNamed(std::string_view shortName) const {
    for (const Field& field : fields_) {
        // Only the most specific name matches. If B.y redefines A.x, "y" finds the field and "x"
        // is refused, although `field` accepts either row.
        if (shortNameOf(*field.row) == shortName) {
            return field;
        }
    }
    refuse(shortName);
}

void Layout::refuse(std::string_view property) const {
    TQV::fail("A " + std::string(nameOf(metaclass_)) + " has no property " + std::string(property));
}

} // namespace umlmm::impl
