#include "shell/pupilw.h"

#include "services/quitting.h"
#include "shell/pupilw_layout.h"

namespace shell {

Pupilw::Pupilw(world::Game& game, const services::ClassSetting& setting)
    : Form("pupilw"), game_(game), setting_(setting) {
  layOutPupilw(*this);
  const base::Text inClass = setting.classCode.empty()
                                 ? base::Text()
                                 : U"クラス " + base::fromUtf8(setting.classCode) + U" の";
  (*this)["Label1"].caption = inClass + U"出席番号を入れてください";
}

void Pupilw::load() {
  placePupilw(*this, *game_.rpgw);
  setFocus("Text1");
}

void Pupilw::click(const std::string& control) {
  if (control != "Command1") return;
  const std::string number = attendanceNumber((*this)["Text1"].text);
  if (number.empty()) {
    (*this)["Label2"].caption = U"出席番号は 1 から 99 までの数です";
    (*this)["Text1"].text.clear();
    setFocus("Text1");
    return;
  }
  pupilId_ = services::pupilIdOf(setting_, number);
  close();
}

void Pupilw::queryUnload(int reason) {
  services::closeRequest(game_, reason);
}

std::string attendanceNumber(const base::Text& typed) {
  int n = 0;
  int digits = 0;
  for (char32_t c : typed) {
    if (c == U' ' || c == U'　') continue;
    if (c >= U'０' && c <= U'９') c = c - U'０' + U'0';
    if (c < U'0' || c > U'9' || ++digits > 3) return "";
    n = n * 10 + static_cast<int>(c - U'0');
  }
  return n >= 1 && n <= 99 ? std::to_string(n) : "";
}

std::string askPupilId(world::Game& game, const services::ClassSetting& setting) {
  Pupilw pupilw(game, setting);
  game.windows.runModal(pupilw);
  return pupilw.pupilId();
}

}  // namespace shell
