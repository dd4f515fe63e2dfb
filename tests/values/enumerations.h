#pragma once

// What host code may expect of the enumerations, written down apart from the metamodel's tables.

#include <cctype>
#include <map>
#include <string>
#include <vector>

/// The spellings of each enumeration's literals, in order.
inline const std::map<std::string, std::vector<std::string>> enumerationLiterals{
    {"AggregationKind", {"none", "shared", "composite"}},
    {"CallConcurrencyKind", {"sequential", "guarded", "concurrent"}},
    {"ConnectorKind", {"assembly", "delegation"}},
    {"InteractionOperatorKind",
     {"seq", "alt", "opt", "break", "par", "strict", "loop", "critical", "neg", "assert", "ignore",
      "consider"}},
    {"MessageKind", {"complete", "lost", "found", "unknown"}},
    {"MessageSort",
     {"synchCall", "asynchCall", "asynchSignal", "createMessage", "deleteMessage", "reply"}},
    {"ParameterDirectionKind", {"in", "inout", "out", "return"}},
    {"VisibilityKind", {"public", "private", "protected", "package"}},
};

/// The static method that answers a literal.
inline std::string literalMethod(std::string spelling) {
    spelling.front() = static_cast<char>(std::toupper(spelling.front()));
    return spelling;
}
