/*
 * Makes an empty container for a value type and hands it to a Sequence as a raw pointer. The
 * options first choose the implementation, which a unique pointer holds. Ownership then passes to
 * a proxy that deletes itself when its count returns to zero, or to nobody, and then the caller
 * must delete the container.
 */
#include "values/sequence_creator.h"

#include "platform/umlmm/value_types.h"
#include "values/multi_index_sequence.h"
#include "values/sequence_proxy.h"
#include "values/value_list.h"

namespace TQV {
namespace {

using Container = std::unique_ptr<Generic::SequenceIntf>;

constexpr const char* source = "tqv/kernel/containers/sequence/SequenceCreator";

template <class T>
Container makeContainer(const SequenceCreationOptions& options) {
    switch (options.kind) {
    case SequenceCreationOptions::STD_VECTOR:
        // ListQImpl does not look for duplicates when it inserts, so it cannot keep a promise of
        // uniqueness.
        require(!options.aIsUnique, "cannot use STD_VECTOR and aIsUnique together", {source, 85});
        return std::make_unique<ListQImpl<T>>();
    case SequenceCreationOptions::MULTI_INDEX:
        // Uniqueness is a template argument, so the runtime flag has to pick between two types.
        if (options.aIsUnique) {
            return std::make_unique<MultiIndexImpl<T, true>>();
        }
        return std::make_unique<MultiIndexImpl<T, false>>();
    }
    // Reached when kind holds a number that is neither enumerator.
    fail("unknown sequence implementation requested", {source, 102});
}

Generic::SequenceIntf* publish(Container container, bool refCounted) {
    require(container != nullptr, "sequence not created", {source, 107});
    return refCounted ? new GenericReferenceCountingSequenceProxy(std::move(container))
                      : container.release();
}

} // namespace

template <class T>
Sequence<T> SequenceCreator(const SequenceCreationOptions& options) {
    return {publish(makeContainer<T>(options), options.refCounted), options.deviant};
}

#define KVUML_INSTANTIATE(T) \
    template Sequence<umlmm::T> SequenceCreator<umlmm::T>(const SequenceCreationOptions&);
UMLMM_VALUE_TYPES(KVUML_INSTANTIATE)

} // namespace TQV
