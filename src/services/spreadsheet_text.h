// Text in the cells of a CSV file that a spreadsheet opens: a cell that begins with = + - or @ is a
// formula to a spreadsheet, and pupils' answers (-x+3) and remarks often begin so. Such a cell is
// written with an apostrophe before it, the usual safe form, which every spreadsheet shows as
// text; whoever reads the file back takes the apostrophe off.
#pragma once

#include <string>

namespace services {

// The text as a cell shown as text: an apostrophe goes before a text that begins with = + - @, a
// tab or a carriage return, and before one that begins with an apostrophe, so that reading it back
// is exact.
std::string spreadsheetText(const std::string& text);

// A cell's text as written before: a leading apostrophe taken off. A file written before the
// apostrophe was used reads the same, unless one of its texts began with an apostrophe.
std::string plainText(const std::string& cell);

}  // namespace services
