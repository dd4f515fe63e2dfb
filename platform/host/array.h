#pragma once

// Host arrays: every host value that is not a raw logical or integer scalar.

#include "platform/host/interned.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

enum class haClassID : std::uint8_t { Empty = 0, Logical = 3, Char = 4, Int32 = 12, Object = 17 };

/// A counted, immutable array. A host object is its own array, of no dimensions.
class haArray_tag {
public:
    haArray_tag(const haArray_tag&) = delete;
    haArray_tag& operator=(const haArray_tag&) = delete;

    haClassID classID() const { return classID_; }
    bool isHostObject() const { return shape_ == Shape::HostObject; }

    /// Opaque dimensions must be completed before they are read.
    bool hasOpaqueDimensions() const { return shape_ == Shape::Opaque; }
    void _complete_opaque_dimensions() const;
    std::span<const std::size_t> dimensions() const;

    void retain() const noexcept { ++references_; }
    void release() const noexcept {
        if (--references_ == 0) {
            destroy();
        }
    }

protected:
    enum class Shape : std::uint8_t { HostObject, Opaque, Complete };

    constexpr haArray_tag(haClassID classID, Shape shape) : classID_(classID), shape_(shape) {}
    ~haArray_tag() = default;

private:
    void destroy() const noexcept;

    mutable std::uint32_t references_ = 1;
    haClassID classID_;
    mutable Shape shape_;
};

namespace xobj {

class ZAZInterface;

/// One host value: an array, or the raw value of a "logical scalar" or "int32 scalar".
union ZAZValue {
    haArray_tag* array;
    std::int64_t raw;
};

struct ReleaseArray {
    void operator()(const haArray_tag* array) const noexcept { array->release(); }
};

/// One reference to an array.
using ArrayPtr = std::unique_ptr<haArray_tag, ReleaseArray>;

namespace internal {

/// Any array but a single host object. The elements follow it in the same allocation.
class Matrix final : public haArray_tag {
public:
    /// The elements are zero-filled.
    static Matrix* create(haClassID classID, std::size_t rows, std::size_t columns);
    /// A row of objects takes a reference on each, and gets its dimensions when first asked.
    static Matrix* createRow(std::span<ZAZInterface* const> objects);
    static Matrix* createEmpty(ZAZInterned type);
    /// A new reference to the empty array of no particular type.
    static Matrix* untypedEmpty() noexcept;

    template <class T>
    std::span<T> elements() const {
        return {reinterpret_cast<T*>(const_cast<Matrix*>(this) + 1), count_};
    }
    std::size_t count() const { return count_; }
    /// The type that an empty array stands for, if it has one.
    ZAZInterned type() const { return type_; }

private:
    friend haArray_tag;
    constexpr Matrix(haClassID classID, Shape shape, std::size_t count)
        : haArray_tag(classID, shape), count_(count) {}
    static Matrix* allocate(haClassID classID, Shape shape, std::size_t count);

    std::size_t count_;
    mutable std::array<std::size_t, 2> dimensions_{};
    ZAZInterned type_;
};

} // namespace internal
} // namespace xobj

inline std::span<const std::size_t> haArray_tag::dimensions() const {
    if (isHostObject()) {
        return {};
    }
    return static_cast<const xobj::internal::Matrix*>(this)->dimensions_;
}

namespace matrix {

/// The text of a character array, which lasts as long as the array; any empty array is the empty
/// text. Raises for other arrays, as do the other readers of text.
std::u16string_view get_ustring(const haArray_tag* array);

namespace detail::noninlined::ha_array_api {

/// The text travels with its length, so it may hold NUL characters.
haArray_tag* haCreateString_UTF16(std::u16string_view text);
haArray_tag* haCreateString(std::string_view utf8);

/// A zero-filled logical or integer array.
haArray_tag* haCreateNumericMatrix(std::size_t rows, std::size_t columns, haClassID classID);

/// The elements of a logical (one byte each) or integer array. Raises if its class is another.
void* haGetData(const haArray_tag* array, haClassID expected);

/// The whole text in a terminated buffer, which the caller gives back to haFree.
char* haArrayToString_UTF8(const haArray_tag* array, std::size_t& length);
/// The host's 8-bit text is UTF-8.
inline char* haArray2String(const haArray_tag* array, std::size_t& length) {
    return haArrayToString_UTF8(array, length);
}
void haFree(char* text) noexcept;

inline void haDestroyArray(haArray_tag* array) noexcept {
    array->release();
}

} // namespace detail::noninlined::ha_array_api
} // namespace matrix

using namespace matrix::detail::noninlined::ha_array_api;
