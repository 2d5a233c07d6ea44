// One run at a time in a working folder.
//
// Two programs that write into one folder at once would leave a mix of
// both runs' files. The lock is a record lock on a hidden lock file in the
// folder that only those who may write the folder can open (its mode gives
// reading and writing to the classes that may write the folder, its group
// is the folder's): a lock on the folder itself could be taken by anyone
// who may list it, and so stall its runs for ever. The lock file is made
// where nothing stands and never opened through a link. The system releases
// the lock whatever ends the process. A second run waits for the first one
// to end, but not for ever: it says once who holds the lock, where the
// system tells, and gives up when its wait runs out.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace safefiles {

// The lock file's name in the folder. It stays once made: removing it
// while another run waits on it would let a third run lock a new one.
inline constexpr const char* kLockFileName = ".tessam-korveld.lock";

// The process that holds the lock, as far as the system tells (a process
// of another system or container shows none).
struct LockHolder {
  pid_t process = 0;  // 0 when unknown
  std::string program;
  std::optional<uid_t> user;

  bool known() const { return process > 0; }
  // "korveld (process 4711) of user alice (uid 1000)"; empty when unknown.
  std::string describe() const;
};

class FolderLock {
 public:
  // Locks folder, waiting at most longestWait while another process holds
  // its lock; beforeWaiting, if given, is told once who that is. A folder
  // that cannot be locked (its lock file cannot be made or opened, as by a
  // user who may not write the folder, or a network file system without
  // such locks) gives an object that holds nothing: the run goes on as it
  // would without the lock, and failure() says why. A wait that runs out
  // gives an object that holds nothing either, with gaveUp() set.
  static FolderLock take(const std::filesystem::path& folder, std::chrono::seconds longestWait,
                         const std::function<void(const LockHolder&)>& beforeWaiting);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  ~FolderLock();  // releases the lock

  bool held() const { return fd_ >= 0; }
  // The errno value that kept the lock from being taken; 0 when held or
  // when the wait ran out.
  int failure() const { return failure_; }
  bool gaveUp() const { return gaveUp_; }
  // Who held the lock when the wait ran out.
  const LockHolder& holder() const { return holder_; }

 private:
  FolderLock() = default;

  int fd_ = -1;
  int failure_ = 0;
  bool gaveUp_ = false;
  LockHolder holder_;
};

}  // namespace safefiles
