#pragma once

// The generic object, and the meta objects that describe objects.

#include "platform/tqv/handle.h"

#include <string>

namespace TQV {

namespace NSInterface {
class TypeIntf;
}
using ImmutableType = ImmutableHandle<NSInterface::TypeIntf>;

/// The classes of the infrastructure's own objects, in its package "TQV".
enum class BuiltInClass : std::uint8_t {
    Package,
    Class,
    DataType,
    Property,
    Model,
    Factory,
    ClassObject
};

namespace NSInterface {

class ObjectIntf : public Castable<ObjectIntf, ReferenceCountingIntf> {
public:
    /// The host class of one view of the object: a text that lasts and never changes.
    virtual const char* getXobjName(bool immutable) const = 0;
    virtual ImmutableType getMetaType(Deviant deviant) const = 0;
};

/// Describes a package, type or property. Meta objects last as long as the process.
class MetaObjectIntf : public Castable<MetaObjectIntf, Counted<ObjectIntf>> {
public:
    const std::string& name() const { return name_; }
    /// Null for a package.
    MetaObjectIntf* owner() const { return owner_; }

    /// A meta object has read-only views only.
    const char* getXobjName(bool immutable) const override;
    ImmutableType getMetaType(Deviant deviant) const override;

protected:
    MetaObjectIntf(BuiltInClass kind, std::string name, MetaObjectIntf* owner);

private:
    BuiltInClass kind_;
    std::string name_;
    MetaObjectIntf* owner_;
    Exemption exemption_;
};

class PackageIntf final : public Castable<PackageIntf, MetaObjectIntf> {
public:
    explicit PackageIntf(std::string name)
        : Castable(BuiltInClass::Package, std::move(name), nullptr) {}
};

class TypeIntf : public Castable<TypeIntf, MetaObjectIntf> {
protected:
    TypeIntf(BuiltInClass kind, std::string name, PackageIntf& owner)
        : Castable(kind, std::move(name), &owner) {}
};

class ClassIntf final : public Castable<ClassIntf, TypeIntf> {
public:
    ClassIntf(std::string name, PackageIntf& owner)
        : Castable(BuiltInClass::Class, std::move(name), owner) {}
};

class PropertyIntf final : public Castable<PropertyIntf, MetaObjectIntf> {
public:
    /// What a binding must agree with to publish the property.
    struct Declaration {
        unsigned id;
        std::string hostType{};
        bool isOptional = false;
        bool isMany = false;
        bool isReadOnly = false;
    };

    PropertyIntf(std::string name, ClassIntf& owner, Declaration declaration)
        : Castable(BuiltInClass::Property, std::move(name), &owner),
          declaration_(std::move(declaration)) {}

    const Declaration& declaration() const { return declaration_; }

private:
    Declaration declaration_;
};

} // namespace NSInterface

class ImmutableObject : public ImmutableHandle<NSInterface::ObjectIntf> {
public:
    using ImmutableHandle::ImmutableHandle;

    ImmutableType getMetaType() const {
        return checked({"tqv/TQV/Object_h", 83}).getMetaType(deviant());
    }
};

using Object = Mutable<ImmutableObject>;
using ImmutableMetaObject = ImmutableHandle<NSInterface::MetaObjectIntf>;
using ImmutablePackage = ImmutableHandle<NSInterface::PackageIntf>;
using ImmutableClass = ImmutableHandle<NSInterface::ClassIntf>;
using ImmutableProperty = ImmutableHandle<NSInterface::PropertyIntf>;

/// The deviant in which meta objects are seen.
inline Deviant metaDeviant() {
    return Deviant().asReadOnly();
}

NSInterface::ClassIntf& metaClassOf(BuiltInClass which);

} // namespace TQV
