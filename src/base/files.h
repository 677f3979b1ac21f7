// Files of the program's directory: lookup without regard to letter case, whole reads, atomic
// writes.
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

// Replaces path with bytes so that a reader sees either the old or the new file, never a part:
// a temporary file beside it is written, flushed to disk and renamed over the target, and the
// folder is flushed. Returns false (leaving the old file) when any step fails.
bool writeFileAtomically(const std::filesystem::path& path, const std::string& bytes);

// A short name for messages: the folder and the file ("DATA1/FOOD.DAT").
std::string displayName(const std::filesystem::path& path);

}  // namespace base
