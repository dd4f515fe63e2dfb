/*
 * Reports native objects left alive once all tests have run, and turns what an action raises into
 * text, by one catch clause that the overload for a stored exception reaches by rethrowing.
 */
#include "tests/support/checks.h"

#include "platform/tqv/reference_counting.h"

namespace {

/// The deviant registry keeps leaked objects reachable, so the leak sanitizer would miss them.
class LeakCheck final : public testing::Environment {
    void TearDown() override {
        EXPECT_EQ(TQV::Cleanup::liveObjects(), 0U) << "native objects leaked";
    }
};

// GoogleTest takes ownership of the environment.
[[maybe_unused]] const auto* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheck);

} // namespace

std::string messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(nothing was raised)";
}

std::string messageOf(const std::exception_ptr& raised) {
    return messageOf([&] {
        // Rethrowing a null pointer is undefined behaviour.
        if (raised) {
            std::rethrow_exception(raised);
        }
    });
}
