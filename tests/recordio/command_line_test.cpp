// The answers of a console program to its arguments.
#include "recordio/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace recordio {
namespace {

const ProgramText kProgram{"demo", "usage: demo [--help | --version]\n"};

struct ArgumentCase {
  std::vector<std::string_view> args;
  bool run;
  int exitStatus;
  std::string standardOutput;
  std::string standardError;
};

TEST(CommandLine, AnswersHelpVersionAndEverythingElse) {
  const std::string version = "demo " + std::string(suiteVersion()) + "\n";
  const std::string usage(kProgram.usage);
  const ArgumentCase cases[] = {
      {{}, true, 0, "", ""},
      {{"--help"}, false, 0, usage, ""},
      {{"--version"}, false, 0, version, ""},
      {{"-h"}, false, 2, "", "demo: unexpected argument '-h'; nothing was run\n" + usage},
      {{"--help", "--version"},
       false,
       2,
       "",
       "demo: unexpected argument '--version'; nothing was run\n" + usage},
      {{"tessam.in"},
       false,
       2,
       "",
       "demo: unexpected argument 'tessam.in'; nothing was run\n" + usage},
      {{""}, false, 2, "", "demo: unexpected argument ''; nothing was run\n" + usage},
  };
  for (const ArgumentCase& c : cases) {
    const ArgumentAnswer answer = answerArguments(c.args, kProgram);
    const std::string shown = c.args.empty() ? "(none)" : std::string(c.args[0]);
    EXPECT_EQ(answer.run, c.run) << shown;
    EXPECT_EQ(answer.exitStatus, c.exitStatus) << shown;
    EXPECT_EQ(answer.standardOutput, c.standardOutput) << shown;
    EXPECT_EQ(answer.standardError, c.standardError) << shown;
  }
}

TEST(CommandLine, TheVersionIsTheSuites) { EXPECT_NE(suiteVersion(), "unknown"); }

}  // namespace
}  // namespace recordio
