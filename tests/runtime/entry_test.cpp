/*
 * Opens the plug-in by hand and calls its exported functions directly, in orders that a host would
 * not normally use. initialize needs a running host, yet the package exists only once the host is
 * asked for its classes. The tests pin down which steps take effect once, which can be repeated,
 * and what remains after a failure.
 */
#include "platform/host/host.h"
#include "tests/support/checks.h"
#include "tests/tools/run.h"

#include <dlfcn.h>

#include <optional>

namespace {

using xobj::ZAZPackage;

/// The plug-in, opened but not started.
class EntryPoints : public testing::Test {
protected:
    // Members are destroyed after this body, so the host has to be ended explicitly while the
    // plug-in's code is still loaded. The library is not null here: had dlopen failed, find would
    // have thrown during construction and this destructor would not run.
    ~EntryPoints() override {
        host.reset();
        dlclose(library);
    }

    template <class Function>
    Function* find(const char* symbol) const {
        void* address = library ? dlsym(library, symbol) : nullptr;
        if (!address) {
            throw std::runtime_error(std::string("Cannot find ") + symbol);
        }
        return reinterpret_cast<Function*>(address);
    }

    // Initializers run in the order of declaration, and each one below needs the path or the
    // library from above.
    const std::string path = besideTheTests(KVUML_PLUGIN);
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void (*initialize)() = find<void()>("ZKInitialize_uml_metamodel_hb");
    void (*terminate)() = find<void()>("ZKTerminate_uml_metamodel_hb");
    // These are mangled C++ names, which contain the parameter types but not the return type. The
    // type given to find must therefore be kept in step by hand.
    void (*addPackage)(ZAZPackage*) =
        find<void(ZAZPackage*)>("_ZN5umlmm2hb23initumlmmPackageWrapperEPN4xobj10ZAZPackageE");
    void (*startUp)(ZAZPackage*) =
        find<void(ZAZPackage*)>("_ZN5umlmm2hb28umlmmStaticInitializePackageEPN4xobj10ZAZPackageE");
    ZAZPackage* (*package)() = find<ZAZPackage*()>("_ZN5umlmm2hb18getumlmmZAZPackageEv");
    std::optional<xobj::Host> host{std::in_place};
};

TEST_F(EntryPoints, NothingElseIsExported) {
    const std::string symbols = runCommand("nm -D --defined-only '" + path + '\'').output;

    // nm prints a line for each symbol, and the fixture looks up exactly these five.
    EXPECT_EQ(std::ranges::count(symbols, '\n'), 5) << symbols;
}

TEST_F(EntryPoints, ThePackageIsHandedOverOnceWhateverIsCalledAround) {
    terminate();
    initialize();
    EXPECT_EQ(package(), nullptr);
    host->classNames("umlmm");
    const ZAZPackage* first = package();
    EXPECT_NE(first, nullptr);

    terminate();
    initialize();
    addPackage(nullptr);
    host->load(KVUML_PLUGIN);

    // A second registration would double this number, as the direct start-up in a later test does.
    EXPECT_EQ(host->classNames("umlmm").size(), 1884U);
    EXPECT_EQ(package(), first);
    EXPECT_EQ(host->call("umlmm.MetaPackage").get("name"), "umlmm");
}

TEST_F(EntryPoints, AFailedEntryIsNotRetried) {
    host.reset();
    EXPECT_RAISES(initialize(), "No host is running");
    host.emplace();
    // This call has a host and raises nothing, but the failure before has used up the one attempt,
    // so the package stays unknown.
    initialize();
    EXPECT_RAISES(host->classNames("TQV"), "Unknown package");

    host.reset();
    EXPECT_RAISES(addPackage(nullptr), "No host is running");
    host.emplace();
    addPackage(nullptr);
    EXPECT_RAISES(host->classNames("umlmm"), "Unknown package");
}

TEST_F(EntryPoints, AStartUpWithoutAPackageRegistersNothing) {
    initialize();

    EXPECT_RAISES(startUp(nullptr), "null package");

    EXPECT_THAT(host->classNames(""), testing::IsEmpty());
}

TEST_F(EntryPoints, ASecondStartUpRegistersAgainAndExistingObjectsGoOn) {
    initialize();
    const xobj::Value model = host->call("umlmm.Factory.createNewModel");
    const xobj::Value element = host->call("umlmm.Class", model);

    // Called directly, the start-up has no guard against repetition, so the same package receives
    // its 1884 classes twice.
    startUp(package());

    EXPECT_EQ(host->classNames("umlmm").size(), 2 * 1884U);
    EXPECT_EQ(host->call("umlmm.Class.cast", element), element);
    EXPECT_EQ(host->call("umlmm.MetaPackage").get("name"), "umlmm");
}

TEST_F(EntryPoints, AStartUpStopsAtThePackagesFirstRefusal) {
    struct Limited final : ZAZPackage {
        void addClassInfo(std::unique_ptr<xobj::ZAZClassInfo> /*info*/, int mode) override {
            EXPECT_EQ(mode, 2);
            take();
        }
        void addFunctionInfo(std::unique_ptr<xobj::ZAZMethodInfo> function) override {
            EXPECT_EQ(offered, 1884);
            EXPECT_STREQ(function->getName(), "MetaPackage");
            EXPECT_TRUE(function->isStatic());
            take();
        }
        void take() {
            // Counts the refused offer too. With room for 2, the third offer throws and offered is
            // 3; with room for 1884, all classes fit and the function is refused.
            if (offered++ == room) {
                throw std::length_error("full");
            }
        }
        int room = 0;
        int offered = 0;
    };
    initialize();

    // Each kind of class info is refused once, and then the function. None may leak.
    for (const int room : {0, 1, 2, 3, 4, 5, 9, 35, 36, 1883, 1884}) {
        Limited limited;
        limited.room = room;
        EXPECT_THROW(startUp(&limited), std::length_error);
        EXPECT_EQ(limited.offered, room + 1);
    }
}

} // namespace
