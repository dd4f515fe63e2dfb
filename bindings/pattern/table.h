#pragma once

// The notation of the binding tables. It is all that a table needs to include.

#include "bindings/pattern/properties.h"
#include "platform/umlmm/queries.h"
#include "runtime/invoker.h"
#include "sequences/conversions.h"

namespace umlmm::hb {

inline constexpr auto optional = TQV::hb::Multiplicity::Optional;
inline constexpr auto one = TQV::hb::Multiplicity::One;
inline constexpr auto many = TQV::hb::Multiplicity::Many;
inline constexpr auto readOnly = TQV::hb::Mutability::ReadOnly;

/// The direct superclasses, in model order.
template <class... Superclasses>
struct Extends {};

/// The part of Bind that is the same for all tables, and is compiled once.
class BindingBuilder {
public:
    operator MetaclassBinding() && noexcept;

protected:
    BindingBuilder(Metaclass metaclass, TQV::ImmutableClass (*metaClass)(),
                   std::initializer_list<BindingAccessor> superclasses);
    ~BindingBuilder();

    void addConstructor(std::initializer_list<const char*> properties,
                        std::initializer_list<Metaclass> types);
    void addProperty(unsigned id, const char* name, PropertyBinding::Adder add,
                     std::string_view typeName, TQV::hb::Multiplicity multiplicity,
                     TQV::hb::Mutability mutability);
    void addQuery(const char* name, const char* argumentNames, const Callable& callable,
                  QueryBinding::Function function);

    MetaclassBinding binding_;
};

template <class Argument>
bool isNullElement(const Argument& argument) {
    if constexpr (IsElement<Argument>) {
        return !argument;
    } else {
        return false;
    }
}

/// The position, from 1, of the first argument that is a null element; 0 if there is none.
template <class... Arguments>
std::size_t firstNullElement(const Arguments&... arguments) {
    std::size_t position = 0;
    const bool found = ((++position, isNullElement(arguments)) || ...);
    return found ? position : 0;
}

/// A query that refuses a null self in the name of the metaclass that registers it, and a null
/// element argument in its own name.
template <class Result, class Self, class... Arguments>
Callable checkedQuery(Result (*query)(const Self&, Arguments...), BindingAccessor binding) {
    return callable([query, binding](const Self& self, Arguments... arguments) {
        if (!self) {
            binding().refuseNullHandle();
        }
        if (const std::size_t position = firstNullElement(arguments...)) {
            checkNullArgument(binding, QueryBinding::functionOf(query), position);
        }
        return query(self, arguments...);
    });
}

template <class M, class Superclasses>
class Bind;

/// Collects the facts of metaclass M. Properties and queries are published in the order given.
template <class M, class... Superclasses>
class Bind<M, Extends<Superclasses...>> : public BindingBuilder {
    static_assert((IsElement<M> && ... && IsElement<Superclasses>),
                  "Bind and Extends take metaclasses");

public:
    Bind() : BindingBuilder(M::metaclass, M::MetaClass, {&bindingOf<Superclasses>...}) {}

    /// Only if the header is not named like the metaclass.
    Bind&& header(std::string_view name) && {
        binding_.header = name;
        return std::move(*this);
    }

    /// For a metaclass with queries, or with several superclasses.
    Bind&& nullHandleLine(int line) && {
        binding_.nullHandleLine = line;
        return std::move(*this);
    }

    /// For a metaclass with properties of its own.
    Bind&& propertyIdLine(int line) && {
        binding_.propertyIdLine = line;
        binding_.MetaPropertyById = [](unsigned id) { return bindingOf<M>().metaPropertyById(id); };
        return std::move(*this);
    }

    /// It takes a model, and then a value for each of the named properties, own or inherited.
    template <class... Types, class... Names>
    Bind&& constructor(const Names*... names) && {
        static_assert(sizeof...(Types) == sizeof...(Names), "Name one property for each type");
        static_assert(sizeof...(Types) <= Creation::maxReferences,
                      "A constructor takes three references at most");
        addConstructor({names...}, {Types::metaclass...});
        return std::move(*this);
    }

    template <class T>
    Bind&& property(unsigned id, const char* name, TQV::hb::Multiplicity multiplicity,
                    TQV::hb::Mutability mutability = TQV::hb::Mutability::Settable) && {
        static_assert(IsElement<T> || IsValueType<T>,
                      "A property's type is a metaclass or a value type");
        if constexpr (IsElement<T>) {
            constexpr std::string_view typeName = nameOf(T::metaclass);
            addProperty(id, name, addReferenceProperty, typeName, multiplicity, mutability);
        } else {
            addProperty(id, name, addValueProperty<T>, T::name, multiplicity, mutability);
        }
        return std::move(*this);
    }

    /// The property just listed redefines one of `Owner`, under another name.
    template <IsElement Owner>
    Bind&& redefining(std::string_view name) && {
        binding_.properties.back().redefined = {Owner::metaclass, name};
        return std::move(*this);
    }

    /// A property that redefines the one of that name in `Owner`. It is not registered again.
    template <IsElement Owner>
    Bind&& redefinition(unsigned id, const char* name) && {
        addProperty(id, name, nullptr, {}, {}, {});
        return std::move(*this).template redefining<Owner>(name);
    }

    /// Its host types follow from the function's signature; self is of the registering class.
    template <auto function>
    Bind&& query(const char* name, const char* argumentNames = "") && {
        addQuery(name, argumentNames, checkedQuery(function, &bindingOf<M>),
                 QueryBinding::functionOf(function));
        return std::move(*this);
    }

    /// The query just listed answers for a null element argument as for none.
    Bind&& takingNull() && {
        binding_.queries.back().takesNull = true;
        return std::move(*this);
    }
};

} // namespace umlmm::hb
