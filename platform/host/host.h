#pragma once

// For host programs: load plug-ins, call what they publish, and list it.

#include "platform/host/infos.h"
#include "platform/host/value.h"

#include <filesystem>

namespace xobj {

namespace internal {
class ObjectSystem;
}

/// What a class declares itself, in the order in which it was added. Valid while the host runs.
struct ClassListing {
    const ZAZClassInfo* info = nullptr;
    std::vector<std::string> superclasses;
    std::vector<const ZAZMethodInfo*> constructors;
    std::vector<const ZAZMethodInfo*> methods;
    std::vector<const ZAZPropInfo*> properties;
};

/// The running host. A process has one at a time, and uses it from one thread at a time.
class Host {
public:
    Host();
    /// Starts and loads one plug-in.
    explicit Host(const std::filesystem::path& plugIn);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    /// Frees all that the host owns and unloads the plug-ins. An object that is still alive is
    /// named on standard error and expires: using it raises, and dropping it is safe.
    ~Host();

    /// Loads libkv<name>.so, calls its ZKInitialize_<name> and initialises its packages. A bare
    /// file name is looked for in the folder of the host's own library.
    void load(const std::filesystem::path& plugIn);

    /// Calls a package function ("package.function"), a constructor ("package.Class"), or a method
    /// ("package.Class.method"), with its object, if it has one, as the first argument.
    template <class... Arguments>
    Value call(std::string_view name, const Arguments&... arguments) {
        return apply(name, std::array<Value, sizeof...(Arguments)>{arguments...});
    }
    Value apply(std::string_view name, std::span<const Value> arguments);

    /// The full names, in the order of registration. The global classes are in the package "".
    std::vector<std::string> classNames(std::string_view package);
    /// Defines the class if need be.
    ClassListing list(std::string_view className);
    /// The class and its ancestors, in the order in which members are looked up.
    std::vector<std::string> lineage(std::string_view className);

    /// The class name of every host object that is alive.
    std::vector<std::string> liveObjects() const;

private:
    class Library;

    // The libraries outlive the objects that they have handed over.
    std::vector<std::unique_ptr<Library>> libraries_;
    std::unique_ptr<internal::ObjectSystem> system_;
};

} // namespace xobj
