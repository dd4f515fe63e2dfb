/*
 * Reports misuse of a binding with a location or a readable text, and finds metaproperties by id.
 * Texts and limits come from the tables that bindingOf builds. metaPropertyById passes its limit
 * and location on to metaPropertyIn, which does the check.
 */
#include "bindings/pattern/binding.h"

#include <algorithm>

namespace umlmm::hb {
namespace {

/// The name at `position`, from 1, in a text of names such as "n, ns"; empty if there is none.
std::string_view argumentName(std::string_view names, std::size_t position) {
    // With "n, ns" and position 2, one pass drops "n, " and leaves "ns"; position 3 empties the
    // view.
    for (; position > 1 && !names.empty(); --position) {
        const std::size_t comma = names.find(", ");
        names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 2);
    }
    return names.substr(0, names.find(", "));
}

} // namespace

void MetaclassBinding::refuseNullHandle() const {
    const std::string path = std::string(headerDirectory).append(header).append("_h");
    TQV::fail(TQV::message::nullHandle, {path.c_str(), nullHandleLine});
}

TQV::ImmutableProperty MetaclassBinding::metaPropertyById(unsigned id) const {
    const std::string path = std::string(headerDirectory).append(header);
    // The last property's id serves as the upper bound, so properties must be non-empty and in
    // rising order.
    return metaPropertyIn(introspectiveMethodsOf(metaclass), id, properties.back().id,
                          {path.c_str(), propertyIdLine});
}

void checkNullArgument(BindingAccessor binding, QueryBinding::Function query,
                       std::size_t position) {
    const MetaclassBinding& owner = binding();
    // query must be one of the owner's registered functions, since the search result is
    // dereferenced at once.
    const QueryBinding& found = *std::ranges::find(owner.queries, query, &QueryBinding::function);
    if (found.takesNull) {
        return;
    }
    std::string text = std::string("The query ").append(nameOf(owner.metaclass)) + '.' +
                       found.name + " takes an element as argument " + std::to_string(position);
    if (const std::string_view name = argumentName(found.argumentNames, position); !name.empty()) {
        text.append(" (").append(name).append(")");
    }
    TQV::fail(text + ", not a NULL ref");
}

TQV::ImmutableProperty metaPropertyIn(const TQV::IntrospectiveMethods& methods, unsigned id,
                                      unsigned highestId, TQV::Location where) {
    // The first bound stops ids past the declared properties, the second keeps the index inside
    // the table.
    TQV::require(id <= highestId && id < methods.properties.size(),
                 TQV::message::invalidMetaPropertyId, where);
    return {methods.properties[id], TQV::metaDeviant()};
}

} // namespace umlmm::hb
