#pragma once

#include <cstdint>

namespace TQV {

namespace NSInterface {
class ObjectIntf;
}

/// The checks that guard changes made through a deviant.
class DeviantAssertions {
public:
    static bool sAssertionsEnabled;

    /// Answers the previous setting.
    static bool enableAssertions(bool enabled);

    /// Raises if this deviant is read-only. The object, which may be null, is named in the message.
    void internal_assertWritable(const NSInterface::ObjectIntf* object) const;

    /// The same, while assertions are enabled.
    void assertWritable(const NSInterface::ObjectIntf* object) const {
        if (sAssertionsEnabled) {
            internal_assertWritable(object);
        }
    }

private:
    friend class Deviant;
    DeviantAssertions() = default;
};

/// Names the variant of a model in which an object is seen. It refers to nothing, so it is safe to
/// hold for ever. The default deviant belongs to no model, and is writable.
class Deviant : public DeviantAssertions {
public:
    constexpr Deviant() = default;

    /// One that no other model has had.
    static Deviant fresh();

    bool isReadOnly() const { return (bits_ & 1) != 0; }
    Deviant asReadOnly() const { return Deviant(bits_ | 1); }

    bool operator==(const Deviant& other) const { return bits_ == other.bits_; }

private:
    explicit Deviant(std::uint64_t bits) : bits_(bits) {}

    std::uint64_t bits_ = 0;
};

} // namespace TQV
