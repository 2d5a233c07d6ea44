// Reading the CSV file within a size limit, writing the three input files beside
// their final names and renaming them only when all are complete, and creating
// the empty output files the two programs need.
#include "file_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace csvprep {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& path, const std::string& reason) {
  throw std::runtime_error(path.string() + ": " + reason);
}

// A name no other run picks: the process id keeps two converters in one
// folder from writing into each other's new files.
fs::path besideName(const fs::path& folder, const std::string& name) {
  return folder / ("." + name + ".csvprep-" + std::to_string(::getpid()));
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) fail(path, std::string("cannot be created: ") + std::strerror(errno));
  out << text;
  out.close();
  if (!out) fail(path, "cannot be written in full");
}

}  // namespace

void writeBesideAndRename(const fs::path& folder, const std::vector<NamedText>& files) {
  // Within one folder a rename fails on what stands at the final name (a
  // folder, say); finding that before writing keeps the renames from
  // stopping halfway.
  for (const NamedText& file : files) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder / file.name, error);
    if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status)) {
      fail(folder / file.name, "is not a file and cannot be replaced");
    }
  }
  std::vector<fs::path> written;
  try {
    for (const NamedText& file : files) {
      const fs::path path = besideName(folder, file.name);
      written.push_back(path);
      writeText(path, file.text);
    }
  } catch (...) {
    std::error_code ignored;
    for (const fs::path& path : written) fs::remove(path, ignored);
    throw;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::error_code error;
    fs::rename(written[i], folder / files[i].name, error);
    if (error) {
      std::error_code ignored;
      for (std::size_t j = i; j < files.size(); ++j) fs::remove(written[j], ignored);
      fail(folder / files[i].name, "cannot be replaced: " + error.message());
    }
  }
}

void createMissingFiles(const fs::path& folder, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const fs::path path = folder / name;
    std::error_code error;
    if (fs::exists(path, error) || error) continue;
    // Appending creates the file and never cuts one that appeared meanwhile.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) fail(path, std::string("cannot be created: ") + std::strerror(errno));
  }
}

std::string readWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
  std::error_code kind;
  if (fs::is_directory(path, kind)) fail(path, "is a folder, not a CSV file");
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path, std::string("cannot be read: ") + std::strerror(errno));
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (!error && size > maxBytes) {
    fail(path, "holds " + std::to_string(size) +
                   " bytes; more than a CSV file of 12000 cases and "
                   "99 items can need");
  }
  std::string text;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) fail(path, "is larger than a CSV file of 12000 cases can need");
  }
  if (in.bad()) fail(path, "cannot be read in full");
  return text;
}

}  // namespace csvprep
