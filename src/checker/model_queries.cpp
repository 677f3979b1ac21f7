#include "checker/model_queries.h"

#include <algorithm>

#include "answers/answers.h"
#include "checker/folder_check.h"

namespace checker {

namespace {

using answers::Kind;
using answers::Node;

// The columns a tree takes in the answer box: a fraction its wider part and one column beside it,
// a root its sign and what is under it, a raised digit one column; a brace its wider line.
int columnsOf(const Node& n) {
  int sum = 0, widest = 0;
  for (const Node& c : n.children) {
    sum += columnsOf(c);
    widest = std::max(widest, columnsOf(c));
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
    case Kind::power:
      return columnsOf(n.children[0]) + 1;
    case Kind::group:
      return sum + 2;
    case Kind::times:
    case Kind::quotient:
    case Kind::relation:
    case Kind::list:
      return sum + between;
    case Kind::fraction:
      return widest + 1;
    case Kind::brace:
      return widest;
  }
  return sum;
}

std::string polynomialLine(const std::vector<answers::Term>& terms) {
  std::string out = "polynomial:";
  for (const answers::Term& t : terms) {
    out += " " + t.coefficient + "@";
    for (std::size_t i = 0; i < t.powers.size(); ++i)
      out += (i ? "," : "") + std::to_string(t.powers[i]);
  }
  return out;
}

}  // namespace

std::optional<std::string> answerQuery(const std::string& query, const std::string& argument) {
  if (query == "shape formula" || query == "shape text")
    return "shape: " + base::toUtf8(shapeOf(base::fromUtf8(argument), query == "shape formula"));
  if (query != "polynomial" && query != "columns") return std::nullopt;
  base::Text code = base::fromUtf8(argument);
  std::replace(code.begin(), code.end(), U'q', U',');
  const answers::Parsed read = answers::read(code);
  if (!read)
    return "error: column " + std::to_string(read.error.column) + ": " + read.error.english;
  if (query == "columns") return "columns: " + std::to_string(columnsOf(*read.tree));
  const auto terms = answers::polynomialOf(*read.tree);
  if (!terms) return "error: no polynomial with rational coefficients";
  return polynomialLine(*terms);
}

}  // namespace checker
