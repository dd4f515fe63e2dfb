// Prints what the plug-in has really registered: every class of the package, or the named ones.

#include "platform/host/host.h"
#include "platform/tqv_hb/property.h"

#include <iostream>
#include <sstream>

namespace {

// Writes one line such as name(A, B) -> R; self S; static. A self argument is the first input, so
// it is left out of the list and named after the result; a signature with hasSelf must therefore
// have at least one input.
void printSignature(std::ostream& out, const xobj::ZAZMethodInfo& method) {
    const xobj::ZAZMethodSignature& signature = *method.getMethodSignature();
    out << method.getName() << '(';
    const char* separator = "";
    for (const xobj::ZAZInterned type :
         std::span(signature.inputs).subspan(signature.hasSelf ? 1 : 0)) {
        // The first pass yields the empty separator and leaves the comma for the later ones.
        out << std::exchange(separator, ", ") << type.text();
    }
    out << ") -> " << signature.result.text();
    if (signature.hasSelf) {
        out << "; self " << signature.inputs.front().text();
    }
    if (!signature.argumentNames.empty()) {
        out << "; names \"" << signature.argumentNames << '"';
    }
    out << (method.isStatic() ? "; static" : "") << (method.isVisible() ? "" : "; hidden")
        << (method.doesMethodOverrideAllSignatures() ? "; overrides" : "") << '\n';
}

void printProperty(std::ostream& out, const xobj::ZAZPropInfo& property) {
    // Indexed by the value of Multiplicity, so the order here must follow that enumeration. A
    // property that is not a TqvhbProperty counts as one.
    constexpr std::array multiplicities{"optional", "one", "many"};
    const auto* ofElement = dynamic_cast<const TQV::hb::TqvhbProperty*>(&property);
    const auto multiplicity = ofElement ? ofElement->multiplicity() : TQV::hb::Multiplicity::One;
    out << "  property " << property.getName() << ": " << property.getDataType().text() << "; "
        << multiplicities[static_cast<std::size_t>(multiplicity)]
        << (property.getMemberSetAccess() == 0 ? "" : "; read-only") << '\n';
}

void printClass(std::ostream& out, const std::string& name, const xobj::ClassListing& listing) {
    out << "class " << name << " \"" << listing.info->getDescription() << "\"\n";
    for (const std::string& superclass : listing.superclasses) {
        out << "  extends " << superclass << '\n';
    }
    for (const xobj::ZAZMethodInfo* constructor : listing.constructors) {
        // The prefix is written while the argument is evaluated, before printSignature writes the
        // rest of the line.
        printSignature(out << "  constructor ", *constructor);
    }
    for (const xobj::ZAZMethodInfo* method : listing.methods) {
        printSignature(out << "  method ", *method);
    }
    // Links to meta properties are gathered here and written last, so they follow the ordinary
    // properties however the listing mixes them.
    std::ostringstream metaProperties;
    for (const xobj::ZAZPropInfo* property : listing.properties) {
        if (const TQV::ImmutableProperty meta = TQV::hb::metaPropertyOf(*property)) {
            metaProperties << "  meta " << property->getName() << " -> "
                           << meta.intf()->owner()->name() << '#' << meta.intf()->declaration().id
                           << '\n';
        } else {
            printProperty(out, *property);
        }
    }
    out << metaProperties.str();
}

} // namespace

int main(int argc, char** argv) try {
    xobj::Host host(KVUML_PLUGIN);
    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) {
        names = host.classNames("umlmm");
    }
    for (const std::string& name : names) {
        printClass(std::cout, name, host.list(name));
    }
    // A failed write, such as to a full disk, shows at the latest in this flush and turns into
    // exit status 1.
    return std::cout.flush() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "describe: " << error.what() << '\n';
    return 1;
}
