/*
 * Puts the properties that the host registers on the read-only classes through the same checks:
 * reading, writing, clearing, refused writes, live sequences and destroyed elements. sweep() turns
 * each registration into a small record and hands it to a test's lambda, which makes its own
 * elements and fills them with samples of the registered type. Single values and sequences share
 * the checks, because contentsOf() brings both to one form before they are compared.
 */
#include "tests/bindings/sweep_fixture.h"

namespace {

using testing::IsEmpty;

class EveryProperty : public SweepFixture {
protected:
    struct Property {
        std::string owner;
        std::string name;
        std::string type;
        bool isReadOnly;
    };

    /// Runs the check on each registered property.
    void sweep(const std::function<void(const Property&)>& check) {
        // Skipped properties are counted too, so the total must match the number registered, not
        // the number tried.
        int count = 0;
        for (const std::string& owner : metaclasses()) {
            for (const auto* info : host.list("umlmm.Immutable" + owner).properties) {
                SCOPED_TRACE(owner + '.' + info->getName());
                // Any set access other than 0 makes the property read-only for these tests.
                const Property property{owner, info->getName(), info->getDataType().text(),
                                        info->getMemberSetAccess() != 0};
                // ActivityGroup has no concrete subclass, so there is nothing to try these with.
                if (owner != "ActivityGroup" && bareName(property.type) != "ActivityGroup") {
                    // An exception becomes a failure here, so one bad property does not end the
                    // sweep for the rest.
                    EXPECT_NO_THROW(check(property));
                }
                ++count;
            }
        }
        EXPECT_EQ(count, 347);
    }

    // True for a sequence of elements as well as for a single one, so callers go through
    // contentsOf() to reach the targets.
    bool isReference(const Property& property) { return !kindsOf(bareName(property.type)).empty(); }

    /// Sets a sample and answers it. A subclass may have narrowed the type of a reference.
    Value write(const Value& element, const Property& property, bool variant) {
        // The first try is a sample of the declared type. If a subclass of the owner refuses it
        // for its type, the concrete kinds of that type are tried in turn until one is accepted.
        // On the owner itself, or after another kind of refusal, the loop ends at once and the
        // check below fails.
        Value value = sampleOf(property.type, variant);
        std::string refusal = messageOf([&] { element.set(property.name, value); });
        for (const std::string& kind : kindsOf(bareName(property.type))) {
            if (refusal.find(" takes a ") == std::string::npos ||
                element.className() == "umlmm." + property.owner) {
                break;
            }
            // The value is replaced along with each try, because the caller compares the property
            // with what was accepted in the end.
            value = isSequence(property.type) ? sequenceOf(kind, {create(kind)}) : create(kind);
            refusal = messageOf([&] { element.set(property.name, value); });
        }
        EXPECT_EQ(refusal, messageOf([] {}));
        return value;
    }

    /// A sample and, but for the scalars, the empty value.
    Values attemptsOn(const Property& property) {
        // This is the other variant than the one filled() writes, so a write that slipped through
        // would show as a change.
        const Value sample = sampleOf(property.type, true);
        return property.type.ends_with(" scalar") ? Values{sample} : Values{sample, Value()};
    }

    /// An element whose property, if it is settable, has a value that the attempts would change.
    Value filled(const Property& property) {
        Value element = instanceOf(property.owner);
        if (!property.isReadOnly) {
            write(element, property, false);
        }
        return element;
    }
};

TEST_F(EveryProperty, ReadsBackWhatWasWrittenInEveryMetaclassThatHasIt) {
    sweep([&](const Property& property) {
        for (const std::string& metaclass : kindsOf(property.owner)) {
            SCOPED_TRACE(metaclass);
            const Value element = create(metaclass);
            EXPECT_NO_THROW(contentsOf(element.get(property.name)));
            if (property.isReadOnly) {
                continue;
            }
            // Two variants are written in turn: if one equals the initial value, the other still
            // shows that writing has an effect.
            for (const bool variant : {true, false}) {
                const Value value = write(element, property, variant);
                EXPECT_EQ(contentsOf(element.get(property.name)), contentsOf(value));
            }
            if (isReference(property) || isSequence(property.type)) {
                element.set(property.name, Value());
                EXPECT_THAT(contentsOf(element.get(property.name)), IsEmpty());
            }
        }
    });
}

TEST_F(EveryProperty, AnswersTheKindOfViewThroughWhichItIsRead) {
    sweep([&](const Property& property) {
        const Value element = filled(property);
        const Value seen = element.call("asImmutable").get(property.name);
        Values expected = contentsOf(element.get(property.name));
        // Through a view, a reference must answer views, so the expected elements are replaced by
        // theirs. Other values are compared as they are.
        if (isReference(property)) {
            for (Value& target : expected) {
                EXPECT_TRUE(target.isA("umlmm." + bareName(property.type)));
                target = target.call("asImmutable");
            }
        }
        EXPECT_EQ(contentsOf(seen), expected);
    });
}

TEST_F(EveryProperty, AssignedToItselfKeepsItsValue) {
    sweep([&](const Property& property) {
        if (!property.isReadOnly) {
            const Value element = filled(property);
            const Values before = contentsOf(element.get(property.name));
            // A sequence read here is live, so source and target are the same. An assignment that
            // cleared the target first would lose the items.
            element.set(property.name, element.get(property.name));
            EXPECT_EQ(contentsOf(element.get(property.name)), before);
        }
    });
}

TEST_F(EveryProperty, RefusesEveryForbiddenWrite) {
    sweep([&](const Property& property) {
        const Value element = filled(property);
        const Value view = element.call("asImmutable");
        const Values before = contentsOf(element.get(property.name));
        view.call("asMutable"); // It must not unlock the view.

        for (const Value& value : attemptsOn(property)) {
            if (property.isReadOnly) {
                EXPECT_RAISES(element.set(property.name, value), "read-only property");
                EXPECT_RAISES(view.set(property.name, value), "read-only property");
            } else {
                EXPECT_RAISES(view.set(property.name, value),
                              property.name + " through a read-only view");
            }
        }
        if (!property.isReadOnly) {
            EXPECT_RAISES(frozen(element).set(property.name, sampleOf(property.type, true)),
                          "read-only deviant");
        }
        // The model fits no property. The type's message is expected even for a read-only
        // property, so the type has to be checked before the access.
        EXPECT_RAISES(element.set(property.name, model), "takes " + property.type);

        EXPECT_EQ(contentsOf(element.get(property.name)), before);
    });
}

TEST_F(EveryProperty, ItsSequenceIsLiveButChangesOnlyWhatMayBeChanged) {
    sweep([&](const Property& property) {
        if (!isSequence(property.type)) {
            return;
        }
        const Value element = filled(property);
        const Value seen = element.call("asImmutable").get(property.name);
        EXPECT_RAISES(seen.call("clear"), "clear");
        if (property.isReadOnly) {
            EXPECT_RAISES(element.get(property.name).call("clear"), "clear");
            return;
        }
        const Value item = element.get(property.name).call("front");
        const Value locked = frozen(element).get(property.name);
        EXPECT_RAISES(locked.call("clear"), "read-only deviant");
        EXPECT_RAISES(locked.call("append", item), "read-only deviant");
        // filled() wrote one item, so a size of 1 shows that neither refused call had an effect.
        EXPECT_EQ(seen.call("size"), 1);

        // The view's sequence was fetched before these changes and is not fetched again, so its
        // size can follow only if it is live. The item was saved beforehand so that it can be put
        // back.
        element.get(property.name).call("clear");
        EXPECT_EQ(seen.call("size"), 0);
        element.get(property.name).call("append", item);
        EXPECT_EQ(seen.call("size"), 1);
    });
}

TEST_F(EveryProperty, AReadOnlyDeviantReachesWhatIsReadThroughIt) {
    sweep([&](const Property& property) {
        if (isReference(property) && !property.isReadOnly) {
            // The read-only state must pass on to what is reached through the element, or its
            // target could be destroyed by way of a read-only handle.
            const Value target = contentsOf(frozen(filled(property)).get(property.name)).at(0);
            EXPECT_RAISES(target.call("destroy"), "read-only deviant");
        }
    });
}

TEST_F(EveryProperty, OfADestroyedElementRaises) {
    sweep([&](const Property& property) {
        const Value element = filled(property);
        element.call("destroy");

        EXPECT_RAISES(element.get(property.name), "destroyed");
        for (const Value& value : attemptsOn(property)) {
            // A read-only property is refused as such before the destroyed element is noticed, so
            // the two cases expect different texts.
            EXPECT_RAISES(element.set(property.name, value),
                          property.isReadOnly ? "read-only property" : "destroyed");
        }
    });
}

TEST_F(EveryProperty, RefusesADestroyedElementAsItsValue) {
    sweep([&](const Property& property) {
        if (isReference(property) && !property.isReadOnly) {
            const Value element = filled(property);
            const Values before = contentsOf(element.get(property.name));
            // This sample is separate from the one that filled() wrote, so destroying it leaves
            // the old value intact for the comparison at the end.
            const Value value = sampleOf(property.type);
            contentsOf(value).at(0).call("destroy");

            EXPECT_RAISES(element.set(property.name, value), "destroyed");
            EXPECT_EQ(contentsOf(element.get(property.name)), before);
        }
    });
}

TEST_F(EveryProperty, ThatHoldsActivityGroupsIsEmpty) {
    // This is the ground on which sweep() skips the properties around ActivityGroup. If a concrete
    // subclass is ever added, this line fails and the skip has to go too.
    EXPECT_THAT(kindsOf("ActivityGroup"), IsEmpty());
    EXPECT_THAT(create("Activity").get("group").items(), IsEmpty());
    EXPECT_THAT(create("ControlFlow").get("inGroup").items(), IsEmpty());
    EXPECT_THAT(create("InitialNode").get("inGroup").items(), IsEmpty());
}

} // namespace
