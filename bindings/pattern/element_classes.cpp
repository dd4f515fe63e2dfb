// The read-only and the mutable class of a metaclass.

#include "bindings/pattern/wrappers.h"
#include "platform/tqv_hb/extensions_registry.h"
#include "runtime/invoker.h"

namespace umlmm::hb {

/// A new host object takes the meta-property object over.
template <>
struct HostType<std::unique_ptr<MetaProperty>> {
    static constexpr const char* name = nullptr; // Each metaclass has a class of its own for it.

    // The registry is given the raw pointer while the unique_ptr still owns the object. Ownership
    // is released only after announce returns, so an exception from it still deletes the object.
    static ZAZValue toHost(std::unique_ptr<MetaProperty> object, ZAZInterned type) {
        const ZAZValue value = xobj::factory::basic::BindingRegistry::announce(object.get(), type);
        static_cast<void>(object.release());
        return value;
    }
};

namespace {

constexpr std::uint32_t none = MethodAttributes::none;
constexpr std::uint32_t overrides = MethodAttributes::overridesAll;
constexpr std::uint32_t firstArgument = MethodAttributes::firstArgument;

// The bodies take any element; the records narrow their types to the class that has them.

std::unique_ptr<MetaProperty> makeMetaPropertyObject() {
    return std::make_unique<MetaProperty>();
}

bool isValid(const ImmutableElement& self) {
    return self.isValid();
}

ImmutableElement asImmutable(const ImmutableElement& self) {
    return self;
}

Element asMutable(const ImmutableElement& self) {
    TQV::DeviantRegistry::setIsImmutable(TQV::castTo<TQV::ImmutableObject>(self), false);
    return {self.intf(), self.deviant()};
}

// Only the deviant comes from the model; the interface stays that of self. View is both parameter
// and result, so a read-only view stays read-only and a mutable one stays mutable.
template <class View>
View asDeviant(const View& self, const TQV::ImmutableModel& model) {
    return {self.intf(), model.deviant()};
}

/// The argument if it is of the metaclass, else a null object.
template <class Result, class Argument>
Callable castFromObject(Metaclass metaclass) {
    // The metaclass is a run-time value, so the inner castTo narrows by it and the outer one gives
    // the result its general static type. It is captured by value because the callable outlives
    // this call.
    return callable([metaclass](const Argument& other) {
        return TQV::castTo<Result>(castTo(metaclass, other.intf(), other.deviant()));
    });
}

/// The host object under construction becomes the mutable view of a new element.
void constructorInvoker(const Invoker& invoker, const xobj::ZAZClient* /*client*/, int& nlhs,
                        ZAZValue* plhs, int /*nrhs*/, const ZAZValue* prhs) {
    // The body is the Creation pointer that MetaclassWrapper::initializeClass registers with this
    // invoker. It points into the binding's table, which must therefore outlive the host class.
    const Creation& creation = *bodyOf<const Creation*>(invoker);
    const xobj::ZAZMethodSignature& signature = *invoker.signature;
    const auto model = HostType<TQV::Model>::fromHost(prhs[0], signature.inputs[0]);
    // The model takes the first place in both arrays, so the references start one further on in
    // each: values from prhs[1] on go with types from signature.inputs[1] on.
    const Creation::Arguments references(creation, prhs + 1, signature.inputs.data() + 1);
    cosiGetArrayElement(plhs[0].array, 0)->getNativeKey(signature.result);

    create(creation.metaclass, model, references,
           [&plhs, &signature](const TQV::ClassObject& element) {
               TQV::ReferenceCountingIntf& object = element.checked();
               xobj::factory::basic::BindingRegistry::announceForConstructor(
                   TQV::DeviantRegistry::getId(&object, element.deviant(), false), signature.result,
                   plhs[0].array, true);
               // The count is raised last, for the host object that now refers to the element. If
               // the announcement throws, no extra reference is left behind.
               object.incRef();
           });
    noteResult(nlhs);
}

/// One of the two classes under definition, and the members that both have.
class ViewDefinition : public ClassDefinition {
public:
    // The mutable class derives from the read-only one, which already has these members, so again_
    // marks them as overriding there.
    ViewDefinition(xobj::ZAZClass* hostClass, const MetaclassBinding& binding, bool immutable)
        : ClassDefinition(hostClass), binding_(binding), immutable_(immutable),
          self_(hostClassOf(binding.metaclass, immutable)), again_(immutable ? none : overrides) {}

    const char* self() const { return self_.c_str(); }

    void superclasses() const {
        // Superclasses are named in the same view as the class itself: below a metaclass A, the
        // read-only class gets ImmutableA and the mutable one gets A.
        for (const BindingAccessor direct : binding_.superclasses) {
            superclass(hostClassOf(direct().metaclass, immutable_).c_str());
        }
        if (binding_.superclasses.empty()) {
            superclass(immutable_ ? "TQV.ImmutableClassObject" : "TQV.ClassObject");
        }
    }

    void validityAndMetaObjects() const {
        if (binding_.hasOwnViewMembers()) {
            method("isvalid", callable(isValid).on(self()));
        }
        function("MetaClass", callable(binding_.MetaClass), again_);
        // HostType has no class name for a meta-property object, so answering has to supply the
        // one of this metaclass.
        function("MetaProperty",
                 callable(makeMetaPropertyObject)
                     .answering(metaPropertyClassOf(binding_.metaclass).c_str()),
                 again_);
    }

    void queries() const {
        // Both classes use the same table entry; on() narrows its self to the class being defined.
        for (const QueryBinding& query : binding_.queries) {
            method(query.name, query.callable.on(self()), again_, query.argumentNames);
        }
        method("getMetaType",
               immutable_ ? callable(objectMetaType<TQV::ImmutableObject>)
                          : callable(objectMetaType<TQV::Object>),
               MethodAttributes::hidden);
    }

    void deviantView() const {
        const Callable body =
            immutable_ ? callable(asDeviant<ImmutableElement>) : callable(asDeviant<Element>);
        method("asDeviant", body.on(self()).answering(self()), again_, "deviant");
    }

    // `immutable` describes the result, not the class under definition: on the mutable class,
    // asImmutable takes the mutable self and answers the read-only class.
    void view(const char* name, const Callable& body, bool immutable) const {
        function(name,
                 body.on(self()).answering(hostClassOf(binding_.metaclass, immutable).c_str()),
                 firstArgument);
    }

    template <class Result, class Argument>
    void cast() const {
        function("cast", castFromObject<Result, Argument>(binding_.metaclass), none, "other");
    }

private:
    const MetaclassBinding& binding_;
    bool immutable_;
    std::string self_;
    std::uint32_t again_; ///< The attribute of what the mutable class registers a second time.
};

} // namespace

ImmutableMetaclassWrapper::ImmutableMetaclassWrapper(const MetaclassBinding& binding)
    : ClassMetaData(std::string("Immutable").append(nameOf(binding.metaclass)), ""),
      binding_(binding) {}

void ImmutableMetaclassWrapper::initializeClass(xobj::ZAZClass* hostClass,
                                                const xobj::ZAZClient* client) {
    const ViewDefinition add(hostClass, binding_, true);
    add.superclasses();
    xobj::factory::detail::initStringDataTypes();
    add.validityAndMetaObjects();
    add.queries();

    const TQV::hb::TqvhbPropertyFactory factory{hostClass, add.self(),
                                                &introspectiveMethodsOf(binding_.metaclass)};
    for (const PropertyBinding& property : binding_.properties) {
        // Records from Bind::redefinition have no adder and add nothing here. They stay in the
        // table because the meta-property class reads them.
        if (property.add) {
            property.add(factory, property);
        }
    }
    // Extensions are registered under the mutable name, and reach that class by inheritance.
    TQV::hb::XobjExtensionsRegistry::instance().executeNonConstCallbacks(
        hostClassOf(binding_.metaclass, false), hostClass, client);

    if (binding_.hasOwnViewMembers()) {
        add.deviantView();
        add.view("asImmutable", callable(asImmutable), true);
        add.view("asMutable", callable(asMutable), false);
    }
    // One signature for each view of the argument. The mutable class registers only the one for
    // TQV::Object, so asMutable is the way there from a read-only view.
    add.cast<TQV::ImmutableObject, TQV::ImmutableObject>();
    add.cast<TQV::ImmutableObject, TQV::Object>();
}

MetaclassWrapper::MetaclassWrapper(const MetaclassBinding& binding)
    : ClassMetaData(std::string(nameOf(binding.metaclass)), ""), binding_(binding) {}

void MetaclassWrapper::initializeClass(xobj::ZAZClass* hostClass,
                                       const xobj::ZAZClient* /*client*/) {
    const ViewDefinition add(hostClass, binding_, false);
    // The read-only class of the same metaclass comes first, and brings the properties. A
    // metaclass B below A gets ImmutableB and then A.
    add.superclass(hostClassOf(binding_.metaclass, true).c_str());
    add.superclasses();
    xobj::factory::detail::initStringDataTypes();
    // The loop variable has to be a reference: the address of the table's entry is registered, and
    // constructorInvoker, which all constructors share, reads it at each later call.
    for (const Creation& creation : binding_.constructors) {
        const Creation::Signature signature(creation, HostType<TQV::Model>::name);
        add.constructor(
            {CallShape{constructorInvoker, signature.result(), signature.inputs()}, &creation});
    }
    add.validityAndMetaObjects();
    if (binding_.hasOwnViewMembers()) {
        // The lambda captures the address of the table, not the wrapper, so it does not depend on
        // the wrapper's lifetime. refuseNullHandle does not return, so destroy is reached only
        // with an element.
        const auto destroy = [binding = &binding_](const Element& self) {
            if (!self) {
                binding->refuseNullHandle();
            }
            self.destroy();
        };
        add.method("destroy", callable(destroy).on(add.self()));
        add.deviantView();
    }
    add.queries();
    add.cast<TQV::Object, TQV::Object>();
    if (binding_.hasOwnViewMembers()) {
        add.view("asImmutable", callable(asImmutable), true);
    }
}

} // namespace umlmm::hb
