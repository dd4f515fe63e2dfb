/*
 * Runs the describe program through the shell and checks its listing of the host's classes. The
 * tests compare selected excerpts, the order of lines within and across classes, and the answer to
 * failures. For the whole package, the plug-in loaded into a host in this process supplies the
 * expected class names.
 */
#include "platform/host/host.h"
#include "tests/support/checks.h"
#include "tests/tools/run.h"

#include <sstream>

namespace {

using Lines = std::vector<std::string>;

CommandResult describe(const std::string& arguments) {
    // Quotes keep a program path with blanks in one piece; the arguments stay bare, so the shell
    // splits them and applies their redirections.
    return runCommand('\'' + besideTheTests("describe") + "' " + arguments);
}

Lines listingOf(const std::string& classes) {
    const CommandResult result = describe(classes);
    EXPECT_EQ(result.exitCode, 0);
    Lines lines;
    std::istringstream stream(result.output);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Describe, KeepsToItsFormat) {
    const std::pair<std::string, Lines> excerpts[]{
        {"umlmm.ImmutablePackage",
         {R"(class umlmm.ImmutablePackage "")", "  extends umlmm.ImmutablePackageableElement",
          "  method MetaClass() -> TQV.ImmutableClass; static",
          ("  method makesVisible(umlmm.ImmutableNamedElement) -> logical scalar; "
           "self umlmm.ImmutablePackage; names \"el\""),
          "  method getMetaType() -> TQV.ImmutableType; self TQV.ImmutableObject; hidden",
          "  method asMutable(umlmm.ImmutablePackage) -> umlmm.Package",
          R"(  method cast(TQV.Object) -> TQV.ImmutableObject; names "other"; static)",
          "  property URI: char; one",
          "  property nestingPackage: umlmm.ImmutablePackage; optional"}},
        {"umlmm.ImmutableElement",
         {"  property ownedElement: umlmm.ImmutableSequenceOfImmutableElement; many; read-only"}},
        {"umlmm.Generalization",
         {"  constructor Generalization(TQV.Model, umlmm.Classifier, umlmm.Classifier) -> "
          "umlmm.Generalization",
          "  method MetaClass() -> TQV.ImmutableClass; static; overrides"}},
        {"umlmm.PackageMetaProperty",
         {"class umlmm.PackageMetaProperty \"This class has static methods to access meta "
          "properties\"",
          "  meta Visibility -> PackageableElement#1", "  meta Uri -> ClassObject#8"}}};
    for (const auto& [name, excerpt] : excerpts) {
        const Lines lines = listingOf(name);
        auto position = lines.begin();
        for (const std::string& line : excerpt) {
            // Each search starts at the previous hit, so the excerpt's lines must come in this
            // order, though others may lie between them.
            position = std::find(position, lines.end(), line);
            ASSERT_NE(position, lines.end()) << name << " lacks, or misplaces:\n" << line;
        }
    }
}

TEST(Describe, ListsTheWholePackageInOrderWithItsMembersInGroups) {
    const Lines groups{"class ",    "  extends ",  "  constructor ",
                       "  method ", "  property ", "  meta "};
    Lines classes;
    auto group = groups.begin();
    for (const std::string& line : listingOf("")) {
        if (line.starts_with(groups.front())) {
            // Cuts the name out between "class " and the quoted description: in the line for
            // umlmm.ImmutablePackage the blank before the quote is at 28, so 28 - 6 = 22
            // characters remain.
            classes.push_back(line.substr(6, line.find(" \"") - 6));
            group = groups.begin();
        }
        // The search only goes forward, so a method after a property runs to the end and fails,
        // while absent groups are skipped.
        group = std::find_if(group, groups.end(),
                             [&](const std::string& start) { return line.starts_with(start); });
        ASSERT_NE(group, groups.end()) << line;
    }
    EXPECT_EQ(classes, xobj::Host(KVUML_PLUGIN).classNames("umlmm"));
}

TEST(Describe, ListsNamedClassesInTheOrderGiven) {
    EXPECT_EQ(describe("umlmm.Slot umlmm.Port").output,
              describe("umlmm.Slot").output + describe("umlmm.Port").output);
    EXPECT_THAT(describe("umlmm.Slot").output, testing::StartsWith("class umlmm.Slot"));
}

TEST(Describe, FailsForAnUnknownClassOrAFullDisk) {
    // The order matters: errors are sent to the pipe first, and only then is standard output
    // discarded.
    const CommandResult unknown = describe("umlmm.package 2>&1 >/dev/null");

    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.output, "describe: Unknown class 'umlmm.package'\n");
    // Writes to /dev/full fail for lack of space.
    EXPECT_EQ(describe("umlmm.Package >/dev/full 2>/dev/null").exitCode, 1);
}

} // namespace
