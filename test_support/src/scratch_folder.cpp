// Scratch folders made with mkdtemp, so that tests running at the same time
// never share one.
#include "test_support/scratch_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test_support {

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string crlfRecords(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

ScratchFolder::ScratchFolder(std::string_view label) {
  std::string pattern = (fs::temp_directory_path() / (std::string(label) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a scratch folder " + pattern);
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void ScratchFolder::write(std::string_view name, std::string_view content) const {
  writeFile(path_ / name, content);
}

std::string ScratchFolder::read(std::string_view name) const { return readFile(path_ / name); }

void ScratchFolder::remove(std::string_view name) const { fs::remove(path_ / name); }

void ScratchFolder::copyFilesFrom(const fs::path& source) const {
  for (const auto& entry : fs::directory_iterator(source)) {
    if (entry.is_regular_file()) {
      fs::copy_file(entry.path(), path_ / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
}

void ScratchFolder::createEmptyFiles(std::initializer_list<std::string_view> names) const {
  for (std::string_view name : names) {
    if (!fs::exists(path_ / name)) writeFile(path_ / name, "");
  }
}

}  // namespace test_support
