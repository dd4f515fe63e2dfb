/*
 * Holds the shared bodies behind the untyped sequence and iterator interfaces. The default
 * announced edits run the plain edit and pass its iterator on, the checks raise a fixed message
 * when their condition fails, and an iterator deletes itself when its count returns to zero.
 */
#include "platform/tqv/sequence.h"

namespace TQV {
namespace Generic {

// Out of line, so that the many containers share one copy.

void* IteratorIntf::cast(const CastKey& key) {
    return Castable::cast(key);
}

void* SequenceIntf::cast(const CastKey& key) {
    return Castable::cast(key);
}

// The insertion runs first, as the argument of the call. If it raises, announce is never called
// and the caller has nothing to undo.
void SequenceIntf::generic_insertAnnounced(const Deviant& deviant, const IteratorIntf* position,
                                           Ref value, Announce announce) {
    announce(generic_insert(deviant, position, std::move(value)));
}

void SequenceIntf::generic_eraseAnnounced(const Deviant& deviant, const IteratorIntf* position,
                                          Announce announce) {
    announce(generic_erase(deviant, position));
}

void SequenceIntf::generic_eraseAnnounced(const Deviant& deviant, const IteratorIntf* first,
                                          const IteratorIntf* last, Announce announce) {
    announce(generic_erase(deviant, first, last));
}

void check::ownIterator(bool isOwn) {
    require(isOwn, "iterator is null or belongs to another sequence");
}

// Takes the bad condition, unlike ownIterator and range, which take the good one: true raises
// here.
void check::notStale(bool isStale) {
    require(!isStale, "iterator is no longer valid: its element was removed or displaced");
}

void check::notAtEnd(bool isAtEnd) {
    require(!isAtEnd, "iterator is at the end of the sequence");
}

void check::notAtBeginning(bool isAtBeginning) {
    require(!isAtBeginning, "iterator is at the beginning of the sequence");
}

void check::range(bool isInOrder) {
    require(isInOrder, "iterator range is reversed");
}

} // namespace Generic

namespace {
constexpr const char* proxySource = "tqv/kernel/containers/sequence/SequenceProxy";
}

void IteratorProxy::incRef() const {
    require(count_ >= 0, message::negativeCount, {proxySource, 61});
    ++count_;
}

// The count drops inside the check itself, so a release too many gives -1 and raises instead of
// deleting twice. Nothing may touch the object after the delete.
void IteratorProxy::decRef() const {
    require(--count_ >= 0, message::negativeCount, {proxySource, 70});
    if (count_ == 0) {
        delete this;
    }
}

} // namespace TQV
