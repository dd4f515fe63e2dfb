#include "bindings/pattern/binding.h"

namespace umlmm::hb {

void MetaclassBinding::refuseNullHandle() const {
    const std::string path = std::string(headerDirectory).append(header).append("_h");
    TQV::fail(TQV::message::nullHandle, {path.c_str(), nullHandleLine});
}

TQV::ImmutableProperty MetaclassBinding::metaPropertyById(unsigned id) const {
    const std::string path = std::string(headerDirectory).append(header);
    return metaPropertyIn(introspectiveMethodsOf(metaclass), id, properties.back().id,
                          {path.c_str(), propertyIdLine});
}

TQV::ImmutableProperty metaPropertyIn(const TQV::IntrospectiveMethods& methods, unsigned id,
                                      unsigned highestId, TQV::Location where) {
    TQV::require(id <= highestId && id < methods.properties.size(),
                 TQV::message::invalidMetaPropertyId, where);
    return {methods.properties[id], TQV::metaDeviant()};
}

} // namespace umlmm::hb
