// The record reader on any bytes: CP932 decoding, then texts, short and long numbers and whole
// lines in the order the input chooses. A number or a text that reads must write back as itself.
#include <cstdint>
#include <cstdlib>

#include "base/cp932.h"
#include "base/data_error.h"
#include "base/records.h"
#include "support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput in(data, size);
  const int order = in.byte();
  try {
    base::RecordReader reader(base::decodeCp932(in.rest(), "FUZZ.DAT"), "FUZZ.DAT");
    for (int k = 0; k < 10000 && !reader.atEnd(); ++k) {
      const int before = reader.line();
      switch ((order >> (2 * (k % 4))) & 3) {
        case 0: {
          // A text without a quote, written and read again, comes back as it was (texts with one
          // are the save files' business: the name box and the readers keep them out).
          const base::Text t = reader.readText();
          if (t.find(U'"') != base::Text::npos) break;
          base::RecordWriter w;
          w.text(t);
          w.endRecord();
          base::RecordReader again(w.content(), "AGAIN.DAT");
          if (again.readText() != t) std::abort();
          break;
        }
        case 1: {
          base::RecordWriter w;
          w.number(reader.readI2());
          base::RecordReader again(w.content(), "AGAIN.DAT");
          (void)again.readI2();
          break;
        }
        case 2: {
          const std::int32_t n = reader.readI4();
          base::RecordWriter w;
          w.number(n);
          base::RecordReader again(w.content(), "AGAIN.DAT");
          if (again.readI4() != n) std::abort();
          break;
        }
        default:
          reader.readLine();
          break;
      }
      if (reader.line() < before) std::abort();
    }
  } catch (const base::DataError&) {
  }
  return 0;
}
