#pragma once

#include "platform/host/infos.h"
#include "values/conversions.h"

namespace umlmm::hb {

/// The four sequence and iterator classes of a value type, after the class of the type itself if it
/// is an enumeration. Without a package they become global classes.
template <IsValueType T>
void registerClassInfos(xobj::ZAZPackage* package);

} // namespace umlmm::hb
