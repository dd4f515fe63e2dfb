#pragma once

// The three class infos that the library itself makes for each metaclass.

#include "bindings/pattern/binding.h"
#include "runtime/class_info.h"

namespace umlmm::hb {

/// The read-only class, which holds the properties.
class ImmutableMetaclassWrapper final : public TQV::hb::ClassMetaData {
public:
    explicit ImmutableMetaclassWrapper(const MetaclassBinding& binding);
    void initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* client) override;

private:
    const MetaclassBinding& binding_;
};

/// The mutable class, which adds the constructors and has the methods again for a mutable self.
class MetaclassWrapper final : public TQV::hb::ClassMetaData {
public:
    explicit MetaclassWrapper(const MetaclassBinding& binding);
    void initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* client) override;

private:
    const MetaclassBinding& binding_;
};

/// The class that leads to the meta object of each own and inherited property.
class MetaPropertyWrapper final : public TQV::hb::MetaPropertyMetaData<MetaProperty> {
public:
    explicit MetaPropertyWrapper(const MetaclassBinding& binding);
    void initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* client) override;

private:
    const MetaclassBinding& binding_;
};

/// "umlmm.PackageMetaProperty".
std::string metaPropertyClassOf(Metaclass metaclass);

} // namespace umlmm::hb
