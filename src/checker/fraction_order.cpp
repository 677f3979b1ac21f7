#include "checker/fraction_order.h"

#include <utility>

namespace checker {

namespace {

bool turn(answers::Node& node) {
  bool any = false;
  for (auto& child : node.children) any = turn(child) || any;
  if (node.kind == answers::Kind::fraction && node.children.size() == 2) {
    std::swap(node.children[0], node.children[1]);
    any = true;
  }
  return any;
}

}  // namespace

std::optional<answers::Node> withFractionsTurned(const answers::Node& tree) {
  answers::Node turned = tree;
  if (!turn(turned)) return std::nullopt;
  return turned;
}

}  // namespace checker
