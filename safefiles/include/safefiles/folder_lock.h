// One run at a time in a working folder.
//
// Two programs that write into one folder at once would leave a mix of
// both runs' files. The lock is taken on the folder itself (flock on the
// open folder), so no lock file appears among the user's files, and the
// system releases it whatever ends the process. A second run waits for the
// first one to end; beforeWaiting lets it say so once.
#pragma once

#include <filesystem>
#include <functional>

namespace safefiles {

class FolderLock {
 public:
  // Locks folder, waiting as long as another process holds its lock. A
  // folder that cannot be locked (one the user may not list, a network file
  // system without such locks) gives an object that holds nothing: the run
  // goes on as it would without the lock, and failure() says why.
  static FolderLock take(const std::filesystem::path& folder,
                         const std::function<void()>& beforeWaiting);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();  // releases the lock

  bool held() const { return fd_ >= 0; }
  // The errno value that kept the lock from being taken; 0 when held.
  int failure() const { return failure_; }

 private:
  FolderLock(int fd, int failure) : fd_(fd), failure_(failure) {}

  int fd_ = -1;
  int failure_ = 0;
};

}  // namespace safefiles
