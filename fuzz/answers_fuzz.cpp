// Two answer codes from the alphabet (and a few outsiders) read, written back and compared as
// forms and by value, the first tried as a problem the second answers and as an equation solved
// under the second as its condition: no code may crash the reader, the weighing or the solving,
// a read code must write back to itself and read as typed into the same tree, and any code has a
// readable text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "answers/answers.h"
#include "answers/code_columns.h"
#include "answers/readable_text.h"
#include "support/fuzz_input.h"

namespace {

constexpr std::u32string_view codes = U"0123456789+-p*/()xyabc=<>nm,.rjk[ q";

base::Text code(fuzzing::FuzzInput& in) {
  base::Text out;
  while (!in.empty() && out.size() < 40) {
    const int b = in.byte();
    if (b == 0xff) break;
    out += codes[static_cast<std::size_t>(b) % codes.size()];
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput in(data, size);
  const base::Text a = code(in), b = code(in);
  const answers::Parsed pa = answers::read(a), pb = answers::read(b);
  if (pa && answers::codeOf(*pa.tree) != a) std::abort();
  if (!pa && (pa.error.column < 1 || pa.error.column > static_cast<int>(a.size()) + 1))
    std::abort();
  if (pa && answers::readAsTyped(a).tree != pa.tree) std::abort();
  answers::readableAnswer(a);
  if (const answers::Parsed typed = answers::readAsTyped(a)) answers::columnsOf(*typed.tree);
  if (answers::sameForm(a, b) != answers::sameForm(b, a)) std::abort();
  answers::equalInValue(a, b);
  if (pa && pb) {
    answers::isSolutionSet(*pa.tree, *pb.tree);
    answers::fullyFactored(*pa.tree);
    answers::polynomialOf(*pa.tree);
    if (const auto s = answers::solutionsOf(*pb.tree))
      for (const auto& one : *s) {
        answers::holdsAt(*pa.tree, one);
        answers::rationalValueAt(*pa.tree, one);
      }
    // A story's equation and its condition, as a model line gives them.
    answers::exactSolutions(*pa.tree, &*pb.tree);
    answers::linearSystemSolution(*pa.tree, &*pb.tree);
  }
  return 0;
}
