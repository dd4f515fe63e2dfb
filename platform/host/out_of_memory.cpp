/*
 * Supplies the out-of-memory exception, wrapped in Boost's clone_impl so that it can be copied and
 * rethrown elsewhere, with a fixed message that is converted to UTF-16 on request.
 */
#include "platform/host/out_of_memory.h"

#include "platform/host/unicode.h"

namespace foundation::core::except {

IException::~IException() = default;

std::u16string IException::convert_str(const std::string& text) const {
    return xobj::toUtf16(text);
}

const char* detail::bad_alloc_impl::what() const noexcept {
    return "Out of memory";
}

boost::exception_detail::clone_impl<detail::bad_alloc_impl> bad_alloc() {
    return boost::exception_detail::clone_impl<detail::bad_alloc_impl>({});
}

} // namespace foundation::core::except
