// Monster files MON<n>.DAT: the reader into a slot of the problem tables, and the rotation that
// picks each monster's next problem.
#pragma once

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

// The same reading from a reader at the start of a monster file; answers how many problems it read.
int readMonsterRecords(world::ProblemTables& tables, int slot, base::RecordReader& in);

// Advances monster m's problem counter, 10 being followed by 1, and answers the coming problem.
int nextProblemSet(world::Game& game, int monster);

}  // namespace battle
