#pragma once

// The descriptions that a plug-in gives the host, and the host's objects that take them over.

#include "platform/host/object.h"
#include "platform/host/utility.h"

#include <memory>
#include <string>
#include <vector>

namespace xobj {

/// Who is calling. This host has one caller, and passes null.
class ZAZClient;
class ZAZClass;
class ZAZPackage;

/// An access level, and the classes and packages that are let in besides.
struct ZAZExtendedAccess {
    std::uint32_t access;
    std::vector<ZAZInterned> classes{};
    std::vector<ZAZInterned> packages{};
};

struct ZAZMethodSignature {
    static constexpr std::size_t maxInputs = 5;

    std::string argumentNames;
    ZAZInterned result;
    bool hasSelf = false;
    std::vector<ZAZInterned> inputs; ///< Self, if there is one, then the arguments.
};

using ZAZMethodSignaturePtr = std::unique_ptr<const ZAZMethodSignature>;

/// A method, a constructor or a package function.
class ZAZMethodInfo : public HostAllocated {
public:
    virtual ~ZAZMethodInfo() = default;
    virtual const char* getName() const = 0;
    virtual const char* getDescription() const = 0;
    virtual bool isLookupScope() const { return true; }
    virtual const char* getDetailedDescription() const { return nullptr; }
    virtual std::uint32_t getMemberAccess() const = 0;
    virtual ZAZExtendedAccess getExtendedAccess() const { return {getMemberAccess()}; }
    virtual const ZAZMethodSignaturePtr& getMethodSignature() const = 0;
    /// The inputs fit the signature and stay the caller's; an array written to `plhs` becomes the
    /// caller's. A constructor finds the object under construction in `plhs[0]`.
    virtual void invoke(const ZAZClient* client, int& nlhs, ZAZValue* plhs, int nrhs,
                        const ZAZValue* prhs) = 0;
    virtual bool isFirstArgDispatch() const { return true; }
    virtual bool isStatic() const = 0;
    virtual bool isAbstract() const = 0;
    virtual bool isSealed() const = 0;
    virtual bool isVisible() const = 0;
    virtual bool isDestructible() const = 0;
    virtual bool isLocked() const = 0;
    virtual bool isExplicit() const { return false; }
    /// Whether it hides every inherited method of its name, not only those that match a call too.
    virtual bool doesMethodOverrideAllSignatures() const = 0;
};

class ZAZPropInfo {
public:
    virtual ~ZAZPropInfo() = default;
    virtual const char* getName() const = 0;
    virtual const char* getDescription() const = 0;
    virtual const char* getDetailedDescription() const { return getDescription(); }
    virtual ZAZInterned getDataType() const = 0;
    virtual std::uint32_t getMemberGetAccess() const = 0;
    virtual ZAZExtendedAccess getExtendedGetAccess() const { return {getMemberGetAccess()}; }
    virtual std::uint32_t getMemberSetAccess() const = 0;
    virtual ZAZExtendedAccess getExtendedSetAccess() const { return {getMemberSetAccess()}; }
    virtual bool hasInternalDefault() const { return false; }
    virtual bool isWarnOnCopyError() const { return false; }
    virtual bool isNeverAmbiguous() const { return false; }
    virtual double getPartialMatchPriority() const { return 1.0; }
    virtual bool isWeakReference() const { return false; }
    /// The caller gives the value back to releaseValue.
    virtual ZAZValue getValue(ZAZInterface* object) = 0;
    /// The value fits the data type and stays the caller's.
    virtual void setValue(ZAZInterface* object, ZAZValue value) = 0;
    virtual void releaseValue(ZAZInterface* object, ZAZValue value) = 0;
    virtual bool isDestructible() const { return true; }
};

class ZAZClassInfo : public HostAllocated {
public:
    virtual ~ZAZClassInfo() = default;
    /// The name without its package.
    virtual const char* getName() const = 0;
    virtual const char* getDescription() const = 0;
    virtual const char* getDetailedDescription() const = 0;
    virtual int getAccess() const { return 0; }
    /// Called on the first need of the class, and again at the next need if it throws.
    virtual void initializeClass(ZAZClass* hostClass, const ZAZClient* client) = 0;
    virtual bool createsInstances() const = 0;
    /// The host object bound to `key` has died. The class info must remove the binding.
    virtual void destroyInstance(const ZAZClient* client, void* key) = 0;
    virtual void updateInstance(void* /*key*/) {}
    virtual bool isNative() const = 0;
    virtual bool isHidden() const { return false; }
    virtual bool isCompatibleInexactProperties() const { return false; }
    virtual bool isFullNameDisplayed() const { return false; }
    /// Whether objects of a class that is no subclass of this one may still be passed as one.
    virtual bool canThisClassContainOtherClass(ZAZInterned /*other*/) const { return false; }
    virtual bool isHandle() const = 0;
    virtual bool isHandleCompatible() const { return false; }
    virtual bool isEnumeration() const { return false; }
    virtual int getConnectAccess() const { return 0; }
    virtual int getConnectivity() const { return 0; }
    virtual bool areChildrenSaved() const { return true; }
    virtual bool isAbstract() const { return false; }
    virtual bool useClassDefaultsOnLoad() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool isPropertyTruncationAllowed() const { return false; }
    virtual bool isConstructedOnLoad() const { return true; }
    virtual bool arePropertiesCaseInsensitive() const { return false; }
    virtual bool isInstanceLeaf() const { return (getConnectivity() & ~2) == 0; }
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual void* getModule() const { return nullptr; }
    virtual bool areClassFunctionsAllowed() const { return false; }
    virtual bool areExtensionMethodsAllowed() const { return false; }
    virtual bool usesRootRecords() const { return false; }
    virtual bool doEventsHaveSeparateNamespace() const { return false; }
    virtual bool doesInexactPropertyNameIssueWarning() const { return false; }
    virtual bool usesCustomChildrenList() const { return false; }
    virtual int getArrayNature() const { return 0; }
    virtual void classIsAbstract() {}
    virtual bool allowInstanceUpdates() const { return false; }
    virtual bool isIDConsistent() const { return false; }
};

class ZAZPackageInfo : public HostAllocated {
public:
    virtual ~ZAZPackageInfo() = default;
    virtual const char* getName() const = 0;
    virtual const char* getDescription() const { return nullptr; }
    virtual const char* getDetailedDescription() const { return nullptr; }
    virtual void* getMethodSelector() const { return nullptr; }
    virtual void initializePackage(ZAZPackage* package) = 0;
    virtual bool isDestructible() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual const char* getH1Line() const { return nullptr; }
    virtual const char* getHelpText() const { return nullptr; }
};

/// A class under definition.
class ZAZClass {
public:
    /// Registers a class outside any package, under its short name.
    static void addGlobalClass(std::unique_ptr<ZAZClassInfo> info);

    virtual const char* getShortName() const = 0;
    /// The name is resolved when the definition is complete. This host knows one kind of
    /// inheritance, the one asked for with the options 1, 0, 1.
    virtual void addSuperclass(ZAZInterned name, int, int, int) = 0;
    /// A method that bears the class's short name and is not static is a constructor.
    virtual void addMethod(std::unique_ptr<ZAZMethodInfo> method) = 0;
    virtual void addProperty(std::unique_ptr<ZAZPropInfo> property) = 0;

protected:
    ~ZAZClass() = default;
};

class ZAZPackage {
public:
    /// The host initialises the package once the plug-in's entry has returned.
    static void addPackage(std::unique_ptr<ZAZPackageInfo> info);

    /// This host knows one mode, 2: define the class on first need. A name that is already taken
    /// keeps its first class, so that existing objects stay what they are.
    virtual void addClassInfo(std::unique_ptr<ZAZClassInfo> info, int mode) = 0;
    virtual void addFunctionInfo(std::unique_ptr<ZAZMethodInfo> function) = 0;

protected:
    ~ZAZPackage() = default;
};

} // namespace xobj
