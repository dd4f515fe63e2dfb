/*
 * Gives the host the clone, comparison, movement and item methods of a value type's iterators,
 * from one template that serves the mutable and the immutable handle alike. initializeClass
 * registers the static bodies, which work on the iterator behind the handle they are given. The
 * two aliases at the end fix which handle a class is for.
 */
#pragma once

// The two iterator classes of a value type.

#include "runtime/class_info.h"
#include "runtime/invoker.h"
#include "sequences/conversions.h"

namespace TQV::hb {

/// Both classes declare all six methods, each for its own handle `Self`.
template <class T, class Self>
class BasicIteratorWrapper final : public ClassMetaData {
public:
    using ClassMetaData::ClassMetaData;

    void initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* /*client*/) override {
        using namespace umlmm::hb;
        const ClassDefinition add(hostClass);
        // Only the mutable class has a superclass to name, the immutable class of the same T.
        // Without the condition the immutable class would name itself.
        if constexpr (!Self::isImmutable) {
            add.superclass(HostType<ImmutableIterator<T>>::name);
        }
        xobj::factory::detail::initStringDataTypes();
        add.function("clone", callable(clone), MethodAttributes::firstArgument);
        add.method("eq", callable(iteratorEq));
        add.method("ne", callable(iteratorNe));
        add.function("getNext", callable(getNext), MethodAttributes::firstArgument);
        add.function("getPrev", callable(getPrev), MethodAttributes::firstArgument);
        add.method("item", callable(iteratorItem));
    }

private:
    static Generic::IteratorIntf& of(const Self& self) {
        return umlmm::hb::checkedIterator(self, Self::isImmutable);
    }

    static Self clone(const Self& self) { return self; } // Copying a handle clones its iterator.
    static bool iteratorEq(const Self& self, const Self& other) {
        return of(self).equal(other.intf());
    }
    static bool iteratorNe(const Self& self, const Self& other) { return !iteratorEq(self, other); }
    // The handle is const, but the iterator behind it moves in place, so a caller that wants to
    // keep its position clones first.
    static void getNext(const Self& self) { of(self).next(self.deviant()); }
    static void getPrev(const Self& self) { of(self).previous(self.deviant()); }
    static T iteratorItem(const Self& self) {
        return Generic::unbox<T>(of(self).current(self.deviant()));
    }
};

template <class T>
using IteratorWrapper = BasicIteratorWrapper<T, Iterator<T>>;

template <class T>
using ImmutableIteratorWrapper = BasicIteratorWrapper<T, ImmutableIterator<T>>;

} // namespace TQV::hb
