#pragma once

#include "platform/tqv/sequence.h"

namespace TQV {

/// The whole sequence interface, with its checks and its iterators, over a few operations by index.
/// Each entry has a key, by which an iterator follows it through other edits.
class KeyedSequence : public Counted<Generic::SequenceIntf> {
public:
    using Ref = Generic::Ref;
    using IteratorIntf = Generic::IteratorIntf;
    using IteratorOwner = Generic::IteratorOwner;

    Ref generic_at(const Deviant& deviant, int index) const final;
    Ref generic_front(const Deviant& deviant) const final;
    Ref generic_back(const Deviant& deviant) const final;
    IteratorOwner generic_begin(const Deviant& deviant) const final;
    IteratorOwner generic_end(const Deviant& deviant) const final;
    void generic_clear(const Deviant& deviant) final;
    int generic_size(const Deviant& deviant) const final;
    void generic_insert(const Deviant& deviant, int index, Ref value) final;
    IteratorOwner generic_insert(const Deviant& deviant, const IteratorIntf* position,
                                 Ref value) final;
    IteratorOwner generic_erase(const Deviant& deviant, const IteratorIntf* position) final;
    IteratorOwner generic_erase(const Deviant& deviant, const IteratorIntf* first,
                                const IteratorIntf* last) final;
    void generic_erase(const Deviant& deviant, int index) final;
    void generic_insertAnnounced(const Deviant& deviant, const IteratorIntf* position, Ref value,
                                 Announce announce) final;
    void generic_eraseAnnounced(const Deviant& deviant, const IteratorIntf* position,
                                Announce announce) final;
    void generic_eraseAnnounced(const Deviant& deviant, const IteratorIntf* first,
                                const IteratorIntf* last, Announce announce) final;
    void generic_pop_back(const Deviant& deviant) final;
    void generic_pop_front(const Deviant& deviant) final;
    void generic_push_back(const Deviant& deviant, Ref value) final;
    void generic_push_front(const Deviant& deviant, Ref value) final;
    void generic_replace(const Deviant& deviant, int index, Ref value) final;
    bool generic_contains(const Deviant& deviant, Ref value) const final;
    const char* generic_getXobjName(bool immutable, bool immutableElements,
                                    const char* defaultName) const final;
    int generic_removeAll(const Deviant& deviant, Ref value) final;

protected:
    using Key = std::uintptr_t;
    using Identity = std::pair<const void*, const void*>;

    // Every operation asks for the size or calls prepareEdit first; the indices are checked.

    /// Raises if the sequence can no longer be used.
    virtual int size() const = 0;
    virtual Ref at(const Deviant& deviant, int index) const = 0;
    /// No other entry may get this key while the entry's value is held.
    virtual Key keyAt(int index) const = 0;
    /// The key of the value once it is inserted: of the equal entry that keeps it out, or else the
    /// key that the next new entry gets.
    virtual Key keyFor(const Ref& value) const = 0;
    /// Two objects with one identity are views of the same sequence.
    virtual Identity identity() const { return {this, nullptr}; }

    /// Raises if the sequence may not be changed.
    virtual void prepareEdit(const Deviant& deviant) const = 0;
    virtual void insert(int index, const Ref& value) = 0;
    virtual void append(const Ref& value) { insert(size(), value); }
    virtual void replace(int index, const Ref& value) = 0;
    virtual void erase(int first, int last) = 0;
    virtual int removeAll(const Ref& value) = 0;

    /// The size, if there is no equal element.
    int find(const Deviant& deviant, const Ref& value) const;

private:
    class Iterator;

    int indexOf(const IteratorIntf* position) const;
    IteratorOwner iteratorAt(int index) const;
};

} // namespace TQV
