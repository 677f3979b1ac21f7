// The keypad of the battle window: its buttons, the keyboard that types the same codes, when both
// are usable, and the boxes the answer is drawn in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/picture.h"
#include "battle/pracw.h"
#include "formula/answer_code.h"
#include "formula/keypad_layout.h"
#include "support/test_game.h"

namespace {

using base::Text;

// A battle window that notes the presses of enter in place of judging the answer, which the
// battle's tests cover.
class TestPracw : public battle::Pracw {
 public:
  using battle::Pracw::Pracw;
  void click(const std::string& control) override {
    if (control == "enter") {
      ++enterPresses;
      return;
    }
    battle::Pracw::click(control);
  }
  int enterPresses = 0;
};

// Builds a battle window over a small installation with a glyph strip whose colours tell the
// glyphs apart, so a test can read from one pixel which glyph was drawn. The window starts with
// its keypad switched off; a test that types has to call startAnswer or setKeypadEnabled first.
class KeypadTest : public ::testing::Test {
 protected:
  // The strip, graDir and glyphSheetX are set up before the window is made, because the window
  // takes its hidden glyph picture from them.
  KeypadTest() {
    // A strip whose glyph g is a block of colour g + 1 over its whole cell.
    base::Picture strip(303, 19, 0);
    // The colour is g + 1 so that glyph 0 differs from the background 0. The 37 cells of 8 pixels
    // end at x 295, inside the width of 303.
    for (int g = 0; g <= 36; ++g)
      strip.fillRect(8 * g, 0, 8 * g + 7, 15, static_cast<base::Rgb>(g + 1));
    test.install.writeBytes("GRA1/glyphs.ppm", base::encodePpm(strip));
    test.game.graDir = test.install.appDir() + "GRA1/";
    // The sheet position counts cells, not pixels: glyph 7 is in cell 7, which begins at pixel 56.
    for (int g = 0; g < formula::glyphCount; ++g) test.game.glyphSheetX[g] = g;
    pracw = std::make_unique<TestPracw>(test.game);
  }

  // The fight command's start of an answer.
  void startAnswer() {
    // The 3 chooses the answer box, kaitouw. These two calls also drop what was typed before,
    // which EachButtonSendsItsCodeAndGivesTheFocusToEnter relies on when it starts a new answer
    // for each key.
    pracw->formulaInput(U"\r", 3);
    pracw->formulaInput(U"", 3);
    // Without this the buttons and the keyboard would type nothing.
    pracw->setKeypadEnabled(true);
    pracw->setFocus("enter");
  }

  const Text& answer() const { return test.game.formulaState.answerText; }

  // Sends a key press with both its key code and its character. Letters share the key code of
  // their upper case, so 'a' goes out as key 65 with character 97; other characters use their own
  // value for both.
  void typeKey(char32_t ch) {
    const int ascii = static_cast<int>(ch);
    pracw->userKey(ascii >= 'a' && ascii <= 'z' ? ascii - 32 : ascii, 0, ascii);
  }

  // Must stay declared before pracw: members are destroyed in reverse order, so the window goes
  // before the game it was built on.
  testing_support::TestGame test;
  std::unique_ptr<TestPracw> pracw;
};

TEST_F(KeypadTest, ButtonsSitAtTheirPlacesWithTheirCaptions) {
  struct Button {
    const char* name;
    Text caption;
    int left, top, width, height;
    double points;
  };
  const Button buttons[] = {
      {"hiku", U"-", 6240, 3240, 375, 375, 12},        {"tasu", U"+", 6720, 3240, 375, 390, 12},
      {"cp", U"±", 7200, 3240, 375, 375, 12},          {"cr", U"√", 7680, 3240, 375, 375, 12},
      {"bx", U"χ", 6240, 3720, 375, 375, 12},          {"by", U"ｙ", 6750, 3720, 375, 375, 12},
      {"ca", U"ａ", 7200, 3720, 375, 375, 12},         {"cb", U"ｂ", 7680, 3720, 375, 375, 12},
      {"cc", U"ｃ", 8160, 3720, 375, 375, 12},         {"wa", U"=", 6240, 4200, 375, 375, 12},
      {"c7", U"7", 6720, 4200, 375, 375, 12},          {"c8", U"8", 7200, 4200, 375, 375, 12},
      {"c9", U"9", 7680, 4200, 375, 375, 12},          {"bs", U"BS", 8160, 4200, 615, 375, 12},
      {"dai", U"<", 6240, 4680, 375, 390, 12},         {"c4", U"4", 6720, 4680, 375, 375, 12},
      {"c5", U"5", 7200, 4680, 375, 375, 12},          {"c6", U"6", 7680, 4680, 375, 375, 12},
      {"ck", U"分数", 8160, 4680, 555, 375, 9.75},     {"shou", U">", 6240, 5160, 375, 375, 12},
      {"c1", U"1", 6720, 5160, 375, 390, 12},          {"c2", U"2", 7200, 5160, 375, 375, 12},
      {"c3", U"3", 7680, 5160, 375, 375, 12},          {"cj", U"乗", 8160, 5160, 375, 375, 12},
      {"daiwa", U"≦", 6240, 5640, 375, 375, 12},       {"C0", U"0", 6720, 5640, 375, 375, 12},
      {"kan", U",", 7200, 5640, 375, 375, 12},         {"piri", U".", 7680, 5640, 375, 390, 12},
      {"enter", U"Enter", 8160, 5640, 615, 390, 9.75}, {"shouwa", U"≧", 6240, 6120, 375, 375, 12},
      {"ck1", U"(", 6720, 6120, 375, 375, 12},         {"ck2", U")", 7200, 6120, 375, 375, 12},
      {"kakko", U"{", 7680, 6120, 375, 375, 12},
  };
  // Beside the battle's four commands, the window's buttons are the keypad's.
  int count = 0;
  for (const auto& control : pracw->controls())
    if (control->kind == base::ControlKind::button && control->name.rfind("Command", 0) != 0)
      ++count;
  EXPECT_EQ(count, 33);
  for (const auto& b : buttons) {
    const base::Control& c = (*pracw)[b.name];
    EXPECT_EQ(c.kind, base::ControlKind::button) << b.name;
    EXPECT_EQ(c.caption, b.caption) << b.name;
    EXPECT_EQ(c.left, b.left) << b.name;
    EXPECT_EQ(c.top, b.top) << b.name;
    EXPECT_EQ(c.width, b.width) << b.name;
    EXPECT_EQ(c.height, b.height) << b.name;
    EXPECT_EQ(c.font.family, U"ＭＳ Ｐゴシック") << b.name;
    EXPECT_EQ(c.font.points, b.points) << b.name;
  }
}

TEST_F(KeypadTest, TheBoxesAndTheGlyphStrip) {
  struct Box {
    const char* name;
    int left, top, width, height;
  };
  const Box boxes[] = {{"pracg1", 240, 720, 5535, 735},
                       {"pracg2", 240, 1590, 5535, 1215},
                       {"kaitouw", 210, 3570, 4215, 1335}};
  for (const auto& b : boxes) {
    const base::Control& c = (*pracw)[b.name];
    EXPECT_EQ(c.kind, base::ControlKind::pictureBox) << b.name;
    EXPECT_EQ(c.left, b.left) << b.name;
    EXPECT_EQ(c.top, b.top) << b.name;
    EXPECT_EQ(c.width, b.width) << b.name;
    EXPECT_EQ(c.height, b.height) << b.name;
    // The picture is measured in pixels, the control in twips: kaitouw is 4215 / 15 = 281 wide and
    // 1335 / 15 = 89 high.
    EXPECT_EQ(c.picture.width(), b.width / 15) << b.name;
    EXPECT_EQ(c.picture.height(), b.height / 15) << b.name;
    EXPECT_EQ(c.picture.backColor(), 0u) << b.name;
    // The box has to keep its drawing, since the formula is drawn piece by piece and the other
    // tests read it back with keptPixel.
    EXPECT_TRUE(c.picture.keep()) << b.name;
  }
  const base::Control& numw = (*pracw)["numw"];
  // Never shown; it only holds the strip from which the glyphs are copied, in the strip's full
  // size.
  EXPECT_FALSE(numw.visible);
  EXPECT_EQ(numw.picture.width(), 303);
  EXPECT_EQ(numw.picture.height(), 19);
  EXPECT_EQ(pracw->caption, U"モンスターが現れた！");
  EXPECT_EQ(pracw->width, 9000);
  EXPECT_EQ(pracw->height, 7065);
}

TEST_F(KeypadTest, KeypadEnterAndPreviewAreSwitchedTogether) {
  // True only if every key of the table, the enter button and keyPreview agree. Enter is asked for
  // separately because it is not one of keypadKeys, and keyPreview is what lets the window see the
  // keyboard.
  auto all = [&](bool enabled) {
    for (const auto& key : formula::keypadKeys)
      if ((*pracw)[std::string(key.name)].enabled != enabled) return false;
    return (*pracw)["enter"].enabled == enabled && pracw->keyPreview == enabled;
  };
  EXPECT_TRUE(all(false));  // until a fight begins
  pracw->setKeypadEnabled(true);
  EXPECT_TRUE(all(true));
  pracw->setKeypadEnabled(false);
  EXPECT_TRUE(all(false));
  // Switched off, neither the buttons nor the keyboard type anything.
  pracw->userClick("c5");
  typeKey(U'5');
  EXPECT_EQ(answer(), U"");
  EXPECT_EQ(pracw->enterPresses, 0);
}

TEST_F(KeypadTest, EachButtonSendsItsCodeAndGivesTheFocusToEnter) {
  for (const auto& key : formula::keypadKeys) {
    startAnswer();
    // Backspace needs something to delete and the power something to stand on, so a 2 is typed
    // first. The answer then ends as "" for '\b' and "2j" for 'j'; any other key starts alone and
    // leaves just its own code.
    if (key.code == U'\b' || key.code == U'j') pracw->userClick("c2");
    pracw->userClick(std::string(key.name));
    const Text expected = key.code == U'\b' ? U"" : key.code == U'j' ? U"2j" : Text(1, key.code);
    EXPECT_EQ(answer(), expected) << key.name;
    // The focus has to return to enter after each click, or the Enter key would press the keypad
    // button again instead of judging the answer.
    EXPECT_EQ(pracw->focus(), "enter") << key.name;
  }
  // Enter typed after a key judges the answer; it types nothing.
  startAnswer();
  pracw->userClick("c3");
  pracw->userEnter();
  EXPECT_EQ(pracw->enterPresses, 1);
  EXPECT_EQ(answer(), U"3");
}

TEST_F(KeypadTest, ButtonsDrawInTheAnswerBox) {
  startAnswer();
  pracw->userClick("c7");
  const base::Picture& box = (*pracw)["kaitouw"].picture;
  // Column 0 of the answer begins at x 24 and y 10, and each column is 8 wide. Glyph 7 has colour
  // 7 + 1 = 8, and (31, 25) on the screen is the last pixel of its cell.
  EXPECT_EQ(box.keptPixel(24, 10), 8u);    // glyph 7
  EXPECT_EQ(box.screenPixel(31, 25), 8u);  // shown at once
  EXPECT_EQ(box.keptPixel(32, 10), 35u);   // the cursor, glyph 34, in column 1
  // The same spot in another box is still background, so the key was drawn in the answer box
  // alone.
  EXPECT_EQ((*pracw)["pracg1"].picture.keptPixel(24, 10), 0u);
}

TEST_F(KeypadTest, TheKeyboardTypesTheSameCodes) {
  startAnswer();
  for (char32_t ch : Text(U"x=2j*3/y ")) typeKey(ch);
  EXPECT_EQ(answer(), U"x=2j*3/y");  // the blank adds nothing
  // Backspace has the value 8 both as key code and as character.
  pracw->userKey(8, 0, 8);           // Backspace
  EXPECT_EQ(answer(), U"x=2j*3/");
  // Goes out with key code 88, the same as 'x'; only the character differs, so the character
  // decides what is typed.
  typeKey(U'X');  // upper case is not in the alphabet
  EXPECT_EQ(answer(), U"x=2j*3/");
  pracw->userEnter();
  EXPECT_EQ(pracw->enterPresses, 1);
  EXPECT_EQ(answer(), U"x=2j*3/");  // Enter is not passed to the formula
}

}  // namespace
