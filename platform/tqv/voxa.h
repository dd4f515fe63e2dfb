#pragma once

// Type-erased values, and the type information that turns them into text and back.

#include <memory>
#include <string>
#include <typeinfo>

namespace VOXA {

class bad_any_cast : public std::bad_cast {
public:
    const char* what() const noexcept override;
};

class any {
public:
    class placeholder {
    public:
        virtual ~placeholder() = default;
        virtual int pointerLevel() const = 0;
        virtual const std::type_info& type() const = 0;
        virtual std::unique_ptr<placeholder> clone() const = 0;
        virtual bool equals(const placeholder* other) const = 0;

        /// The value, if it is a T. By name, since each library has type identities of its own.
        template <class T>
        const T* as() const;
    };

    template <class T>
    class holder final : public placeholder {
    public:
        explicit holder(const T& value) : held(value) {}

        int pointerLevel() const override { return 0; }
        const std::type_info& type() const override { return typeid(T); }
        std::unique_ptr<placeholder> clone() const override {
            return std::make_unique<holder>(held);
        }
        bool equals(const placeholder* other) const override {
            const T* value = other ? other->as<T>() : nullptr;
            return value && *value == held;
        }

        T held;
    };

    any() = default;

    template <class T>
    static any of(const T& value) {
        any result;
        result.content_ = std::make_unique<holder<T>>(value);
        return result;
    }

    /// Raises bad_any_cast unless a T is held.
    template <class T>
    const T& as() const {
        const T* value = content_ ? content_->as<T>() : nullptr;
        if (!value) {
            throw bad_any_cast();
        }
        return *value;
    }

private:
    std::unique_ptr<placeholder> content_;
};

template <class T>
const T* any::placeholder::as() const {
    const bool fits = pointerLevel() == 0 && std::string_view(type().name()) == typeid(T).name();
    return fits ? &static_cast<const holder<T>*>(this)->held : nullptr;
}

class ErrorHolder {
public:
    bool hasError() const { return hasError_; }
    void setError() { hasError_ = true; }

private:
    bool hasError_ = false;
};

class TypeInfo {
public:
    virtual std::string convertToString(const any& value) const = 0;
    /// For a text that is no value of the type: an error, and an empty result.
    virtual any convertFromString(const std::string& text, ErrorHolder& errors) const = 0;

protected:
    ~TypeInfo() = default;
};

} // namespace VOXA
