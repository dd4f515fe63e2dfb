/*
 * Compares what the plug-in declares to the host about its value classes with the complete
 * expected listings. Each listed method is flattened to one line of text, and expectations are
 * templates with placeholders, so one set serves every element type. For a type,
 * expectSequenceClasses derives the names of its two sequences and two iterators, checks their
 * place in the registration order and passes each to expectClass; enumerations add a class of
 * their own with a method per literal.
 */
#include "tests/support/model_fixture.h"
#include "tests/values/enumerations.h"

namespace {

using Lines = std::vector<std::string>;

/// A method as "name(self; arguments) result", with its notes.
std::string lineOf(const xobj::ZAZMethodInfo& method) {
    // For the append of integers the result is "append(umlmm.SequenceOfInteger; int32 scalar)
    // void".
    const xobj::ZAZMethodSignature& signature = *method.getMethodSignature();
    std::string line = std::string(method.getName()) + '(';
    for (std::size_t i = 0; i < signature.inputs.size(); ++i) {
        // The semicolon sets off the first input only if it is the object itself; an index
        // overload such as "at" has none.
        line += std::string(i == 0 ? "" : " ") + signature.inputs[i].text() +
                (i == 0 && signature.hasSelf ? ";" : "");
    }
    // Argument names and description are added without a label, so either one being present makes
    // the line differ from the expectations here.
    return line + ") " + signature.result.text() + (method.isStatic() ? " static" : "") +
           (method.isVisible() ? "" : " hidden") +
           (method.doesMethodOverrideAllSignatures() ? " overrides" : "") +
           signature.argumentNames + method.getDescription();
}

class ValueHostClasses : public ModelFixture {
protected:
    /// In `methods`, $ stands for the class, @ for its iterator and # for an element.
    void expectClass(const std::string& name, const std::string& description,
                     const Lines& superclasses, const Lines& methods,
                     const std::string& element = "", const std::string& iterator = "") {
        SCOPED_TRACE(name);
        const xobj::ClassListing listing = host.list(name);
        EXPECT_EQ(listing.info->getDescription(), description);
        EXPECT_EQ(listing.superclasses, superclasses);
        EXPECT_EQ(listing.constructors.size() + listing.properties.size(), 0U);

        Lines expected;
        for (const std::string& method : methods) {
            std::string& line = expected.emplace_back();
            for (const char c : method) {
                // With the class umlmm.SequenceOfInteger, "begin($;) @" becomes
                // "begin(umlmm.SequenceOfInteger;) umlmm.IntegerIterator".
                line += c == '$' ? name : c == '@' ? iterator : c == '#' ? element : std::string{c};
            }
        }
        Lines declared;
        std::ranges::transform(listing.methods, std::back_inserter(declared),
                               [](const auto* method) { return lineOf(*method); });
        // Whole lists are compared, so a method that is missing, extra or out of order fails.
        EXPECT_EQ(declared, expected);
    }

    void expectSequenceClasses(const std::string& type, const std::string& element) {
        // The table of literals decides what counts as an enumeration, so a type missing from it
        // is held to the wording for primitive types.
        const bool isEnumeration = enumerationLiterals.contains(type);
        const std::string sequence = "umlmm.SequenceOf" + type;
        const std::string fixedSequence = "umlmm.ImmutableSequenceOf" + type;
        const std::string iterator = "umlmm." + type + "Iterator";
        const std::string fixedIterator = "umlmm." + type + "ImmutableIterator";

        Lines order{sequence, fixedSequence, iterator, fixedIterator};
        if (isEnumeration) {
            // For an enumeration the element is the enumeration's own class, which is registered
            // just ahead of the four.
            order.insert(order.begin(), element);
        }
        // Looks for an unbroken run: the classes must be neighbours in this order, wherever the
        // run lies in the package.
        EXPECT_NE(std::search(registered.begin(), registered.end(), order.begin(), order.end()),
                  registered.end())
            << type;

        // Descriptions are matched to the letter, including the capital in "Sequence" that differs
        // between the two families.
        expectClass(sequence,
                    (isEnumeration ? "A sequence of " : "A Sequence of ") + type +
                        " whose values can be changed",
                    {fixedSequence},
                    {"append($; #) void",
                     "clear($;) void",
                     "pop_back($;) void",
                     "pop_front($;) void",
                     "push_back($; #) void",
                     "push_front($; #) void",
                     "removeAll($; #) int32 scalar",
                     "begin($;) @",
                     "end($;) @",
                     "erase($; @) @",
                     "erase($; @ @) @",
                     "erase($ int32 scalar) void",
                     "insert($; @ #) @",
                     "insert($ int32 scalar #) void",
                     "replace($ int32 scalar #) void",
                     "back($;) #",
                     "isEmpty($;) logical scalar",
                     "front($;) #",
                     "size($;) int32 scalar",
                     "at($ int32 scalar) #",
                     "make(TQV.ImmutableModel) $ static",
                     "make(TQV.Model) $ static",
                     "makeUnique(TQV.ImmutableModel) $ static",
                     "makeUnique(TQV.Model) $ static"},
                    element, iterator);
        // No methods that edit and no superclass; its iterators are those of the immutable kind.
        expectClass(fixedSequence,
                    isEnumeration
                        ? "A non-modifiable sequence of " + type + " whose values can be changed"
                        : "A Sequence of " + type + " whose values cannot be changed",
                    {},
                    {"begin($;) @", "end($;) @", "back($;) #", "isEmpty($;) logical scalar",
                     "front($;) #", "size($;) int32 scalar", "at($ int32 scalar) #"},
                    element, fixedIterator);

        const std::string description =
            isEnumeration ? "A iterator for traversing a modifiable list of " + type + " objects"
                          : "An iterator for a Sequence of " + type;
        const Lines methods{"clone($) $",      "eq($; $) logical scalar", "ne($; $) logical scalar",
                            "getNext($) void", "getPrev($) void",         "item($;) #"};
        // The modifiable iterator extends the immutable one yet declares all six methods again,
        // with its own class in place of $.
        expectClass(iterator, description, {fixedIterator}, methods, element);
        expectClass(fixedIterator, description, {}, methods, element);
    }

    // Read once for each test, after the base class has loaded the plug-in.
    const Lines registered = host.classNames("umlmm");
};

TEST_F(ValueHostClasses, APrimitiveTypeHasItsSequencesAndIteratorsButNoClassOfItsOwn) {
    // Unlimited naturals appear as char vectors, as strings do.
    const std::map<std::string, std::string> elements{{"Boolean", "logical scalar"},
                                                      {"Integer", "int32 scalar"},
                                                      {"String", "char vector"},
                                                      {"UnlimitedNatural", "char vector"}};
    for (const auto& [type, element] : elements) {
        expectSequenceClasses(type, element);
        EXPECT_THAT(registered, testing::Not(testing::Contains("umlmm." + type)));
    }
}

TEST_F(ValueHostClasses, AnEnumerationHasAClassOfItsOwnAsWell) {
    for (const auto& [type, spellings] : enumerationLiterals) {
        // The order is that of declaration: these seven, then one method per literal, then the six
        // comparisons.
        Lines methods{"isvalid($;) logical scalar",
                      "MetaDataType() TQV.ImmutableDataType static",
                      "getMetaDataType($;) TQV.ImmutableDataType",
                      "getMetaType(TQV.Object;) TQV.ImmutableType hidden",
                      "fromString(char) $ static",
                      "toString($;) char vector",
                      "disp($) void"};
        for (const std::string& spelling : spellings) {
            methods.push_back(literalMethod(spelling) + "() $ static");
        }
        for (const std::string comparison : {"eq", "ne", "gt", "ge", "lt", "le"}) {
            methods.push_back(comparison + "($ $) logical scalar");
        }
        // No template here has @ or #, so the element and iterator can stay empty.
        expectClass("umlmm." + type, "An enumeration", {}, methods);
        expectSequenceClasses(type, "umlmm." + type);
    }
}

} // namespace
