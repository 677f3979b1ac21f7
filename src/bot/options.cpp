/*
 * Turns the command line into options, or into one line that says what is wrong. The arguments are
 * read from left to right, each option with the value behind it, and reading stops at the first
 * mistake, so error has to be looked at before the options are used. An option given twice keeps
 * its last value, and one left out keeps its default.
 */
#include "bot/options.h"

#include <cstdlib>

namespace bot {

const char* const usage =
    "usage: mirukadora-bot [options]\n"
    "Plays ミルカドラ from the title screen to the ending, as a player would, and prints what it\n"
    "took. Ends with status 1 when the world cannot be finished.\n"
    "  --level L        初級, 中級, 上級 or 1..3 (default 中級)\n"
    "  --problems N     the title screen's problem count, 1 (few) to 9 (many) (default 5)\n"
    "  --data-dir DIR   play on the data in DIR, saving into its slots (default: a temporary\n"
    "                   copy of the program's data, so that no shipped slot is written)\n"
    "  --slot K         the save slot, 1..8 (default 1)\n"
    "  --wrong-rate R   how often it answers wrong on purpose, 0..1 (default 0.1)\n"
    "  --seed N         the dice (default 1)\n"
    "  --help           this text\n";

namespace {

// Leaves out untouched when it returns false. A number too long for long long comes back from
// strtoll as the nearest limit, which lies outside the ranges asked for here, so it is refused
// too.
bool wholeNumber(const std::string& s, long long low, long long high, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long long v = std::strtoll(s.c_str(), &end, 10);
  // strtoll stops at the first character it cannot use: for "12x" end points at the x, and the
  // text is refused.
  if (*end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

}  // namespace

Parsed parseOptions(const std::vector<std::string>& args) {
  Parsed p;
  Options& o = p.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Help takes no value, so it is handled before the test for one. Reading goes on, and a
    // mistake further on still sets error.
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    // Only the last argument gets here, with no value behind it; a known name and an unknown one
    // get different messages.
    if (i + 1 >= args.size()) {
      p.error = a == "--level" || a == "--problems" || a == "--data-dir" || a == "--slot" ||
                        a == "--wrong-rate" || a == "--seed"
                    ? a + " needs a value"
                    : "unknown option " + a;
      return p;
    }
    const std::string& v = args[++i];
    long long n = 0;
    if (a == "--level") {
      if (v == "初級" || v == "1") {
        o.level = 1;
      } else if (v == "中級" || v == "2") {
        o.level = 2;
      } else if (v == "上級" || v == "3") {
        o.level = 3;
      } else {
        p.error = "--level takes 初級, 中級, 上級 or 1..3, not " + v;
      }
    } else if (a == "--problems") {
      if (wholeNumber(v, 1, 9, n))
        o.problems = static_cast<int>(n);
      else
        p.error = "--problems takes 1..9, not " + v;
    } else if (a == "--data-dir") {
      o.dataDir = v;
    } else if (a == "--slot") {
      if (wholeNumber(v, 1, 8, n))
        o.slot = static_cast<int>(n);
      else
        p.error = "--slot takes 1..8, not " + v;
    } else if (a == "--wrong-rate") {
      char* end = nullptr;
      double r = std::strtod(v.c_str(), &end);
      // The range test is written as a negation so that "nan", which strtod accepts, fails it:
      // every comparison with it is false.
      if (v.empty() || *end != '\0' || !(r >= 0.0 && r <= 1.0)) {
        p.error = "--wrong-rate takes a number from 0 to 1, not " + v;
      } else {
        o.wrongRate = r;
      }
    } else if (a == "--seed") {
      if (wholeNumber(v, 0, 1LL << 62, n))
        o.seed = static_cast<unsigned long long>(n);
      else
        p.error = "--seed takes a whole number, not " + v;
    } else {
      p.error = "unknown option " + a;
    }
    if (!p.error.empty()) return p;
  }
  return p;
}

}  // namespace bot
