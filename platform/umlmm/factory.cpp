/*
 * Gives a model its factory, which finds metaclasses and value types by name. Elements are made by
 * `umlmm::create` in the factory's model, under the deviant that each call passes in. The model
 * cache holds the factory, so repeated requests for one model share it.
 */
#include "platform/umlmm/factory.h"

#include "platform/umlmm/layout.h"

namespace umlmm {
namespace {

class FactoryImpl final : public TQV::Counted<NSInterface::FactoryIntf> {
public:
    explicit FactoryImpl(TQV::NSInterface::ModelIntf* model) : model_(model) {}

    const char* getXobjName(bool immutable) const override {
        return immutable ? "umlmm.ImmutableFactory" : "umlmm.Factory";
    }

    TQV::ImmutableType getMetaType(TQV::Deviant /*deviant*/) const override {
        return {&TQV::metaClassOf(TQV::BuiltInClass::Factory), TQV::metaDeviant()};
    }

    void createFromString(TQV::Deviant deviant, const TQV::String& metaclass,
                          Announce announce) override {
        // The match is on the bare name, so "Package" is found and "umlmm.Package" is not. The
        // lookup does not tell abstract metaclasses from concrete ones.
        const std::optional<Metaclass> found = impl::metaclassNamed(metaclass.utf8());
        if (!found) {
            TQV::fail("There is no metaclass named '" + TQV::shown(metaclass.text()) + "'");
        }
        // The qualification is needed, since the member `create` hides the namespace's function
        // here.
        umlmm::create(*found, TQV::Model(model_.get(), deviant), {}, announce);
    }

    TQV::Object createFromString(TQV::Deviant /*deviant*/, const TQV::String& type,
                                 const TQV::String& value) override {
        const std::optional<impl::ValueType> found = impl::valueTypeNamed(type.utf8());
        if (!found) {
            TQV::fail("There is no enumeration or primitive type named '" +
                      TQV::shown(type.text()) + "'");
        }
        return found->dataType->parse(value.text());
    }

    void create(TQV::Deviant deviant, Metaclass metaclass,
                std::span<const InitialReference> references, Announce announce) override {
        umlmm::create(metaclass, TQV::Model(model_.get(), deviant), references, announce);
    }

private:
    TQV::CountedPtr<TQV::NSInterface::ModelIntf> model_;
};

} // namespace

NSInterface::FactoryIntf* NSInterface::FactoryIntf::createNewFactory(const TQV::Model& model) {
    // The null test must come first, because `isValid` is called through the handle.
    TQV::require(model && model.intf()->isValid(),
                 "Cannot create a factory for a null or destroyed model");
    // This is a reference to the cache's own entry, so the assignment below is what later calls
    // find.
    auto& factory = TQV::ModelCache::instance().factoryOf(*model.intf());
    if (!factory) {
        factory =
            TQV::CountedPtr<TQV::NSInterface::FactoryObjectIntf>(new FactoryImpl(model.intf()));
    }
    // The cast relies on this entry holding nothing but a `FactoryIntf`. The cache's counted
    // pointer keeps the result alive; this function adds no count for the caller.
    return static_cast<FactoryIntf*>(factory.get());
}

} // namespace umlmm
