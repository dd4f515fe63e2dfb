/*
 * Builds named elements and sequences through the host for tests, and checks at the end that the
 * host holds no live object.
 */
#include "tests/support/model_fixture.h"

ModelFixture::~ModelFixture() {
    // The host outlives this body, so the fixture's own two handles must go first, or they would
    // count as leaks.
    model = factory = Value();
    EXPECT_THAT(host.liveObjects(), testing::IsEmpty());
}

Value ModelFixture::named(const std::string& metaclass, const std::string& name) const {
    Value element = create(metaclass);
    element.set("name", name);
    return element;
}

Value ModelFixture::add(const Value& owner, const std::string& property,
                        const std::string& metaclass, const std::string& name) const {
    Value element = name.empty() ? create(metaclass) : named(metaclass, name);
    owner.get(property).call("append", element);
    return element;
}

Value ModelFixture::sequenceOf(const std::string& type, const Values& elements) {
    Value sequence = host.call("umlmm.SequenceOf" + type + ".make", model);
    for (const Value& element : elements) {
        sequence.call("append", element);
    }
    return sequence;
}

std::string ModelFixture::namesIn(const Value& sequence) {
    std::string names;
    for (const Value& element : sequence.items()) {
        // Names A and B give "A B"; an empty sequence gives an empty text.
        names += (names.empty() ? "" : " ") + element.get("name").asString();
    }
    return names;
}
