#include "answers/code_columns.h"

#include <algorithm>

namespace answers {

int columnsOf(const Node& n, int fractionMargin) {
  int sum = 0, widest = 0;
  for (const Node& c : n.children) {
    const int columns = columnsOf(c, fractionMargin);
    sum += columns;
    widest = std::max(widest, columns);
  }
  const int between = static_cast<int>(n.children.size()) - 1;
  switch (n.kind) {
    case Kind::number:
    case Kind::letter:
      return static_cast<int>(n.text.size());
    case Kind::negative:
    case Kind::plusMinus:
    case Kind::positive:
    case Kind::root:
      return 1 + sum;
    case Kind::sum: {
      // A term after a minus or ± carries its sign; any other term after the first has a "+".
      int plus = 0;
      for (std::size_t i = 1; i < n.children.size(); ++i)
        plus += n.children[i].kind != Kind::negative && n.children[i].kind != Kind::plusMinus;
      return sum + plus;
    }
    case Kind::product:
      return sum;
    case Kind::power:  // the raised digit, none where the code has only the power mark
      return columnsOf(n.children[0], fractionMargin) + static_cast<int>(n.children[1].text.size());
    case Kind::group:  // a bracket left open has no closing one
      return sum + (n.open ? 1 : 2);
    case Kind::times:
    case Kind::quotient:
    case Kind::relation:
    case Kind::list:
      return sum + between;
    case Kind::fraction:  // only the denominator typed, as wide as it
      return n.open ? columnsOf(n.children[1], fractionMargin) : widest + fractionMargin;
    case Kind::brace:
      return widest;
  }
  return sum;
}

}  // namespace answers
