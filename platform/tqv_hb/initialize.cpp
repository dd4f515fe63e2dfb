// The package "TQV": the host classes of objects, models, factories and meta objects.

#include "platform/tqv_hb/initialize.h"

#include "platform/tqv/class_object.h"
#include "platform/tqv/model.h"
#include "platform/tqv/value_object.h"
#include "platform/tqv_hb/extensions_registry.h"
#include "platform/tqv_hb/native_class.h"

namespace TQV {
namespace hb::native {
namespace {

using xobj::ZAZValue;

// Whether the host sees a read-only view depends on the static type of the handle, not on the
// object. The signature's result type is used just for a null result, which becomes an empty value
// of that class.
template <class Handle>
ZAZValue answer(const Call& call, const Handle& result) {
    return objectToHost(result.intf(), result.deviant(), Handle::isImmutable, call.resultType());
}

/// The same object in the view `Result`.
template <class Result>
ZAZValue sameObject(const Call& call) {
    return answer(call, call.handle<Result>(0));
}

// The object comes from input 0 and the deviant from the model in input 1, so the deviant that
// input 0 had is dropped.
template <class Result>
ZAZValue asDeviant(const Call& call) {
    return answer(call,
                  Result(call.handle<Result>(0).intf(), call.handle<ImmutableModel>(1).deviant()));
}

void defineImmutableObject(const ClassBuilder& self) {
    self.method("getMetaType", "TQV.ImmutableType", {}, [](const Call& call) {
        return answer(call, call.handle<ImmutableObject>(0).getMetaType());
    });
}

void defineImmutableClassObject(const ClassBuilder& self) {
    self.method("isvalid", "logical scalar", {},
                [](const Call& call) { return raw(call.handle<ClassObject>(0).isValid()); });
    self.method("asDeviant", self.fullName(), {"TQV.ImmutableModel"},
                asDeviant<ImmutableClassObject>);
    self.method("asImmutable", self.fullName(), {}, sameObject<ImmutableClassObject>);
    self.method("asMutable", "TQV.ClassObject", {}, [](const Call& call) {
        // The registry's flag is cleared before the same object is read again as a ClassObject and
        // goes to the host as a mutable view.
        DeviantRegistry::setIsImmutable(call.handle<ImmutableObject>(0), false);
        return sameObject<ClassObject>(call);
    });
}

void defineClassObject(const ClassBuilder& self) {
    self.method("destroy", "void", {}, [](const Call& call) {
        call.handle<ClassObject>(0).destroy();
        return nothing;
    });
    self.method("asDeviant", self.fullName(), {"TQV.ImmutableModel"}, asDeviant<ClassObject>);
}

void defineImmutableModel(const ClassBuilder& self) {
    self.method("isvalid", "logical scalar", {}, [](const Call& call) {
        const auto model = call.handle<ImmutableModel>(0);
        // The handle is tested first, so that an empty one answers false instead of being
        // dereferenced.
        return raw(model && model.intf()->isValid());
    });
    self.method("asImmutable", self.fullName(), {}, sameObject<ImmutableModel>);
    self.property("uri", "char", [](const void* key) -> ZAZValue {
        return {haCreateString_UTF16(fromKey<ImmutableModel>(key).checked().getUri().text())};
    });
}

void defineModel(const ClassBuilder& self) {
    self.method("destroy", "void", {}, [](const Call& call) {
        const auto model = call.handle<Model>(0);
        model.checked().destroy(model.deviant());
        return nothing;
    });
}

void defineMetaObject(const ClassBuilder& self) {
    self.property("name", "char", [](const void* key) -> ZAZValue {
        return {haCreateString(fromKey<ImmutableMetaObject>(key).checked().name())};
    });
    self.property("owner", self.fullName(), [](const void* key) {
        // The owner is handed out read-only and under metaDeviant, whatever view was asked. A meta
        // object without an owner gives an empty ImmutableMetaObject, since there is no object to
        // name the class.
        return objectToHost(fromKey<ImmutableMetaObject>(key).checked().owner(), metaDeviant(),
                            true, xobj::internal::makeInternedOnce("TQV.ImmutableMetaObject"));
    });
}

void definePrimitiveValue(const ClassBuilder& self) {
    self.method("toString", "char vector", {}, [](const Call& call) -> ZAZValue {
        const auto handle = call.handle<ImmutableHandle<ValueObject>>(0);
        const ValueObject& value = handle.checked();
        return {haCreateString_UTF16(value.type().format(value))};
    });
}

// One host class of the package. Superclass names lack the package prefix, and unused places stay
// null; a null define means that the class adds no members of its own.
struct Row {
    const char* name;
    std::array<const char*, 2> superclasses{};
    void (*define)(const ClassBuilder&) = nullptr;
    bool containsValues = false;
};

// ClassObject, Model and FactoryObject extend both their read-only counterpart and Object, so a
// ClassObject counts as an ImmutableClassObject and as an Object. A superclass stands before the
// classes that extend it.
constexpr std::array rows{
    Row{"ImmutableObject", {}, defineImmutableObject, true},
    Row{"Object", {"ImmutableObject"}, nullptr, true},
    Row{"ImmutableClassObject", {"ImmutableObject"}, defineImmutableClassObject},
    Row{"ClassObject", {"ImmutableClassObject", "Object"}, defineClassObject},
    Row{"ImmutableModel", {"ImmutableObject"}, defineImmutableModel},
    Row{"Model", {"ImmutableModel", "Object"}, defineModel},
    Row{"ImmutableFactoryObject", {"ImmutableObject"}},
    Row{"FactoryObject", {"ImmutableFactoryObject", "Object"}},
    Row{"PrimitiveValue", {"Object"}, definePrimitiveValue},
    Row{"ImmutableMetaObject", {"ImmutableObject"}, defineMetaObject},
    Row{"ImmutablePackage", {"ImmutableMetaObject"}},
    Row{"ImmutableType", {"ImmutableMetaObject"}},
    Row{"ImmutableClass", {"ImmutableType"}},
    Row{"ImmutableDataType", {"ImmutableType"}},
    Row{"ImmutableProperty", {"ImmutableMetaObject"}},
};

std::string inPackage(const char* name) {
    return std::string("TQV.") + name;
}

class RowClassInfo final : public ClassInfo {
public:
    explicit RowClassInfo(const Row& row)
        : ClassInfo(row.name, "", xobj::internal::makeInterned(inPackage(row.name))), row_(row) {}

    void define(const ClassBuilder& self) const override {
        for (const char* superclass : row_.superclasses) {
            if (superclass) {
                self.extends(inPackage(superclass));
            }
        }
        if (row_.define) {
            row_.define(self);
        }
    }

    /// The class of an enumeration has no superclass, yet its objects are objects.
    bool canThisClassContainOtherClass(xobj::ZAZInterned other) const override {
        // Just the rows ImmutableObject and Object set containsValues; for the others the answer
        // is false without a look at the name.
        return row_.containsValues && NSInterface::DataTypeIntf::isValueClass(other.text());
    }

private:
    // A reference is enough because the rows are constants that live as long as the program.
    const Row& row_;
};

/// The host destroys it at shutdown, which is when the infrastructure lets go of what it keeps.
class PackageInfo final : public xobj::ZAZPackageInfo {
public:
    // True from the making of the package to its destruction; initialize() relies on it to add the
    // package once per life of the host.
    static inline bool exists = false;

    PackageInfo() { exists = true; }
    ~PackageInfo() override {
        // The model cache and the callback registry are singletons that outlive this package, so
        // they are emptied by hand; otherwise their entries would carry over to a package made
        // later in the same process.
        ModelCache::instance().clear();
        XobjExtensionsRegistry::instance().clear();
        exists = false;
    }

    const char* getName() const override { return "TQV"; }

    void initializePackage(xobj::ZAZPackage* package) override {
        for (const Row& row : rows) {
            package->addClassInfo(std::make_unique<RowClassInfo>(row), 2);
        }
    }
};

} // namespace
} // namespace hb::native

void initialize() {
    // A repeated call ends here before the data types are added again. Once the host has destroyed
    // the package the flag is false, so the next call registers everything anew.
    if (hb::native::PackageInfo::exists) {
        return;
    }
    xobj::factory::addDataType("tqvlogical", haClassID::Logical);
    xobj::factory::addDataType("tqvint32", haClassID::Int32);
    xobj::factory::addDataType("tqvunlimitedNatural", haClassID::Char);
    xobj::ZAZPackage::addPackage(std::make_unique<hb::native::PackageInfo>());
}

} // namespace TQV
