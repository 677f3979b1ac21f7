// Monster files MON<n>.DAT: the reader into a slot of the problem tables, and the rotation that
// picks each monster's next problem.
#pragma once

#include <array>

#include "base/records.h"

namespace world {
class Game;
}

namespace world {
struct ProblemTables;
}

namespace battle {

// Reads monDir/MON<mapMonsters(s)>.DAT into slot s, replacing what the slot held. A missing file,
// a record cut off by the end of the file or a file of fewer than ten problems raises DataError.
void readMonsterFile(world::Game& game, int slot);

// Where each problem of a monster file stands: the line of its start, of its four numbers and of
// each answer, 1-based (index 0 unused), for tools that speak of a problem by its line.
struct RecordLines {
  std::array<int, 11> start{};
  std::array<int, 11> numbers{};
  std::array<std::array<int, 11>, 11> answers{};  // [p][e]
};

// The same reading from a reader at the start of a monster file; answers how many problems it read.
// When lines is given, it learns where each problem and answer stood.
int readMonsterRecords(world::ProblemTables& tables, int slot, base::RecordReader& in,
                       RecordLines* lines = nullptr);

// Advances monster m's problem counter, 10 being followed by 1, and answers the coming problem.
int nextProblemSet(world::Game& game, int monster);

}  // namespace battle
