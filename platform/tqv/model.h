#pragma once

// Models, the factories that fill them, and the cache that keeps both.

#include "platform/tqv/object.h"
#include "platform/tqv/text.h"

#include <map>

namespace TQV {

/// What a model keeps. Joining and leaving take constant time and cannot fail.
class ModelMember {
public:
    ModelMember(const ModelMember&) = delete;
    ModelMember& operator=(const ModelMember&) = delete;

    /// The model is going: the member must leave it.
    virtual void evict() noexcept = 0;

protected:
    ModelMember() = default;
    ~ModelMember() = default;

    void leaveModel() noexcept;

private:
    friend class ModelImpl;

    ModelMember* next_ = nullptr;
    ModelMember** previous_ = nullptr; ///< The pointer that leads here.
};

namespace NSInterface {

class ModelIntf : public Castable<ModelIntf, ObjectIntf> {
public:
    void incRef() const override {}
    void decRef() const override {}
    const char* getXobjName(bool /*immutable*/) const override {
        fail(message::internalError, {"tqv/TQV/NSInterface/ModelIntf", 94});
    }

    virtual const String& getUri() const = 0;
    virtual void setUri(Deviant deviant, const String& uri) = 0;
    /// The model's own deviant.
    virtual Deviant deviant() const = 0;
    /// Raises if the model is destroyed.
    virtual void keep(ModelMember& member) = 0;
    /// Destroys the members, and takes the model and its factory out of the cache.
    virtual void destroy(Deviant deviant) = 0;
    virtual bool isValid() const = 0;
};

class FactoryObjectIntf : public Castable<FactoryObjectIntf, ObjectIntf> {};

} // namespace NSInterface

class ImmutableModel : public ImmutableHandle<NSInterface::ModelIntf> {
public:
    using ImmutableHandle::ImmutableHandle;
};

class Model : public Mutable<ImmutableModel> {
public:
    using Mutable::Mutable;

    void setUri(const String& uri) const {
        checked({"tqv/TQV/Model_h", 84}).setUri(deviant(), uri);
    }
};

using ImmutableFactoryObject = ImmutableHandle<NSInterface::FactoryObjectIntf>;
using FactoryObject = Mutable<ImmutableFactoryObject>;

namespace NSInterface {

struct FactoryIntf {
    /// An empty model with a deviant of its own, and no URI yet.
    static Model createNewModel();
};

} // namespace NSInterface

/// Keeps models, by URI, and their factories, until the models are destroyed or the host shuts
/// down. A factory keeps its model, so a destroyed one lasts as long as a host object of either.
class ModelCache {
public:
    static constexpr const char16_t* UNTITLED = u"untitled";

    static ModelCache& instance();

    /// The base name and a number: a URI that no bound model has.
    std::u16string getNextAvailableModelUri(const std::u16string& baseName);
    /// Raises if the URI is taken.
    void bindModel(const std::u16string& uri, const Model& model);
    /// Lets go of the model and of its factory.
    void unbindModel(const NSInterface::ModelIntf& model) noexcept;

    /// The place of a model's factory.
    CountedPtr<NSInterface::FactoryObjectIntf>& factoryOf(const NSInterface::ModelIntf& model) {
        return factories_[&model];
    }

    void clear() noexcept;

private:
    std::map<std::u16string, Model> models_;
    std::map<const NSInterface::ModelIntf*, CountedPtr<NSInterface::FactoryObjectIntf>> factories_;
    std::uint64_t lastNumber_ = 0;
};

} // namespace TQV
