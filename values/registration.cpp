/*
 * Adds the host class infos for one value type to a package. A template binds the type's wrapper
 * classes to function pointers, and one plain function composes the names and descriptions from
 * the type's name and adds the four infos in a fixed order. The template is defined here, so other
 * sources can link only to the instantiations made at the end.
 */
#include "values/registration.h"

#include "sequences/wrappers.h"
#include "values/enumeration_wrapper.h"

namespace umlmm::hb {
namespace {

using MakeInfo = std::unique_ptr<xobj::ZAZClassInfo> (*)(std::string&& name,
                                                         std::string&& description);

// Has the same signature for each Wrapper, so its address fits MakeInfo and registerSequences need
// not be a template.
template <class Wrapper>
std::unique_ptr<xobj::ZAZClassInfo> makeInfo(std::string&& name, std::string&& description) {
    return std::make_unique<Wrapper>(std::move(name), std::move(description));
}

// The four pointers share one type and are filled by position, so a swapped order would still
// compile and register a wrapper under another's name.
struct SequenceWrappers {
    MakeInfo sequence;
    MakeInfo immutableSequence;
    MakeInfo iterator;
    MakeInfo immutableIterator;
};

// Host code may match on these descriptions, so their wording stays as it is.
void registerSequences(xobj::ZAZPackage* package, std::string_view typeName, bool isEnumeration,
                       const SequenceWrappers& make) {
    const std::string type(typeName);
    const std::string changeable = " whose values can be changed";
    const std::string iterator =
        isEnumeration ? "A iterator for traversing a modifiable list of " + type + " objects"
                      : "An iterator for a Sequence of " + type;
    addClassInfo(package, make.sequence("SequenceOf" + type,
                                        (isEnumeration ? "A sequence of " : "A Sequence of ") +
                                            type + changeable));
    addClassInfo(package,
                 make.immutableSequence(
                     "ImmutableSequenceOf" + type,
                     isEnumeration ? "A non-modifiable sequence of " + type + changeable
                                   : "A Sequence of " + type + " whose values cannot be changed"));
    // The text serves both iterator classes, and MakeInfo takes an rvalue, so each call gets its
    // own copy.
    addClassInfo(package, make.iterator(type + "Iterator", std::string(iterator)));
    addClassInfo(package,
                 make.immutableIterator(type + "ImmutableIterator", std::string(iterator)));
}

} // namespace

template <IsValueType T>
void registerClassInfos(xobj::ZAZPackage* package) {
    using namespace TQV::hb;
    // Decided at compile time, so EnumerationWrapper is not instantiated for a type that is no
    // enumeration.
    if constexpr (IsEnumeration<T>) {
        addClassInfo(package, std::make_unique<EnumerationWrapper<T>>());
    }
    registerSequences(package, T::name, IsEnumeration<T>,
                      {makeInfo<SequenceWrapper<T>>, makeInfo<ImmutableSequenceWrapper<T>>,
                       makeInfo<IteratorWrapper<T>>, makeInfo<ImmutableIteratorWrapper<T>>});
}

#define KVUML_INSTANTIATE(T) template void registerClassInfos<T>(xobj::ZAZPackage*);
UMLMM_VALUE_TYPES(KVUML_INSTANTIATE)

} // namespace umlmm::hb
