#include "platform/host/dispatcher.h"

#include <algorithm>

namespace xobj::internal {
namespace {

bool objectFits(const ZAZInterface& object, const NameEntry& type) {
    const HostClass* actual = object.hostClass();
    return actual && (actual == type.hostClass || actual->descendsFrom(type) ||
                      (type.hostClass &&
                       type.hostClass->info().canThisClassContainOtherClass(actual->name())));
}

std::string spell(std::string_view member, const ZAZMethodSignature& signature, std::size_t skip) {
    std::string text = std::string(member) + '(';
    for (std::size_t i = skip; i < signature.inputs.size(); ++i) {
        text += (i > skip ? ", " : "") + signature.inputs[i].text();
    }
    return text + ") -> " + signature.result.text();
}

} // namespace

std::string Dispatcher::describe(const Value& value) {
    const bool typedEmpty = value.isEmpty() && !value.matrix()->type().empty();
    return (typedEmpty ? "empty " : "") + value.className();
}

HostClass& Dispatcher::classOf(const Value& self, std::string_view member) {
    if (const ZAZInterface* object = self.object(); object && object->hostClass()) {
        return *object->hostClass();
    }
    const NameEntry* type = self.matrix() ? self.matrix()->type().entry() : nullptr;
    if (!type || !type->hostClass) {
        throw Error("Cannot call '" + std::string(member) + "' on " + describe(self));
    }
    return type->hostClass->defined();
}

ZAZInterface& Dispatcher::objectOf(const Value& self, std::string_view property) {
    ZAZInterface* object = self.object();
    if (!object || !object->hostClass()) {
        throw Error("Cannot reach the property '" + std::string(property) + "' of " +
                    describe(self));
    }
    return *object;
}

bool Dispatcher::fits(const Value& value, const NameEntry& type) {
    if (value.kind_ == Value::Kind::Array) {
        return value.object() ? objectFits(*value.object(), type)
                              : arrayFits(*value.matrix(), type);
    }
    return type.encoding ==
           (value.kind_ == Value::Kind::Logical ? Encoding::RawLogical : Encoding::RawInt32);
}

bool Dispatcher::arrayFits(const Matrix& array, const NameEntry& type) {
    if (type.encoding == Encoding::DataArray) {
        return array.count() == 0 || array.classID() == type.arrayClass;
    }
    if (type.encoding != Encoding::Objects) {
        return false;
    }
    return array.count() == 0 ||
           (array.classID() == haClassID::Object &&
            std::ranges::all_of(array.elements<ZAZInterface*>(),
                                [&](const auto* object) { return objectFits(*object, type); }));
}

const Overload& Dispatcher::match(std::string_view owner, std::string_view member,
                                  const Overloads& overloads, const Inputs& inputs) {
    const auto accepts = [](const Value& value, ZAZInterned type) {
        return fits(value, *type.entry());
    };
    for (const Overload& overload : overloads) {
        const std::span<const Value> values = inputs.of(overload);
        const std::vector<ZAZInterned>& types = overload.signature->inputs;
        if (values.size() == types.size() &&
            std::equal(values.begin(), values.end(), types.begin(), accepts)) {
            return overload;
        }
    }
    refuseCall(owner, member, overloads, inputs);
}

void Dispatcher::refuseCall(std::string_view owner, std::string_view member,
                            const Overloads& overloads, const Inputs& inputs) {
    std::string text = "No signature of " + std::string(owner) + '.' + std::string(member) +
                       " fits the call. On offer:";
    for (const Overload& overload : overloads) {
        const std::span<const Value> values = inputs.of(overload);
        const std::vector<ZAZInterned>& types = overload.signature->inputs;
        const std::size_t implicit =
            std::min(overload.isStatic ? 0 : inputs.receivers, types.size());
        text += "\n  " + spell(member, *overload.signature, implicit) + ": ";
        if (values.size() != types.size()) {
            text += "takes " + std::to_string(types.size() - implicit) + " argument(s), not " +
                    std::to_string(values.size() - implicit);
            continue;
        }
        std::size_t i = 0;
        while (fits(values[i], *types[i].entry())) {
            ++i;
        }
        text += (i < implicit ? "the object" : "argument " + std::to_string(i - implicit + 1)) +
                " is " + describe(values[i]) + ", not " + types[i].text();
    }
    throw Error(text);
}

void Dispatcher::invoke(const Overload& overload, std::span<const Value> inputs, ZAZValue& output) {
    std::array<ZAZValue, ZAZMethodSignature::maxInputs> cells;
    std::ranges::transform(inputs, cells.begin(), &Value::cell_);
    int outputs = 0;
    overload.record->invoke(nullptr, outputs, &output, static_cast<int>(inputs.size()),
                            cells.data());
}

Value Dispatcher::adopt(ZAZValue cell, const NameEntry& type) {
    switch (type.encoding) {
    case Encoding::Nothing:
        return {};
    case Encoding::RawLogical:
        return cell.raw != 0;
    case Encoding::RawInt32:
        return static_cast<int>(cell.raw);
    default:
        Value value(cell.array);
        const haClassID classID = cell.array->classID();
        if ((classID == haClassID::Logical || classID == haClassID::Int32) &&
            value.matrix()->count() == 1) {
            return value.elementAt(0);
        }
        return value;
    }
}

Value Dispatcher::call(std::string_view owner, std::string_view member, const Overloads& overloads,
                       const Inputs& inputs) {
    const Overload& overload = match(owner, member, overloads, inputs);
    ZAZValue output{};
    invoke(overload, inputs.of(overload), output);
    return adopt(output, *overload.signature->result.entry());
}

Value Dispatcher::construct(HostClass& hostClass, std::span<const Value> arguments) {
    const std::string& name = hostClass.name().text();
    if (hostClass.constructors().empty()) {
        throw Error("Class " + name + " has no constructor");
    }
    const Overload& overload =
        match(name, hostClass.info().getName(), hostClass.constructors(), {arguments, 0});
    Value object(new ZAZInterface(hostClass));
    ZAZValue output = object.cell_;
    invoke(overload, arguments, output);
    if (!object.object()->getNativeKey(hostClass.name())) {
        throw Error("The constructor of " + name + " made no object");
    }
    return object;
}

Value Dispatcher::callOn(const Value& self, std::string_view method,
                         std::span<const Value> selfAndArguments) {
    const HostClass& hostClass = classOf(self, method);
    return call(hostClass.name().entry()->text, method, hostClass.method(method),
                {selfAndArguments, 1});
}

Value Dispatcher::callByName(std::string_view name, std::span<const Value> inputs) {
    ObjectSystem& system = ObjectSystem::running();
    system.initializePackages();
    const auto classNamed = [](std::string_view text) {
        const NameEntry* entry = findInterned(text).entry();
        return entry ? entry->hostClass : nullptr;
    };
    if (HostClass* hostClass = classNamed(name)) {
        return construct(hostClass->defined(), inputs);
    }
    const std::size_t dot = name.rfind('.');
    const std::string_view owner = name.substr(0, dot);
    const std::string_view member = name.substr(dot + 1);
    if (HostClass* hostClass = classNamed(owner)) {
        return call(owner, member, hostClass->defined().method(member), {inputs, 0});
    }
    const HostPackage* package = system.findPackage(owner);
    if (!package) {
        throw Error("Unknown class or package '" + std::string(owner) + "'");
    }
    const Overloads functions = package->function(member);
    if (functions.empty()) {
        throw Error("Unknown class or function '" + std::string(name) + "'");
    }
    return call(owner, member, functions, {inputs, 0});
}

Value Dispatcher::get(const Value& self, std::string_view property) {
    ZAZInterface& object = objectOf(self, property);
    ZAZPropInfo& info = object.hostClass()->property(property);
    const NameEntry& type = *info.getDataType().entry();
    const ZAZValue lent = info.getValue(&object);
    if (type.encoding == Encoding::Objects || type.encoding == Encoding::DataArray) {
        lent.array->retain();
    }
    Value value = adopt(lent, type);
    info.releaseValue(&object, lent);
    return value;
}

void Dispatcher::set(const Value& self, std::string_view property, const Value& value) {
    ZAZInterface& object = objectOf(self, property);
    ZAZPropInfo& info = object.hostClass()->property(property);
    const NameEntry& type = *info.getDataType().entry();
    if (fits(value, type)) {
        info.setValue(&object, value.cell_);
        return;
    }
    // A scalar also serves as an array of one element.
    const Value array = value.kind_ == Value::Kind::Array ? value : Value::row({value});
    if (!fits(array, type)) {
        throw Error("The property " + self.className() + '.' + std::string(property) + " takes " +
                    type.text + ", not " + describe(value));
    }
    info.setValue(&object, array.cell_);
}

} // namespace xobj::internal
