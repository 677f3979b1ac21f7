#include "checker/model_command.h"

#include <map>

#include "checker/finished_form.h"
#include "checker/model.h"
#include "checker/model_queries.h"

namespace checker {

namespace {

// The generators ask about one model many times over.
const ModelReading& modelOf(const base::Text& text) {
  // Failed readings are kept too. Adding entries to a std::map leaves references to older ones
  // valid, so the returned reference stays good.
  static std::map<base::Text, ModelReading> read;
  auto found = read.find(text);
  if (found == read.end()) found = read.emplace(text, readModel(text)).first;
  return found->second;
}

}  // namespace

std::string weighLine(const std::string& utf8Line) {
  std::string line = utf8Line;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const auto tab = line.find('\t');
  if (tab == std::string::npos) return "error: a line is MODEL, a tab, then CODE";
  if (auto answer = answerQuery(line.substr(0, tab), line.substr(tab + 1))) return *answer;
  const ModelReading& model = modelOf(base::fromUtf8(line.substr(0, tab)));
  if (!model.model) return "error: " + model.error.en;
  base::Text code = base::fromUtf8(line.substr(tab + 1));
  for (char32_t& c : code)
    if (c == U'q') c = U',';
  const auto answer = answers::read(code);
  if (!answer)
    return "error: column " + std::to_string(answer.error.column) + ": " + answer.error.english;
  if (!meetsModel(*model.model, *answer.tree)) return "not right";
  if (const auto why = unfinishedWork(*answer.tree, false)) return "unfinished: " + why->en;
  return "right";
}

void weighLines(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) out << weighLine(line) << std::endl;
}

}  // namespace checker
