/*
 * Fills the MetaclassBinding that a chain of Bind calls describes, in the order of the calls, and
 * moves it out when the chain is converted at its end.
 */
#include "bindings/pattern/table.h"

namespace umlmm::hb {

// The header name starts as the metaclass name; Bind::header replaces it.
BindingBuilder::BindingBuilder(Metaclass metaclass, TQV::ImmutableClass (*metaClass)(),
                               std::initializer_list<BindingAccessor> superclasses)
    : binding_{metaclass, metaClass, superclasses, nameOf(metaclass)} {}

BindingBuilder::~BindingBuilder() = default;

BindingBuilder::operator MetaclassBinding() && noexcept {
    return std::move(binding_);
}

void BindingBuilder::addConstructor(std::initializer_list<const char*> properties,
                                    std::initializer_list<Metaclass> types) {
    Creation creation{binding_.metaclass, {}};
    const Metaclass* type = types.begin();
    for (const char* property : properties) {
        // Types are paired with names by position, so both lists need the same length, which
        // Bind::constructor asserts.
        creation.references.push_back({property, *type++});
    }
    binding_.constructors.push_back(std::move(creation));
}

void BindingBuilder::addProperty(unsigned id, const char* name, PropertyBinding::Adder add,
                                 std::string_view typeName, TQV::hb::Multiplicity multiplicity,
                                 TQV::hb::Mutability mutability) {
    // `redefined` stays empty here; Bind::redefining sets it on the last record.
    binding_.properties.push_back({id, name, add, typeName, multiplicity, mutability});
}

void BindingBuilder::addQuery(const char* name, const char* argumentNames, const Callable& callable,
                              QueryBinding::Function function) {
    binding_.queries.push_back({name, argumentNames, callable, function});
}

} // namespace umlmm::hb
