#pragma once

#include "platform/umlmm/node.h"

#include <boost/container/small_vector.hpp>

namespace umlmm::impl {

/// One change to a model, however many links it touches. It keeps the model's rules, and is undone
/// unless it is committed; so a change that is refused, or runs out of memory, leaves no trace.
///
/// The rules: an element has one owner, in its own model, and does not contain itself. A field
/// holds targets of its type, each once, within its upper bound; a field of one target lets go of
/// the old one. What a field holds, its supersets hold. Removing never destroys.
class Edit {
public:
    Edit() = default;
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;
    ~Edit() {
        if (!steps_.empty()) {
            undo();
        }
    }

    void commit() noexcept;

    Node& create(Metaclass metaclass, TQV::NSInterface::ModelIntf& model);

    /// Puts the target before another, or last. If the field holds it already, nothing happens.
    void add(Node& node, const Field& field, Node& target, Node* before = nullptr);
    /// False if the field does not hold it.
    bool remove(Node& node, const Field& field, Node& target);
    /// For a field of one target. Null unsets it.
    void set(Node& node, const Field& field, Node* target);
    /// Those that stay keep their links, and with them their place in subsets and opposites.
    void assign(Node& node, const Field& field, Nodes targets);

    /// A null value unsets the field. This cannot be undone, so it must be the last step, unless
    /// the element was created by this edit.
    void setValue(Node& node, const Field& field, const TQV::Object& value);

    // The same by property.
    void add(Node& node, PropertyId property, Node& target, Node* before = nullptr) {
        add(node, node.layout().field(property), target, before);
    }
    bool remove(Node& node, PropertyId property, Node& target) {
        return remove(node, node.layout().field(property), target);
    }
    void set(Node& node, PropertyId property, Node* target) {
        set(node, node.layout().field(property), target);
    }
    void setValue(Node& node, PropertyId property, const TQV::Object& value) {
        setValue(node, node.layout().field(property), value);
    }

    /// Puts a target that a stored field holds last.
    void moveToBack(Node& node, const Field& field, const Node& target);

private:
    struct Step {
        enum { Created, Linked, Unlinked, Moved } kind;
        Node* node = nullptr;
        End* end = nullptr;
        End* formerNext = nullptr;
    };

    void undo() noexcept;
    void link(Node& source, const Field& field, Node& target, Node* before);
    void makeRoom(Node& holder, const Field& field, Node& target);
    void unlink(End& end);

    boost::container::small_vector<Step, 8> steps_;
};

} // namespace umlmm::impl
