#pragma once

// The facts from which the eleven host classes of a metaclass follow.

#include "platform/tqv_hb/property.h"
#include "runtime/element_conversions.h"
#include "runtime/method_record.h"

#include <bit>
#include <optional>

namespace umlmm::hb {

struct MetaclassBinding;

/// The table of a metaclass. Each is defined in a file of its own, under bindings/.
template <class M>
const MetaclassBinding& bindingOf();

#define KVUML_DECLARE(Name, ...) \
    template <>                  \
    const MetaclassBinding& bindingOf<Name>();
UMLMM_METACLASSES(KVUML_DECLARE)
#undef KVUML_DECLARE

using BindingAccessor = const MetaclassBinding& (*)();

struct PropertyBinding {
    using Adder = void (*)(const TQV::hb::TqvhbPropertyFactory& factory,
                           const PropertyBinding& property);

    struct Redefined {
        Metaclass owner;
        std::string_view name;
    };

    unsigned id;
    const char* name;
    /// Null if it is not registered, because the host property that it redefines serves for it.
    Adder add = nullptr;
    std::string_view typeName{};
    TQV::hb::Multiplicity multiplicity{};
    TQV::hb::Mutability mutability{};
    std::optional<Redefined> redefined{};
};

struct QueryBinding {
    /// The function of a query, under a type that all of them share.
    using Function = void (*)();
    template <class Query>
    static Function functionOf(Query* query) {
        return std::bit_cast<Function>(query);
    }

    const char* name;
    const char* argumentNames;
    Callable callable;
    Function function;
    /// Whether a null element argument reaches the query, which then answers for none.
    bool takesNull = false;
};

struct MetaclassBinding {
    /// The members that tell the views of an element apart are registered where lines of descent
    /// meet. Any other class inherits them.
    bool hasOwnViewMembers() const { return superclasses.size() > 1; }

    [[noreturn]] void refuseNullHandle() const;

    /// Raises for an id above the highest. The id 0 gives a null property.
    TQV::ImmutableProperty metaPropertyById(unsigned id) const;

    Metaclass metaclass;
    TQV::ImmutableClass (*MetaClass)();
    std::vector<BindingAccessor> superclasses;

    // What assertion failures name: the metamodel's header, and lines in it.
    std::string_view header;
    int nullHandleLine = 0;
    int propertyIdLine = 0;

    /// Null if the metaclass has no properties of its own.
    TQV::hb::MetaPropertyAccessor MetaPropertyById = nullptr;
    std::vector<Creation> constructors{};
    std::vector<PropertyBinding> properties{};
    std::vector<QueryBinding> queries{};
};

/// For a null element as the argument at `position`, from 1, of a query of the binding: raises
/// unless the query takes one. It is out of line, so that a call with no null argument does not
/// pay for it.
void checkNullArgument(BindingAccessor binding, QueryBinding::Function query, std::size_t position);

/// The meta property of this id in a reflection table; raises at `where` above `highestId`.
TQV::ImmutableProperty metaPropertyIn(const TQV::IntrospectiveMethods& methods, unsigned id,
                                      unsigned highestId, TQV::Location where);

} // namespace umlmm::hb
