// A picture file read as the game reads its sheets, written again, read again: the same pixels.
// Then drawn from, at places the input chooses, into a picture box.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "base/data_error.h"
#include "base/picture.h"
#include "support/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput in(data, size);
  const int dx = in.byte() - 128, dy = in.byte() - 128, w = in.byte(), h = in.byte();
  const int sx = in.byte() - 128, sy = in.byte() - 128;
  const auto op = static_cast<base::RasterOp>(in.pick(3));
  fuzzing::FileSwap swap("GRA1/fuzz.ppm", in.rest());
  const auto path = fuzzing::sharedInstall().dir() / "GRA1/fuzz.ppm";
  base::Picture picture;
  try {
    picture = base::loadPicture(path);
  } catch (const base::DataError&) {
    return 0;
  }
  fuzzing::FileSwap again("GRA1/again.ppm", base::encodePpm(picture));
  const auto reread = base::loadPicture(fuzzing::sharedInstall().dir() / "GRA1/again.ppm");
  if (reread.width() != picture.width() || reread.height() != picture.height() ||
      reread.kept() != picture.kept()) {
    std::abort();
  }
  base::Picture box(64, 48, 0x123456);
  box.blit(dx, dy, w, h, picture, sx, sy, op);
  return 0;
}
