#pragma once

#include "platform/tqv/object.h"

namespace TQV {

/// Gives each view of an object, that is each (object, deviant, read-only flag), the id to which
/// the host binds. It holds no references. A view is dropped when its object dies, or, unless it
/// is locked, when the host object bound to its id is gone; that id stays void. Every look-up and
/// every release takes constant time.
class DeviantRegistry {
public:
    struct VariantInfo {
        ReferenceCountingIntf* intf = nullptr;
        Deviant deviant;
    };

    /// The same view always has the same id. A null object has the null id.
    static void* getId(ReferenceCountingIntf* object, Deviant deviant, bool immutable);

    /// A null interface for any key that is not the id of a living object.
    static VariantInfo getVariantInfo(const void* key);

    /// Whether properties may not be set through this id.
    static bool isImmutable(const void* key);

    /// Locks or frees the mutable view of an object. Its read-only view stays read-only.
    static void setIsImmutable(const ImmutableObject& object, bool immutable);

    /// The host object bound to this id is gone: drops its view, unless that is locked. Answers the
    /// object of the view, or null for any key that is not the id of a living object.
    static ReferenceCountingIntf* release(const void* key) noexcept;

    /// Drops every view of the object. Their ids stay void even if its address is used again.
    static void retract(ReferenceCountingIntf* object) noexcept;
};

} // namespace TQV
