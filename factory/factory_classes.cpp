// The two host classes of the factory. Neither is a subclass of the other.

#include "factory/conversions.h"
#include "factory/create_methods.h"
#include "factory/registration.h"
#include "runtime/class_info.h"
#include "runtime/invoker.h"
#include "values/conversions.h"

#include <functional>

namespace umlmm::hb {
namespace {

constexpr const char* description = "An implementation of the factory design pattern";

/// Switches the deviant assertions off while it lives.
class AssertionPause {
public:
    AssertionPause() = default;
    // A copy would hand the saved state back a second time when it ended.
    AssertionPause(const AssertionPause&) = delete;
    AssertionPause& operator=(const AssertionPause&) = delete;
    ~AssertionPause() { TQV::DeviantAssertions::enableAssertions(wereEnabled_); }

private:
    // One call switches the assertions off and yields the state that the destructor hands back, so
    // a pause restores what it found instead of simply switching them on.
    bool wereEnabled_ = TQV::DeviantAssertions::enableAssertions(false);
};

// The handle carries the model's deviant beside the factory, and both createFromString bodies pass
// it on through self.deviant().
Factory createNewFactory(const TQV::Model& model) {
    return {NSInterface::FactoryIntf::createNewFactory(model), model.deviant()};
}

TQV::Model createNewModel() {
    const TQV::String baseName(TQV::ModelCache::UNTITLED);
    TQV::Model model = TQV::NSInterface::FactoryIntf::createNewModel();
    // Covers the choice of the URI, setUri and bindModel, and ends on each way out, an exception
    // included.
    const AssertionPause pause;
    const std::u16string uri =
        TQV::ModelCache::instance().getNextAvailableModelUri(baseName.text());
    // The model and the cache get the same text, so the key under which the model is bound matches
    // its own URI.
    model.setUri(TQV::String(uri));
    TQV::ModelCache::instance().bindModel(uri, model);
    return model;
}

/// Makes the host object of the new element before the model keeps it, as a create method does.
AnnouncedAs<TQV::Object> createElementFromString(const Factory& self,
                                                 const TQV::String& metaclass) {
    // Null until the announcement and the owner of the host object from then on, so an exception
    // after it still drops the reference.
    xobj::ArrayPtr made;
    const auto announce = [&made](const TQV::ClassObject& element) {
        const ZAZInterned declared = AnnouncedAs<TQV::Object>::type();
        made.reset(namedResultToHost(element.intf(), element.deviant(), false, declared).array);
    };
    // announce refers to the local made, so it must not be called once this function has returned.
    checkedFactory(self).createFromString(self.deviant(), metaclass, announce);
    return {{made.release()}};
}

// Shares its host name with createElementFromString but takes a second text, so the number of
// arguments tells Dispatcher::match which one is meant.
TQV::Object createValueFromString(const Factory& self, const TQV::String& type,
                                  const TQV::String& value) {
    return checkedFactory(self).createFromString(self.deviant(), type, value);
}

/// The body of every cast and conversion. What does not fit gives a null handle, and no error.
template <class Result, class Source>
Result convert(const Source& source) {
    return TQV::castTo<Result>(source);
}

/// By the address of the factory; the deviants take no part.
template <class Comparison>
bool factoryIdentityCompare(const ImmutableFactory& self, const ImmutableFactory& other) {
    // The standard function objects order even pointers to unrelated objects totally, which a bare
    // comparison operator does not promise.
    return Comparison()(self.intf(), other.intf());
}

class FactoryWrapper final : public TQV::hb::ClassMetaData {
public:
    FactoryWrapper() : ClassMetaData("Factory", description) {}

    void initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* /*client*/) override {
        const ClassDefinition add(hostClass);
        add.superclass(HostType<TQV::FactoryObject>::name);
        xobj::factory::detail::initStringDataTypes();
        // Callables without a receiver go in through function, those whose first parameter is self
        // through method.
        add.function("createNewFactory", callable(createNewFactory));
        add.function("createNewModel", callable(createNewModel));
        add.method("createFromString", callable(createElementFromString));
        add.method("createFromString", callable(createValueFromString));
        addCreateMethods(add);
        // Both cast overloads take one argument, so only the type of the source separates them.
        add.function("cast", callable(convert<Factory, TQV::Object>));
        add.method("toTQVObject", callable(convert<TQV::Object, Factory>));
        add.function("cast", callable(convert<Factory, TQV::FactoryObject>));
        add.method("toTQVFactoryObject", callable(convert<TQV::FactoryObject, Factory>));
    }
};

class ImmutableFactoryWrapper final : public TQV::hb::ClassMetaData {
public:
    ImmutableFactoryWrapper() : ClassMetaData("ImmutableFactory", description) {}

    void initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* /*client*/) override {
        using Self = ImmutableFactory;
        const ClassDefinition add(hostClass);
        add.superclass(HostType<TQV::ImmutableFactoryObject>::name);
        xobj::factory::detail::initStringDataTypes();
        // The receiver is the left operand: a.gt(b) asks whether the address of a is above that of
        // b.
        add.method("eq", callable(factoryIdentityCompare<std::equal_to<>>));
        add.method("ne", callable(factoryIdentityCompare<std::not_equal_to<>>));
        add.method("gt", callable(factoryIdentityCompare<std::greater<>>));
        add.method("ge", callable(factoryIdentityCompare<std::greater_equal<>>));
        add.method("lt", callable(factoryIdentityCompare<std::less<>>));
        add.method("le", callable(factoryIdentityCompare<std::less_equal<>>));
        add.function("cast", callable(convert<Self, TQV::ImmutableObject>), MethodAttributes::none,
                     "other");
        add.method("toTQVImmutableObject", callable(convert<TQV::ImmutableObject, Self>));
        add.function("cast", callable(convert<Self, TQV::ImmutableFactoryObject>),
                     MethodAttributes::none, "other");
        add.method("toTQVImmutableFactoryObject",
                   callable(convert<TQV::ImmutableFactoryObject, Self>));
    }
};

} // namespace

template <std::same_as<Factory> T>
void registerClassInfos(xobj::ZAZPackage* package) {
    addClassInfo(package, std::make_unique<FactoryWrapper>());
    addClassInfo(package, std::make_unique<ImmutableFactoryWrapper>());
}

// The wrappers are local to this source, so the body cannot move to the header, and callers
// elsewhere link against this instantiation.
template void registerClassInfos<Factory>(xobj::ZAZPackage*);

} // namespace umlmm::hb
