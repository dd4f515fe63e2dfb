#pragma once

// The bases of this library's class infos.

#include "platform/host/factory.h"
#include "platform/tqv/reference_counting.h"

namespace TQV::hb {

/// A class whose host objects each hold one reference on a counted native object.
class ClassMetaData : public xobj::factory::HandleClassInfo<ReferenceCountingIntf, false> {
public:
    using HandleClassInfo::HandleClassInfo;

    void destroyInstance(const xobj::ZAZClient* client, void* key) final;
};

/// A class whose host objects each own a T, whose address is their key.
template <class T>
class MetaPropertyMetaData : public xobj::factory::HandleClassInfo<T, false> {
public:
    using xobj::factory::HandleClassInfo<T, false>::HandleClassInfo;

    void destroyInstance(const xobj::ZAZClient* /*client*/, void* key) final {
        xobj::factory::basic::BindingRegistry::remove(key);
        delete static_cast<T*>(key);
    }
};

} // namespace TQV::hb

namespace umlmm::hb {

/// Without a package, the class becomes a global one.
void addClassInfo(xobj::ZAZPackage* package, std::unique_ptr<xobj::ZAZClassInfo> info);

} // namespace umlmm::hb
