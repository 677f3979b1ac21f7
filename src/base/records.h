// Reader and writer of the records of the game's data files: comma-separated fields, texts in
// double quotes (which may hold commas), numbers written plainly, CP932 with CR LF line ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/text.h"

namespace base {

class RecordReader {
 public:
  // Reads and decodes the whole file; a missing file or bytes that are not CP932 raise DataError.
  static RecordReader open(const std::filesystem::path& dir, const std::string& name);
  // Reads text already decoded; fileName names it in errors.
  RecordReader(Text content, std::string fileName);
  // Reads the fields of one line of a file, numbered lineNo: where it runs out, an error says
  // "the end of the line", not "the end of the file".
  static RecordReader ofLine(Text line, std::string fileName, int lineNo);

  // True when nothing but line ends and blanks is left.
  bool atEnd() const;
  // Raises DataError, on the line where it begins, when anything but line ends and blanks is
  // left; after names what came last ("the fifth record").
  void expectEnd(const std::string& after);

  // One field each. A line end also ends a field. A number field must be a whole number in range.
  Text readText();
  std::int16_t readI2();
  std::int32_t readI4();
  // A number that must lie in low..high, as a table index or a field of known range must; what
  // names the field in the error ("a level").
  std::int16_t readI2In(std::int16_t low, std::int16_t high, const char* what);
  std::int32_t readI4In(std::int32_t low, std::int32_t high, const char* what);
  // A text the writer can give back as it was: no double quote inside (the format has no escape
  // for one) and at most maxLength characters.
  Text readStorableText(std::size_t maxLength, const char* what);
  // The rest of the current line, without its line end.
  Text readLine();

  // The 1-based line of the next field to be read.
  int line() const { return line_; }
  const std::string& fileName() const { return fileName_; }

  // Raises DataError for the line of the field just read.
  [[noreturn]] void fail(const std::string& problem) const;

 private:
  Text rawField(bool& quoted);
  std::int64_t readNumber(std::int64_t low, std::int64_t high, const char* what);
  void skipBlanks();

  Text content_;
  std::string fileName_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int fieldLine_ = 1;
  bool afterComma_ = false;
  const char* endName_ = "the end of the file";
};

class RecordWriter {
 public:
  void text(const Text& value);
  void number(std::int64_t value);
  // Ends the record with CR LF.
  void endRecord();

  const Text& content() const { return content_; }
  // The content as CP932 bytes; fileName names the file in errors.
  std::string bytes(const std::string& fileName) const;

 private:
  void separate();
  Text content_;
  bool fieldOnLine_ = false;
};

}  // namespace base
