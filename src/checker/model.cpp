/*
 * Reads the model of a task from a line of text and compares answers with it. readModel splits the
 * text at blanks and parses each part; a value model is kept as it stands, while a solve model
 * goes to solvedModel, which works out the solutions. The resulting Model has one of value, system
 * or solutions filled, and modelAnswer and meetsModel test them in that order. Errors come back
 * inside the ModelReading, in both languages.
 */
#include "checker/model.h"

namespace checker {

namespace {

using answers::Kind;
using answers::Node;
using base::Text;

// What a part of the model is, for its error: the value, the equation, the condition, the numbers.
struct Part {
  const char* ja;
  const char* en;
};

// Gives nullopt when the part was read; otherwise the message quotes the part and names the column
// where reading stopped.
std::optional<ModelError> notWellFormed(const Text& code, const answers::Parsed& parsed,
                                        Part part) {
  if (parsed) return std::nullopt;
  const std::string shown = base::toUtf8(code), column = std::to_string(parsed.error.column);
  return ModelError{std::string(part.ja) + "「" + shown + "」の" + column + "文字目：" +
                        base::toUtf8(parsed.error.japanese),
                    std::string("the ") + part.en + " \"" + shown + "\", column " + column + ": " +
                        parsed.error.english};
}

constexpr Part valuePart{"値", "value"}, equationPart{"式", "equation"},
    conditionPart{"条件", "condition"}, givesPart{"gives の値", "numbers given"};

ModelReading failed(std::string ja, std::string en) {
  return {std::nullopt, {std::move(ja), std::move(en)}};
}

// The text split at its blanks.
std::vector<Text> words(const Text& text) {
  std::vector<Text> out;
  Text word;
  for (char32_t c : text) {
    // The full-width space of Japanese text splits words too. Since blanks always split, a formula
    // in a model cannot contain one.
    if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'　') {
      if (!word.empty()) out.push_back(std::move(word));
      // The word may just have been moved from, so it is cleared before it is filled again.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

Text joined(const std::vector<Text>& values, const Text& before) {
  Text out;
  // The values 1 and 2 with x= before them give x=1,x=2; with nothing before them, 1,2.
  for (const Text& v : values) out += (out.empty() ? U"" : U",") + before + v;
  return out;
}

// The items of a bare list ("x,x+1"), or the one expression.
std::vector<Node> itemsOf(const Node& n) {
  if (n.kind == Kind::list) return n.children;
  return {n};
}

// A list counts here even when its items are plain numbers, unlike in holdsRelation, which lets
// the list x,x+1 pass and stops at x=1,2.
bool isRelation(const Node& n) {
  return n.kind == Kind::relation || n.kind == Kind::brace || n.kind == Kind::list;
}

bool holdsRelation(const Node& n) {
  if (n.kind == Kind::relation || n.kind == Kind::brace) return true;
  for (const Node& c : n.children)
    if (holdsRelation(c)) return true;
  return false;
}

// "y=2x+3" or "2x+3=y" gives 2x+3: the value a letter is said to have.
const Node* saidValue(const Node& n) {
  if (n.kind != Kind::relation || n.text != U"=" || n.children.size() != 2) return nullptr;
  // The left side is tried first, so x=y gives y. The pointer leads into n, which must outlive it.
  if (n.children[0].kind == Kind::letter) return &n.children[1];
  if (n.children[1].kind == Kind::letter) return &n.children[0];
  return nullptr;
}

ModelReading solvedModel(const Node& equation, const Node* conditions, const Node* gives) {
  Model model;
  // A brace or list of equations is a system and needs exactly one solution, so it is settled here
  // apart from the single equation.
  if (equation.kind == Kind::brace || equation.kind == Kind::list) {
    if (gives)
      return failed("連立方程式のモデルには gives を使えません",
                    "a model of a system cannot say what it gives");
    model.system = answers::linearSystemSolution(equation, conditions);
    if (!model.system)
      return failed("連立方程式がただ1組の有理数の解をもちません（条件に合うもの）",
                    "the system has no single rational solution that meets the condition");
    return {model, {}};
  }
  const auto solved = answers::exactSolutions(equation, conditions);
  if (!solved)
    return failed(
        "方程式の解を求められません（使えるのは、1つの文字の方程式で、1次と2次の式に因数分解"
        "できるもの）",
        "the equation's solutions cannot be found exactly (an equation in one letter "
        "whose factors are of degree one or two)");
  // An empty list means the equation was solved but nothing remained, which is a different error
  // from not being able to solve it.
  if (solved->values.empty())
    return conditions ? failed("条件に合う解がありません", "no solution meets the condition")
                      : failed("方程式に実数の解がありません", "the equation has no real solution");
  if (!gives) {
    const Text letter(1, solved->letter);
    // Both x=1,x=2 and the bare 1,2 are kept, so meetsModel accepts either. The form with the
    // letter comes first and is the one modelAnswer shows.
    for (const Text& code : {joined(solved->values, letter + U"="), joined(solved->values, U"")})
      model.solutions.push_back(*answers::read(code).tree);
    return {model, {}};
  }
  // Puts each solution into the gives expressions. With x,x+1 the solution 3 gives 3,4 and the
  // solution -4 gives -4,-3.
  for (const Text& v : solved->values) {
    std::vector<Text> named;
    for (const Node& item : itemsOf(*gives)) {
      const auto code = answers::rationalValueAt(item, {{solved->letter, v}});
      if (!code)
        return failed("gives の値が有理数になりません（解が有理数のときに使えます）",
                      "what the model gives is no rational number (gives needs rational "
                      "solutions)");
      named.push_back(*code);
    }
    const Node numbers = *answers::read(joined(named, U"")).tree;
    // Solutions may differ as long as the numbers agree: 3 and -3 both give 9 for x². For 3,4
    // against -4,-3 the model is refused, unless a condition leaves just one solution.
    if (!model.solutions.empty() && !answers::equalInValue(model.solutions.front(), numbers))
      return failed("方程式の解ごとに答えの数が変わります（条件で解を1つにしよう）",
                    "the numbers the answer names differ from one solution to another (a "
                    "condition should leave one)");
    if (model.solutions.empty()) model.solutions.push_back(numbers);
  }
  return {model, {}};
}

}  // namespace

bool isModelLine(const Text& line) {
  return line.compare(0, modelMarker.size(), modelMarker) == 0;
}

ModelReading readModel(const Text& text) {
  const std::vector<Text> w = words(text);
  if (w.empty() || (w[0] != U"value" && w[0] != U"solve"))
    return failed("モデルは value か solve で始めます", "a model begins with value or solve");
  if (w.size() < 2) return failed("モデルの式がありません", "the model has no formula");
  const auto formula = answers::read(w[1]);
  if (auto error = notWellFormed(w[1], formula, w[0] == U"value" ? valuePart : equationPart))
    return {std::nullopt, *error};
  if (w[0] == U"value") {
    if (w.size() != 2)
      return failed("value のモデルは値を1つだけ書きます", "a value model holds one value alone");
    Model model;
    model.value = *formula.tree;
    return {model, {}};
  }
  std::optional<Node> conditions, gives;
  for (std::size_t i = 2; i < w.size(); i += 2) {
    // Refuses a keyword with nothing after it, an unknown keyword and a second if or gives. The
    // two may come in either order.
    if (i + 1 >= w.size() || (w[i] != U"if" && w[i] != U"gives") ||
        (w[i] == U"if" ? conditions : gives))
      return failed("solve の式のあとには「if 条件」と「gives 値」を1つずつ書けます",
                    "after the equation of solve come at most one \"if CONDITION\" and one "
                    "\"gives VALUES\"");
    const auto part = answers::read(w[i + 1]);
    if (auto error = notWellFormed(w[i + 1], part, w[i] == U"if" ? conditionPart : givesPart))
      return {std::nullopt, *error};
    (w[i] == U"if" ? conditions : gives) = *part.tree;
  }
  if (gives && holdsRelation(*gives))
    return failed("gives には式を書きます", "gives names expressions, not relations");
  // A part that was not written is passed as a null pointer.
  return solvedModel(*formula.tree, conditions ? &*conditions : nullptr, gives ? &*gives : nullptr);
}

base::Text modelAnswer(const Model& model) {
  if (model.value) return answers::codeOf(*model.value);
  if (model.system) {
    Text out;
    // The equations are joined by a [ between them, as in x=1[y=2.
    for (const auto& [letter, value] : *model.system)
      out += (out.empty() ? U"" : U"[") + Text(1, letter) + U"=" + value;
    return out;
  }
  return model.solutions.empty() ? Text() : answers::codeOf(model.solutions.front());
}

bool meetsModel(const Model& model, const Node& answer) {
  if (model.value) {
    const Node& v = *model.value;
    if (answers::equalInValue(v, answer)) return true;
    // A value model of 2x+3 also accepts y=2x+3, whose stated value is compared instead. The next
    // test does the same the other way round, for a model written y=2x+3 and a bare answer.
    if (!isRelation(v))
      if (const Node* said = saidValue(answer)) return answers::equalInValue(v, *said);
    if (!isRelation(answer))
      if (const Node* said = saidValue(v)) return answers::equalInValue(*said, answer);
    return false;
  }
  if (model.system) {
    const auto stated = answers::solutionsOf(answer);
    // The answer must state one solution with as many letters as the model. With equal counts,
    // finding every model letter below also rules out extra ones.
    if (!stated || stated->size() != 1 || stated->front().size() != model.system->size())
      return false;
    for (const auto& [letter, value] : *model.system) {
      const auto given = stated->front().find(letter);
      if (given == stated->front().end() || !answers::equalInValue(value, given->second))
        return false;
    }
    return true;
  }
  // Matching one of the kept forms is enough; a model with none accepts nothing.
  for (const Node& form : model.solutions)
    if (answers::equalInValue(form, answer)) return true;
  return false;
}

}  // namespace checker
