// Errors in the game's data files: each names the file, the 1-based line and what was expected.
#pragma once

#include <stdexcept>
#include <string>

namespace base {

class DataError : public std::runtime_error {
 public:
  // line 0 means the error belongs to the file as a whole (for example, it is missing).
  DataError(std::string file, int line, std::string problem);

  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_;
  int line_;
  std::string problem_;
};

}  // namespace base
