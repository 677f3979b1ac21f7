// formula-png: types answer code into one of the battle window's formula boxes, as the keypad and
// the problem texts do, and writes the box as a PNG; --trace also lists every drawing operation.
#include <QCommandLineParser>
#include <QImage>
#include <QString>

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/data_error.h"
#include "base/files.h"
#include "base/picture.h"
#include "base/records.h"
#include "base/text.h"
#include "common/qt_command_line.h"
#include "formula/formula_input.h"

namespace {

namespace fs = std::filesystem;

// The command line after parse. keys is still the raw argument with its backslashes, which
// unescape resolves later.
struct Options {
  bool trace = false;
  int target = 3;
  int scale = 1;
  std::optional<fs::path> data;
  std::string keys;
  fs::path output;
};

// Decodes UTF-8 first, so each element is one whole character and thus one key press. A backslash
// and the letter b become the single key U+0008. An unknown escape, or a backslash at the very
// end, gives nullopt.
std::optional<base::Text> unescape(const std::string& keys) {
  base::Text out;
  const base::Text text = base::fromUtf8(keys);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != U'\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case U'b':
        out += U'\b';
        break;
      case U'r':
        out += U'\r';
        break;
      case U'\\':
        out += U'\\';
        break;
      default:
        return std::nullopt;
    }
  }
  return out;
}

// Turns the two control keys back into their typed form, because printed raw they would move the
// terminal's cursor.
std::string shownKey(char32_t key) {
  if (key == U'\b') return "\\b";
  if (key == U'\r') return "\\r";
  return base::toUtf8(base::Text(1, key));
}

// The options, or the status to end with at once.
std::variant<Options, int> parse(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Draws answer code as the battle window shows it and writes the box as a PNG.\n"
      "A refused key is named on standard error; the picture is written and the status is 1.\n"
      "Keys that begin with a dash come after --.");
  parser.addPositionalArgument("KEYS",
                               "answer code as typed; \\b is Backspace, \\r the end code, "
                               "\\\\ a backslash");
  parser.addPositionalArgument("OUTPUT.png", "the picture to write");
  const QCommandLineOption trace("trace", "Print every drawing operation, one a line.");
  const QCommandLineOption target(
      "target", "1 pracg1 (369x49), 2 pracg2 (369x81), 3 kaitouw (281x89, the default).", "1|2|3");
  const QCommandLineOption scale("scale", "1 (default) or 2 pixels a pixel.", "1|2");
  const QCommandLineOption data(
      "data",
      "The game's data folder, holding GRA1 (glyphs.ppm, numxy.dat); by default GRA1 is looked "
      "for beside this program, beside the game's program in the build and in the installed "
      "game's data.",
      "DIR");
  parser.addOptions({trace, target, scale, data});
  if (auto status = tools::readCommandLine(parser, argc, argv, "formula-png", 2, 2)) return *status;
  Options options;
  options.trace = parser.isSet(trace);
  for (const auto* number : {&target, &scale}) {
    if (!parser.isSet(*number)) continue;
    const QString v = parser.value(*number);
    if (v != "1" && v != "2" && (number == &scale || v != "3")) {
      std::cerr << "formula-png: --" << number->names()[0].toStdString() << " takes "
                << (number == &scale ? "1 or 2" : "1, 2 or 3") << ", not " << v.toStdString()
                << "\nTry 'formula-png --help'.\n";
      return 2;
    }
    (number == &target ? options.target : options.scale) = v.toInt();
  }
  if (parser.isSet(data)) options.data = parser.value(data).toStdString();
  options.keys = parser.positionalArguments()[0].toStdString();
  options.output = parser.positionalArguments()[1].toStdString();
  return options;
}

// GRA1 beside the program, or beside the game's program in a build tree (<build>/src), or in the
// installed game's data, or in the directory named by --data.
std::optional<fs::path> findGra1(const Options& options, const char* argv0) {
  std::vector<fs::path> places;
  // A directory given with --data is the one place searched, so a mistake in it is reported and
  // not hidden by a folder found elsewhere.
  if (options.data) {
    places.push_back(*options.data);
  } else {
    std::error_code ec;
    // Follows symbolic links to the real program; where this path cannot be resolved, argv0 serves
    // instead.
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0);
    const fs::path dir = exe.parent_path();
    // Tried in this order. A program in build/tools finds build/src by the second entry, one a
    // folder deeper, in build/tools/x, by the third.
    places = {dir, dir.parent_path() / "src", dir.parent_path().parent_path() / "src",
              dir / MIRUKADORA_INSTALLED_DATA};
  }
  for (const auto& place : places) {
    std::error_code ec;
    if (fs::is_directory(place / "GRA1", ec)) return place / "GRA1";
    // Falls back to a search that ignores case, so "gra1" is found on a file system that tells
    // case apart. If the place cannot be opened, the iterator starts at its end and the next place
    // is tried.
    for (const auto& entry : fs::directory_iterator(place, ec)) {
      std::string name = entry.path().filename().string();
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (name == "gra1" && entry.is_directory(ec)) return entry.path();
    }
  }
  return std::nullopt;
}

// Glyph g's cell on the strip, line g of numxy.dat (the first line is glyph 0).
void readGlyphTable(const fs::path& gra1, std::array<std::int32_t, 41>& x,
                    std::array<std::int32_t, 41>& y) {
  auto numxy = base::RecordReader::open(gra1, "numxy.dat");
  for (int g = 0; !numxy.atEnd(); ++g) {
    // Stands before the stores, so g stays within 0 to 40. A shorter table is accepted and leaves
    // the remaining entries at the zeros main gave them.
    if (g > 40) {
      numxy.readText();
      numxy.fail("expected at most 41 records");
    }
    x[g] = numxy.readI4();
    y[g] = numxy.readI4();
  }
}

// Enlarges by repeating pixels and adds the opaque alpha byte. Failure comes back as false, not as
// an exception.
bool writePng(const base::Picture& box, int scale, const fs::path& path) {
  QImage image(box.width() * scale, box.height() * scale, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, 0xFF000000u | box.screenPixel(x / scale, y / scale));
  return image.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = parse(argc, argv);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const auto* options = &std::get<Options>(parsed);
  const auto keys = unescape(options->keys);
  if (!keys) {
    std::cerr << "formula-png: a backslash in the keys must be \\b, \\r or \\\\\n";
    return 2;
  }
  const auto gra1 = findGra1(*options, argv[0]);
  if (!gra1) {
    std::cerr << "formula-png: no GRA1 folder found; name the directory holding it with --data\n";
    return 2;
  }

  base::Picture strip;
  std::array<std::int32_t, 41> sheetX{}, sheetY{};
  try {
    strip = base::loadPicture(base::findFile(*gra1, "glyphs.ppm").value_or(*gra1 / "glyphs.ppm"));
    readGlyphTable(*gra1, sheetX, sheetY);
  } catch (const base::DataError& e) {
    std::cerr << "formula-png: " << e.what() << "\n";
    return 2;
  }

  base::Picture pracg1(369, 49), pracg2(369, 81), kaitouw(281, 89);
  std::vector<formula::DrawOp> trace;
  const formula::FormulaBoxes boxes{
      &pracg1, &pracg2, &kaitouw, &strip, &sheetX, &sheetY, options->trace ? &trace : nullptr};
  formula::FormulaState state;

  int refused = 0;
  for (std::size_t k = 0; k < keys->size(); ++k) {
    const char32_t key = (*keys)[k];
    const auto outcome = formula::formulaKey(state, boxes, base::Text(1, key), options->target);
    for (const auto& op : trace) std::cout << describe(op) << "\n";
    trace.clear();
    if (outcome.refused) {
      std::cerr << "formula-png: key " << k + 1 << " (" << shownKey(key) << ") is refused\n";
      ++refused;
    }
  }

  if (!writePng(boxes.box(options->target), options->scale, options->output)) {
    std::cerr << "formula-png: cannot write " << options->output.string() << "\n";
    return 2;
  }
  return refused ? 1 : 0;
}
