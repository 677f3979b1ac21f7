#include "checker/proof.h"

#include <array>
#include <optional>
#include <string_view>

#include "answers/answers.h"
#include "checker/answer_check.h"
#include "checker/finished_form.h"
#include "checker/fraction_order.h"
#include "checker/refused_forms.h"

namespace checker {

namespace {

using answers::Truth;

// The line is passed in because a finding may point at the answer, the model line or the problem
// itself.
void add(Problem& problem, Kind kind, int line, std::string ja, std::string en) {
  problem.findings.push_back({kind, line, problem.number, std::move(ja), std::move(en)});
}

std::string quoted(const ListedAnswer& answer) {
  return "「" + shownCode(answer.code) + "」";
}
std::string quotedEn(const ListedAnswer& answer) {
  return "\"" + shownCode(answer.code) + "\"";
}

// The one formula the task is about: the problem's only formula part.
std::optional<answers::Node> problemFormula(const Problem& problem) {
  // Exactly one part may hold a formula: with both or neither the two flags are equal, and there
  // is no telling what the answers should be weighed against.
  const bool head = !problem.head[1].empty(), body = !problem.body[1].empty();
  if (head == body) return std::nullopt;
  auto parsed = answers::read(head ? problem.head[1] : problem.body[1]);
  if (!parsed) return std::nullopt;
  return parsed.tree;
}

// The formula with each named letter replaced by its value in brackets: what a pupil works out.
answers::Node atValues(const answers::Node& formula, const answers::Assignment& values) {
  // The brackets keep a negative value whole: with x=-3, a square of x becomes the square of (-3),
  // not minus the square of 3. A letter without a value, or whose value does not parse, stays as
  // it is.
  if (formula.kind == answers::Kind::letter && formula.text.size() == 1) {
    if (const auto v = values.find(formula.text[0]); v != values.end()) {
      if (auto value = answers::read(v->second))
        return {answers::Kind::group, {}, {*value.tree}, formula.column};
    }
  }
  answers::Node out = formula;
  for (auto& child : out.children) child = atValues(child, values);
  return out;
}

// Asked of the formula in prove, to see whether it fits the task, and of an answer in weigh, where
// a relation cannot answer a task about an expression.
bool isRelation(const answers::Node& n) {
  return n.kind == answers::Kind::relation || n.kind == answers::Kind::brace;
}

// How an answer stands against the task, before the listed damage is looked at.
enum class Standing { right, unfinished, notRight, unknown };

// The default is unknown, so "return {}" in the Prover means that the answer could not be decided.
// A reason is set for unfinished and must be there, since proveAnswers reads it without a test.
struct Weighed {
  Standing standing = Standing::unknown;
  std::optional<Unfinished> why;  // for unfinished
};

// Judges one answer at a time without looking at its damage or changing the problem. It keeps
// references, so the problem and the formula must outlive it.
class Prover {
 public:
  Prover(const Problem& problem, const answers::Node& formula)
      : problem_(problem), formula_(formula) {}

  // Tests the value first and the form second, so unfinished means that the value is right.
  // Solving tasks compare whole solution sets; the other tasks read from the wording compare the
  // answer with the formula's value.
  Weighed weigh(const answers::Node& answer) const {
    const Task task = problem_.task.task;
    if (task == Task::model) {
      // The model must be present here; proveByModel sets this task after checking that it is.
      if (!meetsModel(*problem_.model.model, answer)) return {Standing::notRight, std::nullopt};
      if (auto why = unfinishedWork(answer, false)) return {Standing::unfinished, why};
      return {Standing::right, std::nullopt};
    }
    if (task == Task::otherSolution) return weighOtherSolution(answer);
    if (task == Task::solve || task == Task::solveFor) {
      const Truth t = answers::isSolutionSet(formula_, answer);
      if (t == Truth::unknown) return {};
      if (t == Truth::no) return {Standing::notRight, std::nullopt};
      if (auto why = unfinishedWork(answer, false)) return {Standing::unfinished, why};
      return {Standing::right, std::nullopt};
    }
    // What is left are tasks about an expression, so an answer such as "x=3" is not right even if
    // its number is.
    if (isRelation(answer)) return {Standing::notRight, std::nullopt};
    if (!answers::equalInValue(formula_, answer)) return {Standing::notRight, std::nullopt};
    if (task == Task::intoRoot) {
      // The root must be the top of the tree with a whole number under it: √12 passes, while 2√3
      // has the same value but is unfinished.
      const bool oneRoot = answer.kind == answers::Kind::root &&
                           answers::wholeNumber(answer.children[0]).has_value();
      if (oneRoot) return {Standing::right, std::nullopt};
      return {Standing::unfinished, Unfinished{"√aの形ではありません", "it is not one root √a"}};
    }
    if (task == Task::factorise) {
      // Minus signs in front are looked through, so a sum behind one is still told that it is not
      // factored, rather than that its factoring is incomplete.
      const answers::Node* top = &answer;
      while (top->kind == answers::Kind::negative) top = &top->children[0];
      if (top->kind == answers::Kind::sum)
        return {Standing::unfinished,
                Unfinished{"因数分解されていません", "the expression is not factored"}};
      const Truth t = answers::fullyFactored(answer);
      if (t == Truth::unknown) return {};
      if (t == Truth::no)
        return {Standing::unfinished,
                Unfinished{"因数分解が終わっていません", "the factorisation is not complete"}};
      if (auto why = unfinishedWork(answer, true)) return {Standing::unfinished, why};
      return {Standing::right, std::nullopt};
    }
    if (auto why = unfinishedWork(answer, false)) return {Standing::unfinished, why};
    return {Standing::right, std::nullopt};
  }

 private:
  // "a=1[x=-4": with that coefficient, the equation has the solution given and this one, no other.
  Weighed weighOtherSolution(const answers::Node& answer) const {
    const char32_t coefficient = problem_.task.letter;
    // readOtherSolution leaves a single entry in values: the unknown with its given solution.
    const auto& [unknown, given] = *problem_.task.values.begin();
    const auto stated = answers::solutionsOf(answer);
    if (!stated || stated->size() != 1) return {Standing::notRight, std::nullopt};
    const auto& values = stated->front();
    // The answer must name the coefficient and the unknown and nothing else.
    const auto a = values.find(coefficient), other = values.find(unknown);
    if (values.size() != 2 || a == values.end() || other == values.end())
      return {Standing::notRight, std::nullopt};
    const base::Text letter(1, unknown);
    // A solution equal to the given one is written once, as for a double root. For x²+ax-12=0 with
    // 3 given, the answer "a=1[x=-4" leads to "x=3,-4".
    const base::Text both =
        letter + U"=" + given + (other->second == given ? U"" : U"," + other->second);
    const auto solutions = answers::read(both);
    if (!solutions) return {};
    // Just the coefficient is filled in, and the unknown stays to be solved for. The set must be
    // complete, so a wrong coefficient fails even when the other solution happens to fit.
    const Truth t =
        answers::isSolutionSet(atValues(formula_, {{coefficient, a->second}}), *solutions.tree);
    if (t == Truth::unknown) return {};
    if (t == Truth::no) return {Standing::notRight, std::nullopt};
    if (auto why = unfinishedWork(answer, false)) return {Standing::unfinished, why};
    return {Standing::right, std::nullopt};
  }

  const Problem& problem_;
  const answers::Node& formula_;
};

// A right answer that is not right, told why when its fractions, or the problem's, read as written
// numerator first: the same answer with them turned over would be right.
struct Hint {
  std::string ja, en;
};
Hint fractionHint(const Problem& problem, const answers::Node& formula,
                  const answers::Node& answer) {
  const auto meets = [](const Prover& prover, const answers::Node& tree) {
    const Standing s = prover.weigh(tree).standing;
    return s == Standing::right || s == Standing::unfinished;
  };
  const auto turned = withFractionsTurned(answer);
  if (turned && meets(Prover(problem, formula), *turned)) {
    const std::string code = shownCode(answers::codeOf(*turned));
    return {"（分数は分母を先に書きます：「" + code + "」なら合っています）",
            " (a fraction is written denominator first: \"" + code + "\" would be right)"};
  }
  const auto turnedFormula =
      problem.task.task == Task::model ? std::nullopt : withFractionsTurned(formula);
  if (!turnedFormula) return {};
  const Prover turnedProblem(problem, *turnedFormula);
  if (meets(turnedProblem, answer) || (turned && meets(turnedProblem, *turned))) {
    return {"（分数は分母を先に書きます：問題の式の分数が分子から書かれていないか確かめよう）",
            " (a fraction is written denominator first: the problem's fractions look written "
            "numerator first)"};
  }
  return {};
}

// The judge's view of a known wrong answer, were it not listed: the first right answer it is the
// same form as (the judge would take it as right), or else the first right answer of its value
// (the judge would refuse it with the remark on its form).
struct JudgesView {
  const ListedAnswer* sameForm = nullptr;
  const ListedAnswer* sameValue = nullptr;
};

JudgesView judgesView(const Problem& problem, const answers::Node& wrong) {
  JudgesView view;
  for (const auto& right : problem.answers) {
    if (!right.right()) continue;
    const auto parsed = answers::read(right.code);
    if (!parsed) continue;
    if (answers::sameForm(wrong, *parsed.tree)) {
      view.sameForm = &right;
      return view;
    }
    if (!view.sameValue && answers::equalInValue(wrong, *parsed.tree)) view.sameValue = &right;
  }
  return view;
}

void proveAnswers(Problem& problem, const answers::Node& formula) {
  const Prover prover(problem, formula);
  const std::string task = taskJa(problem.task.task), taskEnglish = taskEn(problem.task.task);
  bool allProved = true;
  for (const auto& answer : problem.answers) {
    const auto parsed = answers::read(answer.code);
    if (!parsed) continue;  // already reported as not well formed
    const JudgesView view = answer.right() ? JudgesView{} : judgesView(problem, *parsed.tree);
    if (view.sameForm) {
      add(problem, Kind::wrong, answer.line,
          "まちがいとされた" + quoted(answer) + "は" + std::to_string(view.sameForm->line) +
              "行目の正解" + quoted(*view.sameForm) + "と同じ形で、判定は正解にします",
          "the wrong answer " + quotedEn(answer) + " is the same form as the right answer " +
              quotedEn(*view.sameForm) + " of line " + std::to_string(view.sameForm->line) +
              ", which the judge takes as right");
      continue;
    }
    Weighed w = prover.weigh(*parsed.tree);
    // A right value in a form the judge refuses is a slip a teacher may list with its own remark.
    if (w.standing == Standing::right && view.sameValue) {
      add(problem, Kind::note, answer.line,
          "まちがいとされた" + quoted(answer) + "は" + std::to_string(view.sameValue->line) +
              "行目の正解" + quoted(*view.sameValue) +
              "と同じ値で別の形です（判定も、ここになければ形についてのひとことでまちがいにします"
              "）",
          "the wrong answer " + quotedEn(answer) + " has the value of the right answer " +
              quotedEn(*view.sameValue) + " of line " + std::to_string(view.sameValue->line) +
              " in another form (the judge, were it not listed, would refuse it with a remark on "
              "its form)");
      continue;
    }
    if (w.standing == Standing::unknown) {
      allProved = false;
      continue;
    }
    if (answer.right()) {
      if (w.standing == Standing::notRight) {
        const bool solving = checker::solving(problem.task.task),
                   modelled = problem.task.task == Task::model;
        const std::string given =
            modelled ? shownCode(modelAnswer(*problem.model.model)) : std::string();
        const Hint hint = fractionHint(problem, formula, *parsed.tree);
        add(problem, Kind::wrong, answer.line,
            "正解とされた" + quoted(answer) +
                (modelled  ? "はモデルの答え「" + given + "」と合いません"
                 : solving ? "は解の全体ではありません（解が欠けているか、解でないものがあります）"
                           : "は問題の式と等しくありません") +
                hint.ja,
            "the right answer " + quotedEn(answer) +
                (modelled  ? " is not what the model gives, \"" + given + "\""
                 : solving ? " is not the complete solution set (a solution is missing or false)"
                           : " is not equal to the problem") +
                hint.en);
      } else if (w.standing == Standing::unfinished) {
        add(problem, Kind::wrong, answer.line,
            "正解とされた" + quoted(answer) + "は最後まで" + task + "されていません：" + w.why->ja,
            "the right answer " + quotedEn(answer) + " is not finished (" + taskEnglish +
                "): " + w.why->en);
      }
    } else if (w.standing == Standing::right) {
      add(problem, Kind::wrong, answer.line,
          "まちがいとされた" + quoted(answer) + "は正しい答えです",
          "the wrong answer " + quotedEn(answer) + " is right");
    } else if (w.standing == Standing::unfinished) {
      const bool told = remarkNamesUnfinished(answer.remark);
      add(problem, told ? Kind::note : Kind::wrong, answer.line,
          "まちがいとされた" + quoted(answer) + "は値は正しいが途中の形です（" + w.why->ja + "）" +
              (told ? "" : "。ひとことがそれを言っていません"),
          "the wrong answer " + quotedEn(answer) + " has the right value but is unfinished (" +
              w.why->en + ")" + (told ? "" : "; its remark does not say so"));
    }
  }
  if (!allProved) {
    add(problem, Kind::notProved, problem.line,
        "問題" + std::to_string(problem.number) + "の答えの一部は確かめられませんでした",
        "some answers of problem " + std::to_string(problem.number) + " could not be weighed");
  }
}

// A word problem proved against its model line instead of its wording.
void proveByModel(Problem& problem) {
  if (!problem.model.model) {
    add(problem, Kind::wrong, problem.modelLine,
        "問題" + std::to_string(problem.number) + "のモデルを使えません：" + problem.model.error.ja,
        "the model of problem " + std::to_string(problem.number) +
            " cannot be used: " + problem.model.error.en);
    return;
  }
  // Replacing the task sends weigh into its model branch, which returns before the formula is
  // looked at. That is why an empty node will do below.
  problem.task.task = Task::model;
  proveAnswers(problem, answers::Node{});
  listRefusedForms(problem);
}

// Why a problem is not proved, and what the teacher can write so that it is.
void addUnproved(Problem& problem) {
  const std::string n = std::to_string(problem.number);
  if (problem.task.task != Task::unread) {
    const std::string wanted = solving(problem.task.task) ? "方程式か不等式" : "式";
    const std::string wantedEn =
        solving(problem.task.task) ? "an equation or inequality" : "an expression, not a relation";
    add(problem, Kind::notProved, problem.line,
        "問題" + n + "は「" + taskJa(problem.task.task) + "」と読めますが、確かめる" + wanted +
            "がありません：上か下のどちらか一方だけにgの行で" + wanted + "を書こう",
        "problem " + n + " is not proved: it reads as \"" + taskEn(problem.task.task) +
            "\" but has no formula to check: write " + wantedEn + " on a g line of one part only");
    return;
  }
  const Wordings& wordings = understoodWordings();
  add(problem, Kind::notProved, problem.line,
      "問題" + n + "は何を問うのか読めないので、確かめていません。読める問い方（tの行に書き、式は" +
          "gの行に1つ）：" + wordings.ja + "。文章題なら、開始行mの前に「#model」の行で答えを" +
          "書こう",
      "problem " + n + " is not proved: the checker cannot read what it asks. It reads a t line " +
          "such as " + wordings.en + ", with the formula on one g line; for a word problem, " +
          "write a #model line before the start line m");
}

}  // namespace

// One word found anywhere in the remark is enough, also inside a longer word. In proveAnswers a
// match turns a wrong finding into a note.
bool remarkNamesUnfinished(const base::Text& remark) {
  static constexpr std::u32string_view words[] = {
      U"約分",     U"簡単", U"最後",     U"分母",   U"有理化", U"まとめ", U"共通", U"くくり",
      U"整理",     U"形",   U"途中",     U"根号",   U"√",      U"もっと", U"まだ", U"完全",
      U"因数分解", U"展開", U"共通因数", U"残って", U"計算",   U"小さく"};
  for (auto word : words)
    if (remark.find(word) != base::Text::npos) return true;
  return false;
}

void prove(Problem& problem) {
  problem.task = readTask(problem.head[2], problem.body[2]);
  auto formula = problem.task.task == Task::unread ? std::nullopt : problemFormula(problem);
  // An equation to calculate or an expression to solve is a task the wording did not tell right.
  if (formula && isRelation(*formula) != solving(problem.task.task)) formula.reset();
  if (formula && problem.task.task == Task::valueAt)
    formula = atValues(*formula, problem.task.values);
  if (!formula && problem.modelLine != 0) return proveByModel(problem);
  if (problem.modelLine != 0) {
    add(problem, Kind::note, problem.modelLine,
        "問題" + std::to_string(problem.number) + "は問題文から確かめるので、モデルは使いません",
        "problem " + std::to_string(problem.number) +
            " is proved from its wording, so its model is not used");
  }
  if (!formula) {
    addUnproved(problem);
    return;
  }
  proveAnswers(problem, *formula);
  listRefusedForms(problem);
}

}  // namespace checker
