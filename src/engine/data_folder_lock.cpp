/*
 * Holds a data folder for one game with flock on a file inside it. The object owns the descriptor,
 * and the lock lasts as long as that stays open.
 */
#include "engine/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace rp {

namespace fs = std::filesystem;

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::string& folder, std::string& error,
                                                     bool& heldElsewhere) {
  heldElsewhere = false;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create the data folder " + folder + ": " + ec.message();
    return nullptr;
  }
  const std::string path = (fs::path(folder) / kFileName).string();
  // Close-on-exec keeps a program started by the game from inheriting the descriptor, and the lock
  // with it.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Saved first, as close may overwrite errno.
    const int why = errno;
    ::close(fd);
    heldElsewhere = why == EWOULDBLOCK;
    error = heldElsewhere ? "another game is already running on the data folder " + folder + " (it holds " + path +
                                "); close that game first, or start this one with another --data-dir"
                          : "cannot lock " + path + ": " + std::strerror(why);
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

// Closing the descriptor releases the lock; the file itself stays in the folder for the next game
// to open.
DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace rp
