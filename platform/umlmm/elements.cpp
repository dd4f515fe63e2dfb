/*
 * Makes new elements in a model and supplies the interface details that need a metaclass at run
 * time. Both `create` functions follow one path: check the model, refuse conflicting owners, make
 * the node, set its references, announce it, and commit. The commit comes last, so whatever raises
 * earlier leaves the edit uncommitted.
 */
#include "platform/umlmm/elements.h"

#include "platform/tqv/model.h"
#include "platform/umlmm/edit.h"

namespace umlmm {
namespace {

int lineOfDefaultName(Metaclass metaclass) {
    using enum Metaclass;
    switch (metaclass) {
    case Component:
    case Expression:
    case ExtensionEnd:
    case Interface:
    case OpaqueExpression:
    case Operation:
        return 104;
    case AssociationClass:
    case Connector:
    case Extend:
    case Include:
    case Interaction:
    case InteractionOperand:
    case MessageOccurrenceSpecification:
    case ObjectNode:
    case Parameter:
        return 105;
    case Pin:
        return 106;
    default:
        return 103;
    }
}

// The view refers to the caller's text and copies nothing. `property` must not be null when
// `argument` is empty, because the view is then built from it.
std::string_view argumentName(const InitialReference& reference) {
    return reference.argument.empty() ? reference.property : reference.argument;
}

[[gnu::noinline]] void refuseOneElementForTwoOwners(Metaclass metaclass,
                                                    std::span<const InitialReference> references) {
    for (auto first = references.begin(); first != references.end(); ++first) {
        for (auto second = std::next(first); second != references.end(); ++second) {
            // Null elements are skipped first; otherwise two unset references would compare equal
            // and be taken for one shared element.
            if (!first->element || first->element.intf() != second->element.intf()) {
                continue;
            }
            const impl::Layout& layout = impl::Layout::of(metaclass);
            const impl::Field& field = layout.fieldNamed(first->property);
            const impl::Field& other = layout.fieldNamed(second->property);
            // Sharing is refused only when both fields own. One owning and one plain reference to
            // the same element are allowed.
            if (field.owns && other.owns) {
                TQV::fail(field.name() + " and " + other.name() +
                          " cannot both contain the element given as " +
                          std::string(argumentName(*first)) + " and " +
                          std::string(argumentName(*second)));
            }
        }
    }
}

} // namespace

void NSInterface::refuseUnnamedInterface(Metaclass metaclass) {
    // `path` is a named local because the failure takes its `c_str()`, which must stay valid
    // during the call. For Package it ends in "NSInterface/PackageIntf".
    const std::string path =
        std::string(headerDirectory) + "NSInterface/" + std::string(nameOf(metaclass)) + "Intf";
    TQV::fail(TQV::message::internalError, {path.c_str(), lineOfDefaultName(metaclass)});
}

const TQV::CastKey& castTagsFor(Metaclass metaclass) {
#define UMLMM_KEY(Name, ...) \
    TQV::CastKey::of(typeid(NSInterface::Name##Intf), typeid(VisitationDomain)),
    // The keys are built on the first call, in the order of the metaclass list that also defines
    // the enumerators, so an enumerator's value is its index.
    static const std::array keys{UMLMM_METACLASSES(UMLMM_KEY)};
    return keys[static_cast<std::size_t>(metaclass)];
}

void create(Metaclass metaclass, const TQV::Model& model,
            std::span<const InitialReference> references, Announce announce) {
    if (!model) {
        TQV::fail("Cannot create a " + std::string(nameOf(metaclass)) + " in a null model");
    }
    model.deviant().assertWritable(model.intf());
    // A conflict needs two references, so shorter lists skip the pairwise search.
    if (references.size() > 1) {
        refuseOneElementForTwoOwners(metaclass, references);
    }
    impl::Edit edit;
    impl::Node& node = edit.create(metaclass, *model.intf());
    for (const auto& [property, element, argument] : references) {
        if (element) {
            edit.set(node, node.layout().fieldNamed(property), &impl::Node::of(element.intf()));
        }
    }
    announce(TQV::ClassObject(&node, model.deviant()));
    edit.commit();
}

TQV::ClassObject create(Metaclass metaclass, const TQV::Model& model,
                        std::span<const InitialReference> references) {
    TQV::ClassObject created;
    // The callback copies the handle out before the commit; if anything raises, the caller gets no
    // handle.
    create(metaclass, model, references,
           [&created](const TQV::ClassObject& element) { created = element; });
    return created;
}

} // namespace umlmm
