// Memory after an afternoon's play: the game in its real Qt windows with the SDL mixer (Qt's
// offscreen platform and SDL's dummy driver unless told), a hero who walks into ten maps, the
// ones he has not seen first, and fights five battles on the way, answering right. It prints the
// peak resident memory of the process at the end; bench/memory.sh sets it against the bare
// program's. With --trace it prints the memory after every map and every battle, to see what
// grows.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bot/atlas.h"
#include "bot/bot_windows.h"
#include "events/event_text.h"
#include "field/commands.h"
#include "first_field.h"
#include "formula/keypad_layout.h"
#include "services/save_files.h"
#include "services/textw.h"
#include "shell/adventure.h"
#include "shell/session.h"
#include "sound/mixer_sdl.h"
#include "sound/sound.h"
#include "support/install.h"
#include "ui/form_window.h"
#include "ui/qt_windows.h"
#include "world/field_view.h"
#include "world/rpgw.h"

namespace {

constexpr int mapsToEnter = 10;
constexpr int battlesToFight = 5;
constexpr long stepLimit = 5000;

// The process's own figure from /proc/self/status, in KiB.
long statusKib(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, length, field) == 0 && line[length] == ':')
      return std::stol(line.substr(length + 1));
  return -1;
}

// Where the resident memory is, by mapping (a library, the heap, anonymous memory), most first.
void printMappings() {
  std::ifstream smaps("/proc/self/smaps");
  std::map<std::string, long> rss;
  std::string line, name;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(':') > 8) {
      // "start-end perms offset dev inode   path": the path is the sixth field, if any.
      std::istringstream fields(line);
      std::string skip;
      for (int i = 0; i < 5; ++i) fields >> skip;
      std::getline(fields >> std::ws, name);
      if (name.empty()) name = "[anonymous]";
    } else if (line.rfind("Rss:", 0) == 0) {
      rss[name] += std::stol(line.substr(4));
    }
  }
  std::vector<std::pair<long, std::string>> most;
  for (const auto& [mapping, kib] : rss) most.emplace_back(kib, mapping);
  std::sort(most.rbegin(), most.rend());
  for (std::size_t i = 0; i < most.size() && i < 16; ++i)
    std::printf("%8ld KiB  %s\n", most[i].first, most[i].second.c_str());
}

const formula::KeypadKey* keyFor(char32_t c) {
  for (const auto& key : formula::keypadKeys)
    if (key.code == c) return &key;
  return nullptr;
}

class Walker {
 public:
  explicit Walker(bool trace) : trace_(trace) {
    QTimer::singleShot(0, &context_, [this] { start(); });
  }
  ~Walker() { sound::closeSound(game_.sound); }
  int failures() const { return failed_; }

 private:
  void start() {
    // The title screen's setting for the most problems: a battle every seven steps.
    bench::startOnTheFirstField(windows_, game_, 7);
    atlas_.note(game_);
    mapNo_ = game_.mapNo;
    report("field");
    next();
  }

  void next() {
    QTimer::singleShot(0, &context_, [this] { tick(); });
  }

  void report(const std::string& what) {
    if (trace_) {
      std::printf("%-28s maps %2d battles %d  VmRSS %6ld KiB  VmHWM %6ld KiB\n", what.c_str(),
                  maps_, battles_, statusKib("VmRSS"), statusKib("VmHWM"));
    }
  }

  void fail(const std::string& why) {
    std::fprintf(stderr, "memory_walk: %s (map %d, square %d, %d)\n", why.c_str(), game_.mapNo,
                 game_.heroX, game_.heroY);
    failed_ = 1;
    QCoreApplication::exit(1);
  }

  void tick() {
    if (auto* window = qobject_cast<ui::FormWindow*>(QApplication::activeModalWidget())) {
      next();
      windows_.entry([&] { hand(window->form()); });
      return;
    }
    if (inBattle_) {
      inBattle_ = false;
      report("after battle " + std::to_string(battles_));
    }
    if (stepping_) {
      next();  // a step is on its way; the window it opens is handed on the next tick
      return;
    }
    if (maps_ >= mapsToEnter && battles_ >= battlesToFight) {
      if (trace_) printMappings();
      QCoreApplication::exit(0);
      return;
    }
    if (++steps_ > stepLimit) return fail("the walk takes too many steps");
    if (path_.empty() && !plan()) return fail("no map to go to");
    const world::Command c = path_.front();
    path_.erase(path_.begin());
    if (!game_.rpgw->view.offers(c)) return fail("the field does not offer the step");
    const auto expected = atlas_.step(here(), c);
    next();
    stepping_ = true;
    windows_.entry([&] { field::perform(game_, c, field::From::button); });
    stepping_ = false;
    if (game_.mapNo != mapNo_) {
      mapNo_ = game_.mapNo;
      ++maps_;
      atlas_.note(game_);
      path_.clear();
      report("entered map " + std::to_string(mapNo_));
    } else if (!expected || expected->unseen || here() != expected->to) {
      path_.clear();  // a battle, a door or a person changed the way: look again
    }
  }

  bot::Square here() const { return {game_.mapNo, game_.heroX, game_.heroY}; }

  bot::Passes passes() const {
    return {events::keyLevel(game_, 3),
            game_.crests[1] != 0 && game_.crests[2] != 0 && game_.crests[3] != 0, game_.passLevel};
  }

  // The way into a map not seen yet, else into another map seen already.
  bool plan() {
    bot::Routes routes = atlas_.routesFrom(here(), passes());
    for (const auto& [square, step] : routes.unseenExits) {
      if (auto path = routes.to(square)) {
        path_ = *path;
        path_.push_back(step);
        return true;
      }
    }
    for (auto it = routes.reached.rbegin(); it != routes.reached.rend(); ++it) {
      if (it->map == game_.mapNo) continue;
      if (auto path = routes.to(*it)) {
        path_ = *path;
        return !path_.empty();
      }
    }
    return false;
  }

  // What a player who wants to walk on clicks in each window that opens on the way.
  void hand(base::Form& form) {
    const std::string& name = form.name();
    if (name == "pracw") {
      if (!inBattle_) {
        inBattle_ = true;
        ++battles_;
      }
      fight(form);
    } else if (name == "textw") {
      form.userClick(form["hai"].visible && form["hai"].enabled ? "iie" : "push");
    } else if (name == "okw" || name == "clickw" || name == "monw" || name == "deadw") {
      form.userClick("Command1");
    } else if (name == "itemw") {
      form.userClick("Command5");
    } else if (name == "convw") {
      form.userClick(form["Command1"].visible ? "Command2" : "kyan");
    } else if (name == "endw") {
      form.userClick("Command2");
    } else {
      fail("a window the walk does not know: " + name);
    }
  }

  void fight(base::Form& pracw) {
    const std::string enter(formula::enterKey.name);
    if (!pracw[enter].enabled) {
      pracw.userClick("Command1");
      return;
    }
    const int s = game_.monsterSlot, p = game_.problemSet;
    const auto& t = game_.problems;
    base::Text right = U"0";
    for (int e = 1; e <= t.answerCount[s][p] && e <= 10; ++e) {
      if (t.answerDamage[s][p][e] == -1) {
        right = t.answerCode[s][p][e];
        break;
      }
    }
    for (char32_t c : right)
      if (const formula::KeypadKey* key = keyFor(c)) pracw.userClick(std::string(key->name));
    pracw.userClick(enter);
  }

  bool trace_;
  testing_support::TempInstall install_;
  ui::QtWindows windows_{ui::QtWindows::Options{install_.appDir(), false, true}};
  bot::BotClock clock_;
  bot::BotRandom random_{1};
  sound::SdlMixer mixer_;
  shell::Session game_{windows_, clock_, random_, mixer_};
  bot::Atlas atlas_;
  std::vector<world::Command> path_;
  int mapNo_ = 0, maps_ = 0, battles_ = 0, failed_ = 0;
  long steps_ = 0;
  bool stepping_ = false, inBattle_ = false;
  QObject context_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  const bool trace = argc > 1 && std::strcmp(argv[1], "--trace") == 0;
  int status = 0;
  {
    Walker walker(trace);
    status = QApplication::exec();
    if (walker.failures()) status = 1;
  }
  std::printf("peak memory %ld KiB, resident at the end %ld KiB\n", statusKib("VmHWM"),
              statusKib("VmRSS"));
  return status;
}
