#include "services/seisekiw_layout.h"

#include "base/control_table.h"

namespace services {

namespace {

using namespace base;

constexpr int listLeft = 120;
constexpr int listWidth = 4560;
constexpr int chartLeft = 4800;
constexpr int chartWidth = 4680;

Control heading(std::string name, Text caption, int top) {
  return bold(label(std::move(name), std::move(caption), listLeft, top, listWidth, 255));
}

Control list(std::string name, int top) {
  return listBox(std::move(name), listLeft, top, listWidth, 900);
}

}  // namespace

// The window is the main window's size, so that it fits wherever the main window does (beside it
// on the desktop, over it in the page).
void layOutSeisekiw(Form& w) {
  setLook(w, {.caption = U"成績", .width = 9660, .height = 7275, .growsToShowControls = false});
  // The hero's name and the summary of the log.
  w.add(withFont(label("Label1", U"", 120, 60, 9360, 360), Font{U"ＭＳ Ｐゴシック", 12, true}));
  w.add(label("Label2", U"", 120, 420, 9360, 255));

  w.add(heading("Label3", U"モンスターごと（はじめの答えで正解した回数）", 780));
  w.add(list("List1", 1020));
  w.add(heading("Label4", U"問題の種類ごと", 1980));
  w.add(list("List2", 2220));
  w.add(heading("Label5", U"さいきんの戦い（○正解 ×まちがい）", 3180));
  w.add(list("List3", 3420));
  w.add(heading("Label6", U"よくあるまちがい", 4380));
  w.add(list("List4", 4620));

  w.add(chartBox("Chart1", U"日ごとの正解の数", chartLeft, 780, chartWidth, 2280));
  w.add(chartBox("Chart2", U"答え1つにかかった秒数", chartLeft, 3180, chartWidth, 2340));
  // Each topic's mastery across the window, with where to practise the topics not mastered.
  w.add(bold(label("Label7",
                   U"マスターのようす（さいごの5回のうち4回、はじめの答えで正解ならマスター）",
                   listLeft, 5640, 9360, 255)));
  w.add(listBox("List5", listLeft, 5880, 7980, 1260));
  w.add(cancelButton(defaultButton(button("Command1", U"閉じる", 8280, 6765, 1200, 375))));
}

void placeSeisekiwBeside(Form& seisekiw, const Form& main) {
  seisekiw.left = main.left + main.width;
  seisekiw.top = main.top;
}

}  // namespace services
