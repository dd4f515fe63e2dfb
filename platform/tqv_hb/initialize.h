#pragma once

namespace TQV {

/// Gives the running host the package "TQV" and the types of optional values. Only the first call
/// in the life of a host does anything.
void initialize();

} // namespace TQV
