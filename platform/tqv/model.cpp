/*
 * Implements the model, the list of members it keeps, and the cache that holds models by URI. A
 * new model is unbound and belongs to its handle; bindModel adds the cache's reference. Destroying
 * a model marks it invalid, evicts its members and then removes it and its factory from the cache.
 */
#include "platform/tqv/model.h"

#include "platform/host/unicode.h"
#include "platform/tqv/lasting.h"

namespace TQV {

using NSInterface::ModelIntf;

// Call this once for each keep: the links are not reset. Since previous_ points at the pointer
// that leads here, the first member needs no special case.
void ModelMember::leaveModel() noexcept {
    *previous_ = next_;
    if (next_) {
        next_->previous_ = previous_;
    }
}

class ModelImpl final : public Counted<ModelIntf> {
public:
    ~ModelImpl() override { evictMembers(); }

    const char* getXobjName(bool immutable) const override {
        return immutable ? "TQV.ImmutableModel" : "TQV.Model";
    }

    ImmutableType getMetaType(Deviant /*deviant*/) const override {
        return {&metaClassOf(BuiltInClass::Model), metaDeviant()};
    }

    const String& getUri() const override { return uri_; }

    void setUri(Deviant deviant, const String& uri) override {
        deviant.assertWritable(this);
        uri_ = uri;
    }

    Deviant deviant() const override { return deviant_; }

    void keep(ModelMember& member) override {
        requireValid();
        // Joins at the front: after A and then B, the list is B, A, and A's previous_ points at
        // B's next_.
        member.next_ = std::exchange(firstMember_, &member);
        member.previous_ = &firstMember_;
        if (member.next_) {
            member.next_->previous_ = &member.next_;
        }
    }

    void destroy(Deviant deviant) override {
        requireValid();
        deviant.assertWritable(this);
        // Cleared before the eviction, so that a member evicted now cannot make the model keep
        // another.
        valid_ = false;
        evictMembers();
        // Comes last, since it may release the reference that keeps this object alive.
        ModelCache::instance().unbindModel(*this);
    }

    bool isValid() const override { return valid_; }

private:
    void requireValid() const { require(valid_, "The model has been destroyed"); }

    void evictMembers() noexcept {
        // Ends only because evict makes the member leave, which moves firstMember_ on.
        while (firstMember_) {
            firstMember_->evict();
        }
    }

    Deviant deviant_ = Deviant::fresh();
    String uri_;
    ModelMember* firstMember_ = nullptr;
    bool valid_ = true;
};

Model NSInterface::FactoryIntf::createNewModel() {
    auto* model = new ModelImpl;
    return {model, model->deviant()};
}

ModelCache& ModelCache::instance() {
    static Lasting<ModelCache> cache;
    return cache.object;
}

std::u16string ModelCache::getNextAvailableModelUri(const std::u16string& baseName) {
    std::u16string uri;
    do {
        // The number is shared by all base names and does not restart with a new one.
        uri = baseName + xobj::toUtf16(std::to_string(++lastNumber_));
    } while (models_.contains(uri));
    return uri;
}

void ModelCache::bindModel(const std::u16string& uri, const Model& model) {
    require(model.checked().getUri().text() == uri, "A model is bound under its own URI");
    require(models_.emplace(uri, model).second, "Another model is bound under this URI");
}

void ModelCache::unbindModel(const ModelIntf& model) noexcept {
    // Looked up first, because erasing the factory may delete the model and its URI with it.
    const auto bound = models_.find(model.getUri().text());
    // The factory may hold the last reference on a model that is not bound.
    factories_.erase(&model);
    if (bound != models_.end() && bound->second.intf() == &model) {
        models_.erase(bound);
    }
}

void ModelCache::clear() noexcept {
    factories_.clear();
    models_.clear();
    lastNumber_ = 0;
}

} // namespace TQV
