// A monster file read into a slot of the problem tables. A file that reads must give every problem
// it holds at least one answer to compare the player's with.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/cp932.h"
#include "base/data_error.h"
#include "battle/monster_file.h"
#include "support/fuzz_input.h"
#include "world/problem_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput in(data, size);
  const int slot = 1 + in.pick(4);
  static world::ProblemTables tables;
  tables = {};
  try {
    base::RecordReader reader(base::decodeCp932(in.rest(), "MON1.DAT"), "MON1.DAT");
    battle::readMonsterRecords(tables, slot, reader);
  } catch (const base::DataError&) {
    return 0;
  }
  const auto s = static_cast<std::size_t>(slot);
  for (std::size_t p = 1; p <= 10; ++p) {
    const int count = tables.answerCount[s][p];
    if (count == 0) continue;  // the file held fewer problems
    if (count < 0 || count > 10) std::abort();
    bool any = false;
    for (std::size_t e = 1; e <= static_cast<std::size_t>(count); ++e)
      any = any || !tables.answerCode[s][p][e].empty();
    if (!any) {
      std::fprintf(stderr, "finding: problem %zu was read with no answer to compare\n", p);
      std::abort();
    }
  }
  return 0;
}
