/*
 * Builds the message that what() returns, leaving out the line number when it is 0 or less.
 */
#include "base/data_error.h"

namespace base {

namespace {
std::string describe(const std::string& file, int line, const std::string& problem) {
  if (line <= 0) return file + ": " + problem;
  return file + " line " + std::to_string(line) + ": " + problem;
}
}  // namespace

// The base class is initialised first, so describe() reads file and problem before they are moved
// from.
DataError::DataError(std::string file, int line, std::string problem)
    : std::runtime_error(describe(file, line, problem)),
      file_(std::move(file)),
      line_(line),
      problem_(std::move(problem)) {}

}  // namespace base
