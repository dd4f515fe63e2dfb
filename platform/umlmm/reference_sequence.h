#pragma once

#include "platform/umlmm/node.h"

namespace umlmm::impl {

/// The live sequence of a field's targets. It raises once the element is destroyed.
TQV::AnySequence referenceSequence(Node& node, const Field& field, TQV::Deviant deviant);

/// The elements of any sequence of objects. Raises for one that is destroyed.
Nodes nodesIn(const TQV::AnySequence& sequence);

} // namespace umlmm::impl
