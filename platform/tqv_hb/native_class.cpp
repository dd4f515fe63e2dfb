/*
 * Carries native objects to the host and back, and builds the host classes that represent them.
 * ClassInfo hands a ClassBuilder to its subclass, which adds methods and computed properties. When
 * the host calls one, native keys lead through DeviantRegistry to object and deviant, and an
 * object result leaves through toHost. A host object holds one reference on its native object,
 * taken in toHost and given back in destroyInstance.
 */
#include "platform/tqv_hb/native_class.h"

namespace TQV::hb::native {

using xobj::ZAZInterned;
using xobj::ZAZValue;
using xobj::factory::MethodAttributes;
using xobj::factory::basic::BindingRegistry;

namespace {

class Method final : public xobj::factory::XobjMethod {
public:
    // A null self makes the method static, and createSignature then gets no object type either. A
    // result of void is remembered so that invoke writes no output.
    Method(const char* name, const char* result, const char* self,
           const ClassBuilder::Types& arguments, ClassBuilder::Body body)
        : XobjMethod(name,
                     MethodAttributes(MethodAttributes::overridesAll |
                                      (self ? MethodAttributes::none : MethodAttributes::isStatic)),
                     ""),
          body_(std::move(body)), hasResult_(std::string_view(result) != "void") {
        xobj::factory::impl::Invoker::createSignature("", result, self, arguments, signature);
    }

    void invoke(const xobj::ZAZClient* /*client*/, int& nlhs, ZAZValue* plhs, int /*nrhs*/,
                const ZAZValue* prhs) override {
        const ZAZValue result = body_(Call(prhs, signature->result));
        if (hasResult_) {
            plhs[0] = result;
            // The output is written even if the caller asked for none, so the count is raised from
            // 0 to 1; a count of 3 stays 3.
            nlhs = std::max(nlhs, 1);
        }
    }

private:
    ClassBuilder::Body body_;
    bool hasResult_;
};

class ComputedProperty final : public ReadOnlyProperty {
public:
    ComputedProperty(const char* name, const char* type, ClassBuilder::Getter getter)
        : ReadOnlyProperty(name, type), getter_(getter) {}

    ZAZValue getValue(xobj::ZAZInterface* object) override {
        return getter_(object->getNativeKey({}));
    }

private:
    ClassBuilder::Getter getter_;
};

} // namespace

ZAZValue toHost(ReferenceCountingIntf* object, Deviant deviant, bool immutable,
                ZAZInterned hostClass) {
    bool isNew = false;
    const ZAZValue value = BindingRegistry::announce(
        DeviantRegistry::getId(object, deviant, immutable), hostClass, isNew);
    // Just a new host object takes a reference. If announce already knows this id, a further
    // incRef would have no matching decRef, as destroyInstance gives back one per host object.
    if (isNew && object) {
        object->incRef();
    }
    return value;
}

ZAZValue objectToHost(NSInterface::ObjectIntf* object, Deviant deviant, bool immutable,
                      ZAZInterned declared) {
    // The class follows from the object itself, so a result declared as a base class arrives under
    // its actual one.
    return toHost(object, deviant, immutable,
                  object ? xobj::internal::makeInternedOnce(object->getXobjName(immutable))
                         : declared);
}

const void* keyOf(ZAZValue value) {
    const bool holdsObjects = value.array->classID() == haClassID::Object;
    return holdsObjects ? omGetArrayElement(value.array, 0)->getNativeKey({}) : nullptr;
}

ClassInfo::ClassInfo(std::string_view shortName, const char* description, ZAZInterned hostClass)
    : description_(description), hostClass_(hostClass) {
    const std::string& fullName = hostClass.text();
    require(fullName.ends_with(shortName), "A host class's name must end with its short name");
    // Points into the interned text instead of copying it: for TQV.Object and Object the offset is
    // 10 - 6 = 4. The check above keeps the subtraction from going below zero.
    shortName_ = fullName.c_str() + fullName.size() - shortName.size();
}

void ClassInfo::initializeClass(xobj::ZAZClass* hostClass, const xobj::ZAZClient* /*client*/) {
    xobj::factory::detail::initStringDataTypes();
    define(ClassBuilder(*hostClass, hostClass_));
}

void ClassInfo::destroyInstance(const xobj::ZAZClient* /*client*/, void* key) {
    // The host binding is removed first; release then answers the object, if there is one, whose
    // reference is returned.
    BindingRegistry::remove(key);
    if (const ReferenceCountingIntf* object = DeviantRegistry::release(key)) {
        object->decRef();
    }
}

void ClassBuilder::extends(std::string superclass) const {
    class_.addSuperclass(xobj::internal::makeInterned(std::move(superclass)), 1, 0, 1);
}

void ClassBuilder::method(const char* name, const char* result, const Types& arguments,
                          Body body) const {
    class_.addMethod(
        std::make_unique<Method>(name, result, fullName(), arguments, std::move(body)));
}

void ClassBuilder::staticMethod(const char* name, const char* result, const Types& arguments,
                                Body body) const {
    class_.addMethod(std::make_unique<Method>(name, result, nullptr, arguments, std::move(body)));
}

void ClassBuilder::property(const char* name, const char* type, Getter getter) const {
    class_.addProperty(std::make_unique<ComputedProperty>(name, type, getter));
}

ReadOnlyProperty::ReadOnlyProperty(const char* name, const char* type)
    : PropertyImplBase(name, xobj::factory::PropertyAttributes::none),
      type_(xobj::internal::makeInterned(type)) {}

void ReadOnlyProperty::setValue(xobj::ZAZInterface* /*object*/, ZAZValue /*value*/) {
    fail(message::readOnlyProperty);
}

void ReadOnlyProperty::releaseValue(xobj::ZAZInterface* /*object*/, ZAZValue value) {
    haDestroyArray(value.array);
}

} // namespace TQV::hb::native
