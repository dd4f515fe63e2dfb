#pragma once

#include <stdexcept>

namespace xobj {

/// What the host raises when it refuses a request. The refused request has changed nothing.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ~Error() override;
};

} // namespace xobj
