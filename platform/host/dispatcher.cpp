/*
 * Finds the method, constructor or property behind a name, checks the values against its declared
 * types and runs it. For calls, match picks the first overload that fits and lines up the argument
 * cells, invoke passes them to the method record, and adopt turns the output into a Value. If
 * nothing fits, refuseCall goes through the overloads again to explain why. Properties skip the
 * overloads and test one type with fits. Cells are borrowed from the input values, which must
 * therefore outlive the call.
 */
#include "platform/host/dispatcher.h"

#include <algorithm>

// Every call passes through callOn, get or set. They are compiled flat, with what is rare out of
// line.

namespace xobj::internal {
namespace {

// The question goes to the expected class, with the name of the actual one. A type without a host
// class contains nothing.
[[gnu::noinline]] bool isContained(const HostClass& actual, const NameEntry& type) {
    return type.hostClass && type.hostClass->info().canThisClassContainOtherClass(actual.name());
}

// The pointer comparison settles an exact match before the ancestors and then containment are
// tried. An object without a class fits no type.
bool objectFits(const ZAZInterface& object, const NameEntry& type) {
    const HostClass* actual = object.hostClass();
    return actual &&
           (actual == type.hostClass || actual->descendsFrom(type) || isContained(*actual, type));
}

// One misfit refuses the whole array.
[[gnu::noinline]] bool objectsFit(const Matrix& array, const NameEntry& type) {
    return array.classID() == haClassID::Object &&
           std::ranges::all_of(array.elements<ZAZInterface*>(),
                               [&](const auto* object) { return objectFits(*object, type); });
}

// Leaves out the first skip inputs, which the caller did not write as arguments: inputs A, B, C
// with skip 1 read "m(B, C) -> R".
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

// An empty array that stands for a class still answers that class's methods, though it holds no
// object to ask.
[[gnu::noinline]] HostClass& Dispatcher::classOfEmpty(const Value& self, std::string_view member) {
    const NameEntry* type = self.matrix() ? self.matrix()->type().entry() : nullptr;
    if (!type || !type->hostClass) {
        throw Error("Cannot call '" + std::string(member) + "' on " + describe(self));
    }
    return type->hostClass->defined();
}

ZAZInterface& Dispatcher::objectOf(const Value& self, std::string_view property) {
    ZAZInterface* object = self.object();
    if (!object || !object->hostClass()) {
        refuseAccess(self, property);
    }
    return *object;
}

[[gnu::noinline]] void Dispatcher::refuseAccess(const Value& self, std::string_view property) {
    throw Error("Cannot reach the property '" + std::string(property) + "' of " + describe(self));
}

bool Dispatcher::fits(const Value& value, const NameEntry& type) {
    if (value.kind_ == Value::Kind::Array) {
        return value.object() ? objectFits(*value.object(), type)
                              : arrayFits(*value.matrix(), type);
    }
    // A raw scalar fits only its own raw encoding, not an array type of the same class. setAsArray
    // bridges that gap for properties.
    return type.encoding ==
           (value.kind_ == Value::Kind::Logical ? Encoding::RawLogical : Encoding::RawInt32);
}

bool Dispatcher::arrayFits(const Matrix& array, const NameEntry& type) {
    // Data arrays must match in class unless they are empty. An array does not fit a raw scalar
    // type, even with one element.
    if (type.encoding != Encoding::Objects) {
        return type.encoding == Encoding::DataArray &&
               (array.count() == 0 || array.classID() == type.arrayClass);
    }
    // An empty array fits any object type, and the type it stands for is not compared.
    return array.count() == 0 || objectsFit(array, type);
}

void Dispatcher::match(ZAZInterned owner, const Overloads& overloads, const Inputs& inputs,
                       Match& found) {
    for (const Overload& overload : overloads) {
        const std::span<const Value> values = inputs.of(overload);
        // Equal lengths let the loop below index both lists with one counter.
        if (values.size() != overload.inputs.size()) {
            continue;
        }
        std::size_t i = 0;
        // Cells left by an overload that failed midway are overwritten or lie beyond count. An
        // overload without inputs fits at once.
        for (; i < values.size() && fits(values[i], *overload.inputs[i].entry()); ++i) {
            found.cells[i] = values[i].cell_;
        }
        if (i == values.size()) {
            found.overload = &overload;
            found.count = static_cast<int>(i);
            return;
        }
    }
    refuseCall(owner, overloads, inputs);
}

[[gnu::noinline]] void Dispatcher::refuseCall(ZAZInterned owner, const Overloads& overloads,
                                              Inputs inputs) {
    // The list must not be empty here. construct and the package branch of callByName turn an
    // empty one away before match.
    const std::string member = overloads.front().record->getName();
    std::string text =
        "No signature of " + owner.text() + '.' + member + " fits the call. On offer:";
    for (const Overload& overload : overloads) {
        const std::span<const Value> values = inputs.of(overload);
        const std::span<const ZAZInterned> types = overload.inputs;
        // Counts the receiver that the caller did not write as an argument. The cap keeps
        // types.size() - implicit from wrapping below zero.
        const std::size_t implicit =
            std::min(overload.isStatic ? 0 : inputs.receivers, types.size());
        text += "\n  " + spell(member, *overload.record->getMethodSignature(), implicit) + ": ";
        if (values.size() != types.size()) {
            text += "takes " + std::to_string(types.size() - implicit) + " argument(s), not " +
                    std::to_string(values.size() - implicit);
            continue;
        }
        std::size_t i = 0;
        // Needs no bound: match has already failed for this overload, so with equal lengths some
        // value does not fit.
        while (fits(values[i], *types[i].entry())) {
            ++i;
        }
        // With one implicit input, i = 0 is the object and i = 2 is argument 2.
        text += (i < implicit ? "the object" : "argument " + std::to_string(i - implicit + 1)) +
                " is " + describe(values[i]) + ", not " + types[i].text();
    }
    throw Error(text);
}

void Dispatcher::Match::invoke(ZAZValue& output) const {
    int outputs = 0;
    overload->record->invoke(nullptr, outputs, &output, count, cells.data());
}

// Takes over the reference that an array cell carries. Raw cells carry none.
Value Dispatcher::adopt(ZAZValue cell, const NameEntry& type) {
    switch (type.encoding) {
    case Encoding::Nothing:
        return {};
    case Encoding::RawLogical:
        return cell.raw != 0;
    case Encoding::RawInt32:
        return static_cast<int>(cell.raw);
    case Encoding::DataArray:
        return adoptData(cell.array);
    default:
        return Value(cell.array);
    }
}

// One logical or int32 element comes out as a scalar, while a single character stays text. The
// local value owns the array, so it is released even when only the scalar is returned.
[[gnu::noinline]] Value Dispatcher::adoptData(haArray_tag* array) {
    const Value value(array);
    const bool isScalar = array->classID() != haClassID::Char && value.matrix()->count() == 1;
    return isScalar ? value.elementAt(0) : value;
}

Value Dispatcher::call(ZAZInterned owner, const Overloads& overloads, const Inputs& inputs) {
    Match found;
    match(owner, overloads, inputs, found);
    ZAZValue output{};
    found.invoke(output);
    return adopt(output, *found.overload->result);
}

Value Dispatcher::construct(HostClass& hostClass, std::span<const Value> arguments) {
    const std::string& name = hostClass.name().text();
    if (hostClass.constructors().empty()) {
        throw Error("Class " + name + " has no constructor");
    }
    Match found;
    match(hostClass.name(), hostClass.constructors(), {arguments, 0}, found);
    // Made after match, so a call that fits no constructor creates no object.
    Value object(new ZAZInterface(hostClass));
    // The output cell carries the bare object in for the constructor to fill. It is a borrowed
    // copy and must not be adopted, or the reference would be dropped twice.
    ZAZValue output = object.cell_;
    found.invoke(output);
    // A constructor may return without attaching its native part. The exception then releases the
    // bare object.
    if (!object.object()->getNativeKey(hostClass.name())) {
        throw Error("The constructor of " + name + " made no object");
    }
    return object;
}

// The first value is the receiver, so the span must not be empty. The 1 tells match and refuseCall
// to count it as such.
[[gnu::flatten]] Value Dispatcher::callOn(std::string_view method,
                                          std::span<const Value> selfAndArguments) {
    const Value& self = selfAndArguments.front();
    const ZAZInterface* object = self.object();
    const HostClass& hostClass =
        object && object->hostClass() ? *object->hostClass() : classOfEmpty(self, method);
    return call(hostClass.name(), hostClass.method(method), {selfAndArguments, 1});
}

Value Dispatcher::callByName(std::string_view name, std::span<const Value> inputs) {
    ObjectSystem& system = ObjectSystem::running();
    // Must come before the lookups, which can only find what the packages have registered.
    system.initializePackages();
    const auto classNamed = [](std::string_view text) {
        const NameEntry* entry = findInterned(text).entry();
        return entry ? entry->hostClass : nullptr;
    };
    // The whole name is tried as a class first. Otherwise "a.b.f" is split at the last dot, and
    // "a.b" is tried as a class and then as a package.
    if (HostClass* hostClass = classNamed(name)) {
        return construct(hostClass->defined(), inputs);
    }
    // Without a dot, rfind gives npos and npos + 1 wraps to 0, so owner and member are both the
    // whole name.
    const std::size_t dot = name.rfind('.');
    const std::string_view owner = name.substr(0, dot);
    const std::string_view member = name.substr(dot + 1);
    if (HostClass* hostClass = classNamed(owner)) {
        return call(hostClass->name(), hostClass->defined().method(member), {inputs, 0});
    }
    const HostPackage* package = system.findPackage(owner);
    if (!package) {
        throw Error("Unknown class or package '" + std::string(owner) + "'");
    }
    const Overloads functions = package->function(member);
    if (functions.empty()) {
        throw Error("Unknown class or function '" + std::string(name) + "'");
    }
    return call(makeInterned(std::string(owner)), functions, {inputs, 0});
}

[[gnu::flatten]] Value Dispatcher::get(const Value& self, std::string_view property) {
    ZAZInterface& object = objectOf(self, property);
    const auto [info, type] = object.hostClass()->property(property);
    const ZAZValue lent = info->getValue(&object);
    // The property keeps its own reference to a lent array, so adopt needs another one to take
    // over. releaseValue then returns the loan.
    if (type->encoding == Encoding::Objects || type->encoding == Encoding::DataArray) {
        lent.array->retain();
    }
    Value value = adopt(lent, *type);
    info->releaseValue(&object, lent);
    return value;
}

[[gnu::flatten]] void Dispatcher::set(const Value& self, std::string_view property,
                                      const Value& value) {
    ZAZInterface& object = objectOf(self, property);
    const Property& found = object.hostClass()->property(property);
    if (fits(value, *found.type)) {
        found.info->setValue(&object, value.cell_);
    } else {
        setAsArray(self, found, value);
    }
}

/// A scalar also serves as an array of one element.
[[gnu::noinline]] void Dispatcher::setAsArray(const Value& self, const Property& property,
                                              const Value& value) {
    // The local keeps a wrapped scalar alive until setValue returns. For a logical array property,
    // true becomes a row of one element and then fits; a value that was already an array fails
    // again and is refused.
    const Value array = value.kind_ == Value::Kind::Array ? value : Value::row({value});
    if (!fits(array, *property.type)) {
        throw Error("The property " + self.className() + '.' + property.info->getName() +
                    " takes " + *property.type->text + ", not " + describe(value));
    }
    property.info->setValue(self.object(), array.cell_);
}

} // namespace xobj::internal
