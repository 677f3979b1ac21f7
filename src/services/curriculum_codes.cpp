#include "services/curriculum_codes.h"

namespace services {

namespace {

// Topics that span two content items: none of the two is theirs alone.
const char* const spanningTopics[] = {
    "かっこや分数のある方程式、比例と反比例",
    "比例式と比例・反比例の活用",
    "比例・反比例と方程式の難問",
    "最後の導師の問題",
    "確率と多角形の角の総まとめ",
    "中2の数学の総まとめ",
    "最後の導師",
    "平方根と乗法公式",
    "2乗に比例する関数と三平方の定理、式の難問",
};

// The wording of a topic that names its content item, the more particular first, per year.
struct ItemWord {
  int difficulty;
  const char* word;
  const char* code;
};
const ItemWord itemWords[] = {
    // 第1学年: A(1) 正の数と負の数, A(2) 文字を用いた式, A(3) 一元一次方程式, C(1) 比例，反比例
    {1, "正負の数", "8350213110000000"},
    {1, "累乗", "8350213110000000"},
    {1, "文字式", "8350213120000000"},
    {1, "一次式", "8350213120000000"},
    {1, "式の値", "8350213120000000"},
    {1, "一次方程式", "8350213130000000"},
    {1, "方程式の利用", "8350213130000000"},
    {1, "比例", "8350213310000000"},
    // 第2学年: A(1) 文字を用いた式, A(2) 連立二元一次方程式, B(1) 基本的な平面図形の性質,
    // C(1) 一次関数, D(2) 不確定な事象の起こりやすさ
    {2, "連立方程式", "8350223120000000"},
    {2, "多項式", "8350223110000000"},
    {2, "単項式", "8350223110000000"},
    {2, "等式の変形", "8350223110000000"},
    {2, "式の値", "8350223110000000"},
    {2, "一次関数", "8350223310000000"},
    {2, "2直線の交点", "8350223310000000"},
    {2, "確率", "8350223420000000"},
    {2, "多角形の角", "8350223210000000"},
    // 第3学年: A(1) 正の数の平方根, A(2) 簡単な多項式, A(3) 二次方程式
    {3, "二次方程式", "8350233130000000"},
    {3, "解の公式", "8350233130000000"},
    {3, "解から係数", "8350233130000000"},
    {3, "平方根", "8350233110000000"},
    {3, "展開", "8350233120000000"},
    {3, "因数分解", "8350233120000000"},
    {3, "乗法公式", "8350233120000000"},
};

}  // namespace

std::optional<std::string> curriculumCode(int difficulty, const std::string& topic) {
  for (const char* spanning : spanningTopics)
    if (topic == spanning) return std::nullopt;
  for (const ItemWord& w : itemWords)
    if (w.difficulty == difficulty && topic.find(w.word) != std::string::npos) return w.code;
  return std::nullopt;
}

std::string curriculumIri(const std::string& code) {
  return "https://w3id.org/jp-cos/" + code;
}

}  // namespace services
