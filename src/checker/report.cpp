/*
 * Words the findings of the checked files as plain text and as JSON. Both reports walk the files
 * in the order given and take their closing counts from tally, so the two agree. The functions
 * return strings and print nothing themselves.
 */
#include "checker/report.h"

#include <cstdio>

namespace checker {

// There is no default case, so a compiler can warn when a new kind is not handled. The note falls
// out of the switch to the return below.
const char* kindJa(Kind kind) {
  switch (kind) {
    case Kind::wrong:
      return "まちがい";
    case Kind::notProved:
      return "未確認";
    case Kind::note:
      break;
  }
  return "注意";
}

// These words also reach the JSON report and, with the space made a dash, the class names of the
// problem book, so changing one affects both.
const char* kindEn(Kind kind) {
  switch (kind) {
    case Kind::wrong:
      return "wrong";
    case Kind::notProved:
      return "not proved";
    case Kind::note:
      break;
  }
  return "note";
}

// A file counts even if it has no problems or findings.
Tally tally(const std::vector<FileReport>& reports) {
  Tally t;
  for (const auto& report : reports) {
    ++t.files;
    t.problems += static_cast<int>(report.problems.size());
    for (const auto& f : report.all()) {
      if (f.kind == Kind::wrong) ++t.wrong;
      if (f.kind == Kind::notProved) ++t.notProved;
      if (f.kind == Kind::note) ++t.notes;
    }
  }
  return t;
}

// Returns no line end; textReport adds it.
std::string findingLine(const std::string& file, const Finding& f) {
  return file + " line " + std::to_string(f.line) + ": " + kindJa(f.kind) + "：" + f.ja + " / " +
         kindEn(f.kind) + ": " + f.en;
}

std::string summaryLine(const Tally& t) {
  const auto n = [](int v) { return std::to_string(v); };
  return n(t.files) + "ファイル、" + n(t.problems) + "問：まちがい" + n(t.wrong) + "、未確認" +
         n(t.notProved) + "、注意" + n(t.notes) + " / " + n(t.files) + " files, " + n(t.problems) +
         " problems: " + n(t.wrong) + " wrong, " + n(t.notProved) + " not proved, " + n(t.notes) +
         " notes";
}

std::string textReport(const std::vector<FileReport>& reports) {
  std::string out;
  for (const auto& report : reports)
    for (const auto& f : report.all()) out += findingLine(report.file, f) + "\n";
  return out + summaryLine(tally(reports)) + "\n";
}

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  // The bytes are taken as unsigned: as signed ones, those of Japanese text could be negative and
  // would pass the control character test below. UTF-8 bytes go through unchanged.
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string jsonReport(const std::vector<FileReport>& reports) {
  const Tally t = tally(reports);
  std::string out = "{\n  \"files\": [";
  bool firstFile = true;
  for (const auto& report : reports) {
    // The comma is written before each entry but the first, so none is left hanging after the
    // last.
    out += firstFile ? "\n" : ",\n";
    firstFile = false;
    out += "    {\"file\": " + jsonString(report.file) +
           ", \"problems\": " + std::to_string(report.problems.size()) + ", \"findings\": [";
    bool first = true;
    for (const auto& f : report.all()) {
      out += first ? "\n" : ",\n";
      first = false;
      out += "      {\"line\": " + std::to_string(f.line) +
             ", \"problem\": " + std::to_string(f.problem) +
             ", \"kind\": " + jsonString(kindEn(f.kind)) + ", \"ja\": " + jsonString(f.ja) +
             ", \"en\": " + jsonString(f.en) + "}";
    }
    // If first is still true the list is empty and closes on the same line, as "[]".
    out += first ? "]}" : "\n    ]}";
  }
  out += firstFile ? "],\n" : "\n  ],\n";
  // The counts go out as numbers under fixed keys; here the key is "notProved", while a finding's
  // kind is written "not proved".
  out += "  \"summary\": {\"files\": " + std::to_string(t.files) +
         ", \"problems\": " + std::to_string(t.problems) +
         ", \"wrong\": " + std::to_string(t.wrong) +
         ", \"notProved\": " + std::to_string(t.notProved) +
         ", \"notes\": " + std::to_string(t.notes) + "}\n}\n";
  return out;
}

}  // namespace checker
