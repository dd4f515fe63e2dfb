#pragma once

// How a property is added to the read-only class, by the kind of its type.

#include "bindings/pattern/binding.h"

namespace umlmm::hb {

void addReferenceProperty(const TQV::hb::TqvhbPropertyFactory& factory,
                          const PropertyBinding& property);

/// T is one of the twelve value types.
template <class T>
void addValueProperty(const TQV::hb::TqvhbPropertyFactory& factory,
                      const PropertyBinding& property);

} // namespace umlmm::hb
