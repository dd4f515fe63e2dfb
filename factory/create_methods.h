#pragma once

#include "runtime/method_record.h"

namespace umlmm::hb {

/// For each concrete metaclass `create<Metaclass>()`, and after it the overload that takes the
/// element's required references, if it has any.
void addCreateMethods(const ClassDefinition& add);

} // namespace umlmm::hb
