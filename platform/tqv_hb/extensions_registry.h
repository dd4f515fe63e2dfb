#pragma once

#include "platform/host/infos.h"

#include <functional>
#include <map>

namespace TQV::hb {

/// Lets other libraries add members to a class while it is being defined.
class XobjExtensionsRegistry {
public:
    using Callback = std::function<void(xobj::ZAZClass* hostClass, const xobj::ZAZClient* client)>;

    static XobjExtensionsRegistry& instance();

    /// It must come before the first need of the class, and lasts until the host shuts down.
    void addNonConstCallback(const std::string& className, Callback callback);

    /// In the order in which they were added.
    void executeNonConstCallbacks(const std::string& className, xobj::ZAZClass* hostClass,
                                  const xobj::ZAZClient* client) const;

    void clear() noexcept { callbacks_.clear(); }

private:
    std::multimap<std::string, Callback> callbacks_;
};

} // namespace TQV::hb
