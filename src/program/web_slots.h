// The page's 書き出す and 読み込む beside the title screen: the page only moves the bytes, a
// download out and a chosen file in; the slot is packed, checked and put in place by the game.
#pragma once

#include "web/web_windows.h"
#include "world/game.h"

namespace program {

// Answers the page's requests "export" and "import PATH NAME" (the chosen file, written by the
// page at PATH in the program's memory, and its name) on the slot picked in the title's list.
void answerSlotRequests(web::WebWindows& windows, world::Game& game);

}  // namespace program
