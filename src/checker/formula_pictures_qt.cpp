#include "checker/formula_pictures_qt.h"

#include <QImage>
#include <QString>

#include <array>
#include <cctype>
#include <memory>

#include "base/data_error.h"
#include "base/files.h"
#include "base/picture.h"
#include "base/records.h"
#include "checker/keypad_check.h"
#include "formula/formula_input.h"
#include "formula/formula_state.h"

namespace checker {

namespace fs = std::filesystem;

namespace {

struct GlyphStrip {
  base::Picture strip;
  std::array<std::int32_t, 41> x{}, y{};
  // The three boxes; the one a formula is drawn in is cleared first rather than made anew.
  base::Picture pracg1 = boxPicture(1), pracg2 = boxPicture(2), kaitouw = boxPicture(3);
};

// Glyph g's cell, line g of numxy.dat, as the game reads it.
void readGlyphTable(const fs::path& gra1, GlyphStrip& glyphs) {
  auto numxy = base::RecordReader::open(gra1, "numxy.dat");
  for (std::size_t g = 0; !numxy.atEnd(); ++g) {
    // Tested before the arrays are written, since 40 is their last index.
    if (g > 40) {
      numxy.readText();
      numxy.fail("expected at most 41 records");
    }
    glyphs.x[g] = numxy.readI4();
    glyphs.y[g] = numxy.readI4();
  }
}

bool writePng(base::Picture& box, const fs::path& path) {
  box.repaint();
  QImage image(box.width(), box.height(), QImage::Format_RGB32);
  // Format_RGB32 keeps 0xFF in the top byte, so it is set over each pixel's colour.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, 0xFF000000u | box.screenPixel(x, y));
  return image.save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace

std::optional<fs::path> findGlyphFolder(const fs::path& program) {
  const fs::path dir = program.parent_path();
  // For /g/build/check the places are /g/build, /g/src and /g/build/src, in that order. A place
  // that cannot be opened gives an empty listing, and the search moves on to the next.
  for (const fs::path& place : {dir, dir.parent_path() / "src", dir / "src"}) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(place, ec)) {
      std::string name = entry.path().filename().string();
      // Lower-cased for the comparison, so GRA1 and Gra1 both match; the path returned keeps its
      // spelling on disk.
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (name == "gra1" && entry.is_directory(ec)) return entry.path();
    }
  }
  return std::nullopt;
}

FormulaPainter pngPainter(const fs::path& gra1, const fs::path& folder, const std::string& link) {
  auto glyphs = std::make_shared<GlyphStrip>();
  const auto strip = base::findFile(gra1, "glyphs.ppm");
  if (!strip) throw base::DataError(base::displayName(gra1 / "glyphs.ppm"), 0, "missing");
  glyphs->strip = base::loadPicture(*strip);
  readGlyphTable(gra1, *glyphs);
  fs::create_directories(folder);
  return [glyphs, folder, link](const base::Text& code, int target, const std::string& name) {
    const formula::FormulaBoxes boxes{&glyphs->pracg1, &glyphs->pracg2, &glyphs->kaitouw,
                                      &glyphs->strip,  &glyphs->x,      &glyphs->y,
                                      nullptr};
    boxes.box(target).clear();
    formula::FormulaState state;
    for (char32_t c : code) formula::formulaInput(state, boxes, base::Text(1, c), target);
    if (code.empty() || code.back() != U'\r')
      formula::formulaInput(state, boxes, base::Text(1, U'\r'), target);
    const std::string file = name + ".png";
    if (!writePng(boxes.box(target), folder / file)) return std::string();
    return link + "/" + file;
  };
}

}  // namespace checker
