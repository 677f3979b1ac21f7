// Files of the program's directory: lookup without regard to letter case, whole reads, atomic
// replacement, and the lock that keeps a second copy of the game out of the save folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace base {

// File names as the game matches them: ASCII letters without regard to case.
std::string lowerAscii(std::string s);
bool sameFileName(const std::string& a, const std::string& b);

// The file in dir whose name equals name without regard to ASCII letter case; an exact match wins.
std::optional<std::filesystem::path> findFile(const std::filesystem::path& dir,
                                              const std::string& name);
// The same for whatever stands under the name when no plain file does (a folder, a link), so that
// an error can tell what is there rather than that nothing is.
std::optional<std::filesystem::path> findEntry(const std::filesystem::path& dir,
                                               const std::string& name);

// The largest file the game or its tools read: far above any real one (the largest map, log or
// picture is a few hundred kilobytes), so that a file grown by accident is refused before it is
// loaded rather than exhausting the memory.
constexpr std::uintmax_t largestReadableFile = std::uintmax_t{32} << 20;

// The whole content of a plain file; nullopt when it cannot be opened, is no plain file (a
// folder), or is larger than largestReadableFile. why, when given, then receives the reason as a
// data error names it ("the file is a folder, not a file").
std::optional<std::string> readWholeFile(const std::filesystem::path& path,
                                         std::string* why = nullptr);

// A new version of a file, written under a temporary name beside it and put in its place by
// commit(), so that a reader sees either the old or the new file, never a part. The new file keeps
// the mode of the one it replaces and, where the process may, its group; a file that did not exist
// gets the mode a plain create gives (the umask applies). A staged file that is never committed is
// removed, and the old file stays as it was.
class StagedFile {
 public:
  // Writes and flushes the temporary file; failed() tells whether that worked.
  StagedFile(std::filesystem::path target, const std::string& bytes);
  ~StagedFile();
  StagedFile(const StagedFile&) = delete;
  StagedFile& operator=(const StagedFile&) = delete;

  bool failed() const { return !problem_.empty(); }
  // What went wrong, as the system says it ("No space left on device"); empty when nothing did.
  const std::string& problem() const { return problem_; }
  // Renames the temporary file over the target and flushes the folder. False (with problem()
  // set) when the rename fails; the old file then stays.
  bool commit();
  // The name of the temporary file in the same folder, while there is one.
  std::string temporaryName() const;
  // Leaves the temporary file where it is when this ends, for a record that names it to finish.
  void keepTemporary() { kept_ = true; }

 private:
  std::filesystem::path target_;
  std::string temporary_;
  std::string problem_;
  bool kept_ = false;
};

// Flushes the names in a folder (renames, removals) to the disk.
void syncFolder(const std::filesystem::path& folder);
// Where the files live elsewhere besides (a browser keeps them in its own storage), the platform
// stores a folder there each time it has been flushed, and returns when that is durable too.
void whenFolderSynced(std::function<void(const std::filesystem::path&)> store);

// While one lives, the folders synced are flushed as ever but stored elsewhere only by done(), once
// each: for a run of files none of which must be kept before the others are (the shipped slots
// copied into a new save folder, which the next start copies again wherever one is missing). Left
// without done() (an error), it stores nothing.
class FolderStoresTogether {
 public:
  FolderStoresTogether();
  ~FolderStoresTogether();
  FolderStoresTogether(const FolderStoresTogether&) = delete;
  FolderStoresTogether& operator=(const FolderStoresTogether&) = delete;
  // Stores each folder synced meanwhile, once (the outermost of nested ones only).
  void done();

 private:
  bool outermost_;
};

// An exclusive lock on a file, held for as long as this lives and let go by the system however
// the process ends (flock). The file is created when missing and never removed: removing it would
// let a second copy lock a new file of the same name. A symbolic link in its place is not
// followed: it could make the game create or lock a file outside the folder.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // True when another process (or another FileLock) holds the lock.
  bool heldElsewhere() const { return heldElsewhere_; }
  // True when this holds the lock.
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

// A short name for messages: the folder and the file ("DATA1/FOOD.DAT").
std::string displayName(const std::filesystem::path& path);

}  // namespace base
