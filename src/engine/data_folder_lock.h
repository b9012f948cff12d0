#pragma once
// DataFolderLock: one game per data folder. A running game holds an advisory lock on the
// file "game.lock" in its data folder for as long as it lives; a second game started on
// the same folder fails to take it and must stop before it reads or writes anything there.
// The lock goes with the process, so a game that is killed leaves no lock behind.
#include <memory>
#include <string>

namespace rp {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "game.lock";

  // Takes the lock of `folder` (created when missing). Null when another game holds it
  // (`heldElsewhere` true) or the lock file cannot be opened; `error` says which.
  static std::unique_ptr<DataFolderLock> Take(const std::string& folder, std::string& error, bool& heldElsewhere);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace rp
