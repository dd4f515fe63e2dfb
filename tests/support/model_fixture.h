#pragma once

#include "platform/host/host.h"
#include "tests/support/checks.h"

using xobj::Value;
using Values = std::vector<Value>;

/// A host of its own with the plug-in freshly loaded, a model, and its factory. A host object that
/// is still alive at the end fails the test.
class ModelFixture : public testing::Test {
protected:
    ~ModelFixture() override;

    /// Through the factory, with the references of the metaclass's second constructor, if any.
    template <class... References>
    Value create(const std::string& metaclass, const References&... references) const {
        return factory.call("create" + metaclass, references...);
    }

    Value named(const std::string& metaclass, const std::string& name) const;

    /// A new element, appended to a many-valued property. It gets the name unless that is empty.
    Value add(const Value& owner, const std::string& property, const std::string& metaclass,
              const std::string& name = "") const;

    /// A new "umlmm.SequenceOf<type>" with these elements.
    Value sequenceOf(const std::string& type, const Values& elements);

    /// The names of a sequence's elements, separated by blanks.
    static std::string namesIn(const Value& sequence);

    xobj::Host host{KVUML_PLUGIN};
    Value model = host.call("umlmm.Factory.createNewModel");
    Value factory = host.call("umlmm.Factory.createNewFactory", model);
};
