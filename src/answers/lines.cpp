#include "answers/lines.h"

namespace answers {

bool holdsPlusMinus(const Node& t) {
  if (t.kind == Kind::plusMinus) return true;
  for (const Node& c : t.children)
    if (holdsPlusMinus(c)) return true;
  return false;
}

Node withSign(const Node& t, int sign) {
  if (t.kind == Kind::plusMinus) {
    Node term = withSign(t.children[0], sign);
    return sign > 0 ? term : Node{Kind::negative, {}, {std::move(term)}, t.column};
  }
  Node out = t;
  for (Node& c : out.children) c = withSign(c, sign);
  return out;
}

namespace {

std::vector<Node> itemsOf(const Node& line) {
  std::vector<Node> given = line.kind == Kind::list ? line.children : std::vector<Node>{line};
  std::vector<Node> items;
  const Node* lastRelation = nullptr;
  for (const Node& g : given) {
    Node item = g;
    if (g.kind == Kind::relation) {
      // A chain such as 1<x<3 clears this, so a bare value after it stays bare. The pointer looks
      // into given, which must not change during the loop.
      lastRelation = g.children.size() == 2 ? &g : nullptr;
    } else if (lastRelation) {
      item = Node{Kind::relation, lastRelation->text, {lastRelation->children[0], g}, g.column};
    }
    if (holdsPlusMinus(item)) {
      // One sign serves the whole item: x=1p2 becomes x=1+2 and x=1-2.
      items.push_back(withSign(item, 1));
      items.push_back(withSign(item, -1));
    } else {
      items.push_back(std::move(item));
    }
  }
  return items;
}

// The letter a solution gives a value to ("x=2" or "2=x"), or 0.
char32_t letterGiven(const Node& item) {
  if (item.kind != Kind::relation || item.text != U"=" || item.children.size() != 2) return 0;
  for (const Node& side : item.children)
    if (side.kind == Kind::letter) return side.text[0];
  return 0;
}

}  // namespace

std::vector<std::vector<Node>> linesOf(const Node& answer) {
  if (answer.kind == Kind::brace) return {itemsOf(answer.children[0]), itemsOf(answer.children[1])};
  std::vector<Node> items = itemsOf(answer);
  // "x=2,y=1", a system's solution on one line, stands for the brace "x=2[y=1".
  if (answer.kind == Kind::list && items.size() == 2 && letterGiven(items[0]) != 0 &&
      letterGiven(items[1]) != 0 && letterGiven(items[0]) != letterGiven(items[1]))
    return {{items[0]}, {items[1]}};
  return {std::move(items)};
}

}  // namespace answers
