/*
 * Gives the host the package info once and keeps the package that the host passes back.
 * ZKInitialize_uml_metamodel_hb starts TQV before it adds the info, and initializePackage then
 * registers the classes.
 */
#include "runtime/entry.h"

#include "platform/host/infos.h"
#include "platform/tqv_hb/initialize.h"

#include <utility>

namespace {

bool initialized = false;
[[maybe_unused]] bool terminated = false;
bool packageInfoCreated = false;
xobj::ZAZPackage* hostPackage = nullptr;

} // namespace

namespace umlmm::hb {

class umlmmPackageWrapper final : public xobj::ZAZPackageInfo {
public:
    const char* getName() const override { return "umlmm"; }

    void initializePackage(xobj::ZAZPackage* package) override {
        // Stored before the registration, so getumlmmZAZPackage already answers while classes are
        // being registered.
        hostPackage = package;
        umlmmStaticInitializePackage(package);
    }
};

void initumlmmPackageWrapper(xobj::ZAZPackage* /*unused*/) {
    // This function is exported and can be called without ZKInitialize_uml_metamodel_hb, so it
    // needs a flag of its own.
    if (!std::exchange(packageInfoCreated, true)) {
        xobj::ZAZPackage::addPackage(std::make_unique<umlmmPackageWrapper>());
    }
}

xobj::ZAZPackage* getumlmmZAZPackage() {
    return hostPackage;
}

} // namespace umlmm::hb

void ZKInitialize_uml_metamodel_hb() {
    if (!std::exchange(initialized, true)) {
        TQV::initialize();
        umlmm::hb::initumlmmPackageWrapper(nullptr);
    }
}

void ZKTerminate_uml_metamodel_hb() {
    terminated = true;
}
