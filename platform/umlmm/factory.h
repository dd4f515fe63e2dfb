#pragma once

#include "platform/tqv/model.h"
#include "platform/umlmm/elements.h"

namespace umlmm {
namespace NSInterface {

/// Creates elements in one model. It keeps the model, and raises once that is destroyed.
class FactoryIntf : public TQV::Castable<FactoryIntf, TQV::NSInterface::FactoryObjectIntf> {
public:
    using Domain = VisitationDomain;

    /// A model has one factory while it lives. Raises for a null or destroyed model.
    static FactoryIntf* createNewFactory(const TQV::Model& model);

    /// Makes an element of the concrete metaclass of this name, as `create` does one without
    /// references.
    virtual void createFromString(TQV::Deviant deviant, const TQV::String& metaclass,
                                  Announce announce) = 0;
    /// A value of the enumeration or primitive type of this name.
    virtual TQV::Object createFromString(TQV::Deviant deviant, const TQV::String& type,
                                         const TQV::String& value) = 0;
    virtual void create(TQV::Deviant deviant, Metaclass metaclass,
                        std::span<const InitialReference> references, Announce announce) = 0;
};

} // namespace NSInterface

using ImmutableFactory = TQV::ImmutableHandle<NSInterface::FactoryIntf>;
using Factory = TQV::Mutable<ImmutableFactory>;

} // namespace umlmm
