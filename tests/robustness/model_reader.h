/*
 * Turns the elements reachable from some roots into numbered lines of text, then tests the links
 * between them. The list of elements doubles as the work queue: reading one element appends the
 * targets not met before, until no unread element is left. Properties come from the host's class
 * lists, joined with rows of the property table and cached by class. The checks compare the
 * numbers recorded while reading, so they need no further calls to the host. A reader keeps a
 * reference to its host, which must outlive it.
 */
#pragma once

// Reads all that host code can see of a model, and checks the model's rules on the way.

#include "platform/host/host.h"
#include "platform/umlmm/property_table.h"

#include <algorithm>
#include <map>
#include <sstream>

/// What a check raises. It is no std::exception, so that nobody takes it for a refused call.
struct Violation {
    std::string what;
};

class ModelReader {
public:
    explicit ModelReader(xobj::Host& host) : host_(host) {}

    /// Every property of these elements and of all that they lead to, a line for each element.
    /// Models that are alike give the same lines. Raises a Violation if a rule is broken.
    std::vector<std::string> read(const std::vector<xobj::Value>& roots) {
        // A Violation leaves the elements of the interrupted read behind, so a read starts by
        // dropping them.
        elements_.clear();
        for (const xobj::Value& root : roots) {
            // Other values and destroyed elements are passed over here, whereas a destroyed
            // element that is met later through a reference raises a Violation.
            if (root.isA("TQV.ImmutableClassObject") && root.call("isvalid").asBool()) {
                numberOf(viewOf(root));
            }
        }
        std::vector<std::string> lines;
        // The size is taken anew on each pass because readElement adds elements. If one root and
        // its owner refer just to each other, the list grows from 1 to 2 in the first pass and the
        // loop ends with 2 lines.
        while (lines.size() < elements_.size()) {
            lines.push_back(readElement(lines.size()));
        }
        // The checks look at both ends of a link, so they wait until the references of all
        // elements are recorded.
        for (std::size_t number = 0; number < lines.size(); ++number) {
            checkOwner(number, lines[number]);
            checkReferences(number, lines[number]);
        }
        elements_.clear();
        return lines;
    }

    /// The same element as another host object, of which there is one however it was reached.
    xobj::Value viewOf(const xobj::Value& element) const {
        return host_.call("TQV.ImmutableClassObject.asDeviant", element, viewpoint_);
    }

private:
    using Numbers = std::vector<std::size_t>;

    struct Property {
        std::string name;
        const umlmm::impl::PropertyRow* row;
        bool isReference;
    };

    struct Element {
        xobj::Value view;
        const std::vector<Property>* properties;
        // The keys point into Property::name, so they live as long as the lists in properties_.
        std::map<std::string_view, Numbers> references{}; ///< Without the empty ones.
    };

    // "Class.name" gives "name". Without a dot, find gives npos, adding 1 wraps it to 0, and the
    // whole name is kept.
    static std::string_view shortName(std::string_view name) {
        return name.substr(name.find('.') + 1);
    }

    static void require(bool holds, std::string_view subject, const char* complaint,
                        const std::string& line) {
        if (!holds) {
            throw Violation{std::string(subject) + ' ' + complaint + ": " + line};
        }
    }

    // A std::map does not move its values, so the pointers that elements keep to these lists stay
    // valid while more classes are added.
    const std::vector<Property>& propertiesOf(const std::string& className) {
        using umlmm::impl::PropertyRow;
        const auto [known, isNew] = properties_.try_emplace(className);
        std::vector<Property>& properties = known->second;
        if (!isNew) {
            return properties;
        }
        for (const std::string& ancestor : host_.lineage(className)) {
            for (const xobj::ZAZPropInfo* info : host_.list(ancestor).properties) {
                const std::string name = info->getName();
                // sizeof counts the closing null, so 15 characters are cut off:
                // "umlmm.ImmutableClass" and "name" become "Class.name".
                const std::string full = ancestor.substr(sizeof "umlmm.Immutable" - 1) + '.' + name;
                const PropertyRow* row =
                    std::ranges::find(umlmm::impl::propertyTable, full, &PropertyRow::name);
                // If several ancestors list the same name, the first in the lineage wins. Its row
                // is dereferenced here, so the table must have one. With the type "Class", a data
                // type ending in "ImmutableClass" marks a reference.
                if (std::ranges::count(properties, name, &Property::name) == 0) {
                    properties.push_back({name, row,
                                          info->getDataType().text().ends_with(
                                              "Immutable" + std::string(row->type))});
                }
            }
        }
        return properties;
    }

    // A number is a position in elements_, and a new element gets the size before it was added.
    // The search compares views, so an element with two different views would be numbered twice.
    std::size_t numberOf(const xobj::Value& view) {
        const auto number = static_cast<std::size_t>(
            std::ranges::find(elements_, view, &Element::view) - elements_.begin());
        if (number == elements_.size()) {
            require(view.call("isvalid").asBool(), "A reference", "leads to a destroyed element",
                    view.className());
            elements_.push_back({view, &propertiesOf(view.className())});
        }
        return number;
    }

    std::string readElement(std::size_t number) {
        // The view is copied, and elements_ is indexed afresh below, because numberOf may grow the
        // vector and move its elements.
        const xobj::Value view = elements_[number].view;
        std::ostringstream line;
        line << '#' << number << ' ' << view.className();
        for (const Property& property : *elements_[number].properties) {
            const xobj::Value value = view.get(property.name);
            if (value.isEmpty()) {
                continue;
            }
            const bool isMany = property.row->bounds.upper > 1;
            // Both branches give a vector, so a single value takes the same path as a collection.
            for (const xobj::Value& item : isMany ? value.items() : std::vector{value}) {
                line << ' ' << property.name << '=';
                if (property.isReference) {
                    const std::size_t target = numberOf(item);
                    elements_[number].references[property.name].push_back(target);
                    line << '#' << target;
                } else {
                    line << (item.className().starts_with("umlmm.") ? item.call("toString") : item);
                }
            }
        }
        return line.str();
    }

    const Numbers& targets(std::size_t source, std::string_view property) const {
        static const Numbers none;
        const auto found = elements_[source].references.find(property);
        return found == elements_[source].references.end() ? none : found->second;
    }

    // A missing target and a repeated one both fail, as the count is then 0 or at least 2.
    bool holdsOnce(std::size_t source, std::string_view property, std::size_t target) const {
        return std::ranges::count(targets(source, property), target) == 1;
    }

    void checkOwner(std::size_t number, const std::string& line) const {
        std::size_t depth = 0;
        for (std::size_t below = number; !targets(below, "owner").empty();) {
            const std::size_t owner = targets(below, "owner").front();
            require(holdsOnce(owner, "ownedElement", below), "An owner", "disowns it", line);
            // Among n elements a chain of owners has at most n - 1 steps. With 3 elements, a third
            // step proves a cycle, and raising here also ends the loop.
            require(++depth < elements_.size(), "Containment", "is cyclic", line);
            below = owner;
        }
    }

    void checkReferences(std::size_t number, const std::string& line) const {
        for (const auto& [name, row, isReference] : *elements_[number].properties) {
            // Plain values are not recorded as references, so a property that holds them has an
            // empty list here and passes.
            const Numbers& held = targets(number, name);
            require(std::ssize(held) <= row->bounds.upper, row->name, "exceeds its bound", line);
            for (const std::size_t target : held) {
                require(holdsOnce(number, name, target), row->name, "repeats a target", line);
                require(!(row->traits & umlmm::impl::composite) ||
                            holdsOnce(target, "owner", number),
                        row->name, "holds what has another owner", line);
                const std::string_view opposite = row->relations.opposite;
                require(opposite.empty() || holdsOnce(target, shortName(opposite), number),
                        row->name, "disagrees with its opposite", line);
                // The names are separated by single spaces. From "A.b C.d" the first pass takes
                // "A.b" and removes 4 characters; the second takes "C.d", where min keeps the
                // removal at the 3 that are left.
                for (std::string_view rest = row->relations.subsets; !rest.empty();) {
                    const std::string_view superset = rest.substr(0, rest.find(' '));
                    require(holdsOnce(number, shortName(superset), target), row->name,
                            "holds what a superset lacks", line);
                    rest.remove_prefix(std::min(rest.size(), superset.size() + 1));
                }
            }
        }
    }

    xobj::Host& host_;

    // Initialized through host_, which therefore has to be declared before it. One model serves
    // all calls of viewOf, so that views of the same element can be compared.
    xobj::Value viewpoint_ = host_.call("umlmm.Factory.createNewModel");
    std::map<std::string, std::vector<Property>> properties_;
    std::vector<Element> elements_;
};
