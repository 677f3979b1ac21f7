#include "base/records.h"

#include "base/cp932.h"
#include "base/data_error.h"
#include "base/files.h"

namespace base {

RecordReader RecordReader::open(const std::filesystem::path& dir, const std::string& name) {
  std::string shown = displayName(dir / name);
  auto path = findFile(dir, name);
  if (!path) path = findEntry(dir, name);
  if (!path) throw DataError(shown, 0, "the file is missing");
  shown = displayName(*path);
  std::string why;
  auto bytes = readWholeFile(*path, &why);
  if (!bytes) throw DataError(shown, 0, why);
  return RecordReader(decodeCp932(*bytes, shown), shown);
}

RecordReader::RecordReader(Text content, std::string fileName)
    : content_(std::move(content)), fileName_(std::move(fileName)) {}

RecordReader RecordReader::ofLine(Text line, std::string fileName, int lineNo) {
  RecordReader reader(std::move(line), std::move(fileName));
  reader.line_ = reader.fieldLine_ = lineNo;
  reader.endName_ = "the end of the line";
  return reader;
}

bool RecordReader::atEnd() const {
  for (std::size_t i = pos_; i < content_.size(); ++i) {
    char32_t c = content_[i];
    // An end-of-file mark, as old editors write it, ends the file too.
    if (c == U'\x1A') return true;
    if (c != U'\r' && c != U'\n' && c != U' ' && c != U'\t') return false;
  }
  return true;
}

void RecordReader::expectEnd(const std::string& after) {
  if (atEnd()) return;
  // The line of the first thing that is not a line end or a blank.
  int line = line_;
  std::size_t i = pos_;
  while (i < content_.size() && (content_[i] == U'\r' || content_[i] == U'\n' ||
                                 content_[i] == U' ' || content_[i] == U'\t')) {
    if (content_[i] == U'\n' ||
        (content_[i] == U'\r' && (i + 1 >= content_.size() || content_[i + 1] != U'\n')))
      ++line;
    ++i;
  }
  std::string found = content_[i] == U'\0' ? "a NUL byte" : "more";
  throw DataError(fileName_, line,
                  "expected the end of the file after " + after + ", found " + found);
}

void RecordReader::skipBlanks() {
  while (pos_ < content_.size() && (content_[pos_] == U' ' || content_[pos_] == U'\t')) ++pos_;
}

void RecordReader::fail(const std::string& problem) const {
  throw DataError(fileName_, fieldLine_, problem);
}

Text RecordReader::rawField(bool& quoted) {
  // A comma at the end of a line leaves one empty field before the line end.
  if (afterComma_ && pos_ < content_.size() &&
      (content_[pos_] == U'\r' || content_[pos_] == U'\n')) {
    afterComma_ = false;
    fieldLine_ = line_;
    quoted = false;
    if (content_[pos_] == U'\r' && pos_ + 1 < content_.size() && content_[pos_ + 1] == U'\n')
      ++pos_;
    ++pos_;
    ++line_;
    return Text();
  }
  afterComma_ = false;
  // A field starts on the next line that holds something when the current one is used up.
  for (;;) {
    skipBlanks();
    if (pos_ < content_.size() && (content_[pos_] == U'\r' || content_[pos_] == U'\n')) {
      if (content_[pos_] == U'\r' && pos_ + 1 < content_.size() && content_[pos_ + 1] == U'\n')
        ++pos_;
      ++pos_;
      ++line_;
      continue;
    }
    break;
  }
  fieldLine_ = line_;
  if (pos_ >= content_.size()) fail(std::string("expected another field, found ") + endName_);
  Text field;
  quoted = content_[pos_] == U'"';
  if (quoted) {
    ++pos_;
    while (pos_ < content_.size() && content_[pos_] != U'"' && content_[pos_] != U'\r' &&
           content_[pos_] != U'\n') {
      field += content_[pos_++];
    }
    if (pos_ >= content_.size() || content_[pos_] != U'"') fail("expected a closing double quote");
    ++pos_;
    skipBlanks();
    if (pos_ < content_.size() && content_[pos_] != U',' && content_[pos_] != U'\r' &&
        content_[pos_] != U'\n') {
      fail("expected a comma or the end of the line after a quoted text");
    }
  } else {
    while (pos_ < content_.size() && content_[pos_] != U',' && content_[pos_] != U'\r' &&
           content_[pos_] != U'\n') {
      field += content_[pos_++];
    }
    while (!field.empty() && (field.back() == U' ' || field.back() == U'\t')) field.pop_back();
  }
  // The separator after a field, a comma or a line end, belongs to the field.
  if (pos_ < content_.size() && content_[pos_] == U',') {
    ++pos_;
    afterComma_ = true;
  } else if (pos_ < content_.size()) {
    if (content_[pos_] == U'\r' && pos_ + 1 < content_.size() && content_[pos_ + 1] == U'\n')
      ++pos_;
    ++pos_;
    ++line_;
  }
  return field;
}

Text RecordReader::readText() {
  bool quoted = false;
  return rawField(quoted);
}

std::int64_t RecordReader::readNumber(std::int64_t low, std::int64_t high, const char* what) {
  bool quoted = false;
  Text field = rawField(quoted);
  std::string shown = toUtf8(field);
  // An empty field reads as 0, as the run time reads it, and the 0 must be in range too.
  const bool empty = !quoted && field.empty();
  if (empty) shown = "an empty field";
  bool valid = !quoted && !empty;
  std::size_t i = 0;
  bool negative = false;
  if (valid && (field[0] == U'-' || field[0] == U'+')) {
    negative = field[0] == U'-';
    i = 1;
    valid = field.size() > 1;
  }
  std::int64_t value = 0;
  for (; valid && i < field.size(); ++i) {
    if (field[i] < U'0' || field[i] > U'9') {
      valid = false;
      break;
    }
    value = value * 10 + (field[i] - U'0');
    if (value > 9999999999LL) value = 9999999999LL;
  }
  if (!valid && !empty) fail("expected a whole number, found \"" + shown + "\"");
  if (negative) value = -value;
  if (value < low || value > high) {
    fail(std::string("expected ") + what + " from " + std::to_string(low) + " to " +
         std::to_string(high) + ", found " + shown);
  }
  return value;
}

std::int16_t RecordReader::readI2() {
  return static_cast<std::int16_t>(readNumber(-32768, 32767, "a whole number"));
}

std::int32_t RecordReader::readI4() {
  return static_cast<std::int32_t>(readNumber(-2147483648LL, 2147483647LL, "a whole number"));
}

std::int16_t RecordReader::readI2In(std::int16_t low, std::int16_t high, const char* what) {
  return static_cast<std::int16_t>(readNumber(low, high, what));
}

std::int32_t RecordReader::readI4In(std::int32_t low, std::int32_t high, const char* what) {
  return static_cast<std::int32_t>(readNumber(low, high, what));
}

Text RecordReader::readStorableText(std::size_t maxLength, const char* what) {
  Text field = readText();
  // A quote inside would be written back as a closing one, and the file would not read again.
  if (field.find(U'"') != Text::npos)
    fail(std::string("expected ") + what + " without a double quote inside, found " +
         toUtf8(field));
  if (field.size() > maxLength)
    fail(std::string("expected ") + what + " of at most " + std::to_string(maxLength) +
         " characters, found " + std::to_string(field.size()));
  return field;
}

Text RecordReader::readLine() {
  afterComma_ = false;
  fieldLine_ = line_;
  if (pos_ >= content_.size()) fail(std::string("expected another line, found ") + endName_);
  Text out;
  while (pos_ < content_.size() && content_[pos_] != U'\r' && content_[pos_] != U'\n') {
    out += content_[pos_++];
  }
  if (pos_ < content_.size() && content_[pos_] == U'\r') ++pos_;
  if (pos_ < content_.size() && content_[pos_] == U'\n') ++pos_;
  ++line_;
  return out;
}

void RecordWriter::separate() {
  if (fieldOnLine_) content_ += U',';
  fieldOnLine_ = true;
}

void RecordWriter::text(const Text& value) {
  separate();
  content_ += U'"';
  content_ += value;
  content_ += U'"';
}

void RecordWriter::number(std::int64_t value) {
  separate();
  std::string digits = std::to_string(value);
  content_.append(digits.begin(), digits.end());
}

void RecordWriter::endRecord() {
  content_ += U"\r\n";
  fieldOnLine_ = false;
}

std::string RecordWriter::bytes(const std::string& fileName) const {
  return encodeCp932(content_, fileName);
}

}  // namespace base
