#include "checker/model_queries.h"

#include <algorithm>

#include "answers/answers.h"
#include "answers/code_columns.h"
#include "checker/folder_check.h"

namespace checker {

namespace {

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
  // The generators leave a fraction a column to spare.
  if (query == "columns") return "columns: " + std::to_string(answers::columnsOf(*read.tree, 1));
  const auto terms = answers::polynomialOf(*read.tree);
  if (!terms) return "error: no polynomial with rational coefficients";
  return polynomialLine(*terms);
}

}  // namespace checker
