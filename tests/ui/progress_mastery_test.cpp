// The 成績 window in its real Qt window shows each topic's mastery, and where to practise a topic
// not yet mastered, from the slot's log and the shipped world.
#include <gtest/gtest.h>

#include <QListWidget>
#include <cstdlib>
#include <string>

#include "maps/monster_places.h"
#include "services/learning_log.h"
#include "services/mastery.h"
#include "ui/real_game.h"

namespace {

using testing_support::Player;
using testing_support::press;
using testing_support::Steps;

// A battle against a monster of the intermediate level, won at the first answer or after a
// wrong one.
std::string battle(int monster, bool rightFirst) {
  services::LogRow r;
  r.when = "2026-04-01 10:00:00";
  r.difficulty = 2;
  r.monster = monster;
  r.problemFile = "MON12/MON" + std::to_string(monster) + ".DAT";
  r.problem = 1;
  r.verdict = rightFirst ? services::LogVerdict::right : services::LogVerdict::unknown;
  std::string lines = services::logLine(r) + "\r\n";
  if (rightFirst) return lines;
  r.attempt = 2;
  r.verdict = services::LogVerdict::right;
  return lines + services::logLine(r) + "\r\n";
}

QStringList rowsOf(QListWidget* list) {
  QStringList rows;
  for (int i = 0; list && i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

TEST(ProgressMasteryTest, TheWindowShowsEachTopicsStateAndWhereToPractise) {
  testing_support::RealGame p;
  QStringList rows;
  std::string opened;
  Steps steps = p.beginAdventure();
  steps.push_back([&] {
    // Five battles won at once against monster 1, two against monster 2 with one mistake.
    std::string log = std::string(services::logHeader) + "\r\n";
    for (int i = 0; i < 5; ++i) log += battle(1, true);
    log += battle(2, false) + battle(2, true);
    p.install.writeBytes("DATA1/" + services::logFileName(p.game.selectedSlot), log);
    press(Qt::Key_R);
  });
  steps.push_back([&] {
    opened = p.top();
    QWidget* w = testing_support::modalWindow();
    if (w && getenv("DUMP")) w->grab().save(getenv("DUMP"));
    if (w) rows = rowsOf(w->findChild<QListWidget*>("List5"));
    p.end();
  });
  Player player(std::move(steps));
  p.run();
  ASSERT_EQ(opened, "seisekiw");

  const auto places = maps::practicePlaces(p.game);
  ASSERT_TRUE(places.count(2));
  const QString place = QString::fromStdU32String(places.at(2));
  EXPECT_FALSE(place.isEmpty());
  ASSERT_GE(rows.size(), 5);
  EXPECT_EQ(rows[0], QString::fromUtf8("多項式の加法と減法　マスター"));
  EXPECT_EQ(rows[1], QString::fromUtf8("単項式の乗法と除法　れんしゅう中（さいごの2回で1回正解）"));
  EXPECT_EQ(rows[2], QString::fromUtf8("　→ 単項式の乗法と除法を練習するなら、") + place +
                         QString::fromUtf8("へ行こう"));
  // A topic not met yet shows so, with where its monsters walk.
  EXPECT_EQ(rows[3], QString::fromUtf8("連立方程式　まだ"));
  EXPECT_TRUE(rows[4].contains(QString::fromUtf8("連立方程式を練習するなら、")));
}

}  // namespace
