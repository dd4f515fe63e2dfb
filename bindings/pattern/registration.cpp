/*
 * Adds the class infos of one metaclass to a host package. registerClassInfos passes the accessor
 * of the table to registerMetaclass, which adds the three wrappers first, then the sequence
 * classes, then their iterators. The sequences and iterators come from the rows of sequenceKinds,
 * with names put together by classNamed. A sequence needs the name of its iterator before that
 * class is added, so the iterator names are worked out early and kept for a second loop.
 */
#include "bindings/pattern/registration.h"

#include "bindings/pattern/wrappers.h"
#include "platform/tqv_hb/element_sequences.h"

namespace umlmm::hb {
namespace {

using namespace TQV::hb;

/// One of the four pairs of a sequence class and its iterator class.
struct SequenceKind {
    // The prefixes and the suffix go around the metaclass name in classNamed. elementPrefix serves
    // for the iterator's name as well as the element's.
    std::string_view sequencePrefix;
    std::string_view elementPrefix;
    std::string_view iteratorSuffix;
    const char* sequenceDescription;
    const char* iteratorDescription; ///< It follows the elements, not the iterator.
    ClassInfoPtr (*createSequence)(const SequenceClassNames&);
    ClassInfoPtr (*createIterator)(const IteratorClassNames&);
};

constexpr const char* changeable = "A sequence whose values can be changed";
constexpr const char* fixed = "A sequence whose values cannot be changed";
constexpr const char* modifiable = "An iterator for traversing a modifiable list";
constexpr const char* nonModifiable = "An iterator for traversing a non-modifiable list";

// The rows combine two independent choices: whether the sequence can be changed, and whether its
// elements are read-only views. Their order is the order of registration.
constexpr std::array<SequenceKind, 4> sequenceKinds{{
    {"SequenceOf", "", "Iterator", changeable, modifiable, createSequenceOfRefClassInfo,
     createIteratorOfRefClassInfo},
    {"SequenceOfImmutable", "Immutable", "Iterator", changeable, nonModifiable,
     createSequenceOfImmutableRefClassInfo, createIteratorOfImmutableRefClassInfo},
    {"ImmutableSequenceOf", "", "ImmutableIterator", fixed, modifiable,
     createImmutableSequenceOfRefClassInfo, createImmutableIteratorOfRefClassInfo},
    {"ImmutableSequenceOfImmutable", "Immutable", "ImmutableIterator", fixed, nonModifiable,
     createImmutableSequenceOfImmutableRefClassInfo,
     createImmutableIteratorOfImmutableRefClassInfo},
}};

constexpr std::string_view packagePrefix = "umlmm.";

ZAZInterned classNamed(std::string_view prefix, Metaclass metaclass, std::string_view suffix = "") {
    std::string name;
    name.reserve(packagePrefix.size() + prefix.size() + nameOf(metaclass).size() + suffix.size());
    name.append(packagePrefix).append(prefix).append(nameOf(metaclass)).append(suffix);
    return xobj::internal::makeInterned(std::move(name));
}

// It cuts off the length of "umlmm.", so it fits only names made by classNamed:
// "umlmm.PackageIterator" gives "PackageIterator". The result is a view, not a copy, and needs the
// interned text to stay alive.
std::string_view shortNameOf(ZAZInterned hostClass) {
    return std::string_view(hostClass.text()).substr(packagePrefix.size());
}

std::vector<ZAZInterned> superclassNames(const MetaclassBinding& binding) {
    std::vector<ZAZInterned> names;
    for (const BindingAccessor superclass : binding.superclasses) {
        names.push_back(classNamed("", superclass().metaclass));
    }
    // A root metaclass falls back to the class object, as the mutable class does. The names are
    // the mutable ones for all four kinds of sequence.
    if (names.empty()) {
        names.push_back(internName("TQV.ClassObject"));
    }
    return names;
}

} // namespace

void registerMetaclass(BindingAccessor binding, xobj::ZAZPackage* package) {
    // The test comes before the first call of binding(), so without a package the table is not
    // even asked for.
    if (!package) {
        return;
    }
    const Metaclass metaclass = binding().metaclass;
    // Each wrapper keeps a reference to the table, which must therefore outlive the class infos.
    addClassInfo(package, std::make_unique<ImmutableMetaclassWrapper>(binding()));
    addClassInfo(package, std::make_unique<MetaclassWrapper>(binding()));
    addClassInfo(package, std::make_unique<MetaPropertyWrapper>(binding()));

    // All four sequences come before their iterators.
    const std::vector<ZAZInterned> superclasses = superclassNames(binding());
    std::array<IteratorClassNames, sequenceKinds.size()> iterators{};
    for (std::size_t i = 0; i < sequenceKinds.size(); ++i) {
        const SequenceKind& kind = sequenceKinds[i];
        const ZAZInterned element = classNamed(kind.elementPrefix, metaclass);
        const ZAZInterned sequence = classNamed(kind.sequencePrefix, metaclass);
        // For Package, the last row gives "umlmm.ImmutablePackageImmutableIterator", over elements
        // of "umlmm.ImmutablePackage".
        const ZAZInterned iterator = classNamed(kind.elementPrefix, metaclass, kind.iteratorSuffix);
        iterators[i] = {shortNameOf(iterator), kind.iteratorDescription, iterator, element};
        addClassInfo(package, kind.createSequence({{shortNameOf(sequence), kind.sequenceDescription,
                                                    sequence, element},
                                                   iterator,
                                                   superclasses}));
    }
    for (std::size_t i = 0; i < sequenceKinds.size(); ++i) {
        addClassInfo(package, sequenceKinds[i].createIterator(iterators[i]));
    }
}

} // namespace umlmm::hb
