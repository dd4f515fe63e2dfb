/*
 * Names the host classes of elements and prepares what a Creation needs: its host signature once,
 * and its converted arguments for each call. Both walk the references in the same order, so
 * position i means the same reference in each.
 */
#include "runtime/element_conversions.h"

namespace umlmm::hb {

std::string hostClassOf(Metaclass metaclass, bool immutable) {
    return std::string(immutable ? "umlmm.Immutable" : "umlmm.").append(nameOf(metaclass));
}

TQV::ClassObject castTo(Metaclass metaclass, TQV::ReferenceCountingIntf* object,
                        TQV::Deviant deviant) {
    void* element = object ? object->cast(castTagsFor(metaclass)) : nullptr;
    return {static_cast<TQV::NSInterface::ClassObjectIntf*>(element), deviant};
}

Creation::Arguments::Arguments(const Creation& creation, const ZAZValue* values,
                               const ZAZInterned* types) {
    for (const auto& [property, type, argument] : creation.references) {
        // The size before the push is the position of this reference, so the third one reads
        // values[2] and types[2].
        const std::size_t index = references_.size();
        const auto [object, deviant] = variantFromHost(values[index], types[index]);
        references_.push_back({property.c_str(), castTo(type, object, deviant), argument});
    }
}

Creation::Signature::Signature(const Creation& creation, const char* firstInput)
    : result_(hostClassOf(creation.metaclass, false)), inputs_{firstInput} {
    // inputs_ points into the strings of references_, a fixed array, so the pointers hold while
    // inputs_ grows.
    for (std::size_t i = 0; i < creation.references.size(); ++i) {
        references_.at(i) = hostClassOf(creation.references[i].type, false);
        inputs_.push_back(references_[i].c_str());
    }
}

} // namespace umlmm::hb
