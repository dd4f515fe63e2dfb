/*
 * Keeps the elements of a sequence in a vector, each with a key drawn from a rising counter. New
 * values pass `admit` before they reach the entries, so a refused one leaves the contents as they
 * were. The unique list also updates a set of object pointers in its edits, which tells it without
 * a scan whether an object is a member.
 */
#include "platform/tqv/boxed_list.h"

#include "platform/tqv/ref_instances.h"

TQV_INSTANTIATE_BOX(TQV::Object)

namespace TQV {

using Generic::Ref;

namespace {

const NSInterface::ObjectIntf* objectIn(const Ref& value) {
    return Generic::unbox<Object>(value).intf();
}

} // namespace

void BoxedList::assign(const std::vector<Ref>& values) {
    // Filled apart from `entries_`, so that a value refused halfway leaves the old contents; keys
    // already drawn are not used again.
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (const Ref& value : values) {
        admit(value, values.size());
        entries.push_back({++lastKey_, value});
    }
    entries_ = std::move(entries);
}

void BoxedList::admit(const Ref& value, std::size_t /*count*/) const {
    Generic::requireBoxOf(type_, value);
}

void BoxedList::insert(int index, const Ref& value) {
    admit(value, entries_.size() + 1);
    entries_.insert(entries_.begin() + index, {++lastKey_, value});
}

void BoxedList::replace(int index, const Ref& value) {
    admit(value, entries_.size());
    entries_[index].value = value;
}

void BoxedList::erase(int first, int last) {
    entries_.erase(entries_.begin() + first, entries_.begin() + last);
}

int BoxedList::removeAll(const Ref& value) {
    Generic::requireBoxOf(type_, value);
    return static_cast<int>(
        std::erase_if(entries_, [&](const Entry& entry) { return entry.value == value; }));
}

void ObjectList::admit(const Ref& value, std::size_t /*count*/) const {
    require(objectIn(value) != nullptr, "A sequence cannot hold a null element");
}

template <class Edit>
void UniqueObjectList::enrol(const Ref& value, Edit edit) {
    // Enrolment precedes the edit: a duplicate ends here with no edit and no error, and if the
    // edit raises, as for a null object, the set is rolled back.
    const auto [member, isNew] = members_.insert(objectIn(value));
    if (!isNew) {
        return;
    }
    try {
        edit();
    } catch (...) {
        members_.erase(member);
        throw;
    }
}

UniqueObjectList::Key UniqueObjectList::keyFor(const Ref& value) const {
    // A member answers the key it has, since inserting it again adds no entry.
    return members_.contains(objectIn(value)) ? keyAt(find({}, value)) : ObjectList::keyFor(value);
}

void UniqueObjectList::insert(int index, const Ref& value) {
    enrol(value, [&] { ObjectList::insert(index, value); });
}

void UniqueObjectList::replace(int index, const Ref& value) {
    enrol(value, [&] {
        // Copied first, because the slot holds the new value by the time the old object leaves the
        // set.
        const Ref old = at({}, index);
        ObjectList::replace(index, value);
        members_.erase(objectIn(old));
    });
}

void UniqueObjectList::erase(int first, int last) {
    // Must run while the entries still exist to be read; first 1 and last 3 strike the objects at
    // 1 and 2.
    for (int index = first; index < last; ++index) {
        members_.erase(objectIn(at({}, index)));
    }
    ObjectList::erase(first, last);
}

int UniqueObjectList::removeAll(const Ref& value) {
    return members_.erase(objectIn(value)) == 0 ? 0 : ObjectList::removeAll(value);
}

std::vector<Ref> contentsOf(const AnySequence& sequence) {
    const int size = sequence ? sequence.intf()->generic_size(sequence.deviant()) : 0;
    std::vector<Ref> values;
    values.reserve(size);
    for (int index = 0; index < size; ++index) {
        values.push_back(sequence.intf()->generic_at(sequence.deviant(), index));
    }
    return values;
}

} // namespace TQV
