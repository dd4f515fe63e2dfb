#pragma once

#include "platform/tqv/boxed_list.h"
#include "platform/tqv/model.h"
#include "platform/umlmm/layout.h"
#include "platform/umlmm/links.h"

namespace umlmm::impl {

using Nodes = std::vector<Node*>;

/// The one implementation of all element interfaces. It stores values and links, and only for the
/// fields that have been used. Links are changed through an Edit, which applies the rules.
class Node final : public TQV::Counted<NSInterface::ElementIntf>, public TQV::ModelMember {
public:
    /// The model keeps it. Raises for an abstract metaclass or a destroyed model.
    static Node& create(Metaclass metaclass, TQV::NSInterface::ModelIntf& model);

    /// Raise for what is null, destroyed or no element.
    static Node& of(ClassObjectIntf* element) {
        TQV::require(element != nullptr, TQV::message::nullHandle);
        Node& node = *static_cast<Node*>(element);
        node.requireValid();
        return node;
    }
    static Node& of(const TQV::ImmutableObject& object);

    void* cast(const TQV::CastKey& key) override;
    const char* getXobjName(bool immutable) const override { return layout_.hostClass(immutable); }
    TQV::ImmutableType getMetaType(TQV::Deviant deviant) const override;
    void destroy(TQV::Deviant deviant) override;
    bool deviant_isValid(TQV::Deviant /*deviant*/) const override { return model_ != nullptr; }
    void evict() noexcept override;

    void requireValid() const { TQV::require(model_ != nullptr, TQV::message::destroyed); }
    const Layout& layout() const { return layout_; }
    bool isA(Metaclass metaclass) const { return layout_.isA(metaclass); }
    std::string metaclassName() const { return std::string(nameOf(layout_.metaclass())); }
    TQV::NSInterface::ModelIntf& model() const { return *model_; }

    /// The deviant in which `other` is seen when it is reached from this element, seen in
    /// `deviant`. From its own model's deviant one gets to the other's own, so an element keeps its
    /// identity.
    TQV::Deviant deviantOf(const Node& other, TQV::Deviant deviant) const;

    /// This element's end of the link from its owner, if it has one.
    End* containment() const { return containment_; }
    Node* owner() const { return containment_ ? &containment_->target() : nullptr; }
    /// Whether `other` is this element or lies within it. It costs the lesser of the other's depth
    /// and this element's size.
    bool contains(const Node& other) const;

    Slot* findSlot(const Field* field) const {
        Slot* slot = slots_.get();
        while (slot && slot->field() != field) {
            slot = slot->next.get();
        }
        return slot;
    }
    Slot& slot(const Field* field);

    /// Null if it is unset; the default, if nothing was ever stored.
    ObjectIntf* storedValue(const Field& field) const;
    /// A null value unsets an optional field, and resets a required one.
    void storeValue(const Field& field, ObjectIntf* value);
    TQV::BoxedList& valueList(const Field& field);

    /// Changes whenever something that a computed field may depend on does.
    std::uint64_t versionFor(const Field& field) const {
        return field.isLocal ? linkVersion_ : sVersion;
    }

    /// Keeps the first of each.
    static void removeDuplicates(Nodes& nodes) noexcept;

private:
    friend Slot;
    class ValueList;

    struct ValueSlot {
        const Field* field;
        TQV::CountedPtr<ReferenceCountingIntf> value; ///< An object, or a ValueList.
        std::unique_ptr<ValueSlot> next;
    };

    explicit Node(const Layout& layout) : layout_(layout) {}

    void noteLink(End& end, bool isAttached) noexcept;
    ValueSlot* findValue(const Field& field) const;
    ValueSlot& valueSlot(const Field& field);
    static Node* firstOwned(const Slot* from);
    const Node* nextWithin(const Node& root) const;
    void dissolve() noexcept;

    static std::uint64_t sVersion;

    const Layout& layout_;
    TQV::NSInterface::ModelIntf* model_ = nullptr; ///< Null once destroyed.
    End* containment_ = nullptr;
    std::unique_ptr<Slot> slots_;
    std::unique_ptr<ValueSlot> values_;
    std::uint64_t linkVersion_ : 63 = 0;
    std::uint64_t seen_ : 1 = 0; ///< Only within removeDuplicates.
};

} // namespace umlmm::impl
