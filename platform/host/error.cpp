#include "platform/host/error.h"

namespace xobj {

// Out of line, so that the type's identity lives here and outlasts any plug-in that throws it.
Error::~Error() = default;

} // namespace xobj
