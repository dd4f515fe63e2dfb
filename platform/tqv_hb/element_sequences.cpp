/*
 * Describes to the host the sequence and iterator classes of an element type, in four kinds each,
 * depending on whether the container and its elements are immutable. A create function picks the
 * kind, and define then declares the superclasses and methods. Methods wraps each small lambda, so
 * that a host call becomes a checked interface and a SequenceCall, which reads the arguments and
 * converts the result. The lambdas use only the untyped interfaces, so the same code serves
 * different element types.
 */
#include "platform/tqv_hb/element_sequences.h"

#include "platform/tqv/boxed_list.h"
#include "platform/tqv/class_object.h"
#include "platform/tqv/model.h"
#include "platform/tqv_hb/native_class.h"

namespace TQV::hb {
namespace {

using Generic::IteratorOwner;
using Generic::Ref;
using Generic::SequenceIntf;
using native::Call;
using native::ClassBuilder;
using native::nothing;
using native::raw;
using xobj::ZAZValue;

constexpr const char* logical = "logical scalar";
constexpr const char* integer = "int32 scalar";

/// Which of the four sequence classes, or of the four iterator classes, of an element type.
struct Kind {
    // For a sequence this leaves out the editing methods and the factories. An iterator has the
    // same methods either way.
    bool immutable;
    // Passed along when an element becomes a host object, and selects the "Immutable" form of the
    // element's name in superclass names.
    bool immutableElements;
};

/// A host class name in two parts, such as "umlmm." and "Package".
struct ElementName {
    // "umlmm.ImmutablePackage" with isImmutable true splits into "umlmm." and "Package": sizeof
    // counts the closing NUL, so 9 characters are skipped. They are skipped without being
    // compared, so the flag must agree with the name. With no dot, npos + 1 wraps to 0 and the
    // package is empty.
    ElementName(const std::string& hostClass, bool isImmutable)
        : package(hostClass.substr(0, hostClass.find('.') + 1)),
          name(hostClass.substr(package.size() + (isImmutable ? sizeof "Immutable" - 1 : 0))) {}

    std::string view(bool immutable) const { return immutable ? "Immutable" + name : name; }
    // For "umlmm." and "Package" this gives "umlmm.ImmutableSequenceOfPackage", or
    // "umlmm.ImmutableSequenceOfImmutablePackage" when the elements are immutable.
    std::string fixedSequence(bool immutableElements) const {
        return package + "ImmutableSequenceOf" + view(immutableElements);
    }
    // Here the element comes first: "umlmm.PackageImmutableIterator", or
    // "umlmm.ImmutablePackageImmutableIterator".
    std::string fixedIterator(bool immutableElements) const {
        return package + view(immutableElements) + "ImmutableIterator";
    }

    // Must stay declared before name, whose initialiser reads the length of package.
    std::string package;
    std::string name;
};

/// One call of a method of a sequence or of an iterator.
class SequenceCall {
public:
    SequenceCall(const Call& call, Kind kind, Deviant deviant)
        : deviant(deviant), call_(call), kind_(kind) {}

    Ref element(std::size_t input) const {
        return Generic::makeValueRef(call_.handle<Object>(input));
    }
    // Host index 1 becomes 0 and 3 becomes 2, while 0 and below become -1, which no element has.
    int index(std::size_t input) const { return Generic::zeroBased(call_.integer(input)); }
    /// The host object keeps it alive for the length of the call.
    const Generic::IteratorIntf* iterator(std::size_t input) const {
        return call_.handle<AnyIterator>(input).intf();
    }

    ZAZValue answer(const Ref& element) const {
        const auto& object = Generic::unbox<Object>(element);
        return native::objectToHost(object.intf(), object.deviant(), kind_.immutableElements,
                                    call_.resultType());
    }
    // The handle takes over the iterator that nobody counts yet, so that it is not leaked if the
    // conversion raises.
    ZAZValue answer(IteratorOwner made) const {
        const AnyIterator iterator(std::move(made), deviant);
        return native::toHost(iterator.intf(), deviant, kind_.immutable, call_.resultType());
    }
    // A bool result lands here too, by promotion to int, so isEmpty, eq and ne need no overload of
    // their own.
    static ZAZValue answer(int number) { return raw(number); }
    // Lets through what answerFirst has already converted, so that Methods can treat each non-void
    // body alike.
    static ZAZValue answer(ZAZValue answered) { return answered; }

    /// The host object of the iterator that the edit announces before it changes anything. If the
    /// change is refused, the host object goes with it.
    template <class Edit>
    ZAZValue answerFirst(Edit edit) const {
        // Owns the host object from the announcement until the release below. An exception from
        // the edit in between unwinds through it and frees the object.
        xobj::ArrayPtr answered;
        edit([&](IteratorOwner made) { answered.reset(answer(std::move(made)).array); });
        return {answered.release()};
    }

    const Deviant deviant;

private:
    // A reference, so this object must not outlive the host call it was built for.
    const Call& call_;
    Kind kind_;
};

SequenceIntf& checked(const AnySequence& sequence) {
    return *getCheckedSequenceIntf(sequence);
}

// The Handle type of Methods decides which of the two overloads of checked runs, and with it which
// interface the lambda receives.
Generic::IteratorIntf& checked(const AnyIterator& iterator) {
    return iterator.checked();
}

/// Adds methods whose bodies take the object's interface and the call, and answer native values.
template <class Handle>
class Methods {
public:
    Methods(const ClassBuilder& builder, Kind kind) : builder_(builder), kind_(kind) {}

    template <class Body>
    void operator()(const char* name, const char* result, const ClassBuilder::Types& arguments,
                    Body body) const {
        // The closure copies body and kind instead of capturing this, because the host calls it
        // long after the Methods object, often a temporary, is gone.
        builder_.method(name, result, arguments, [body, kind = kind_](const Call& call) {
            // Input 0 is the object the method is called on, so declared arguments start at input
            // 1. The handle stays in this scope because checked gives only a bare reference.
            const auto self = call.handle<Handle>(0);
            const SequenceCall in(call, kind, self.deviant());
            // A void body leaves nothing to convert. Otherwise the type the body returns selects
            // the answer overload: an element, an iterator, a number or a finished host value.
            if constexpr (std::is_void_v<decltype(body(checked(self), in))>) {
                body(checked(self), in);
                return nothing;
            } else {
                return in.answer(body(checked(self), in));
            }
        });
    }

private:
    const ClassBuilder& builder_;
    Kind kind_;
};

template <class List>
ZAZValue make(const Call& call) {
    // A static method has no object of its own, so the model is input 0. Only its deviant is used,
    // and the new sequence is bound to it.
    const Deviant deviant = call.handle<ImmutableModel>(0).deviant();
    const AnySequence sequence(new List, deviant);
    return native::toHost(sequence.intf(), deviant, false, call.resultType());
}

// The kind steers both halves of define: which superclasses are declared, and whether anything
// beyond the reading methods is offered.
class SequenceClassInfo final : public native::ClassInfo {
public:
    SequenceClassInfo(const SequenceClassNames& names, Kind kind)
        : ClassInfo(names.shortName, names.description, names.hostClass),
          element_(names.elementClass), iterator_(names.iteratorClass), kind_(kind) {
        // A mutable sequence never looks at the superclasses of its element, so for it the list
        // stays empty.
        if (kind.immutable) {
            elementSuperclasses_.assign(names.elementSuperclasses.begin(),
                                        names.elementSuperclasses.end());
        }
    }

    void define(const ClassBuilder& self) const override {
        addSuperclasses(self);
        addReaders({self, kind_});
        if (!kind_.immutable) {
            addEditors({self, kind_});
            // The two factories differ only in the list class they create. The unique one ignores
            // an element equal to one it already has.
            self.staticMethod("make", self.fullName(), {"TQV.ImmutableModel"}, make<ObjectList>);
            self.staticMethod("makeUnique", self.fullName(), {"TQV.ImmutableModel"},
                              make<UniqueObjectList>);
        }
    }

private:
    /// Only what cannot be changed may stand for a sequence of a more general element type.
    void addSuperclasses(const ClassBuilder& self) const {
        const ElementName element(element_.text(), kind_.immutableElements);
        // A mutable sequence extends just its immutable counterpart, with the same kind of
        // element. If it could also stand for a mutable sequence of a more general element, a
        // caller could add an element of the wrong class. The more general immutable sequences are
        // still reached through that counterpart.
        if (!kind_.immutable) {
            self.extends(element.fixedSequence(kind_.immutableElements));
            return;
        }
        // Reading elements as immutable is the weaker promise, so ImmutableSequenceOfPackage may
        // stand for ImmutableSequenceOfImmutablePackage, but not the reverse.
        if (!kind_.immutableElements) {
            self.extends(element.fixedSequence(true));
        }
        for (const xobj::ZAZInterned superclass : elementSuperclasses_) {
            // The prefix includes the dot, so "umlmm." does not match a package whose name merely
            // begins with umlmm. Superclasses from other packages are passed over.
            if (superclass.text().starts_with(element.package)) {
                // The superclass is split as a plain name, hence false, and fixedSequence adds
                // "Immutable" where needed: "umlmm.Element" gives
                // "umlmm.ImmutableSequenceOfElement" or
                // "umlmm.ImmutableSequenceOfImmutableElement".
                self.extends(
                    ElementName(superclass.text(), false).fixedSequence(kind_.immutableElements));
            }
        }
    }

    void addReaders(const Methods<AnySequence>& add) const {
        const char* element = element_.text().c_str();
        const char* iterator = iterator_.text().c_str();
        add("begin", iterator, {},
            [](auto& self, auto& in) { return self.generic_begin(in.deviant); });
        add("end", iterator, {}, [](auto& self, auto& in) { return self.generic_end(in.deviant); });
        add("back", element, {},
            [](auto& self, auto& in) { return self.generic_back(in.deviant); });
        add("isEmpty", logical, {},
            [](auto& self, auto& in) { return self.generic_empty(in.deviant); });
        add("front", element, {},
            [](auto& self, auto& in) { return self.generic_front(in.deviant); });
        add("size", integer, {},
            [](auto& self, auto& in) { return self.generic_size(in.deviant); });
        add("at", element, {integer},
            [](auto& self, auto& in) { return self.generic_at(in.deviant, in.index(1)); });
    }

    void addEditors(const Methods<AnySequence>& add) const {
        const char* element = element_.text().c_str();
        const char* iterator = iterator_.text().c_str();
        for (const char* name : {"append", "push_back"}) {
            add(name, "void", {element},
                [](auto& self, auto& in) { self.generic_push_back(in.deviant, in.element(1)); });
        }
        add("push_front", "void", {element},
            [](auto& self, auto& in) { self.generic_push_front(in.deviant, in.element(1)); });
        add("clear", "void", {}, [](auto& self, auto& in) { self.generic_clear(in.deviant); });
        add("pop_back", "void", {},
            [](auto& self, auto& in) { self.generic_pop_back(in.deviant); });
        add("pop_front", "void", {},
            [](auto& self, auto& in) { self.generic_pop_front(in.deviant); });
        add("removeAll", integer, {element},
            [](auto& self, auto& in) { return self.generic_removeAll(in.deviant, in.element(1)); });
        // Three methods share the name erase and are told apart by their declared arguments. The
        // two that take iterators answer one, so they go through answerFirst, which builds the
        // host object at the moment the sequence announces the position.
        add("erase", iterator, {iterator}, [](auto& self, auto& in) {
            return in.answerFirst([&](const auto& announce) {
                self.generic_eraseAnnounced(in.deviant, in.iterator(1), announce);
            });
        });
        add("erase", iterator, {iterator, iterator}, [](auto& self, auto& in) {
            return in.answerFirst([&](const auto& announce) {
                self.generic_eraseAnnounced(in.deviant, in.iterator(1), in.iterator(2), announce);
            });
        });
        // Erasing by index answers nothing, so it needs no announcement and calls the plain edit.
        add("erase", "void", {integer},
            [](auto& self, auto& in) { self.generic_erase(in.deviant, in.index(1)); });
        add("insert", iterator, {iterator, element}, [](auto& self, auto& in) {
            return in.answerFirst([&](const auto& announce) {
                self.generic_insertAnnounced(in.deviant, in.iterator(1), in.element(2), announce);
            });
        });
        // A host call insert(1, x) reaches generic_insert with index 0.
        add("insert", "void", {integer, element}, [](auto& self, auto& in) {
            self.generic_insert(in.deviant, in.index(1), in.element(2));
        });
        add("replace", "void", {integer, element}, [](auto& self, auto& in) {
            self.generic_replace(in.deviant, in.index(1), in.element(2));
        });
    }

    xobj::ZAZInterned element_;
    xobj::ZAZInterned iterator_;
    std::vector<xobj::ZAZInterned> elementSuperclasses_;
    Kind kind_;
};

// The four kinds of iterator have the same methods. The kind only changes the superclass and how
// the results of clone and item are converted.
class IteratorClassInfo final : public native::ClassInfo {
public:
    IteratorClassInfo(const IteratorClassNames& names, Kind kind)
        : ClassInfo(names.shortName, names.description, names.hostClass),
          element_(names.elementClass), kind_(kind) {}

    void define(const ClassBuilder& builder) const override {
        const ElementName element(element_.text(), kind_.immutableElements);
        // With both flags false, the class extends "umlmm.PackageImmutableIterator". With just one
        // set, it extends "umlmm.ImmutablePackageImmutableIterator". With both set, it is that
        // last class itself, the root of the four, and must not extend itself.
        if (!kind_.immutable || !kind_.immutableElements) {
            builder.extends(element.fixedIterator(kind_.immutable || kind_.immutableElements));
        }
        // Any iterator over this element type can be compared with any other.
        const std::string other = element.fixedIterator(true);
        const Methods<AnyIterator> add(builder, kind_);
        add("clone", builder.fullName(), {}, [](auto& self, auto& /*in*/) { return self.clone(); });
        // An iterator of another sequence is simply unequal: eq answers false and ne true, without
        // raising.
        add("eq", logical, {other.c_str()},
            [](auto& self, auto& in) { return self.equal(in.iterator(1)); });
        add("ne", logical, {other.c_str()},
            [](auto& self, auto& in) { return !self.equal(in.iterator(1)); });
        // Moves the iterator in place and answers nothing; the element is read separately through
        // item.
        add("getNext", "void", {}, [](auto& self, auto& in) { self.next(in.deviant); });
        add("getPrev", "void", {}, [](auto& self, auto& in) { self.previous(in.deviant); });
        add("item", element_.text().c_str(), {},
            [](auto& self, auto& in) { return self.current(in.deviant); });
    }

private:
    xobj::ZAZInterned element_;
    Kind kind_;
};

// The flags are in the order of Kind: the container first, then its elements. So ofImmutableRef is
// a sequence that can be edited but holds immutable elements.
constexpr Kind ofRef{false, false};
constexpr Kind ofImmutableRef{false, true};
constexpr Kind immutableOfRef{true, false};
constexpr Kind immutableOfImmutableRef{true, true};

} // namespace

ClassInfoPtr createSequenceOfRefClassInfo(const SequenceClassNames& names) {
    return std::make_unique<SequenceClassInfo>(names, ofRef);
}

// The element class in names must carry the "Immutable" prefix here, since define cuts it off
// unchecked. The same holds for the other creators for immutable elements.
ClassInfoPtr createSequenceOfImmutableRefClassInfo(const SequenceClassNames& names) {
    return std::make_unique<SequenceClassInfo>(names, ofImmutableRef);
}

ClassInfoPtr createImmutableSequenceOfRefClassInfo(const SequenceClassNames& names) {
    return std::make_unique<SequenceClassInfo>(names, immutableOfRef);
}

ClassInfoPtr createImmutableSequenceOfImmutableRefClassInfo(const SequenceClassNames& names) {
    return std::make_unique<SequenceClassInfo>(names, immutableOfImmutableRef);
}

// The iterator creators mirror the sequence ones, and each kind must be paired with the names of
// the same kind.
ClassInfoPtr createIteratorOfRefClassInfo(const IteratorClassNames& names) {
    return std::make_unique<IteratorClassInfo>(names, ofRef);
}

ClassInfoPtr createIteratorOfImmutableRefClassInfo(const IteratorClassNames& names) {
    return std::make_unique<IteratorClassInfo>(names, ofImmutableRef);
}

ClassInfoPtr createImmutableIteratorOfRefClassInfo(const IteratorClassNames& names) {
    return std::make_unique<IteratorClassInfo>(names, immutableOfRef);
}

ClassInfoPtr createImmutableIteratorOfImmutableRefClassInfo(const IteratorClassNames& names) {
    return std::make_unique<IteratorClassInfo>(names, immutableOfImmutableRef);
}

} // namespace TQV::hb
