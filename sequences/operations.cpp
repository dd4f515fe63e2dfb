// The edits that answer an iterator, out of line so that all value types share them.

#include "sequences/operations.h"

namespace TQV::hb {
namespace {

/// Is told the iterator that an edit announces, holds its host object, and drops it unless it is
/// taken.
class Answer {
public:
    Answer(const AnySequence& sequence, xobj::ZAZInterned type)
        : deviant_(sequence.deviant()), type_(type) {}

    void operator()(Generic::IteratorOwner made) const {
        const AnyIterator iterator(std::move(made), deviant_);
        host_.reset(umlmm::hb::resultToHost(iterator.intf(), deviant_, false, type_).array);
    }
    xobj::ZAZValue take() { return {host_.release()}; }

private:
    Deviant deviant_;
    xobj::ZAZInterned type_;
    mutable xobj::ArrayPtr host_;
};

} // namespace

xobj::ZAZValue insertAnswering(const AnySequence& self, const AnyMutableIterator& position,
                               const Generic::Ref& value, xobj::ZAZInterned type) {
    Answer answer(self, type);
    intfOf(self).generic_insertAnnounced(self.deviant(), position.intf(), value, answer);
    return answer.take();
}

xobj::ZAZValue eraseAnswering(const AnySequence& self, const AnyMutableIterator& position,
                              xobj::ZAZInterned type) {
    Answer answer(self, type);
    intfOf(self).generic_eraseAnnounced(self.deviant(), position.intf(), answer);
    return answer.take();
}

xobj::ZAZValue eraseAnswering(const AnySequence& self, const AnyMutableIterator& first,
                              const AnyMutableIterator& last, xobj::ZAZInterned type) {
    Answer answer(self, type);
    intfOf(self).generic_eraseAnnounced(self.deviant(), first.intf(), last.intf(), answer);
    return answer.take();
}

} // namespace TQV::hb
