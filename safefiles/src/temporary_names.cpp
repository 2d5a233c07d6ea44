// Random temporary names from the kernel's random bytes.
#include "temporary_names.h"

#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace safefiles {

namespace {

constexpr std::string_view kMarker = ".partial-";
constexpr std::size_t kRandomLetters = 10;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool inAlphabet(char c) { return kAlphabet.find(c) != std::string_view::npos; }

// Where the kernel gives no random bytes (very old kernels), the time and
// the process id still make a name that no other run picks at once; the
// exclusive create makes a guessed one harmless either way.
std::array<unsigned char, kRandomLetters> randomBytes() {
  std::array<unsigned char, kRandomLetters> bytes{};
  if (::getrandom(bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size())) {
    return bytes;
  }
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  std::uint64_t state = static_cast<std::uint64_t>(now.tv_nsec) ^
                        (static_cast<std::uint64_t>(::getpid()) << 32) ^
                        static_cast<std::uint64_t>(now.tv_sec);
  for (unsigned char& byte : bytes) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    byte = static_cast<unsigned char>(state >> 56);
  }
  return bytes;
}

}  // namespace

std::string temporaryName(std::string_view fileName) {
  std::string name = "." + std::string(fileName) + std::string(kMarker);
  for (unsigned char byte : randomBytes()) name += kAlphabet[byte % kAlphabet.size()];
  return name;
}

bool isTemporaryNameOf(std::string_view entry, std::string_view fileName) {
  const std::size_t prefix = 1 + fileName.size() + kMarker.size();
  if (entry.size() != prefix + kRandomLetters || !entry.starts_with('.')) return false;
  if (entry.substr(1, fileName.size()) != fileName) return false;
  if (entry.substr(1 + fileName.size(), kMarker.size()) != kMarker) return false;
  for (char c : entry.substr(prefix)) {
    if (!inAlphabet(c)) return false;
  }
  return true;
}

}  // namespace safefiles
