// Files of the program's directory: lookup without regard to letter case, whole reads, atomic
// replacement.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace base {

// The file in dir whose name equals name without regard to ASCII letter case; an exact match wins.
std::optional<std::filesystem::path> findFile(const std::filesystem::path& dir,
                                              const std::string& name);

// The whole content of a file; nullopt when it cannot be opened.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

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

 private:
  std::filesystem::path target_;
  std::string temporary_;
  std::string problem_;
};

// A short name for messages: the folder and the file ("DATA1/FOOD.DAT").
std::string displayName(const std::filesystem::path& path);

}  // namespace base
