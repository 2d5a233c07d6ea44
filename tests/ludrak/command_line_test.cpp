// ludrak's own arguments: the export's folder and item order in either
// order, and the arguments that do not fit, each named.
#include "params/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ludrak {
namespace {

CommandLine read(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "ludrak");
  return readCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ExportTakesAFolderAndTheItemOrderInEitherOrder) {
  using Action = CommandLine::Action;
  const struct {
    std::vector<const char*> arguments;
    Action action;
    std::string folder;
    bool bySeparation;
  } cases[] = {
      {{}, Action::Window, "", false},
      {{"-platform", "offscreen"}, Action::Window, "", false},
      {{"--export-pictures"}, Action::ExportPictures, "", false},
      {{"--export-pictures", "run"}, Action::ExportPictures, "run", false},
      {{"--export-pictures", "--items-by-separation"}, Action::ExportPictures, "", true},
      {{"--export-pictures", "--items-by-separation", "run"}, Action::ExportPictures, "run", true},
      {{"--export-pictures", "run", "--items-by-separation"}, Action::ExportPictures, "run", true},
      {{"--export-pictures", "run", "--help"}, Action::Help, "", false},
  };
  for (const auto& c : cases) {
    const CommandLine line = read(c.arguments);
    EXPECT_EQ(line.action, c.action) << c.arguments.size();
    EXPECT_EQ(line.folder, c.folder);
    EXPECT_EQ(line.itemsBySeparation, c.bySeparation);
  }
}

TEST(CommandLine, AnArgumentThatDoesNotFitIsNamed) {
  const struct {
    std::vector<const char*> arguments;
    const char* mistake;
  } cases[] = {
      {{"--export-pictures", "a", "b"}, "b"},
      {{"--export-pictures", "-x"}, "-x"},
      {{"--export-pictures", "--items-by-separation", "--items-by-separation"},
       "--items-by-separation"},
      {{"--export-pictures", "a", "--items-by-separation", "b"}, "b"},
  };
  for (const auto& c : cases) {
    const CommandLine line = read(c.arguments);
    EXPECT_EQ(line.action, CommandLine::Action::Mistake) << c.mistake;
    EXPECT_EQ(line.mistake, c.mistake);
  }
}

}  // namespace
}  // namespace ludrak
