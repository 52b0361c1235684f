// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components/Forms.h"

namespace {

struct TCommandLineCase {
    std::vector<String> Arguments;
    TCommandLineRequest Request;
    String Problem;
    bool PlacesWindows;
};

void PrintTo(const TCommandLineCase& Case, std::ostream* Out) {
    *Out << "[";
    for (const String& A : Case.Arguments)
        *Out << " '" << A << "'";
    *Out << " ]";
}

class ReadCommandLineTest : public ::testing::TestWithParam<TCommandLineCase> {};

TEST_P(ReadCommandLineTest, TellsWhatTheArgumentsAskFor) {
    const TCommandLineCase& Case = GetParam();
    const TCommandLine Line = ReadCommandLine(Case.Arguments);
    EXPECT_EQ(Line.Request, Case.Request);
    EXPECT_EQ(Line.Problem, Case.Problem);
    EXPECT_EQ(Line.PlacesWindows, Case.PlacesWindows);
}

// The program's own options, which need no display.
INSTANTIATE_TEST_SUITE_P(
    ProgramOptions, ReadCommandLineTest,
    ::testing::Values(TCommandLineCase{{}, clrRun, "", false},
                      TCommandLineCase{{"-h"}, clrHelp, "", false},
                      TCommandLineCase{{"--help"}, clrHelp, "", false},
                      TCommandLineCase{{"-v"}, clrVersion, "", false},
                      TCommandLineCase{{"--version"}, clrVersion, "", false},
                      // The first that decides wins, as a program that acts on each in turn.
                      TCommandLineCase{{"--version", "--help"}, clrVersion, "", false},
                      TCommandLineCase{{"--help", "--bogus"}, clrHelp, "", false},
                      TCommandLineCase{
                          {"--bogus", "--help"}, clrError, "unknown option '--bogus'", false},
                      TCommandLineCase{{"-reverse", "-h"}, clrHelp, "", false}));

// The toolkit's options are taken with their values; -display and -platform say where the
// windows go.
INSTANTIATE_TEST_SUITE_P(
    ToolkitOptions, ReadCommandLineTest,
    ::testing::Values(
        TCommandLineCase{{"-platform", "offscreen"}, clrRun, "", true},
        TCommandLineCase{{"--platform", "offscreen"}, clrRun, "", true},
        TCommandLineCase{{"-display", ":1"}, clrRun, "", true},
        TCommandLineCase{{"-reverse", "-widgetcount", "-nograb"}, clrRun, "", false},
        TCommandLineCase{{"-style", "fusion"}, clrRun, "", false},
        TCommandLineCase{{"-style=fusion", "--stylesheet=a.qss"}, clrRun, "", false},
        TCommandLineCase{{"-qmljsdebugger=port:1234"}, clrRun, "", false},
        // A value is the next argument whatever it looks like, as the toolkit reads it.
        TCommandLineCase{{"-qwindowtitle", "-h"}, clrRun, "", false},
        TCommandLineCase{{"-qwindowgeometry", "241x187+40+30", "-title", "A b"}, clrRun, "", false},
        TCommandLineCase{{"-ncols", "16", "-cmap", "-sync"}, clrRun, "", false}));

// Everything else ends the program before the toolkit starts.
INSTANTIATE_TEST_SUITE_P(
    WrongArguments, ReadCommandLineTest,
    ::testing::Values(
        TCommandLineCase{{"--bogus"}, clrError, "unknown option '--bogus'", false},
        TCommandLineCase{{"-x"}, clrError, "unknown option '-x'", false},
        TCommandLineCase{{"-help"}, clrError, "unknown option '-help'", false},
        TCommandLineCase{{"--help=all"}, clrError, "unknown option '--help=all'", false},
        TCommandLineCase{{"---platform", "xcb"}, clrError, "unknown option '---platform'", false},
        // Only the options the toolkit reads so take a joined value.
        TCommandLineCase{
            {"-platform=offscreen"}, clrError, "unknown option '-platform=offscreen'", false},
        TCommandLineCase{{"-reverse=1"}, clrError, "unknown option '-reverse=1'", false},
        TCommandLineCase{{"-platform"}, clrError, "option '-platform' needs a value", false},
        TCommandLineCase{
            {"-reverse", "--style"}, clrError, "option '--style' needs a value", false},
        TCommandLineCase{{"file.txt"}, clrError, "unexpected argument 'file.txt'", false},
        TCommandLineCase{{"-"}, clrError, "unexpected argument '-'", false},
        TCommandLineCase{{""}, clrError, "unexpected argument ''", false},
        TCommandLineCase{{"-reverse", "x"}, clrError, "unexpected argument 'x'", false},
        TCommandLineCase{{"--"}, clrRun, "", false},
        TCommandLineCase{{"--", "--help"}, clrError, "unexpected argument '--help'", false}));

// --help lists the program's options and the toolkit's, each on a line of its own with its help
// in one column, all within 80 columns.
TEST(ApplicationUsage, ListsEveryOptionOnALineOfItsOwn) {
    const String Usage = Application->Usage();
    EXPECT_EQ(Usage.rfind("Usage: " + Application->Title() + " [OPTION]...\n", 0), 0u) << Usage;
    for (const char* Option :
         {"\n  -h, --help ", "\n  -v, --version ", "\n  -platform NAME", "\n  -display DISPLAY ",
          "\n  -qwindowgeometry GEOMETRY ", "\n  -style STYLE ", "\n  -reverse "})
        EXPECT_NE(Usage.find(Option), String::npos) << Option;
    size_t Start = 0;
    bool InTable = true;
    for (size_t End; (End = Usage.find('\n', Start)) != String::npos; Start = End + 1) {
        const String Line = Usage.substr(Start, End - Start);
        EXPECT_LE(Line.size(), 80u) << Line;
        InTable = InTable && Line.rfind("Each ", 0) != 0;
        if (InTable && Line.rfind("  -", 0) == 0) {
            EXPECT_TRUE(Line.size() > 30 && Line[29] == ' ' && Line[30] != ' ') << Line;
        }
    }
    EXPECT_EQ(Start, Usage.size()) << "the text ends with a line break";
}

} // namespace
