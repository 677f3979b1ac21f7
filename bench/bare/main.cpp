// The bare program the game's start-up is measured against: a Qt window of the title screen's
// size with one label, and SDL2_mixer opened as the game opens it. It ends the first time the
// event loop has nothing left to do after the window was painted, as the game does with
// --exit-at-title.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/title_idle.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  bool sound = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (sound) Mix_AllocateChannels(2);

  QWidget window;
  window.setFixedSize(640, 460);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QString::fromUtf8("ミルカドラ"), &window));
  window.show();

  ui::atFirstIdleAfterPaint(window, [] { QCoreApplication::exit(0); });
  int status = app.exec();
  if (sound) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return status;
}
