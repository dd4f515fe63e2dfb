// Fails the n-th allocation, for each n.

#include "bindings/pattern/registration.h"
#include "factory/registration.h"
#include "platform/host/out_of_memory.h"
#include "platform/tqv_hb/initialize.h"
#include "platform/umlmm/layout.h"
#include "tests/robustness/model_reader.h"
#include "tests/support/checks.h"
#include "values/registration.h"

#include <cstring>
#include <deque>
#include <sstream>

namespace {

// Replaces calloc and operator new so that one chosen allocation fails, then checks that the
// interrupted work raises, changes nothing and leaves nothing behind. runsOutAt arms the countdown
// in untilFailure around an action, allocate counts it down and notes in failed who was refused,
// and sweep repeats a run with n = 1, 2, 3 and so on until the action gets by without a failure.
// The tests put registration, a script of modelling steps, single calls and long lists through
// this. Whatever is set up or read for comparison has to stay outside runsOutAt, or its
// allocations would take part in the count.
enum class Allocator : std::uint8_t { None, New, Calloc };

// The refused allocation itself brings this to zero, so one countdown fails one allocation, and
// the clean-up after it can allocate again.
long untilFailure = 0; ///< Zero while no allocation is to fail.
// Set by allocate and cleared by runsOutAt, which learns from it of a failure that no exception
// reported.
Allocator failed = Allocator::None;
long liveBlocks = 0; ///< Of operator new. Those of calloc are left to the leak sanitizer.

// The loader calls calloc before the sanitizers are ready.
[[gnu::no_sanitize("address", "undefined")]] void* allocate(std::size_t size, Allocator allocator) {
    // With untilFailure at 3, two calls go through and leave 1; the third takes it to 0 and is
    // refused. At zero the first test already fails, so nothing is counted down.
    if (untilFailure > 0 && --untilFailure == 0) {
        failed = allocator;
        return nullptr;
    }
    // Comes after the refusal, so a refused request needs no correction. operator delete takes the
    // one away again.
    liveBlocks += allocator == Allocator::New ? 1 : 0;
    return std::malloc(size);
}

} // namespace

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" [[gnu::no_sanitize("address", "undefined")]] void* calloc(std::size_t count,
                                                                     std::size_t size) noexcept {
    // The host asks for so many bytes. The C library asks for one list of exit handlers now and
    // then, and the code that the compiler makes for a static ignores a failure of that.
    void* block = count == 1 ? std::malloc(size) : allocate(count * size, Allocator::Calloc);
    // Null when allocate refused, and then handed on untouched. Otherwise the block must be
    // cleared here, since malloc leaves its content undefined.
    if (block) {
        explicit_bzero(block, count * size); // The compiler would turn memset into calloc.
    }
    return block;
}

// The sanitizers define each form by itself, so each is replaced.

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // The caller gets the null itself. If it does not turn that into an exception, runsOutAt finds
    // failed set and reports the failure as swallowed.
    return allocate(size, Allocator::New);
}

void* operator new(std::size_t size) {
    void* block = allocate(size, Allocator::New);
    return block ? block : throw std::bad_alloc();
}

// Forwards, so an array counts as one allocation and one live block, just as the array forms of
// delete give back one.
void* operator new[](std::size_t size) {
    return operator new(size);
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    // Deleting null is allowed and frees nothing, so it must not lower the count.
    liveBlocks -= block ? 1 : 0;
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}

void operator delete[](void* block) noexcept {
    operator delete(block);
}

void operator delete[](void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}

namespace {

using xobj::Value;
using Values = std::vector<Value>;

/// False if the action needs fewer than n allocations, and so completes.
template <class Action>
bool runsOutAt(long n, Action action) {
    // Cleared before arming, because a value left from an earlier run would pass for a failure in
    // this one.
    failed = Allocator::None;
    untilFailure = n;
    try {
        action();
    } catch (const std::exception& error) {
        // An exception of another kind can arrive with the countdown still running, so it is
        // stopped before the checks below allocate for their messages.
        untilFailure = 0;
        EXPECT_TRUE(dynamic_cast<const std::bad_alloc*>(&error)) << n << ": " << error.what();
        // A refused calloc has to surface as the foundation's exception and as a bad_alloc at
        // once. For operator new the bad_alloc is enough.
        EXPECT_TRUE(failed != Allocator::Calloc ||
                    dynamic_cast<const foundation::core::except::IException*>(&error))
            << "allocation " << n << " did not raise the foundation's exception";
        return true;
    }
    // Takes back the rest of the countdown: with n = 5 and an action of three allocations, 2
    // remain and would strike later, in the caller.
    untilFailure = 0;
    // No exception arrived. If failed is set all the same, someone caught or ignored the failure,
    // and the false returned below ends the sweep as completion does.
    EXPECT_EQ(failed, Allocator::None) << "the failure of allocation " << n << " was swallowed";
    return false;
}

/// Makes the run for each n, until it completes. The first pass meets the making of what is kept
/// for the life of the process, so only the second can count blocks.
template <class Run>
void sweep(Run run) {
    for (const bool isWarm : {false, true}) {
        bool ranOut = true;
        // An action of five allocations gives failing runs for n = 1 to 5 and a completing one at
        // 6. HasFailure stays true once a check has failed, so that n is the last one tried, and a
        // second pass does not begin.
        for (long n = 1; ranOut && !testing::Test::HasFailure(); ++n) {
            // Both counts are taken before the run, so what the run sets up for itself must be
            // gone again by the time it returns.
            const long blocks = liveBlocks;
            const std::size_t objects = TQV::Cleanup::liveObjects();
            ranOut = run(n);
            const long leaked = isWarm ? liveBlocks - blocks : 0;
            EXPECT_EQ(leaked, 0) << "blocks leaked at allocation " << n;
            EXPECT_EQ(TQV::Cleanup::liveObjects(), objects) << "at allocation " << n;
            // Completing at n = 1 means that the action made no allocation that could be refused,
            // so the sweep would have shown nothing.
            EXPECT_TRUE(ranOut || n > 1) << "no allocation was made to fail";
        }
    }
}

// The parameters choose what is registered, which keeps a sweep to the classes of one kind instead
// of the whole package.
template <class... Types>
class PackageOf final : public xobj::ZAZPackageInfo {
    const char* getName() const override { return "umlmm"; }
    void initializePackage(xobj::ZAZPackage* package) override {
        (umlmm::hb::registerClassInfos<Types>(package), ...);
    }
};

template <class... Types>
void sweepRegistrationAndDefinition() {
    sweep([](long n) {
        // Each run has its own host, so registration starts anew. It is built before the countdown
        // begins, and destroyed before sweep compares its counts.
        xobj::Host host;
        return runsOutAt(n, [&] {
            TQV::initialize();
            xobj::ZAZPackage::addPackage(std::make_unique<PackageOf<Types...>>());
            for (const std::string& name : host.classNames("umlmm")) {
                host.lineage(name);
            }
        });
    });
}

TEST(FailedAllocation, InTheClassesOfAMetaclass) {
    sweepRegistrationAndDefinition<umlmm::Element>();
}

TEST(FailedAllocation, InTheClassesOfAnEnumeration) {
    sweepRegistrationAndDefinition<umlmm::VisibilityKind>();
}

TEST(FailedAllocation, InTheClassesOfAPrimitiveType) {
    sweepRegistrationAndDefinition<umlmm::String>();
}

TEST(FailedAllocation, InTheClassesOfTheFactory) {
    sweepRegistrationAndDefinition<umlmm::Factory>();
}

TEST(FailedAllocation, InADefinitionLeavesTheClassToBeDefinedAtTheNextNeed) {
    xobj::Host host(KVUML_PLUGIN);
    // These two are asked for first, so that their allocations are over before the countdown
    // starts on the Comment.
    host.lineage("umlmm.ImmutableComment");
    host.lineage("umlmm.Element");
    // One host serves all attempts, so each starts from whatever the failed one before it left.
    // The loop ends at the first that completes.
    for (long n = 1; runsOutAt(n, [&] { host.lineage("umlmm.Comment"); }); ++n) {
    }

    // More than one constructor would mean that a failed attempt left its entry behind and a later
    // one added another.
    EXPECT_EQ(host.list("umlmm.Comment").constructors.size(), 1U);
    const Value comment = host.call("umlmm.Comment", host.call("umlmm.Factory.createNewModel"));
    EXPECT_TRUE(comment.call("isvalid").asBool());
}

/// The elements that the script works on.
struct Scene {
    explicit Scene(xobj::Host& running) : host(running) {}
    // The destructor destroys the model, so a copy would destroy the same model a second time.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene() { model.call("destroy"); }

    Value make(const std::string& metaclass) { return host.call("umlmm." + metaclass, model); }
    // This order numbers the elements in a state: shop is 0, order is 2, formula is 7. After the
    // script's last step the place of base holds an empty Value.
    std::vector<Value> elements() const {
        return {shop, library, order, base, total, peer, sum, formula};
    }

    xobj::Host& host;
    // Members are initialized in the order of their declaration, and make passes host and model,
    // so these two have to stand before the elements.
    Value model = host.call("umlmm.Factory.createNewModel");
    Value shop = make("Package");
    Value library = make("Package");
    Value order = make("Class");
    Value base = make("Class");
    Value total = make("Property");
    Value peer = make("Property");
    Value sum = make("Operation");
    Value formula = make("OpaqueExpression");
};

using Step = void (*)(Scene&);

/// Each step makes one change at the most.
constexpr auto script = std::to_array<Step>({
    [](Scene& s) { s.order.set("name", "An order with a long name"); },
    [](Scene& s) { s.shop.get("packagedElement").call("append", s.order); },
    [](Scene& s) { s.shop.get("ownedType").call("push_front", s.base); },
    [](Scene& s) { s.order.get("ownedAttribute").call("append", s.total); },
    [](Scene& s) { s.base.get("ownedAttribute").call("append", s.peer); },
    [](Scene& s) { s.order.get("superClass").call("append", s.base); },
    [](Scene& s) { s.order.get("ownedComment").call("append", s.make("Comment")); },
    [](Scene& s) { s.total.set("upper", "*"); },
    [](Scene& s) { s.total.set("upper", Value()); },
    [](Scene& s) { s.total.set("opposite", s.peer); },
    [](Scene& s) { s.total.set("visibility", s.host.call("umlmm.VisibilityKind.Private")); },
    [](Scene& s) { s.sum.set("lower", 0); },
    [](Scene& s) { s.sum.set("type", s.order); },
    [](Scene& s) { s.formula.get("body").call("append", "price * quantity"); },
    [](Scene& s) { s.formula.set("language", s.formula.get("body")); },
    [](Scene& s) { s.library.set("ownedType", s.shop.get("ownedType")); },
    [](Scene& s) { s.order.call("allFeatures").items(); },
    [](Scene& s) { s.order.call("MetaProperty").get("Name"); },
    [](Scene& s) {
        const Value types = s.library.get("packagedElement");
        types.call("erase", types.call("begin"));
    },
    [](Scene& s) { s.order.set("package", s.shop); },
    [](Scene& s) {
        // If destroy raises, the assignment is skipped and base is still there to be compared. If
        // it succeeds, the handle is emptied so that the reader is not given a destroyed element.
        s.base.call("destroy");
        s.base = Value();
    },
});

// The script is played once without failures to record the states, where states[k] is the scene
// after k steps. The try around the whole body also turns a Violation from the set-up or the
// reader into a plain test failure.
TEST(FailedAllocation, InAModellingStepLeavesTheModelAsBeforeIt) try {
    xobj::Host host(KVUML_PLUGIN);
    ModelReader reader(host);
    std::vector<std::vector<std::string>> states;
    {
        Scene scene(host);
        states.push_back(reader.read(scene.elements()));
        for (const Step step : script) {
            step(scene);
            states.push_back(reader.read(scene.elements()));
        }
    }

    sweep([&](long n) {
        Scene scene(host);
        // Lives outside the action, so it still tells the interrupted step after the exception. If
        // step 4 raises, done is 4, and states[4] is the scene as it was before that step.
        std::size_t done = 0;
        const bool ranOut = runsOutAt(n, [&] {
            for (; done < script.size(); ++done) {
                script[done](scene);
            }
        });
        // Only an interrupted run is compared here. The run that completes has no step to blame,
        // and its end state is not looked at.
        if (ranOut) {
            EXPECT_EQ(reader.read(scene.elements()), states[done])
                << "step " << done << ", allocation " << n;
        }
        return ranOut;
    });
} catch (const Violation& violation) {
    FAIL() << violation.what;
}

/// Fails the allocations of one call in turn, from the first, until the call completes. Each run
/// starts from a fresh trial, which `start` arranges before anything is made to fail; the trial
/// makes the call and reads the state. A call that raises must leave the state as it was and no
/// native object behind; the one that completes, the state that it makes when nothing fails.
template <class Start>
void sweepCall(ModelReader& reader, Start start) try {
    // What the call makes when nothing fails. The trial that shows it ends with the block, before
    // the sweep starts to count.
    std::vector<std::string> completed;
    {
        auto trial = start();
        trial.call();
        completed = trial.read(reader);
    }
    sweep([&](long n) {
        auto trial = start();
        const std::vector<std::string> before = trial.read(reader);
        // Counted between the set-up and the call, and compared while the trial still lives. The
        // count in sweep sees only what is left once the trial is gone.
        const std::size_t objects = TQV::Cleanup::liveObjects();
        const bool ranOut = runsOutAt(n, [&] { trial.call(); });
        // States are text, so trials that work on different objects can be compared line by line.
        EXPECT_EQ(trial.read(reader), ranOut ? before : completed) << "allocation " << n;
        EXPECT_TRUE(!ranOut || TQV::Cleanup::liveObjects() == objects)
            << "allocation " << n << " left an object";
        return ranOut;
    });
} catch (const Violation& violation) {
    FAIL() << violation.what;
}

/// A call of a sequence method that answers an iterator, on a scene arranged for it.
struct IteratorEdit {
    const char* method;
    const char* what;
    /// The sequence, then the arguments.
    Values (*arrange)(Scene& scene);
};

void append(const Value& sequence, const Values& elements) {
    for (const Value& element : elements) {
        sequence.call("append", element);
    }
}

// arrange runs while a SequenceTrial is constructed, before the countdown, so an entry can build
// its scene freely. Only the named method is made to run out of memory.
const auto iteratorEdits = std::to_array<IteratorEdit>({
    {"insert", "moving an element from another owner",
     [](Scene& s) -> Values {
         // Gives order an owner first, so the insert has to take it out of library, and a failure
         // must leave it there.
         append(s.library.get("packagedElement"), {s.order});
         const Value elements = s.shop.get("packagedElement");
         append(elements, {s.base});
         return {elements, elements.call("begin"), s.order};
     }},
    {"insert", "of an element that is held",
     [](Scene& s) -> Values {
         const Value elements = s.shop.get("packagedElement");
         append(elements, {s.base, s.order});
         return {elements, elements.call("begin"), s.order};
     }},
    {"erase", "of one",
     [](Scene& s) -> Values {
         const Value elements = s.shop.get("packagedElement");
         append(elements, {s.base, s.order});
         return {elements, elements.call("begin")};
     }},
    {"erase", "of a range",
     [](Scene& s) -> Values {
         const Value elements = s.shop.get("packagedElement");
         append(elements, {s.base, s.order, s.library});
         // Moved two steps on from the first of three elements, so the range takes base and order
         // and stops before library.
         const Value last = elements.call("begin");
         last.call("getNext");
         last.call("getNext");
         return {elements, elements.call("begin"), last};
     }},
    {"insert", "into a property that filters another",
     [](Scene& s) -> Values {
         append(s.library.get("packagedElement"), {s.order});
         const Value types = s.shop.get("ownedType");
         append(types, {s.base});
         return {types, types.call("begin"), s.order};
     }},
    {"erase", "of a range of a property that filters another",
     [](Scene& s) -> Values {
         const Value types = s.shop.get("ownedType");
         append(types, {s.base, s.order});
         return {types, types.call("begin"), types.call("end")};
     }},
    {"insert", "into a property computed from other elements",
     [](Scene& s) -> Values {
         const Value parents = s.order.get("superClass");
         return {parents, parents.call("end"), s.base};
     }},
    {"erase", "from a property computed from other elements",
     [](Scene& s) -> Values {
         const Value parents = s.order.get("superClass");
         append(parents, {s.base});
         return {parents, parents.call("begin")};
     }},
    {"insert", "into a sequence of one's own",
     [](Scene& s) -> Values {
         const Value classes = s.host.call("umlmm.SequenceOfClass.make", s.model);
         append(classes, {s.order});
         return {classes, classes.call("begin"), s.base};
     }},
    {"insert", "of an element that a unique sequence holds",
     [](Scene& s) -> Values {
         const Value classes = s.host.call("umlmm.SequenceOfClass.makeUnique", s.model);
         append(classes, {s.order, s.base});
         return {classes, classes.call("end"), s.order};
     }},
    {"erase", "of a range of a sequence of one's own",
     [](Scene& s) -> Values {
         const Value classes = s.host.call("umlmm.SequenceOfClass.make", s.model);
         append(classes, {s.order, s.base});
         return {classes, classes.call("begin"), classes.call("end")};
     }},
    {"insert", "into a unique sequence of values",
     [](Scene& s) -> Values {
         const Value numbers = s.host.call("umlmm.SequenceOfInteger.makeUnique", s.model);
         append(numbers, {1, 3});
         const Value second = numbers.call("begin");
         // Moves on from the 1 to the 3, so that the 2 is to go in between.
         second.call("getNext");
         return {numbers, second, 2};
     }},
    {"erase", "of a range of a sequence of values",
     [](Scene& s) -> Values {
         const Value numbers = s.host.call("umlmm.SequenceOfInteger.make", s.model);
         append(numbers, {1, 2, 3});
         const Value last = numbers.call("end");
         // Steps back from the end to the 3, so the range covers 1 and 2.
         last.call("getPrev");
         return {numbers, numbers.call("begin"), last};
     }},
    {"erase", "of one of a sequence of values",
     [](Scene& s) -> Values {
         const Value numbers = s.host.call("umlmm.SequenceOfInteger.make", s.model);
         append(numbers, {1, 2});
         return {numbers, numbers.call("begin")};
     }},
    {"insert", "into the values of an element",
     [](Scene& s) -> Values {
         const Value body = s.formula.get("body");
         append(body, {"a"});
         return {body, body.call("begin"), "b"};
     }},
});

/// The state is the scene, the sequence's items, and where the answered iterator stands.
class SequenceTrial {
public:
    SequenceTrial(xobj::Host& host, const IteratorEdit& edit)
        : method_(edit.method), scene_(host), arguments_(edit.arrange(scene_)) {}

    void call() {
        const Value& sequence = arguments_.front();
        // The sequence itself counts among arguments_, so two entries mean one argument and three
        // mean two. result_ is assigned only after the method has returned, so a call that raises
        // leaves it empty.
        result_ = arguments_.size() == 2 ? sequence.call(method_, arguments_[1])
                                         : sequence.call(method_, arguments_[1], arguments_[2]);
    }

    std::vector<std::string> read(ModelReader& reader) const {
        std::vector<std::string> lines = reader.read(scene_.elements());
        const Value& sequence = arguments_.front();
        for (const Value& item : sequence.items()) {
            lines.push_back("item " + nameOf(item));
        }
        // Empty before the call and after one that raised, so both states lack this line and can
        // be equal.
        if (!result_.isEmpty()) {
            // The end is told apart first, so that item is asked only of an iterator that stands
            // on something.
            const bool atEnd = result_.call("eq", sequence.call("end")).asBool();
            lines.push_back("answered " + (atEnd ? "end" : nameOf(result_.call("item"))));
        }
        return lines;
    }

private:
    /// An element of the scene by its place there, a value as itself.
    std::string nameOf(const Value& item) const {
        if (!item.isA("TQV.ImmutableClassObject")) {
            std::ostringstream shown;
            shown << item;
            return shown.str();
        }
        const Values elements = scene_.elements();
        // The place is the same in each fresh scene, where the object is not: order always shows
        // as #2. An element from outside the scene would show as #8, the number of elements.
        return '#' + std::to_string(std::ranges::find(elements, item) - elements.begin());
    }

    const char* method_;
    // Declared before arguments_, which arrange makes from it, and so destroyed after them, when
    // the trial's other Values are gone. A Scene cannot be copied, so a trial cannot either, and
    // the lambda given to sweepCall has to return it as a temporary.
    Scene scene_;
    Values arguments_;
    Value result_;
};

TEST(FailedAllocation, InASequenceEditThatAnswersAnIteratorLeavesAllAsBeforeIt) {
    xobj::Host host(KVUML_PLUGIN);
    ModelReader reader(host);
    for (const IteratorEdit& edit : iteratorEdits) {
        SCOPED_TRACE(std::string(edit.method) + ' ' + edit.what);
        sweepCall(reader, [&] { return SequenceTrial(host, edit); });
    }
}

/// A create method of the factory, or the constructor that takes the same references.
struct Creation {
    std::string metaclass;
    std::vector<std::string> types;
};

std::vector<Creation> creationsOf(xobj::Host& host) {
    std::vector<Creation> creations;
    for (const xobj::ZAZMethodInfo* method : host.list("umlmm.Factory").methods) {
        const auto& [names, result, hasSelf, inputs] = *method->getMethodSignature();
        // sizeof counts the terminating null, so the offset is 7 - 1 = 6, and umlmm.Class becomes
        // Class.
        const std::string metaclass = result.text().substr(sizeof "umlmm." - 1);
        // Keeps the methods that are named after their result. Overloads for one metaclass each
        // get an entry.
        if (method->getName() == "create" + metaclass) {
            Creation& creation = creations.emplace_back(Creation{metaclass, {}});
            // The first input is the factory, which CreationTrial supplies by itself.
            for (const xobj::ZAZInterned input : std::span(inputs).subspan(1)) {
                creation.types.push_back(input.text().substr(sizeof "umlmm." - 1));
            }
        }
    }
    return creations;
}

/// The first concrete metaclass that is of this one.
std::string concreteKindOf(const std::string& metaclass) {
    using umlmm::impl::Layout;
    // The name has to be that of a metaclass, as the answer of the lookup is dereferenced at once.
    const umlmm::Metaclass wanted = *umlmm::impl::metaclassNamed(metaclass);
    for (std::size_t i = 0; i < umlmm::metaclassNames.size(); ++i) {
        const Layout& layout = Layout::of(static_cast<umlmm::Metaclass>(i));
        // A reference may be typed by an abstract metaclass, of which no element can be made, so
        // an heir takes its place. The order of the enumeration decides which.
        if (layout.isConcrete() && layout.isA(wanted)) {
            return std::string(umlmm::nameOf(layout.metaclass()));
        }
    }
    return {};
}

/// How a trial makes its element, and how a failure names that. createFromString takes no
/// references.
enum class Maker : std::uint8_t { Constructor, CreateMethod, FromString };
// Indexed by the value of Maker, so the order must follow that of the enumeration.
constexpr std::array makerNames{"", ", by the factory", ", by name"};

/// The state is all that the references lead to, the new element among it; an element that is
/// left unreferenced still counts among the objects. A model keeps its factory for the life of the
/// host, so all trials share the scene's model.
class CreationTrial {
public:
    CreationTrial(Scene& scene, const Creation& creation, Maker maker)
        : host_(scene.host), model_(scene.model), metaclass_(creation.metaclass), maker_(maker) {
        // Each reference gets an element of its own, even where two have the same type.
        for (const std::string& type : creation.types) {
            references_.push_back(scene.make(concreteKindOf(type)));
        }
    }
    CreationTrial(const CreationTrial&) = delete;
    CreationTrial& operator=(const CreationTrial&) = delete;
    ~CreationTrial() {
        references_.push_back(made_);
        for (const Value& element : references_) {
            // made_ is empty if the call raised, and destroying one element may already have ended
            // another, so each is asked before it is destroyed.
            if (!element.isEmpty() && element.call("isvalid").asBool()) {
                element.call("destroy");
            }
        }
    }

    void call() {
        if (maker_ == Maker::FromString) {
            made_ = factory_.call("createFromString", metaclass_);
            return;
        }
        const bool isDirect = maker_ == Maker::Constructor;
        // These copies are made under the countdown too, so for some n the failure comes before
        // the host is even called.
        Values inputs = references_;
        inputs.insert(inputs.begin(), isDirect ? model_ : factory_);
        // With one reference r, a Comment is made by umlmm.Comment(model, r) or by
        // umlmm.Factory.createComment(factory, r).
        made_ = host_.apply(isDirect ? "umlmm." + metaclass_ : "umlmm.Factory.create" + metaclass_,
                            inputs);
    }

    std::vector<std::string> read(ModelReader& reader) const { return reader.read(references_); }

private:
    xobj::Host& host_;
    Value model_;
    // Its initializer uses host_ and model_, so it has to be declared after them. It runs in the
    // constructor, outside the countdown.
    Value factory_ = host_.call("umlmm.Factory.createNewFactory", model_);
    std::string metaclass_;
    Maker maker_;
    Values references_;
    Value made_;
};

TEST(FailedAllocation, InAConstructorOrCreateMethodLeavesAllAsBeforeIt) {
    xobj::Host host(KVUML_PLUGIN);
    ModelReader reader(host);
    Scene scene(host);
    const std::vector<Creation> creations = creationsOf(host);
    // Pins the number of creations, since the loop below would pass without a word if the matching
    // of names found too few.
    ASSERT_EQ(creations.size(), 128U + 67);
    for (const Creation& creation : creations) {
        for (const Maker maker : {Maker::Constructor, Maker::CreateMethod, Maker::FromString}) {
            if (maker == Maker::FromString && !creation.types.empty()) {
                continue;
            }
            SCOPED_TRACE(creation.metaclass + makerNames.at(static_cast<std::size_t>(maker)) +
                         " with " + std::to_string(creation.types.size()) + " reference(s)");
            sweepCall(reader, [&] { return CreationTrial(scene, creation, maker); });
        }
    }
}

TEST(FailedAllocation, InALongListOfElementsLeavesItAsBeforeOrAfterTheStep) {
    xobj::Host host(KVUML_PLUGIN);
    const Value model = host.call("umlmm.Factory.createNewModel");
    std::vector<Value> classes(60);
    std::ranges::generate(classes, [&] { return host.call("umlmm.Class", model); });
    // So widely referred to that looking for it makes a long list keep a table, which then grows.
    const Value popular = host.call("umlmm.Class", model);
    for (int i = 0; i < 20; ++i) {
        host.call("umlmm.Property", model).set("type", popular);
    }
    constexpr std::size_t joins = 20;
    constexpr std::size_t leaves = 61;
    const auto take = [&](std::size_t step, const Value& package) {
        const Value contents = package.get("packagedElement");
        if (step == joins || step == leaves) {
            // popular joins at step 20 and leaves at step 61, and the steps around them each push
            // one class to the front. Steps 0 to 19 take classes 0 to 19, and steps 21 to 60 take
            // classes 20 to 59, hence the step - 1.
            contents.call(step == joins ? "append" : "removeAll", popular);
        } else {
            package.get("ownedType").call("push_front", classes[step < joins ? step : step - 1]);
        }
    };
    // Replays the steps on a plain deque. As classes enter only at the front, popular stays last
    // and pop_back removes it. After 22 steps the list is class 20, then 19 down to 0, then
    // popular.
    const auto typesAfter = [&](std::size_t steps) {
        std::deque<Value> types;
        for (std::size_t step = 0; step < steps; ++step) {
            if (step == joins || step == leaves) {
                step == joins ? types.push_back(popular) : types.pop_back();
            } else {
                types.push_front(classes[step < joins ? step : step - 1]);
            }
        }
        return std::vector<Value>(types.begin(), types.end());
    };

    sweep([&](long n) {
        const Value package = host.call("umlmm.Package", model);
        const Value types = package.get("ownedType");
        std::size_t done = 0;
        const bool ranOut = runsOutAt(n, [&] {
            for (; done <= leaves; ++done) {
                take(done, package);
            }
        });
        const std::vector<Value> held = types.items();
        // A step that raised may have taken effect or not, so either list will do. After a full
        // run done is 62, and the min keeps the second length at 62 too, because a further step
        // would index past the classes.
        EXPECT_TRUE(held == typesAfter(done) || held == typesAfter(std::min(done, leaves) + 1))
            << "step " << done << ", allocation " << n;
        // Goes on with the interrupted step itself, so a step that had taken effect is made twice
        // and must not add its element again.
        for (; done <= leaves; ++done) {
            take(done, package);
        }
        // What the list holds already is found, and not added again.
        for (const Value& type : classes) {
            package.get("packagedElement").call("append", type);
        }
        // types was fetched before the first step, and the next line fetches the property anew.
        // Both must show the same list.
        EXPECT_EQ(types.items(), typesAfter(done));
        EXPECT_EQ(package.get("ownedType").items(), typesAfter(done));
        // The classes serve the next run as well, so they are taken out before the package is
        // destroyed.
        types.call("clear");
        package.call("destroy");
        return ranOut;
    });
}

TEST(FailedAllocation, InAValueSequenceLeavesItsIndicesInStep) {
    xobj::Host host(KVUML_PLUGIN);
    const Value model = host.call("umlmm.Factory.createNewModel");
    // count goes up only after a push has returned, so after a failure it is both the number of
    // values held and the value that did not get in.
    const auto fill = [](const Value& numbers, int& count) {
        for (; count < 20; ++count) {
            numbers.call("push_front", count);
        }
    };
    host.call("umlmm.SequenceOfInteger.make", model);

    sweep([&](long n) {
        const Value numbers = host.call("umlmm.SequenceOfInteger.make", model);
        int count = 0;
        const bool ranOut = runsOutAt(n, [&] { fill(numbers, count); });
        EXPECT_EQ(numbers.call("size"), Value(count));
        // The refused value must not be found: removing it answers 0, where a leftover index entry
        // would show as something else.
        EXPECT_EQ(numbers.call("removeAll", count), Value(0));
        fill(numbers, count);
        for (int i = 0; i < count; ++i) {
            // Positions start at 1 and the latest value is in front, so with 20 values at(20) is 0
            // and at(1) is 19.
            EXPECT_EQ(numbers.call("at", count - i), Value(i));
        }
        return ranOut;
    });
}

} // namespace
