// The help viewer: the game's help pages in a window of their own beside the game.
#pragma once

#include <QString>
#include <memory>

class QTextBrowser;

namespace ui {

class HelpViewer {
 public:
  // folder holds index.html (the contents) and topic<n>.html.
  explicit HelpViewer(QString folder);
  ~HelpViewer();
  void showContents();
  void showTopic(int topic);
  void quit();
  bool isOpen() const;
  // Follows a change of the game's size while the help is open: its window and face grow or
  // shrink with the game's.
  void rescale();
  // The help stands to the right of the main window, whose width in twips this is.
  void standBeside(int gameWidthTwips) { gameWidth_ = gameWidthTwips; }
  QTextBrowser* browser() const { return browser_.get(); }

 private:
  void showPage(const QString& file);
  void placeBesideTheGame();
  QString folder_;
  std::unique_ptr<QTextBrowser> browser_;
  int gameWidth_ = 0;
  int shownAt_ = 1;  // the game's size when the help window was last sized
};

}  // namespace ui
