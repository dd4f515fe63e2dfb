// The edits that answer an iterator, out of line so that all value types share them.

#include "sequences/operations.h"

namespace TQV::hb {
namespace {

using Announce = Generic::SequenceIntf::Announce;

/// Holds the host object of the iterator that an edit announces, and drops it unless it is taken.
class Answer {
public:
    Answer(const AnySequence& sequence, xobj::ZAZInterned type)
        : deviant_(sequence.deviant()), type_(type) {}

    Announce announce() {
        return [this](Generic::IteratorOwner made) {
            const AnyIterator iterator(std::move(made), deviant_);
            host_.reset(umlmm::hb::resultToHost(iterator.intf(), deviant_, false, type_).array);
        };
    }
    xobj::ZAZValue take() { return {host_.release()}; }

private:
    Deviant deviant_;
    xobj::ZAZInterned type_;
    xobj::ArrayPtr host_;
};

} // namespace

xobj::ZAZValue insertAnswering(const AnySequence& self, const AnyMutableIterator& position,
                               const Generic::Ref& value, xobj::ZAZInterned type) {
    Answer answer(self, type);
    intfOf(self).generic_insertAnnounced(self.deviant(), position.intf(), value, answer.announce());
    return answer.take();
}

xobj::ZAZValue eraseAnswering(const AnySequence& self, const AnyMutableIterator& position,
                              xobj::ZAZInterned type) {
    Answer answer(self, type);
    intfOf(self).generic_eraseAnnounced(self.deviant(), position.intf(), answer.announce());
    return answer.take();
}

xobj::ZAZValue eraseAnswering(const AnySequence& self, const AnyMutableIterator& first,
                              const AnyMutableIterator& last, xobj::ZAZInterned type) {
    Answer answer(self, type);
    intfOf(self).generic_eraseAnnounced(self.deviant(), first.intf(), last.intf(),
                                        answer.announce());
    return answer.take();
}

} // namespace TQV::hb
