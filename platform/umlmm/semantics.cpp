#include "platform/umlmm/semantics.h"

#include <unordered_map>
#include <unordered_set>

namespace umlmm::impl {
namespace {

/// `root` and what `step` reaches from it, each after what it reaches, except around a cycle.
/// `isCut` becomes true if a cycle that avoids `root` put an element before something it reaches.
template <class Step>
Nodes postOrder(Node& root, Step step, bool& isCut) {
    struct Visit {
        Node* node;
        Nodes successors;
        std::size_t done = 0;
    };
    Nodes order;
    std::unordered_map<Node*, bool> isOrdered{{&root, false}};
    std::vector<Visit> path{{&root, step(root)}};
    while (!path.empty()) {
        Visit& visit = path.back();
        if (visit.done == visit.successors.size()) {
            order.push_back(visit.node);
            isOrdered[visit.node] = true;
            path.pop_back();
            continue;
        }
        Node* next = visit.successors[visit.done++];
        if (const auto [known, isNew] = isOrdered.try_emplace(next, false); isNew) {
            path.push_back({next, step(*next)});
        } else {
            isCut = isCut || (next != &root && !known->second);
        }
    }
    return order;
}

bool isPublicImport(Node& packageImport) {
    return isPublic(packageImport, "PackageImport.visibility");
}

Member underOwnName(Node& element) {
    return {&element, textOf(element, "NamedElement.name"),
            isPublic(element, "NamedElement.visibility")};
}

using VisibleMembers = std::unordered_map<Node*, Members>;

/// What the imports of a namespace bring, given what the packages that it imports make visible.
Members offeredGiven(Node& space, const VisibleMembers& visible) {
    Members imports;
    std::unordered_multimap<Node*, std::size_t> positions;
    const auto offer = [&](const Member& member, bool mayAddName) {
        const auto [first, last] = positions.equal_range(member.element);
        bool isKnown = false;
        for (auto known = first; known != last; ++known) {
            Member& earlier = imports[known->second];
            if (!mayAddName || earlier.name == member.name) {
                earlier.isPublic = earlier.isPublic || member.isPublic;
                isKnown = true;
            }
        }
        if (!isKnown && ownerThrough(*member.element, "Namespace.ownedMember") != &space) {
            positions.emplace(member.element, imports.size());
            imports.push_back(member);
        }
    };

    std::unordered_set<Node*> namedByImport;
    for (Node* import : all(&space, "Namespace.elementImport")) {
        if (Node* element = first(import, "ElementImport.importedElement")) {
            offer({element, importedName(*import), isPublic(*import, "ElementImport.visibility")},
                  true);
            namedByImport.insert(element);
        }
    }
    for (Node* import : all(&space, "Namespace.packageImport")) {
        const auto package = visible.find(first(import, "PackageImport.importedPackage"));
        if (package == visible.end()) {
            continue;
        }
        const bool isPassedOn = isPublicImport(*import);
        for (const Member& member : package->second) {
            offer({member.element, member.name, isPassedOn},
                  !namedByImport.contains(member.element));
        }
    }
    return imports;
}

/// An element is left out under all its names if it collides under one.
Members withoutCollisions(Node& space, Members imports) {
    if (!imports.empty()) {
        const Nodes lost =
            unite(collisions(imports, imports), collisions(imports, ownedMembersOf(space)));
        const std::unordered_set<Node*> excluded(lost.begin(), lost.end());
        std::erase_if(imports,
                      [&](const Member& member) { return excluded.contains(member.element); });
    }
    return imports;
}

Members importsGiven(Node& space, const VisibleMembers& visible) {
    return withoutCollisions(space, offeredGiven(space, visible));
}

Members visibleGiven(Node& package, const Members& imports) {
    Members visible = ownedMembersOf(package);
    visible.insert(visible.end(), imports.begin(), imports.end());
    std::erase_if(visible, [](const Member& member) { return !member.isPublic; });
    return visible;
}

/// All that the imports of a namespace bring, with what collides or is hidden.
Members importsOf(Node& space) {
    // The first pass follows every import, since a private one can collide with a public one. Where
    // a cycle cut it short, the second follows only the namespace's own private imports, and those
    // last, so that what a cycle cuts short is never the way by which something is imported
    // publicly.
    const auto everyPackage = [](Node& importer) {
        return all(all(&importer, "Namespace.packageImport"), "PackageImport.importedPackage");
    };
    const auto importedPackages = [&](Node& importer) {
        const Nodes imports = all(&importer, "Namespace.packageImport");
        const Nodes passedOn = select(imports, isPublicImport);
        return all(&importer == &space ? unite(passedOn, imports) : passedOn,
                   "PackageImport.importedPackage");
    };
    VisibleMembers visible;
    const auto follow = [&](const Nodes& order) {
        for (Node* package : order) {
            if (package != &space) {
                visible.insert_or_assign(package,
                                         visibleGiven(*package, importsGiven(*package, visible)));
            }
        }
    };
    bool isCut = false;
    follow(postOrder(space, everyPackage, isCut));
    if (isCut) {
        follow(postOrder(space, importedPackages, isCut));
    }
    return offeredGiven(space, visible);
}

/// The members of a namespace, without computing one subset that the caller has dealt with.
Nodes membersBesides(Node& space, PropertyId subset) {
    const Layout& layout = space.layout();
    Nodes members;
    for (const Field* part : layout.field("Namespace.member").parts) {
        if (part != &layout.field(subset)) {
            members = unite(std::move(members), targetsOf(space, *part));
        }
    }
    return members;
}

/// What a class or data type leaves out of what its parents hand down.
Nodes redefinedBy(Node& classifier) {
    if (!classifier.isA(Metaclass::Class) && !classifier.isA(Metaclass::DataType)) {
        return {};
    }
    return all(all(&classifier, "Namespace.ownedMember"), "RedefinableElement.redefinedElement");
}

/// A classifier that the walk from an heir has met.
struct Ancestor {
    explicit Ancestor(Node& classifier)
        : classifier(&classifier), parents(parentsOf(classifier)),
          redefined(redefinedBy(classifier)) {}

    Node* classifier;
    /// Once it has been left, without those that close a cycle: they hand nothing down.
    Nodes parents;
    Nodes redefined;
    /// What the walks through it had to leave out, and it could hand down on another way.
    Nodes withheld;
    bool wasLeft = false;
};

/// The members that a classifier inherits, in the order of a walk up its generalizations, depth
/// first and each parent in turn: a member comes where it is first met on a way on which nothing
/// redefines it. The walk goes through an ancestor again only if it may bring what the earlier
/// walks through it left out, so without redefinitions it meets each ancestor once.
class Inheritance {
public:
    explicit Inheritance(Node& heir) {
        enter(met_.try_emplace(&heir, heir).first->second);
        while (!path_.empty()) {
            Visit& visit = path_.back();
            Nodes& parents = visit.ancestor->parents;
            if (visit.next == parents.size()) {
                leave();
                continue;
            }
            const auto [known, isNew] = met_.try_emplace(parents[visit.next], *parents[visit.next]);
            Ancestor& parent = known->second;
            if (!isNew && !parent.wasLeft) {
                parents.erase(parents.begin() + static_cast<std::ptrdiff_t>(visit.next));
                continue;
            }
            ++visit.next;
            if (isNew || bringsMore(parent)) {
                enter(parent);
            }
        }
    }

    Nodes members() && { return std::move(inherited_); }

private:
    struct Visit {
        Ancestor* ancestor;
        std::size_t next = 0;
        Nodes withheld{}; ///< What it could hand down, but the way to it redefines.
    };

    /// A member that ancestors on the path redefine: the depth of the first, and how many do.
    struct LeftOut {
        std::size_t depth;
        std::size_t count = 0;
    };

    void enter(Ancestor& ancestor) {
        path_.push_back({&ancestor});
        if (path_.size() > 1) { // The heir inherits nothing from itself.
            for (Node* member :
                 membersBesides(*ancestor.classifier, "Classifier.inheritedMember")) {
                if (!isInheritable(*member) || isInherited_.contains(member)) {
                    continue;
                }
                if (const auto out = leftOut_.find(member); out != leftOut_.end()) {
                    withhold(member, out->second);
                } else {
                    isInherited_.insert(member);
                    inherited_.push_back(member);
                }
            }
        }
        for (Node* member : ancestor.redefined) {
            ++leftOut_.try_emplace(member, LeftOut{path_.size() - 1}).first->second.count;
        }
    }

    void leave() {
        Visit& visit = path_.back();
        Ancestor& ancestor = *visit.ancestor;
        for (Node* member : ancestor.redefined) {
            if (const auto out = leftOut_.find(member); --out->second.count == 0) {
                leftOut_.erase(out);
            }
        }
        Nodes withheld = pending(std::move(visit.withheld));
        if (std::exchange(ancestor.wasLeft, true)) {
            std::erase_if(withheld,
                          [&](Node* member) { return !includes(ancestor.withheld, member); });
        }
        ancestor.withheld = std::move(withheld);
        path_.pop_back();
    }

    /// Whether going through an ancestor again could hand down more. If not, what it would bring
    /// is withheld here as well.
    bool bringsMore(Ancestor& ancestor) {
        ancestor.withheld = pending(std::move(ancestor.withheld));
        if (!std::ranges::all_of(ancestor.withheld,
                                 [&](Node* member) { return leftOut_.contains(member); })) {
            return true;
        }
        for (Node* member : ancestor.withheld) {
            withhold(member, leftOut_.at(member));
        }
        return false;
    }

    /// Each ancestor on the path above the redefining one would have handed the member down.
    void withhold(Node* member, const LeftOut& out) {
        for (std::size_t depth = out.depth + 1; depth < path_.size(); ++depth) {
            path_[depth].withheld.push_back(member);
        }
    }

    /// Those not inherited yet, each once.
    Nodes pending(Nodes members) const {
        std::erase_if(members, [&](Node* member) { return isInherited_.contains(member); });
        Node::removeDuplicates(members);
        return members;
    }

    std::unordered_map<Node*, Ancestor> met_;
    std::vector<Visit> path_;
    std::unordered_map<Node*, LeftOut> leftOut_;
    Nodes inherited_;
    std::unordered_set<Node*> isInherited_;
};

Nodes parameterTypesOf(Node& feature) {
    Nodes types;
    for (Node* parameter : all(&feature, "BehavioralFeature.ownedParameter")) {
        types.push_back(first(parameter, "TypedElement.type"));
    }
    return types;
}

/// The number that a literal integer or a literal unlimited natural stands for.
std::optional<std::int64_t> numberOf(Node& literal) {
    if (literal.isA(Metaclass::LiteralInteger)) {
        return Integer(valueOf(literal, "LiteralInteger.value")).value();
    }
    if (literal.isA(Metaclass::LiteralUnlimitedNatural)) {
        return UnlimitedNatural(valueOf(literal, "LiteralUnlimitedNatural.value")).value();
    }
    return std::nullopt;
}

template <class Bound>
std::optional<Bound> boundOf(Node* specification, int otherwise) {
    using Number = decltype(Bound().value());
    const std::optional<std::int64_t> number = specification ? numberOf(*specification) : otherwise;
    if (!number || !std::in_range<Number>(*number)) {
        return std::nullopt;
    }
    return Bound(static_cast<Number>(*number));
}

} // namespace

Nodes closure(Node& start, Nodes (*step)(Node&)) {
    Nodes reached = step(start);
    std::unordered_set<Node*> known(reached.begin(), reached.end());
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (Node* next : step(*reached[i])) {
            if (known.insert(next).second) {
                reached.push_back(next);
            }
        }
    }
    return reached;
}

bool isPublic(Node& element, PropertyId visibility) {
    const TQV::Object value = valueOf(element, visibility);
    return !value || VisibilityKind(value) == VisibilityKind::Public;
}

Nodes namespacesOf(const Node& element) {
    Nodes spaces;
    for (Node* space = ownerThrough(element, "Namespace.ownedMember"); space;
         space = ownerThrough(*space, "Namespace.ownedMember")) {
        spaces.push_back(space);
    }
    return spaces;
}

std::u16string_view importedName(Node& elementImport) {
    const std::u16string_view alias = textOf(elementImport, "ElementImport.alias");
    const Node* element = first(&elementImport, "ElementImport.importedElement");
    return alias.empty() && element ? textOf(*element, "NamedElement.name") : alias;
}

Nodes elementsOf(const Members& members) {
    Nodes elements;
    for (const Member& member : members) {
        elements.push_back(member.element);
    }
    Node::removeDuplicates(elements);
    return elements;
}

Members ownedMembersOf(Node& space) {
    Members members;
    for (Node* element : all(&space, "Namespace.ownedMember")) {
        members.push_back(underOwnName(*element));
    }
    return members;
}

Members importedMembersOf(Node& space) {
    return withoutCollisions(space, importsOf(space));
}

Members visibleMembersOf(Node& package) {
    return visibleGiven(package, importedMembersOf(package));
}

Members namesOf(Node& element, Node& space) {
    if (ownerThrough(element, "Namespace.ownedMember") == &space) {
        return {underOwnName(element)};
    }
    Members names = importsOf(space);
    std::erase_if(names, [&](const Member& member) { return member.element != &element; });
    if (names.empty() && includes(membersBesides(space, "Namespace.importedMember"), &element)) {
        names.push_back(underOwnName(element));
    }
    return names;
}

Members membersOf(Node& space) {
    Members members = importedMembersOf(space);
    const Nodes imported = elementsOf(members);
    const Nodes every = unite(imported, membersBesides(space, "Namespace.importedMember"));
    for (Node* element : std::span(every).subspan(imported.size())) {
        members.push_back(underOwnName(*element));
    }
    return members;
}

bool differBeyondName(Node& first, Node& second) {
    if (first.isA(Metaclass::BehavioralFeature)) {
        return !second.isA(Metaclass::BehavioralFeature) ||
               parameterTypesOf(first) != parameterTypesOf(second);
    }
    return !first.isA(second.layout().metaclass()) && !second.isA(first.layout().metaclass());
}

Nodes collisions(const Members& candidates, const Members& others) {
    std::unordered_multimap<std::u16string_view, Node*> byName;
    for (const Member& other : others) {
        if (!other.name.empty()) {
            byName.emplace(other.name, other.element);
        }
    }
    Nodes colliding;
    for (const Member& candidate : candidates) {
        const auto collides = [&](const auto& namesake) {
            return namesake.second != candidate.element &&
                   !differBeyondName(*candidate.element, *namesake.second);
        };
        // Namesakes are adjacent; stopping at the first collision keeps a crowd of them linear.
        auto namesake = byName.find(candidate.name);
        while (namesake != byName.end() && namesake->first == candidate.name &&
               !collides(*namesake)) {
            ++namesake;
        }
        if (namesake != byName.end() && namesake->first == candidate.name) {
            colliding.push_back(candidate.element);
        }
    }
    return colliding;
}

Nodes parentsOf(Node& classifier) {
    return all(all(&classifier, "Classifier.generalization"), "Generalization.general");
}

Nodes ancestorsOf(Node& classifier) {
    return closure(classifier, parentsOf);
}

bool conforms(Node& type, Node& other) {
    return &type == &other || includes(ancestorsOf(type), &other);
}

bool isInheritable(Node& member) {
    return !holds<VisibilityKind>(member, "NamedElement.visibility", VisibilityKind::Private);
}

Nodes inherit(Node& classifier, Nodes members) {
    const Nodes redefined = redefinedBy(classifier);
    const std::unordered_set<Node*> dropped(redefined.begin(), redefined.end());
    return select(std::move(members), [&](Node& member) { return !dropped.contains(&member); });
}

Nodes inheritedMembersOf(Node& classifier) {
    return Inheritance(classifier).members();
}

Nodes interfacesOf(const Nodes& classifiers, Metaclass dependency) {
    const Nodes dependencies =
        ofKind(all(classifiers, "NamedElement.clientDependency"), dependency);
    return ofKind(all(dependencies, "Dependency.supplier"), Metaclass::Interface);
}

Nodes returnParametersOf(Node* behaviorOrOperation) {
    return select(unite(all(behaviorOrOperation, "Behavior.ownedParameter"),
                        all(behaviorOrOperation, "Operation.ownedParameter")),
                  [](Node& parameter) {
                      return holds<ParameterDirectionKind>(parameter, "Parameter.direction",
                                                           ParameterDirectionKind::Return);
                  });
}

Node* metaclassEndOf(Node& extension) {
    for (Node* end : all(&extension, "Association.memberEnd")) {
        if (!end->isA(Metaclass::ExtensionEnd)) {
            return end;
        }
    }
    return nullptr;
}

std::optional<String> firstBodyOf(Node& opaqueExpression) {
    const TQV::BoxedList& bodies =
        opaqueExpression.valueList(opaqueExpression.layout().field("OpaqueExpression.body"));
    if (bodies.generic_empty({})) {
        return std::nullopt;
    }
    return TQV::Generic::unbox<String>(bodies.generic_front({}));
}

std::optional<Integer> lowerBoundOf(Node& element) {
    return boundOf<Integer>(first(&element, "MultiplicityElement.lowerValue"),
                            element.isA(Metaclass::ExtensionEnd) ? 0 : 1);
}

std::optional<UnlimitedNatural> upperBoundOf(Node& element) {
    return boundOf<UnlimitedNatural>(first(&element, "MultiplicityElement.upperValue"), 1);
}

} // namespace umlmm::impl
