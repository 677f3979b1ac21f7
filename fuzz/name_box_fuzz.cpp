// Names as the name box keeps them: whatever it keeps must come back the same after a save and a
// reload, so it must survive being written as CP932 and read again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/cp932.h"
#include "base/data_error.h"
#include "base/text.h"
#include "shell/title_screen.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Characters from anywhere in the first planes, two bytes each: typed, pasted or from an input
  // method, all reach the box.
  base::Text typed;
  fuzzing::FuzzInput in(data, size);
  while (!in.empty()) {
    const int high = in.byte();
    typed += static_cast<char32_t>((high << 8 | in.byte()) % 0x30000);
  }
  const base::Text kept = shell::storableName(typed);
  base::Text reloaded;
  try {
    reloaded = base::decodeCp932(base::encodeCp932(kept, "SAVE1.DAT"), "SAVE1.DAT");
  } catch (const base::DataError& e) {
    std::fprintf(stderr, "finding: the name box kept a name the slot cannot hold: %s\n", e.what());
    std::abort();
  }
  if (reloaded != kept) {
    std::fprintf(stderr, "finding: the name %s comes back from the slot as %s\n",
                 base::toUtf8(kept).c_str(), base::toUtf8(reloaded).c_str());
    std::abort();
  }
  return 0;
}
