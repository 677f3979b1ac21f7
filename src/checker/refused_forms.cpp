#include "checker/refused_forms.h"

#include <cstdint>
#include <functional>
#include <optional>

#include "checker/answer_check.h"
#include "checker/keypad_check.h"

namespace checker {

namespace {

using answers::Kind;
using answers::Node;

Node make(Kind kind, std::vector<Node> children, base::Text text = {}) {
  Node n;
  n.kind = kind;
  n.children = std::move(children);
  n.text = std::move(text);
  return n;
}

Node number(std::int64_t v) {
  return make(Kind::number, {}, base::fromUtf8(std::to_string(v)));
}

// True of 3/4 but not of x/2; the callers rely on it before they read both whole numbers without a
// test.
bool numberFraction(const Node& n) {
  return n.kind == Kind::fraction && answers::wholeNumber(n.children[0]) &&
         answers::wholeNumber(n.children[1]);
}

// Applies a rewrite of one node everywhere in a tree, children first; tells whether it changed.
bool rewrite(Node& n, const std::function<bool(Node&)>& rule) {
  bool changed = false;
  // The call stands before "|| changed" on purpose: the other way round, the first changed child
  // would keep its later siblings from being rewritten.
  for (auto& child : n.children) changed = rewrite(child, rule) || changed;
  return rule(n) || changed;
}

// 0.5 as ½, and a fraction whose decimal ends (denominators of 2s and 5s) as that decimal.
bool decimalOrFraction(Node& n) {
  if (n.kind == Kind::number) {
    const auto dot = n.text.find(U'.');
    // Needs a digit after the point. The limit of 12 characters also keeps the power of ten below
    // well within 64 bits.
    if (dot == base::Text::npos || dot + 1 >= n.text.size() || n.text.size() > 12) return false;
    base::Text digits = n.text.substr(0, dot) + n.text.substr(dot + 1);
    Node asWhole = make(Kind::number, {}, digits);
    auto top = answers::wholeNumber(asWhole);
    if (!top) return false;
    std::int64_t bottom = 1;
    for (std::size_t i = dot + 1; i < n.text.size(); ++i) bottom *= 10;
    // The bottom is a power of ten, so 2 and 5 are the only primes that can cancel. For 2.5 this
    // starts from 25/10 and ends at 5/2.
    std::int64_t a = *top, b = bottom;
    while (b % 2 == 0 && a % 2 == 0) a /= 2, b /= 2;
    while (b % 5 == 0 && a % 5 == 0) a /= 5, b /= 5;
    n = make(Kind::fraction, {number(a), number(b)});
    return true;
  }
  if (numberFraction(n)) {
    std::int64_t a = *answers::wholeNumber(n.children[0]), b = *answers::wholeNumber(n.children[1]);
    // This also keeps zero from the loops below, which would divide it for ever.
    if (b <= 1) return false;
    int places = 0;
    std::int64_t rest = b;
    while (rest % 2 == 0) rest /= 2;
    while (rest % 5 == 0) rest /= 5;
    // Another prime is left in the bottom as written, as with 1/3, so the fraction is not turned
    // into a decimal.
    if (rest != 1) return false;
    // Looks for the fewest places that make the division come out even: 3/8 needs scale 1000 and 3
    // places. No places means a whole number such as 4/2, and more than five are given up.
    std::int64_t scale = 1;
    while ((scale * a) % b != 0 && places < 6) scale *= 10, ++places;
    if (places == 0 || places >= 6) return false;
    // For 3/8 the digits are "375"; a zero goes in front so that one stands before the point,
    // giving "0.375".
    std::string digits = std::to_string(scale * a / b);
    while (static_cast<int>(digits.size()) <= places) digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - places, '.');
    n = make(Kind::number, {}, base::fromUtf8(digits));
    return true;
  }
  return false;
}

bool holds(const Node& n, const std::function<bool(const Node&)>& what) {
  if (what(n)) return true;
  for (const auto& child : n.children)
    if (holds(child, what)) return true;
  return false;
}

// Fractions beside decimals in one answer is no way a pupil writes.
bool mixed(const Node& n) {
  // The decimal rule turns both ways at once, so ½x+0.5 would become 0.5x+½; this test drops such
  // a result.
  return holds(n, [](const Node& m) { return m.kind == Kind::fraction; }) &&
         holds(n, [](const Node& m) {
           return m.kind == Kind::number && m.text.find(U'.') != base::Text::npos;
         });
}

}  // namespace

std::vector<Node> otherWritings(const Node& answer) {
  std::vector<Node> out;
  Node other = answer;
  if (rewrite(other, decimalOrFraction) && !mixed(other)) out.push_back(std::move(other));
  return out;
}

void listRefusedForms(Problem& problem) {
  for (const auto& answer : problem.answers) {
    if (!answer.right()) continue;
    const auto parsed = answers::read(answer.code);
    if (!parsed) continue;
    for (const Node& other : otherWritings(*parsed.tree)) {
      const base::Text code = answers::codeOf(other);
      // Guards against a rewrite that changed the value: a note must not offer a wrong answer.
      if (!answers::equalInValue(other, *parsed.tree)) continue;
      // A code the keypad refuses is one no pupil can enter, so it needs no note.
      if (typeCode(code, 3).refusedAt != base::Text::npos) continue;
      bool listed = false;
      // Listed mistakes count as well as right answers: a form the teacher has already given
      // damage needs no note.
      for (const auto& known : problem.answers)
        listed = listed || known.code == code || answers::sameForm(known.code, code);
      if (listed) continue;
      const std::string shown = shownCode(code);
      // Plain Kind means answers::Kind in this file, so the finding's kind is written with its
      // namespace.
      problem.findings.push_back(
          {checker::Kind::note, answer.line, problem.number,
           "「" + shown +
               "」と書いても正解と同じ値ですが、判定はまちがいにします（認めるなら答えに加えてくだ"
               "さい）",
           "\"" + shown +
               "\" has the right value too, but the judge refuses it (list it if it "
               "should be accepted)"});
    }
  }
}

}  // namespace checker
