// Exponential and sine from + - * / and powers of two alone, the same on every machine.
//
// The maths library picks its routines by processor and may round the last bit differently from
// one machine to the next; these never do, so a score renders to the same bytes everywhere.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

namespace synth {

namespace detail {

// 1/k! for k = 0..n, worked out by the compiler.
template <std::size_t N>
constexpr std::array<double, N + 1> inverseFactorials() {
  std::array<double, N + 1> c{};
  double f = 1;
  for (std::size_t k = 0; k <= N; ++k) {
    if (k > 0) f *= static_cast<double>(k);
    c[k] = 1 / f;
  }
  return c;
}

}  // namespace detail

// e to the x.
inline double exactExp(double x) {
  if (x < -700) return 0;
  if (x > 700) x = 700;
  constexpr double kLn2 = std::numbers::ln2;
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = x - k * kLn2;  // |r| is at most about ln 2 / 2
  static constexpr auto c = detail::inverseFactorials<14>();
  double sum = c[14];
  for (int i = 13; i >= 0; --i) sum = sum * r + c[static_cast<std::size_t>(i)];
  return std::ldexp(sum, static_cast<int>(k));
}

// 2 to the x.
inline double exactExp2(double x) {
  return exactExp(x * std::numbers::ln2);
}

// 10 to the x.
inline double exactPow10(double x) {
  return exactExp(x * std::numbers::ln10);
}

// The sine of x radians.
inline double exactSin(double x) {
  constexpr double kTwoPi = 2 * std::numbers::pi;
  x -= kTwoPi * std::floor(x / kTwoPi + 0.5);  // now within about [-pi, pi]
  static constexpr auto c = detail::inverseFactorials<29>();
  const double x2 = x * x;
  double sum = 0;
  for (int k = 29; k >= 1; k -= 2)
    sum = sum * x2 +
          ((k / 2) % 2 == 0 ? c[static_cast<std::size_t>(k)] : -c[static_cast<std::size_t>(k)]);
  return sum * x;
}

inline double exactCos(double x) {
  return exactSin(x + std::numbers::pi / 2);
}

}  // namespace synth
