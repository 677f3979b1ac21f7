// The help viewer: the contents and the map topic in the gothic face, a notice for a missing page
// or one that is no sane file, usable beside an open modal window, and closed by the quit paths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>
#include <filesystem>

#include "base/control_table.h"
#include "support/install.h"
#include "ui/qt_windows.h"

namespace {

struct HelpTest : ::testing::Test {
  HelpTest() : windows({install.appDir(), false, true}) {}
  QTextBrowser* browser() { return windows.help().browser(); }
  testing_support::TempInstall install;
  ui::QtWindows windows;
};

TEST_F(HelpTest, ContentsAndMapTopicOpenInTheGothicFaceOnTheScreen) {
  windows.helpContents();
  ASSERT_NE(browser(), nullptr);
  EXPECT_TRUE(windows.help().isOpen());
  EXPECT_EQ(browser()->source().fileName(), "index.html");
  EXPECT_EQ(browser()->documentTitle(), QString::fromUtf8("ミルカドラ ヘルプ"));
  EXPECT_TRUE(browser()->toPlainText().contains(QString::fromUtf8("答えの入力のしかた")));
  EXPECT_EQ(QFontInfo(browser()->font()).family(), "IPAGothic");
  QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(browser()->pos())) << "the help window opens on the screen";
  EXPECT_LE(browser()->x() + browser()->width(), screen.right() + 1) << "and fits into it across";

  windows.helpTopic(1002);
  EXPECT_EQ(browser()->source().fileName(), "topic1002.html");
  EXPECT_TRUE(browser()->toPlainText().contains(QString::fromUtf8("地図")));

  // Every page the contents links to is there.
  for (const char* page : {"hajimeru.html", "field.html", "tatakai.html", "kotae.html",
                           "machi.html", "takara.html", "kiroku.html"}) {
    browser()->setSource(
        QUrl::fromLocalFile(QString::fromStdString(install.appDir()) + "HELP/" + page));
    EXPECT_FALSE(browser()->documentTitle().isEmpty()) << page;
  }
  windows.helpQuit();
  EXPECT_FALSE(windows.help().isOpen());
}

// The player makes the game twice as large with the help open: the help grows with it, face and
// window, and back again.
TEST_F(HelpTest, AnOpenHelpFollowsAChangeOfTheGamesSize) {
  windows.helpContents();
  ASSERT_NE(browser(), nullptr);
  const QSize once = browser()->size();
  const int face = browser()->font().pixelSize();
  windows.changeScale(2);
  EXPECT_EQ(browser()->font().pixelSize(), 2 * face);
  EXPECT_EQ(browser()->height(), 2 * once.height());
  windows.changeScale(1);
  EXPECT_EQ(browser()->font().pixelSize(), face);
  EXPECT_EQ(browser()->height(), once.height());
}

// The map topic shows the picture the build draws from the maps, whole across the viewer at the
// size it opens with where the screen has room beside the game (the test screen has less).
TEST_F(HelpTest, TheMapTopicShowsTheWorldPictureWithoutScrollingAcross) {
  std::filesystem::copy_file(MIRUKADORA_WORLD_MAP, install.dir() / "HELP" / "worldmap.png");
  windows.helpTopic(1002);
  ASSERT_NE(browser(), nullptr);
  browser()->resize(560, 480);
  browser()->show();
  QApplication::processEvents();
  QVariant picture =
      browser()->document()->resource(QTextDocument::ImageResource, QUrl("worldmap.png"));
  QImage image = picture.value<QImage>();
  if (image.isNull()) image = picture.value<QPixmap>().toImage();
  ASSERT_FALSE(image.isNull()) << "the page shows no world picture";
  EXPECT_GT(image.height(), 100);
  EXPECT_LE(image.width(), browser()->viewport()->width());
  EXPECT_EQ(browser()->horizontalScrollBar()->maximum(), 0);
  windows.helpQuit();
}

TEST_F(HelpTest, AMissingPageShowsANoticeAndTheGameGoesOn) {
  install.remove("HELP/topic1002.html");
  windows.helpTopic(1002);
  ASSERT_NE(browser(), nullptr);
  EXPECT_TRUE(browser()->toPlainText().contains(QString::fromUtf8("見つかりませんでした")));
  EXPECT_TRUE(windows.messages().empty());
  EXPECT_FALSE(windows.ending());
}

// A page grown huge by accident, or a folder in a page's place, is told as the missing page is, and
// nothing of it is loaded.
TEST_F(HelpTest, APageThatIsNoSaneFileShowsANoticeAndTheGameGoesOn) {
  const std::filesystem::path page =
      std::filesystem::path(install.appDir()) / "HELP/topic1002.html";
  const struct {
    const char* what;
    void (*make)(const std::filesystem::path&);
    const char* told;
  } cases[] = {
      {"a 2 GB page",
       [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 2ull << 30); },
       "大きすぎます"},
      {"a folder",
       [](const std::filesystem::path& p) {
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       },
       "ファイルではありません"},
  };
  for (const auto& c : cases) {
    c.make(page);
    windows.helpTopic(1002);
    ASSERT_NE(browser(), nullptr) << c.what;
    EXPECT_TRUE(browser()->toPlainText().contains(QString::fromUtf8(c.told)))
        << c.what << ": " << browser()->toPlainText().toStdString();
    EXPECT_TRUE(windows.messages().empty()) << c.what;
    EXPECT_FALSE(windows.ending()) << c.what;
    windows.helpQuit();
  }
}

TEST_F(HelpTest, HelpStaysUsableWhileAModalWindowIsOpenAndEndingClosesIt) {
  struct Main : base::Form {
    Main() : Form("rpgw") {
      width = 9660;
      height = 7275;
      add(base::button("Command7", U"Help", 120, 120, 855, 375));
    }
    void click(const std::string&) override { ++clicks; }
    int clicks = 0;
  } main;
  base::Form dialog("textw");
  dialog.width = 3000;
  dialog.height = 2000;
  windows.showMain(main);
  int scrolled = -1;
  bool ended = false;
  QTimer::singleShot(0, [&] {
    QTimer::singleShot(0, [&] {
      windows.helpContents();
      browser()->resize(300, 120);
      QApplication::processEvents();
      QTest::keyClick(browser()->windowHandle(), Qt::Key_End);
      scrolled = browser()->verticalScrollBar()->value();
      QWidget* help = windows.windowOf(main)->widgetOf("Command7");
      QTest::mouseClick(windows.windowOf(main)->windowHandle(), Qt::LeftButton, {},
                        help->geometry().center());
      windows.entry([&] { windows.endProgram(); });
    });
    try {
      windows.runModal(dialog);
    } catch (const base::ProgramEnd&) {
      ended = true;
    }
  });
  QApplication::exec();
  EXPECT_TRUE(ended);
  EXPECT_GT(scrolled, 0) << "the help took the key although a modal window was open";
  EXPECT_EQ(main.clicks, 0) << "the main window waits for the modal window";
  EXPECT_FALSE(windows.help().isOpen());
}

}  // namespace
