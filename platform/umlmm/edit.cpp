/*
 * Carries out changes to a model as a list of steps that can be taken back. A call such as `add`
 * checks that the field may be written, then hands a derived field to its Derivation, which calls
 * back into Edit, and a stored one to `link` or `unlink`. Those two call themselves for related
 * fields, so that opposites, supersets, bounds and containment agree. `undo` walks the steps
 * backwards, while `commit` forgets them and frees the removed links. Values are stored without a
 * step.
 */
#include "platform/umlmm/edit.h"

#include "platform/umlmm/derivations.h"
#include "platform/umlmm/read.h"

#include <unordered_set>

namespace umlmm::impl {
namespace {

// Guards the entry points. `link` and `unlink` reach supersets and subsets without it, so a
// read-only field can still follow a change made through a writable one.
void requireSettable(const Field& field) {
    TQV::require(!field.has(readOnly) && !field.has(derivedUnion), TQV::message::readOnlyProperty);
}

void requireType(const Field& field, const Node& target) {
    if (!target.isA(field.targetType)) {
        TQV::fail(field.name() + " takes a " + std::string(field.row->type) + ", not a " +
                  target.metaclassName());
    }
}

/// Whether a subset, at either end, still holds what this link does.
bool isNeeded(const Link& link) {
    return std::ranges::any_of(link.ends, [](const End& end) {
        const Field* field = end.slot->field();
        return field && std::ranges::any_of(field->subsets, [&](const Field* subset) {
                   return findEnd(end.slot->node(), *subset, end.target()) != nullptr;
               });
    });
}

} // namespace

void Edit::undo() noexcept {
    // The last step goes first, so the neighbours that a step remembers are in place again when it
    // is undone.
    for (; !steps_.empty(); steps_.pop_back()) {
        const Step& step = steps_.back();
        switch (step.kind) {
        case Step::Created:
            // The node is null if its creation failed after the step was recorded.
            if (step.node) {
                step.node->evict();
            }
            break;
        case Step::Linked:
            std::unique_ptr<Link>(step.end->link)->detach();
            break;
        case Step::Unlinked:
            for (End& end : step.end->link->ends) {
                end.slot->attach(end, end.next);
            }
            break;
        case Step::Moved:
            step.end->slot->detach(*step.end);
            step.end->slot->attach(*step.end, step.formerNext);
            break;
        }
    }
}

void Edit::commit() noexcept {
    for (const Step& step : steps_) {
        // Removed links are kept until now because `undo` would attach them again. A link both
        // made and removed by this edit is freed here too.
        if (step.kind == Step::Unlinked) {
            delete step.end->link;
        }
    }
    steps_.clear();
}

// Each step is recorded before it is taken, since recording is what can fail.

Node& Edit::create(Metaclass metaclass, TQV::NSInterface::ModelIntf& model) {
    Step& step = steps_.emplace_back(Step{Step::Created});
    step.node = &Node::create(metaclass, model);
    return *step.node;
}

void Edit::add(Node& node, const Field& field, Node& target, Node* before) {
    requireSettable(field);
    if (field.derivation) {
        requireType(field, target);
        field.derivation->add(*this, node, target, before);
    } else {
        link(node, field, target, before);
    }
}

bool Edit::remove(Node& node, const Field& field, Node& target) {
    requireSettable(field);
    if (field.derivation) {
        return target.isA(field.targetType) && field.derivation->remove(*this, node, target);
    }
    End* end = findEnd(node, field, target);
    if (end) {
        unlink(*end);
    }
    return end != nullptr;
}

void Edit::set(Node& node, const Field& field, Node* target) {
    requireSettable(field);
    Node* current = targetOf(node, field);
    // The old target is removed explicitly because the `add` of a derivation need not let go of
    // it, as with Property.opposite.
    if (current && current != target) {
        remove(node, field, *current);
    }
    if (target && target != current) {
        add(node, field, *target);
    }
}

void Edit::assign(Node& node, const Field& field, Nodes targets) {
    requireSettable(field);
    Node::removeDuplicates(targets);
    field.requireRoomFor(targets.size());
    const Nodes current = targetsOf(node, field);
    if (current == targets) {
        return;
    }
    const std::unordered_set<Node*> wanted(targets.begin(), targets.end());
    for (Node* target : current) {
        if (!wanted.contains(target)) {
            remove(node, field, *target);
        }
    }
    // Moving the targets to the back in turn yields their order. From a, b, c to c, a: b is
    // removed, c is already last, and then a moves behind it.
    for (Node* target : targets) {
        add(node, field, *target);
        if (field.derivation) {
            field.derivation->moveToBack(*this, node, *target);
        } else {
            moveToBack(node, field, *target);
        }
    }
}

void Edit::setValue(Node& node, const Field& field, const TQV::Object& value) {
    requireSettable(field);
    if (value) {
        TQV::ValueObject::of(value, *field.valueType->dataType);
    }
    if (field.derivation) {
        field.derivation->setValue(*this, node, field, value);
    } else {
        node.storeValue(field, value.intf());
    }
}

void Edit::moveToBack(Node& node, const Field& field, const Node& target) {
    End& end = *findEnd(node, field, target);
    if (end.next) {
        steps_.push_back({.kind = Step::Moved, .end = &end, .formerNext = end.next});
        end.slot->detach(end);
        end.slot->attach(end, nullptr);
    }
}

void Edit::link(Node& source, const Field& field, Node& target, Node* before) {
    requireType(field, target);
    // This also ends the recursion, since supersets and opposites can lead back to a link that
    // exists by now.
    if (findEnd(source, field, target)) {
        return;
    }
    const Field* opposite = field.opposite ? &target.layout().field(*field.opposite) : nullptr;
    makeRoom(source, field, target);
    if (opposite) {
        requireType(*opposite, source);
        makeRoom(target, *opposite, source);
    }

    // Looked up after makeRoom, which may have unlinked `before` or its neighbours.
    End* following = before ? findEnd(source, field, *before) : nullptr;
    Slot& sourceSlot = source.slot(&field);
    Slot& targetSlot = target.slot(opposite);
    // What can fail comes before `release`: until then `made` frees the new link, and afterwards
    // the recorded step holds it for `undo`.
    sourceSlot.reserve();
    targetSlot.reserve();
    auto made = std::make_unique<Link>(sourceSlot, targetSlot);
    steps_.push_back({.kind = Step::Linked, .end = made->ends.data()});
    auto& [near, far] = made.release()->ends;
    near.slot->attach(near, following);
    far.slot->attach(far, nullptr);

    for (const Field* superset : field.supersets) {
        link(source, *superset, target, before);
    }
    if (opposite) {
        for (const Field* superset : opposite->supersets) {
            link(target, *superset, source, nullptr);
        }
    }
}

void Edit::makeRoom(Node& holder, const Field& field, Node& target) {
    if (field.owns) {
        if (&holder.model() != &target.model()) {
            TQV::fail(field.name() + " cannot contain an element of another model");
        }
        if (target.contains(holder)) {
            TQV::fail(field.name() + " cannot contain the element itself or one of its owners");
        }
        if (target.containment()) {
            unlink(*target.containment());
        }
    }
    if (const Slot* slot = holder.findSlot(&field)) {
        // A field of one target replaces the old one, so the check below counts 0 + 1. With a
        // higher bound nothing gives way, and a full field refuses.
        if (field.row->bounds.upper == 1 && slot->first()) {
            unlink(*slot->first());
        }
        field.requireRoomFor(slot->size() + 1);
    }
}

void Edit::unlink(End& end) {
    steps_.push_back({.kind = Step::Unlinked, .end = &end});
    // Detaching first keeps the recursion finite, since the searches below no longer find this
    // link.
    end.link->detach();
    for (const End& side : end.link->ends) {
        const Field* field = side.slot->field();
        if (!field) {
            continue;
        }
        for (const Field* subset : field->subsets) {
            if (End* implying = findEnd(side.slot->node(), *subset, side.target())) {
                unlink(*implying);
            }
        }
        for (const Field* superset : field->supersets) {
            End* implied = findEnd(side.slot->node(), *superset, side.target());
            // The superset keeps its link while another subset, at either end, still implies it.
            if (implied && !field->has(selects) && !isNeeded(*implied->link)) {
                unlink(*implied);
            }
        }
    }
}

} // namespace umlmm::impl
