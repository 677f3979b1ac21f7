#include "services/spreadsheet_text.h"

namespace services {

std::string spreadsheetText(const std::string& text) {
  if (text.empty() || std::string("=+-@\t\r'").find(text[0]) == std::string::npos) return text;
  return "'" + text;
}

std::string plainText(const std::string& cell) {
  return !cell.empty() && cell[0] == '\'' ? cell.substr(1) : cell;
}

}  // namespace services
