// At these sizes recursion overflows the stack, and a quadratic cost takes many minutes.

#include "platform/tqv/reference_counting.h"
#include "tests/support/model_fixture.h"

namespace {

constexpr int depth = 100'000;
// The tests below need a multiple of 6 that is not a multiple of 7: they halve it, go through it
// in threes, and step through indices by sevens.
constexpr int length = 30'000;

int sizeOf(const Value& sequence) {
    return sequence.call("size").asInt();
}

class LargeModel : public ModelFixture {
protected:
    /// The first and the last of a chain, whose other members only the model keeps.
    template <class Join>
    std::pair<Value, Value> chain(const std::string& metaclass, int count, Join join) const {
        // join gets the present end and then the new element, so it decides which way the chain
        // points. A count of 3 joins the first to the second and the second to the third; a count
        // of 1 returns the same element twice.
        const Value first = named(metaclass, "n");
        Value last = first;
        for (int i = 1; i < count; ++i) {
            const Value next = named(metaclass, "n");
            join(last, next);
            last = next;
        }
        return {first, last};
    }

    // The elements are not linked to each other, and the returned vector holds a handle to each.
    Values many(const std::string& metaclass) const {
        Values elements(length);
        std::ranges::generate(elements, [&] { return create(metaclass); });
        return elements;
    }
};

void contain(const Value& outer, const Value& inner) {
    outer.get("packagedElement").call("append", inner);
}

TEST_F(LargeModel, AChainBuiltTopDownIsWalkedAndDestroyedFromItsRoot) {
    // Each new package goes into the innermost one, so the first is the root and each package but
    // the last has one content, which front finds.
    const auto [root, leaf] = chain("Package", depth, contain);

    int steps = 0;
    for (Value package = root; package != leaf; ++steps) {
        package = package.get("ownedElement").call("front");
    }
    EXPECT_EQ(steps, depth - 1);
    EXPECT_EQ(sizeOf(root.call("allOwnedElements")), depth - 1);
    // Refusing this means finding the root among the owners of the leaf, at the far end of the
    // chain.
    EXPECT_RAISES(contain(leaf, root), "itself or one of its owners");

    root.call("destroy");
    EXPECT_FALSE(leaf.call("isvalid").asBool());
}

TEST_F(LargeModel, AChainBuiltBottomUpIsWalkedAndDestroyedWithItsModel) {
    // Here each new package becomes the owner of all that was built before. If that cost time for
    // each package already inside, the whole would take about 5 billion steps.
    const auto [leaf, root] = chain("Package", depth, [](const Value& inner, const Value& outer) {
        inner.set("nestingPackage", outer);
    });

    int steps = 0;
    for (Value package = leaf; package != root; ++steps) {
        package = package.get("owner");
    }
    EXPECT_EQ(steps, depth - 1);
    EXPECT_EQ(sizeOf(leaf.call("allNamespaces")), depth - 1);
    // One letter for each package and "::" between neighbours: depth + 2 * (depth - 1), which is
    // 299,998 characters.
    EXPECT_EQ(leaf.get("qualifiedName").asString().size(), 3U * depth - 2);

    model.call("destroy");
    EXPECT_FALSE(leaf.call("isvalid").asBool());
}

TEST(LargeModelAtShutdown, AChainIsFreed) {
    {
        // The test has its own host, not the fixture's, because the objects are counted after the
        // host has ended. The handles are declared later and so are released before it.
        xobj::Host host(KVUML_PLUGIN);
        const Value model = host.call("umlmm.Factory.createNewModel");
        // The newest element is the root, so that is where the model starts to let go.
        Value root = host.call("umlmm.Package", model);
        for (int i = 1; i < depth; ++i) {
            // exchange puts the new package into root and returns the former root, which then goes
            // inside the new one.
            const Value inner = std::exchange(root, host.call("umlmm.Package", model));
            contain(root, inner);
        }
    }
    EXPECT_EQ(TQV::Cleanup::liveObjects(), 0U);
}

TEST_F(LargeModel, MembersAreInheritedAlongALongChain) {
    const auto [heir, base] =
        chain("Class", length, [](const Value& specific, const Value& general) {
            specific.get("general").call("append", general);
        });
    // The attribute sits at the far end, so the heir sees it only if inheritance passes through
    // all 29,999 steps.
    add(base, "ownedAttribute", "Property", "id");

    EXPECT_EQ(sizeOf(heir.call("allParents")), length - 1);
    EXPECT_TRUE(heir.call("conformsTo", base).asBool());
    EXPECT_EQ(namesIn(heir.get("inheritedMember")), "id");
}

TEST_F(LargeModel, MembersAreImportedAlongALongChain) {
    const auto [importer, source] =
        chain("Package", length, [&](const Value& from, const Value& to) {
            // Each link is a PackageImport that belongs to the importing package, and the class to
            // be found is added to the last package alone.
            add(from, "packageImport", "PackageImport").set("importedPackage", to);
        });
    add(source, "packagedElement", "Class", "Order");

    EXPECT_EQ(namesIn(importer.get("importedMember")), "Order");
}

TEST_F(LargeModel, ManyReferencesToOneElementAreRemovedOneByOne) {
    const Value type = create("Class");
    const Values properties = many("Property");
    for (const Value& property : properties) {
        property.set("type", type);
    }

    // Every third from the back, so that none is at an end of the list of references.
    for (int i = length - 2; i > 0; i -= 3) {
        properties[i].set("type", Value());
        properties[i - 1].call("destroy");
    }
    EXPECT_EQ(properties.back().get("type"), type);
    type.call("destroy");
    EXPECT_TRUE(properties.back().get("type").isEmpty());
}

TEST_F(LargeModel, AnElementThatManyReferToMovesInAndOutOfALargePackage) {
    const Value contents = create("Package").get("packagedElement");
    const Value type = create("Class");
    for (const Value& member : many("Class")) {
        contents.call("append", member);
    }
    for (const Value& property : many("Property")) {
        property.set("type", type);
    }

    // The type keeps its 30,000 references while it moves 30,000 times. Going through the
    // references or the contents on each move would take some 900 million steps.
    for (int i = 0; i < length; ++i) {
        contents.call("append", type);
        contents.call("removeAll", type);
    }
    EXPECT_EQ(sizeOf(contents), length);
    EXPECT_TRUE(type.get("owner").isEmpty());
}

TEST_F(LargeModel, ManyContentsAreMovedAndRemovedOneByOne) {
    const Value source = create("Package").get("ownedType");
    const Value target = create("Package").get("packagedElement");
    const Values classes = many("Class");
    for (const Value& type : classes) {
        source.call("append", type);
    }

    for (int i = 0; i < length; ++i) {
        // 7 and 30,000 have no common factor, so each index comes up once, in the order 0, 7, 14
        // and, after 29,995, 2. Most classes thus leave from the midst of the source, which the
        // move empties because a class has one owner.
        target.call("push_front", classes[i * 7 % length]);
    }
    EXPECT_EQ(sizeOf(source), 0);
    for (int i = 0; i < length / 2; ++i) {
        target.call("removeAll", classes[i]);
    }
    EXPECT_EQ(sizeOf(target), length / 2);
    // erase returns the position to go on from, so the loop does not reuse the position of an
    // erased element. It removes the upper half of the classes, including the last one, which is
    // checked below.
    for (Value at = target.call("begin"); sizeOf(target) > 0;) {
        at = target.call("erase", at);
    }
    EXPECT_TRUE(classes.back().get("owner").isEmpty());
}

} // namespace
