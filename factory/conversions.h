/*
 * Gives the two factory handle types the names they have in the host, so that they can be
 * converted like other declared handles, and offers checked access to the interface behind a
 * factory.
 */
#pragma once

#include "platform/umlmm/factory.h"
#include "runtime/conversions.h"

namespace umlmm::hb {

template <>
struct HostType<Factory> : DeclaredHandleType<Factory> {
    static constexpr const char* name = "umlmm.Factory";
};

template <>
struct HostType<ImmutableFactory> : DeclaredHandleType<ImmutableFactory> {
    static constexpr const char* name = "umlmm.ImmutableFactory";
};

/// Raises for a null factory.
inline NSInterface::FactoryIntf& checkedFactory(const Factory& factory) {
    static constexpr HostName header{headerDirectory, "Factory_h"};
    return factory.checked({header, 92});
}

} // namespace umlmm::hb
