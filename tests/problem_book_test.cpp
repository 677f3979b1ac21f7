// The problem book as a teacher reviewing a set reads it: a contents list, each monster under its
// difficulty, number and topic with the maps where the hero meets it, and the answers drawn large
// enough to read, cut to what they take of the answer box.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "checker/file_check.h"
#include "checker/problem_book.h"
#include "maps/monster_places.h"

namespace {

namespace fs = std::filesystem;

const fs::path data = fs::path(MIRUKADORA_SOURCE_DIR) / "data";

std::string bookOf(const std::vector<fs::path>& files) {
  std::vector<checker::FileReport> reports;
  for (const auto& f : files) reports.push_back(checker::checkFile(f));
  return checker::problemBook(reports, [](const base::Text&, int, const std::string& name) {
    return "book_images/" + name + ".png";
  });
}

TEST(ProblemBook, ListsTheMonstersByTopicAndTheirPlacesInTheWorld) {
  const std::string book = bookOf({data / "MON11" / "MON1.DAT", data / "MON13" / "MON30.DAT"});
  // The contents, then the headings: difficulty, monster and the topic of the file's first comment.
  const auto contents = book.find("<nav>");
  ASSERT_NE(contents, std::string::npos);
  const auto first = book.find("<a href=\"#f1\">初級 1 正負の数のたし算とひき算</a>", contents);
  const auto second = book.find("<a href=\"#f2\">上級 30 ", contents);
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(second, std::string::npos);
  EXPECT_NE(book.find("id=\"f1\">\n<h2>初級 1 正負の数のたし算とひき算</h2>"), std::string::npos);
  static const std::regex heading("<h2>([^<]*)</h2>");
  for (std::sregex_iterator h(book.begin(), book.end(), heading), end; h != end; ++h)
    EXPECT_EQ((*h)[1].str().find(".DAT"), std::string::npos) << (*h)[1];

  // Where each stands: the maps the world check finds naming it, a master's hall told apart.
  const auto places = maps::monsterPlaces(data);
  ASSERT_TRUE(places.count(1) && places.count(30) && places.count(34));
  EXPECT_NE(book.find("<p class=\"places\">出会う場所：地図1 南の野原</p>"), std::string::npos);
  const auto thirty = book.find("出会う場所：", book.find("id=\"f2\""));
  ASSERT_NE(thirty, std::string::npos);
  const std::string line = book.substr(thirty, book.find("</p>", thirty) - thirty);
  for (const auto& p : places.at(30))
    EXPECT_NE(line.find("地図" + std::to_string(p.map) + " " + base::toUtf8(p.title)),
              std::string::npos)
        << line;
  EXPECT_FALSE(places.at(34).front().walking);
}

TEST(ProblemBook, DrawsTheAnswersAtTwiceTheBattlesSizeCutToTheirDrawing) {
  const std::string book = bookOf({data / "MON11" / "MON1.DAT"});
  // Answer 1 of problem 1 is -8: two columns beside the margin, one line, each pixel doubled.
  EXPECT_NE(book.find("<span class=\"answer\" style=\"width:104px;height:80px\"><img "
                      "src=\"book_images/f1p1e1.png\" width=\"562\" height=\"178\""),
            std::string::npos);
  EXPECT_NE(book.find("src=\"book_images/f1p1b.png\" width=\"738\" height=\"162\""),
            std::string::npos);

  const std::pair<const char32_t*, checker::Extent> cases[] = {
      {U"-8", {8 * (2 + 4) + 4, 40}},
      {U"x=k2k-3pr13rk", {8 * (2 + 6 + 4) + 4, 40}},             // as wide as its wider part
      {U"x=2[y=-1", {8 * (4 + 4) + 4, 76}},                      // two lines
      {U"x2j-3x", {8 * (5 + 4) + 4, 40}},                        // a power on its digit's column
      {U"123456789012345678901234567", {8 * (27 + 4) + 4, 40}},  // the last column
      // Counted on the reader's tree: brackets and a root in a fraction, a code cut short.
      {U"k(x+1)kr2rk", {8 * (5 + 4) + 4, 40}},
      {U"x=k2k1", {8 * (3 + 4) + 4, 40}},
  };
  for (const auto& [code, extent] : cases) {
    const auto e = checker::drawnExtent(code);
    EXPECT_EQ(e.width, extent.width) << base::toUtf8(code);
    EXPECT_EQ(e.height, extent.height) << base::toUtf8(code);
  }
}

TEST(ProblemBook, AFileApartFromTheWorldIsNamedByItsFileAndHasNoPlaces) {
  const fs::path fixture = fs::path(MIRUKADORA_SOURCE_DIR) / "tests" / "checker_fixtures" / "good";
  const std::string book = bookOf({fixture / "MON1.DAT"});
  EXPECT_NE(book.find("<h2>" + (fixture / "MON1.DAT").string() + "</h2>"), std::string::npos);
  EXPECT_EQ(book.find("出会う場所"), std::string::npos);
}

}  // namespace
