#include "base/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace base {

namespace {

// write() may take only part of the data or be interrupted by a signal, so this repeats until all
// bytes are out. On failure errno holds the reason for the caller.
bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A zero return sets no errno, so one is supplied for the message.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string lowerAscii(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool sameFileName(const std::string& a, const std::string& b) {
  return lowerAscii(a) == lowerAscii(b);
}

std::optional<std::filesystem::path> findFile(const std::filesystem::path& dir,
                                              const std::string& name) {
  std::error_code ec;
  auto exact = dir / name;
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  // The game's own files are named in capitals; asking for that name spares reading the folder.
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // Asking for "food.dat" tries FOOD.DAT here; a name already in capitals was tried above.
  if (upper != name) {
    auto capitals = dir / upper;
    if (std::filesystem::is_regular_file(capitals, ec)) return capitals;
  }
  std::string wanted = lowerAscii(name);
  // With ec passed, a folder that cannot be opened gives an empty loop instead of an exception. If
  // several names differ only in case, the first one listed wins.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (lowerAscii(entry.path().filename().string()) == wanted && entry.is_regular_file(ec)) {
      return entry.path();
    }
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> findEntry(const std::filesystem::path& dir,
                                               const std::string& name) {
  if (auto file = findFile(dir, name)) return file;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (sameFileName(entry.path().filename().string(), name)) return entry.path();
  }
  return std::nullopt;
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path, std::string* why) {
  auto refuse = [&](const std::string& reason) -> std::optional<std::string> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // Not blocking on a pipe put in a file's place: only a plain file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return refuse("the file is missing");
    return refuse(std::string("the file cannot be read: ") + std::strerror(errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  // The size is asked before a byte is read, so that a huge file costs nothing.
  struct stat info {};
  if (::fstat(fd, &info) != 0)
    return refuse(std::string("the file cannot be read: ") + std::strerror(errno));
  if (S_ISDIR(info.st_mode)) return refuse("the file is a folder, not a file");
  if (!S_ISREG(info.st_mode)) return refuse("the file is not a plain file");
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (size > largestReadableFile) {
    return refuse("the file is " + std::to_string(size >> 20) +
                  " MB long, larger than any file of the game (at most " +
                  std::to_string(largestReadableFile >> 20) + " MB)");
  }
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(std::string("the file cannot be read: ") + std::strerror(errno));
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read is held to the same limit.
    if (content.size() > largestReadableFile)
      return refuse("the file grew larger than any file of the game while it was read");
  }
  return content;
}

StagedFile::StagedFile(std::filesystem::path target, const std::string& bytes)
    : target_(std::move(target)) {
  auto folder = target_.parent_path();
  if (folder.empty()) folder = ".";
  // A name of our own rather than mkstemp's: its file would be private to us (mode 0600), and a
  // shared program folder must stay readable after a save.
  static unsigned counter = 0;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary_ = (folder / ("." + target_.filename().string() + "." + std::to_string(::getpid()) +
                            "." + std::to_string(++counter)))
                     .string();
    // O_EXCL refuses a name that already exists, so no other file is overwritten; the next attempt
    // takes a new counter value.
    fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Errors other than a taken name would not be cured by another name.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    problem_ = std::strerror(errno);
    temporary_.clear();
    return;
  }
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // The group first: changing it may clear the set-group bit, which the mode then restores.
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // Not a member of that group: the file keeps ours.
    }
    ::fchmod(fd, old.st_mode & 07777);
  }
  // The data is flushed before commit() can rename, so the new name does not reach the disk ahead
  // of its content.
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // Saved now because close() and unlink() may change errno.
  int error = errno;
  // close() can report a late write error; it counts only if nothing failed earlier, so the first
  // cause is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    problem_ = std::strerror(error);
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

StagedFile::~StagedFile() {
  if (!temporary_.empty() && !kept_) ::unlink(temporary_.c_str());
}

bool StagedFile::commit() {
  // Covers both a failed staging and a second call after success.
  if (temporary_.empty()) return false;
  // The rename is atomic because both names lie in the same folder. If it fails, temporary_ stays
  // set and the destructor removes the file.
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    problem_ = std::strerror(errno);
    return false;
  }
  // The temporary name no longer exists, so the destructor must not unlink it.
  temporary_.clear();
  syncFolder(target_.parent_path());
  return true;
}

std::string StagedFile::temporaryName() const {
  return temporary_.empty() ? std::string() : std::filesystem::path(temporary_).filename().string();
}

namespace {
std::function<void(const std::filesystem::path&)>& folderStore() {
  static std::function<void(const std::filesystem::path&)> store;
  return store;
}

// The folders synced while stores are held together, or none when they are not.
std::optional<std::vector<std::filesystem::path>>& heldStores() {
  static std::optional<std::vector<std::filesystem::path>> held;
  return held;
}
}  // namespace

void syncFolder(const std::filesystem::path& folder) {
  auto name = folder.empty() ? std::filesystem::path(".") : folder;
  int dirFd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  if (!folderStore()) return;
  if (auto& held = heldStores()) {
    if (std::find(held->begin(), held->end(), name) == held->end()) held->push_back(name);
    return;
  }
  folderStore()(name);
}

FolderStoresTogether::FolderStoresTogether() : outermost_(!heldStores()) {
  if (outermost_) heldStores().emplace();
}

FolderStoresTogether::~FolderStoresTogether() {
  if (outermost_) heldStores().reset();
}

void FolderStoresTogether::done() {
  if (!outermost_ || !heldStores()) return;
  auto held = std::move(*heldStores());
  heldStores().reset();
  if (folderStore()) {
    for (const auto& folder : held) folderStore()(folder);
  }
}

void whenFolderSynced(std::function<void(const std::filesystem::path&)> store) {
  folderStore() = std::move(store);
}

FileLock::FileLock(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  // A folder the player may not write still holds a lock file that someone else made.
  if (fd < 0 && errno != ELOOP) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return;
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    fd_ = fd;
    return;
  }
  heldElsewhere_ = errno == EWOULDBLOCK;
  ::close(fd);
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

// A bare file name has no folder part and is returned alone.
std::string displayName(const std::filesystem::path& path) {
  auto folder = path.parent_path().filename().string();
  auto file = path.filename().string();
  return folder.empty() ? file : folder + "/" + file;
}

}  // namespace base
