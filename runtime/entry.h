#pragma once

// All that the library exports. See also exports.map.

namespace xobj {
class ZAZPackage;
}

#pragma GCC visibility push(default)

extern "C" {

/// Only the first call does anything, even if it fails.
void ZKInitialize_uml_metamodel_hb();
/// The host owns all that it was given, so there is nothing to free.
void ZKTerminate_uml_metamodel_hb();
}

namespace umlmm::hb {

/// Gives the host the package "umlmm", once. The argument is not read.
void initumlmmPackageWrapper(xobj::ZAZPackage* unused);

/// Registers every class and function of the package. Raises if there is no package.
void umlmmStaticInitializePackage(xobj::ZAZPackage* package);

/// Null until the host has initialised the package.
xobj::ZAZPackage* getumlmmZAZPackage();

} // namespace umlmm::hb

#pragma GCC visibility pop
