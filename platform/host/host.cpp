/*
 * Runs a host: loads plug-ins, passes calls to the dispatcher and lists what has been registered.
 * Loading opens the library, finds its two entry points, calls the first and then has the packages
 * initialised. Calls and listings rely on the object system, which is destroyed before the
 * libraries because it holds objects whose code is in them.
 */
#include "platform/host/host.h"

#include "platform/host/dispatcher.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

namespace xobj {

using internal::HostClass;

namespace {

// The address of this very function tells dladdr which file the host's code was loaded from, and a
// bare name replaces that file's name. A path with a folder, or a failed look-up, leaves the
// argument as it is.
std::filesystem::path locate(const std::filesystem::path& plugIn) {
    Dl_info hostLibrary{};
    if (plugIn.has_parent_path() || dladdr(reinterpret_cast<void*>(&locate), &hostLibrary) == 0) {
        return plugIn;
    }
    return std::filesystem::path(hostLibrary.dli_fname).replace_filename(plugIn);
}

const HostClass& definedClass(internal::ObjectSystem& system, std::string_view name) {
    system.initializePackages();
    return internal::definedClass(internal::makeInterned(std::string(name)));
}

} // namespace

class Host::Library {
public:
    explicit Library(const std::filesystem::path& path)
        : path_(path), handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) {
            refuse();
        }
        // If an entry is missing, the constructor throws: the handle member closes the library
        // again, but the destructor does not run, so no null entry is called.
        initialize_ = entry("ZKInitialize_");
        terminate_ = entry("ZKTerminate_");
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    // The body runs before the handle is destroyed, so the plug-in's code is still mapped when it
    // is called.
    ~Library() { terminate_(); }

    void initialize() const { initialize_(); }

private:
    using Entry = void (*)();
    struct Unload {
        void operator()(void* handle) const { dlclose(handle); }
    };

    // For libkvdemo.so the stem is libkvdemo, so the prefix ZKInitialize_ gives ZKInitialize_demo.
    // A file without the libkv prefix uses its whole stem.
    Entry entry(const std::string& prefix) const {
        constexpr std::string_view libraryPrefix = "libkv";
        const std::string stem = path_.stem();
        const std::string name =
            stem.substr(stem.starts_with(libraryPrefix) ? libraryPrefix.size() : 0);
        void* symbol = dlsym(handle_.get(), (prefix + name).c_str());
        if (!symbol) {
            refuse();
        }
        return reinterpret_cast<Entry>(symbol);
    }

    [[noreturn]] void refuse() const {
        const char* reason = dlerror();
        throw Error("Cannot load the plug-in " + path_.string() + ": " + (reason ? reason : ""));
    }

    std::filesystem::path path_;
    std::unique_ptr<void, Unload> handle_;
    Entry initialize_ = nullptr;
    Entry terminate_ = nullptr;
};

Host::Host() : system_(std::make_unique<internal::ObjectSystem>()) {}

// Once the delegated constructor is done the host counts as constructed, so its destructor runs
// even if load throws.
Host::Host(const std::filesystem::path& plugIn) : Host() {
    load(plugIn);
}

Host::~Host() {
    for (const auto& [key, object] : system_->bindings) {
        std::fprintf(stderr, "host: a %s is still alive at shutdown\n",
                     object->hostClass()->name().text().c_str());
    }
}

void Host::load(const std::filesystem::path& plugIn) {
    // Stored before it is initialised, so a plug-in whose entry throws stays loaded and is
    // terminated with the host.
    libraries_.push_back(std::make_unique<Library>(locate(plugIn)));
    libraries_.back()->initialize();
    system_->initializePackages();
}

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): a call needs a running host.
Value Host::apply(std::string_view name, std::span<const Value> arguments) {
    return internal::Dispatcher::callByName(name, arguments);
}

std::vector<std::string> Host::classNames(std::string_view package) {
    const internal::HostPackage* found = system_->findPackage(package);
    if (!found) {
        throw Error("Unknown package '" + std::string(package) + "'");
    }
    std::vector<std::string> names;
    for (const HostClass& hostClass : found->classes()) {
        names.push_back(hostClass.name().text());
    }
    return names;
}

ClassListing Host::list(std::string_view className) {
    const HostClass& hostClass = definedClass(*system_, className);
    ClassListing listing;
    listing.info = &hostClass.info();
    for (const ZAZInterned superclass : hostClass.declarations().superclasses) {
        listing.superclasses.push_back(superclass.text());
    }
    for (const auto& method : hostClass.declarations().methods) {
        (hostClass.isConstructor(*method) ? listing.constructors : listing.methods)
            .push_back(method.get());
    }
    for (const auto& property : hostClass.declarations().properties) {
        listing.properties.push_back(property.get());
    }
    return listing;
}

std::vector<std::string> Host::lineage(std::string_view className) {
    std::vector<std::string> names;
    for (const HostClass* ancestor : definedClass(*system_, className).lineage()) {
        names.push_back(ancestor->name().text());
    }
    return names;
}

std::vector<std::string> Host::liveObjects() const {
    std::vector<std::string> names;
    for (const auto& [key, object] : system_->bindings) {
        names.push_back(object->hostClass()->name().text());
    }
    // Sorting hides the order of the bindings; two live objects of one class give its name twice.
    std::ranges::sort(names);
    return names;
}

} // namespace xobj
