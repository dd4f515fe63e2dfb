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

} // namespace

void NSInterface::refuseUnnamedInterface(Metaclass metaclass) {
    const std::string path =
        std::string(headerDirectory) + "NSInterface/" + std::string(nameOf(metaclass)) + "Intf";
    TQV::fail(TQV::message::internalError, {path.c_str(), lineOfDefaultName(metaclass)});
}

const TQV::CastKey& castTagsFor(Metaclass metaclass) {
#define UMLMM_KEY(Name, ...) \
    TQV::CastKey::of(typeid(NSInterface::Name##Intf), typeid(VisitationDomain)),
    static const std::array keys{UMLMM_METACLASSES(UMLMM_KEY)};
    return keys[static_cast<std::size_t>(metaclass)];
}

TQV::ClassObject create(Metaclass metaclass, const TQV::Model& model,
                        std::span<const InitialReference> references) {
    if (!model) {
        TQV::fail("Cannot create a " + std::string(nameOf(metaclass)) + " in a null model");
    }
    model.deviant().assertWritable(model.intf());
    impl::Edit edit;
    impl::Node& node = edit.create(metaclass, *model.intf());
    for (const auto& [property, element] : references) {
        if (element) {
            edit.set(node, node.layout().fieldNamed(property), &impl::Node::of(element.intf()));
        }
    }
    edit.commit();
    return {&node, model.deviant()};
}

} // namespace umlmm
