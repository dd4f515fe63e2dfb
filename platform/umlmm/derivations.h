#pragma once

#include "platform/umlmm/node.h"

namespace umlmm::impl {

class Edit;

/// How a derived property is computed and, unless it is read-only, written through.
struct Derivation {
    // Of a value. A null object stands for "unset".
    TQV::Object (*value)(Node& self, const Field& field) = nullptr;
    void (*setValue)(Edit& edit, Node& self, const Field& field,
                     const TQV::Object& value) = nullptr;

    // Of a reference. These mean what the operations of Edit mean.
    Nodes (*targets)(Node& self, const Field& field) = nullptr;
    void (*add)(Edit& edit, Node& self, Node& target, Node* before) = nullptr;
    bool (*remove)(Edit& edit, Node& self, Node& target) = nullptr;
    void (*moveToBack)(Edit& edit, Node& self, Node& target) = nullptr;

    bool isLocal = false; ///< See Field::isLocal.
};

/// Null for a stored property, and for a union that is gathered from its subsets.
const Derivation* derivationOf(PropertyId property);

} // namespace umlmm::impl
