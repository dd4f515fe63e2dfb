#pragma once

#include "platform/tqv/keyed_sequence.h"
#include "platform/tqv/object.h"

#include <unordered_set>
#include <vector>

namespace TQV {

/// A sequence that keeps the boxes it is given, all of one type.
class BoxedList : public KeyedSequence {
public:
    explicit BoxedList(Ref::Manager type) : type_(type) {}

    /// Replaces the contents, all or nothing.
    void assign(const std::vector<Ref>& values);

protected:
    /// Raises if the list may not hold `count` elements, among them this one.
    virtual void admit(const Ref& value, std::size_t count) const;

    int size() const override { return static_cast<int>(entries_.size()); }
    Ref at(const Deviant& /*deviant*/, int index) const override { return entries_[index].value; }
    Key keyAt(int index) const override { return entries_[index].key; }
    Key keyFor(const Ref& /*value*/) const override { return lastKey_ + 1; }
    void prepareEdit(const Deviant& /*deviant*/) const override {}
    void insert(int index, const Ref& value) override;
    void replace(int index, const Ref& value) override;
    void erase(int first, int last) override;
    int removeAll(const Ref& value) override;

private:
    struct Entry {
        Key key;
        Ref value;
    };

    Ref::Manager type_;
    std::vector<Entry> entries_;
    Key lastKey_ = 0;
};

/// A sequence of objects, none of them null, that belongs to no element.
class ObjectList : public BoxedList {
public:
    ObjectList() : BoxedList(&Generic::manageBoxedValue<Object>) {}

protected:
    void admit(const Ref& value, std::size_t count) const override;
};

/// An object list that holds each object at most once.
class UniqueObjectList final : public ObjectList {
private:
    Key keyFor(const Ref& value) const override;
    void insert(int index, const Ref& value) override;
    void replace(int index, const Ref& value) override;
    void erase(int first, int last) override;
    int removeAll(const Ref& value) override;

    /// Makes the edit unless the object is a member already.
    template <class Edit>
    void enrol(const Ref& value, Edit edit);

    std::unordered_set<const NSInterface::ObjectIntf*> members_;
};

/// The elements of a sequence, as they are now. A null sequence has none.
std::vector<Generic::Ref> contentsOf(const AnySequence& sequence);

} // namespace TQV
