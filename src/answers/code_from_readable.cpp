#include "answers/code_from_readable.h"

#include <vector>

namespace answers {

namespace {

using base::Text;

// An item of the text: a sign of the code, or a term (a number, a letter, a root, a bracket, a
// fraction) with any power raised on it.
struct Item {
  bool sign = false;
  bool slash = false;  // a fraction's slash
  Text code;
  Text inside;  // for a bracket standing alone: what it holds, without the brackets
  bool bracket = false;
};

char32_t narrow(char32_t c) {
  if (c >= U'０' && c <= U'９') return c - U'０' + U'0';
  if (c >= U'ａ' && c <= U'ｚ') return c - U'ａ' + U'a';
  if (c == U'χ' || c == U'Ｘ' || c == U'X') return U'x';
  if (c == U'Ｙ' || c == U'Y') return U'y';
  if (c == U'（') return U'(';
  if (c == U'）') return U')';
  if (c == U'＋') return U'+';
  if (c == U'－' || c == U'−') return U'-';
  if (c == U'＝') return U'=';
  if (c == U'＜') return U'<';
  if (c == U'＞') return U'>';
  if (c == U'．') return U'.';
  if (c == U'／') return U'/';
  return c;
}

bool isDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'.';
}
bool isLetter(char32_t c) {
  return Text(U"xyabc").find(c) != Text::npos;
}

// The index of the bracket that closes the one at open, or the end of the text.
std::size_t closing(const Text& t, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < t.size(); ++i) {
    if (t[i] == U'(') ++depth;
    if (t[i] == U')' && --depth == 0) return i;
  }
  return t.size();
}

Text convert(const Text& t);

// The code of a run of terms written side by side, and whether it is one bracket alone.
Text runCode(const std::vector<Item>& run, bool whole) {
  if (whole && run.size() == 1 && run[0].bracket) return run[0].inside;
  Text code;
  for (const auto& item : run) code += item.code;
  return code;
}

// Joins the terms beside each slash into a fraction, the denominator first.
Text fold(const std::vector<Item>& items) {
  std::vector<Item> out;
  std::vector<Item> run;
  std::vector<Item> numerator;
  bool slashed = false;
  auto endRun = [&] {
    if (slashed) {
      Item fraction;
      fraction.code = U"k" + runCode(run, true) + U"k" + runCode(numerator, true) + U"k";
      run = {fraction};
      slashed = false;
    }
    for (auto& item : run) out.push_back(item);
    run.clear();
  };
  for (const auto& item : items) {
    if (item.slash) {
      if (slashed) {
        Item fraction;  // a/b/c is (a/b)/c
        fraction.code = U"k" + runCode(run, true) + U"k" + runCode(numerator, true) + U"k";
        numerator = {fraction};
      } else {
        numerator = run;
      }
      run.clear();
      slashed = true;
    } else if (item.sign) {
      endRun();
      out.push_back(item);
    } else {
      run.push_back(item);
    }
  }
  endRun();
  Text code;
  for (const auto& item : out) code += item.code;
  return code;
}

Text convert(const Text& t) {
  static const Text raised = U"⁰¹²³⁴⁵⁶⁷⁸⁹";
  std::vector<Item> items;
  auto sign = [&](const Text& code) {
    Item item;
    item.sign = true;
    item.code = code;
    items.push_back(item);
  };
  auto term = [&](const Text& code) {
    Item item;
    item.code = code;
    items.push_back(item);
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char32_t c = t[i];
    const char32_t next = i + 1 < t.size() ? t[i + 1] : 0;
    if (c == U' ' || c == U'　') continue;
    if (c == U'(') {
      const std::size_t end = closing(t, i);
      Item item;
      item.inside = convert(t.substr(i + 1, end - i - 1));
      item.code = U"(" + item.inside + (end < t.size() ? U")" : U"");
      item.bracket = true;
      items.push_back(item);
      i = end;
    } else if (c == U'√') {
      std::size_t end = i + 1;
      Text under;
      if (next == U'(') {
        end = closing(t, i + 1);
        under = convert(t.substr(i + 2, end - i - 2));
      } else {
        while (end < t.size() && isDigit(t[end])) under += t[end++];
        if (under.empty() && end < t.size() && isLetter(t[end])) under += t[end++];
        --end;
      }
      term(U"r" + under + U"r");
      i = end;
    } else if (isDigit(c)) {
      Text number;
      while (i < t.size() && isDigit(t[i])) number += t[i++];
      --i;
      term(number);
    } else if (isLetter(c)) {
      term(Text(1, c));
    } else if (raised.find(c) != Text::npos || (c == U'^' && isDigit(next))) {
      const char32_t digit = c == U'^' ? next : U'0' + static_cast<char32_t>(raised.find(c));
      if (c == U'^') ++i;
      if (items.empty() || items.back().sign) {
        term(Text(1, digit) + U"j");
      } else {
        items.back().code += Text(1, digit) + U"j";
        items.back().bracket = false;
      }
    } else if (c == U'/') {
      Item slash;
      slash.slash = true;
      items.push_back(slash);
    } else if (c == U'÷') {
      sign(U"/");
    } else if (c == U'×' || c == U'*') {
      sign(U"*");
    } else if (c == U'±') {
      sign(U"p");
    } else if ((c == U'<' || c == U'>') && next == U'=') {
      sign(c == U'<' ? U"n" : U"m");
      ++i;
    } else if (c == U'≦' || c == U'≤') {
      sign(U"n");
    } else if (c == U'≧' || c == U'≥') {
      sign(U"m");
    } else if (c == U'，' || c == U'[') {
      sign(U"[");
    } else {
      sign(Text(1, c));  // + - = < > , and anything the reader will name
    }
  }
  return fold(items);
}

}  // namespace

Text codeFromReadable(const Text& text) {
  Text narrowed;
  for (char32_t c : text) narrowed += narrow(c);
  return convert(narrowed);
}

}  // namespace answers
