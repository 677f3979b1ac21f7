// Pictures with their two surfaces, and the window model's handling of the player's actions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/control_table.h"
#include "base/data_error.h"
#include "base/form.h"
#include "base/picture.h"

namespace {

using base::Picture;
using base::RasterOp;

TEST(PictureTest, KeepSwitchChoosesTheSurface) {
  Picture box(4, 4, 0x000080);
  Picture sheet(2, 2, 0xFF0000);
  box.setKeep(false);
  box.blit(0, 0, 2, 2, sheet, 0, 0, RasterOp::copy);
  EXPECT_EQ(box.screenPixel(1, 1), 0xFF0000u);
  EXPECT_EQ(box.keptPixel(1, 1), 0x000080u);
  box.repaint();  // covered and uncovered: the screen shows the kept image again
  EXPECT_EQ(box.screenPixel(1, 1), 0x000080u);
}

// Until something is drawn that only a repaint may show, the screen is the kept image itself: a
// sheet nobody draws on holds its pixels once. Each case draws after the screen last showed the
// kept image and reads both surfaces; the screen must never show a surface's stale pixels.
TEST(PictureTest, TheScreenFollowsTheKeptImageUntilTheyDiffer) {
  const Picture red(1, 1, 0xFF0000);
  Picture untouched(3, 1, 0x000080);
  EXPECT_EQ(untouched.screen().data(), untouched.kept().data());

  enum class Before { fresh, repainted, cleared, copied };
  struct Case {
    const char* name;
    Before before;
    bool keep;
    base::Rgb screen0, kept0, screen2;
  };
  // Pixel 0 is drawn red; pixel 2 was set on the kept image before, and repainted where asked.
  const Case cases[] = {
      {"kept drawing waits for a repaint", Before::repainted, true, 0x00FF00, 0xFF0000, 0x00FF00},
      {"screen drawing leaves the kept image", Before::repainted, false, 0xFF0000, 0x00FF00,
       0x00FF00},
      {"screen drawing on a fresh box", Before::fresh, false, 0xFF0000, 0x000080, 0x000080},
      {"kept drawing on a fresh box", Before::fresh, true, 0x000080, 0xFF0000, 0x000080},
      {"after a clear", Before::cleared, false, 0xFF0000, 0x000080, 0x000080},
      {"on a copy", Before::copied, true, 0x00FF00, 0xFF0000, 0x00FF00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Picture box(3, 1, 0x000080);
    if (c.before != Before::fresh) {
      box.setKeep(false);
      box.setPixel(0, 0, 0x123456);  // the screen gets pixels of its own, to go stale
      box.setKeep(true);
      box.setPixel(0, 0, 0x00FF00);
      box.setPixel(2, 0, 0x00FF00);
      box.repaint();
      if (c.before == Before::cleared) box.clear();
    }
    Picture copy = box;
    Picture& drawn = c.before == Before::copied ? copy : box;
    drawn.setKeep(c.keep);
    drawn.blit(0, 0, 1, 1, red, 0, 0, RasterOp::copy);
    EXPECT_EQ(drawn.screenPixel(0, 0), c.screen0);
    EXPECT_EQ(drawn.keptPixel(0, 0), c.kept0);
    EXPECT_EQ(drawn.screenPixel(2, 0), c.screen2);
    EXPECT_EQ(drawn.screen()[2], c.screen2);
    if (c.before == Before::copied) {  // the picture copied from stays as it was
      EXPECT_EQ(box.keptPixel(0, 0), 0x00FF00u);
      EXPECT_EQ(box.screenPixel(0, 0), 0x00FF00u);
    }
  }
}

// The formula boxes draw every stroke on both surfaces: while the screen shows the kept image,
// the stroke goes to the kept image once and the screen shows it at once, without a second copy.
TEST(PictureTest, ADrawingOnBothSurfacesShowsAtOnceAndKeepsOneImage) {
  const Picture red(1, 1, 0xFF0000);
  Picture box(3, 1, 0x000080);
  box.takeChanged();
  ASSERT_TRUE(box.beginBoth());
  box.blit(1, 0, 1, 1, red, 0, 0, RasterOp::copy);
  box.endBoth();
  EXPECT_EQ(box.keptPixel(1, 0), 0xFF0000u);
  EXPECT_EQ(box.screenPixel(1, 0), 0xFF0000u);
  EXPECT_EQ(box.changed(), (base::PixelRect{1, 0, 1, 1}));
  EXPECT_EQ(box.screen().data(), box.kept().data());
  // Once the screen has pixels of its own the two are drawn one by one.
  box.setKeep(false);
  box.setPixel(0, 0, 0x00FF00);
  EXPECT_FALSE(box.beginBoth());
  box.setKeep(true);
  box.setPixel(2, 0, 0x00FF00);
  EXPECT_EQ(box.screenPixel(2, 0), 0x000080u);
}

// A window that carries a copy of a sheet shares the sheet's pixels until one of them is drawn on.
TEST(PictureTest, ACopyOfASheetSharesItsPixelsUntilEitherIsDrawnOn) {
  const Picture red(1, 1, 0xFF0000);
  Picture sheet(2, 1, 0x000080);
  Picture carried = sheet;
  EXPECT_EQ(carried.kept().data(), sheet.kept().data());
  sheet.blit(1, 0, 1, 1, red, 0, 0, RasterOp::copy);
  EXPECT_EQ(sheet.keptPixel(1, 0), 0xFF0000u);
  EXPECT_EQ(carried.keptPixel(1, 0), 0x000080u);
  Picture again = sheet;
  again.clear();
  EXPECT_EQ(again.keptPixel(1, 0), 0x000080u);
  EXPECT_EQ(sheet.keptPixel(1, 0), 0xFF0000u);
  // A picture copied onto itself through a copy that shares its pixels.
  Picture self = sheet;
  Picture alias = self;
  self.blit(0, 0, 1, 1, alias, 1, 0, RasterOp::copy);
  EXPECT_EQ(self.keptPixel(0, 0), 0xFF0000u);
  EXPECT_EQ(alias.keptPixel(0, 0), 0x000080u);
  EXPECT_TRUE(Picture().kept().empty());
}

TEST(PictureTest, MaskAndThenXorLaysACharacterOverTheGround) {
  Picture ground(2, 1, 0x336699);
  Picture mask(2, 1, 0xFFFFFF);
  Picture character(2, 1, 0x000000);
  mask.setPixel(0, 0, 0x000000);
  character.setPixel(0, 0, 0xCC2211);
  ground.blit(0, 0, 2, 1, mask, 0, 0, RasterOp::andOp);
  ground.blit(0, 0, 2, 1, character, 0, 0, RasterOp::xorOp);
  EXPECT_EQ(ground.keptPixel(0, 0), 0xCC2211u);
  EXPECT_EQ(ground.keptPixel(1, 0), 0x336699u);
}

TEST(PictureTest, BlitClipsAndLinesIncludeTheirEnds) {
  Picture box(3, 3, 0);
  Picture sheet(4, 4, 0xFFFFFF);
  box.blit(2, 2, 4, 4, sheet, 0, 0, RasterOp::copy);
  EXPECT_EQ(box.keptPixel(2, 2), 0xFFFFFFu);
  EXPECT_EQ(box.keptPixel(1, 1), 0u);
  Picture lines(5, 5, 0);
  lines.line(0, 4, 4, 4, 0x00FF00);
  EXPECT_EQ(lines.keptPixel(0, 4), 0x00FF00u);
  EXPECT_EQ(lines.keptPixel(4, 4), 0x00FF00u);
  lines.fillRect(3, 1, 1, 2, 0x0000FF);
  EXPECT_EQ(lines.keptPixel(1, 1), 0x0000FFu);
  EXPECT_EQ(lines.keptPixel(3, 2), 0x0000FFu);
  EXPECT_EQ(lines.keptPixel(4, 2), 0u);
}

TEST(PictureTest, PpmRoundTripAndBadFiles) {
  auto dir = std::filesystem::temp_directory_path() / "mirukadora-ppm-test";
  std::filesystem::create_directories(dir);
  Picture p(3, 2, 0x102030);
  p.setPixel(2, 1, 0xABCDEF);
  { std::ofstream(dir / "a.ppm", std::ios::binary) << base::encodePpm(p); }
  Picture back = base::loadPicture(dir / "a.ppm");
  EXPECT_EQ(back.keptPixel(2, 1), 0xABCDEFu);
  EXPECT_EQ(back.screenPixel(0, 0), 0x102030u);
  EXPECT_EQ(back.screen().data(), back.kept().data());  // a sheet read from a file, held once
  { std::ofstream(dir / "b.ppm", std::ios::binary) << "P6\n3 2\n255\nabc"; }
  EXPECT_THROW(base::loadPicture(dir / "b.ppm"), base::DataError);
  EXPECT_THROW(base::loadPicture(dir / "missing.ppm"), base::DataError);
  std::filesystem::remove_all(dir);
}

// A form that records the order in which its handlers run.
class RecordingForm : public base::Form {
 public:
  RecordingForm() : Form("test") {
    add(base::button("go", U"Go", 0, 0, 100, 100)).isDefault = true;
    add(base::makeControl(base::ControlKind::textBox, "name", U"", 0, 0, 100, 100)).maxLength = 3;
    add(base::optionButton("a", U"A", 0, 0, 10, 10)).value = true;
    add(base::optionButton("b", U"B", 0, 0, 10, 10));
  }
  void click(const std::string& c) override { events += "click " + c + ";"; }
  void keyDown(const std::string& c, int& k, int) override {
    events += "down[" + c + "]" + std::to_string(k) + ";";
    if (c.empty() && k == 99) k = 0;  // the preview swallows this key
  }
  void keyPress(const std::string& c, int& a) override {
    events += "press[" + c + "]" + std::to_string(a) + ";";
    if (a == '!') a = 0;
  }
  void change(const std::string& c) override { events += "change " + c + ";"; }
  std::string events;
};

TEST(FormTest, KeyPreviewSeesKeysFirstAndMaySwallowThem) {
  RecordingForm form;
  form.keyPreview = true;
  form.setFocus("name");
  form.userKey(65, 0, 'a');
  form.userKey(99, 0, 0);
  form.userKey(49, 0, '!');
  EXPECT_EQ(
      form.events,
      "down[]65;down[name]65;press[]97;press[name]97;change name;down[]99;down[]49;down[name]49;"
      "press[]33;");
  EXPECT_EQ(form["name"].text, U"a");
}

TEST(FormTest, TextBoxKeepsItsLengthLimit) {
  RecordingForm form;
  form.userType("name", U"abcd");
  EXPECT_EQ(form["name"].text, U"abc");
}

TEST(FormTest, EnterPressesTheDefaultButtonAndHiddenControlsTakeNoClick) {
  RecordingForm form;
  form.setFocus("name");
  form.userEnter();
  EXPECT_EQ(form.events, "click go;");
  form["go"].visible = false;
  form.events.clear();
  form.userClick("go");
  form.setFocus("name");
  form.userEnter();
  EXPECT_EQ(form.events, "down[name]13;press[name]13;");
}

TEST(FormTest, OptionButtonsSelectOneAtATime) {
  RecordingForm form;
  form.userClick("b");
  EXPECT_FALSE(form["a"].value);
  EXPECT_TRUE(form["b"].value);
}

}  // namespace
