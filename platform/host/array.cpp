/*
 * Builds, reads and frees the counted arrays that carry host values. A Matrix and its elements
 * share one allocation: allocate sizes it, and create or createRow fills it. A new array starts
 * with one reference, which belongs to the caller, and the release that brings the count to zero
 * runs destroy. The text and numeric functions at the end build on create and check the class of
 * an array before they read its elements.
 */
#include "platform/host/array.h"

#include "platform/host/error.h"
#include "platform/host/object.h"
#include "platform/host/unicode.h"

#include <algorithm>
#include <cstring>

using xobj::ZAZInterface;
using xobj::internal::Matrix;

namespace {

// Must agree with the T given to elements, which casts without a check.
std::size_t elementSize(haClassID classID) {
    switch (classID) {
    case haClassID::Char:
        return sizeof(char16_t);
    case haClassID::Int32:
        return sizeof(std::int32_t);
    case haClassID::Object:
        return sizeof(void*);
    default:
        return 1;
    }
}

} // namespace

// A row of 3 objects becomes {1, 3}. The new shape makes a second call do nothing.
void haArray_tag::_complete_opaque_dimensions() const {
    if (hasOpaqueDimensions()) {
        const auto* row = static_cast<const Matrix*>(this);
        row->dimensions_ = {1, row->count_};
        shape_ = Shape::Complete;
    }
}

void haArray_tag::destroy() const noexcept {
    // The base destructor is protected and not virtual, so the object is deleted through its real
    // type.
    if (isHostObject()) {
        delete static_cast<const ZAZInterface*>(this);
        return;
    }
    const auto* matrix = static_cast<const Matrix*>(this);
    // Gives back the references that createRow took.
    if (classID_ == haClassID::Object) {
        for (const ZAZInterface* object : matrix->elements<ZAZInterface*>()) {
            object->release();
        }
    }
    ::operator delete(const_cast<Matrix*>(matrix));
}

// The elements start out unset. Three int32 values, for example, add 12 bytes behind the header.
Matrix* Matrix::allocate(haClassID classID, Shape shape, std::size_t count) {
    return new (::operator new(sizeof(Matrix) + count * elementSize(classID)))
        Matrix(classID, shape, count);
}

Matrix* Matrix::create(haClassID classID, std::size_t rows, std::size_t columns) {
    Matrix* matrix = allocate(classID, Shape::Complete, rows * columns);
    matrix->dimensions_ = {rows, columns};
    // elements supplies only the start address here. Its length counts elements, not bytes: 5
    // characters take 10 bytes.
    std::memset(matrix->elements<char>().data(), 0, matrix->count_ * elementSize(classID));
    return matrix;
}

Matrix* Matrix::createRow(std::span<ZAZInterface* const> objects) {
    Matrix* row = allocate(haClassID::Object, Shape::Opaque, objects.size());
    std::ranges::copy(objects, row->elements<ZAZInterface*>().begin());
    std::ranges::for_each(objects, &ZAZInterface::retain);
    return row;
}

Matrix* Matrix::createEmpty(ZAZInterned type) {
    Matrix* empty = allocate(haClassID::Empty, Shape::Complete, 0);
    empty->type_ = type;
    return empty;
}

Matrix* Matrix::untypedEmpty() noexcept {
    // The static's own first reference is not handed out, so balanced releases by callers cannot
    // bring the count to zero and free static memory.
    static constinit Matrix empty(haClassID::Empty, Shape::Complete, 0);
    empty.retain();
    return &empty;
}

namespace matrix {

std::u16string_view get_ustring(const haArray_tag* array) {
    const auto* text = array->isHostObject() ? nullptr : static_cast<const Matrix*>(array);
    // An empty array of another class passes, because a view of length zero reads no element.
    if (!text || (array->classID() != haClassID::Char && text->count() != 0)) {
        throw xobj::Error("The value is not text");
    }
    return {text->elements<char16_t>().data(), text->count()};
}

namespace detail::noninlined::ha_array_api {

haArray_tag* haCreateString_UTF16(std::u16string_view text) {
    Matrix* array = Matrix::create(haClassID::Char, 1, text.size());
    std::ranges::copy(text, array->elements<char16_t>().begin());
    return array;
}

haArray_tag* haCreateString(std::string_view utf8) {
    return haCreateString_UTF16(xobj::toUtf16(utf8));
}

haArray_tag* haCreateNumericMatrix(std::size_t rows, std::size_t columns, haClassID classID) {
    // Zero-filled objects would be null pointers, which destroy would follow.
    if (classID != haClassID::Logical && classID != haClassID::Int32) {
        throw xobj::Error("A numeric array is logical or int32");
    }
    return Matrix::create(classID, rows, columns);
}

void* haGetData(const haArray_tag* array, haClassID expected) {
    if (array->classID() != expected || array->isHostObject()) {
        throw xobj::Error(expected == haClassID::Logical ? "The value is not a logical array"
                                                         : "The value is not an int32 array");
    }
    return static_cast<const Matrix*>(array)->elements<char>().data();
}

char* haArrayToString_UTF8(const haArray_tag* array, std::size_t& length) {
    const std::string text = xobj::toUtf8(get_ustring(array));
    // The extra byte takes the terminator, which memcpy copies along and length leaves out.
    char* buffer = new char[text.size() + 1];
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    length = text.size();
    return buffer;
}

void haFree(char* text) noexcept { // NOLINT(readability-non-const-parameter)
    delete[] text;
}

} // namespace detail::noninlined::ha_array_api
} // namespace matrix
