#include "bindings/pattern/registration.h"

#include "bindings/pattern/wrappers.h"
#include "platform/tqv_hb/element_sequences.h"

namespace umlmm::hb {
namespace {

using namespace TQV::hb;

/// One of the four pairs of a sequence class and its iterator class.
struct SequenceKind {
    bool immutable;
    bool immutableElements;
    ClassInfoPtr (*createSequence)(SequenceClassNames);
    ClassInfoPtr (*createIterator)(IteratorClassNames);
};

constexpr std::array<SequenceKind, 4> sequenceKinds{{
    {false, false, createSequenceOfRefClassInfo, createIteratorOfRefClassInfo},
    {false, true, createSequenceOfImmutableRefClassInfo, createIteratorOfImmutableRefClassInfo},
    {true, false, createImmutableSequenceOfRefClassInfo, createImmutableIteratorOfRefClassInfo},
    {true, true, createImmutableSequenceOfImmutableRefClassInfo,
     createImmutableIteratorOfImmutableRefClassInfo},
}};

std::string elementName(Metaclass metaclass, const SequenceKind& kind) {
    return std::string(kind.immutableElements ? "Immutable" : "").append(nameOf(metaclass));
}

std::string iteratorName(Metaclass metaclass, const SequenceKind& kind) {
    return elementName(metaclass, kind) + (kind.immutable ? "ImmutableIterator" : "Iterator");
}

std::vector<std::string> superclassNames(const MetaclassBinding& binding) {
    std::vector<std::string> names;
    for (const BindingAccessor superclass : binding.superclasses) {
        names.push_back(hostClassOf(superclass().metaclass, false));
    }
    if (names.empty()) {
        names.emplace_back("TQV.ClassObject");
    }
    return names;
}

} // namespace

void registerMetaclass(BindingAccessor binding, xobj::ZAZPackage* package) {
    if (!package) {
        return;
    }
    const Metaclass metaclass = binding().metaclass;
    addClassInfo(package, std::make_unique<ImmutableMetaclassWrapper>(binding()));
    addClassInfo(package, std::make_unique<MetaclassWrapper>(binding()));
    addClassInfo(package, std::make_unique<MetaPropertyWrapper>(binding()));

    const std::vector<std::string> superclasses = superclassNames(binding());
    for (const SequenceKind& kind : sequenceKinds) {
        const std::string name =
            (kind.immutable ? "ImmutableSequenceOf" : "SequenceOf") + elementName(metaclass, kind);
        addClassInfo(package, kind.createSequence(
                                  {name,
                                   kind.immutable ? "A sequence whose values cannot be changed"
                                                  : "A sequence whose values can be changed",
                                   "umlmm." + name, hostClassOf(metaclass, kind.immutableElements),
                                   "umlmm." + iteratorName(metaclass, kind), superclasses}));
    }
    for (const SequenceKind& kind : sequenceKinds) {
        const std::string name = iteratorName(metaclass, kind);
        // The description follows the elements, not the iterator.
        addClassInfo(
            package,
            kind.createIterator({name,
                                 kind.immutableElements
                                     ? "An iterator for traversing a non-modifiable list"
                                     : "An iterator for traversing a modifiable list",
                                 "umlmm." + name, hostClassOf(metaclass, kind.immutableElements)}));
    }
}

} // namespace umlmm::hb
