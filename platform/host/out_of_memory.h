#pragma once

#include <boost/exception/exception.hpp>

#include <new>
#include <string>

namespace foundation::core::except {

/// The face that all exceptions of the foundation share.
class IException {
public:
    virtual ~IException();
    virtual std::u16string ToUstringImpl() const = 0;

protected:
    virtual std::u16string convert_str(const std::string& text) const;
};

/// A failure of the system itself rather than of its input.
class IInternalException : public IException {};

/// An exception that answers as a foundation, a Boost and a standard exception at once.
template <class Interface, class Standard>
class Exception : public Interface, public boost::exception, public Standard {
public:
    std::u16string ToUstringImpl() const override { return this->convert_str(Standard::what()); }
};

namespace detail {

class bad_alloc_impl : public Exception<IInternalException, std::bad_alloc> {
public:
    const char* what() const noexcept override;
};

} // namespace detail

/// The out-of-memory exception, ready to be thrown. Making it allocates nothing.
boost::exception_detail::clone_impl<detail::bad_alloc_impl> bad_alloc();

} // namespace foundation::core::except
