// equalInValue: the weighing linked into the program, or else the module beside it, loaded the
// first time an answer is weighed. Where neither can be had, the program stops with the file named.
#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "answers/exact_module.h"

namespace answers {

namespace {

namespace fs = std::filesystem;

// Beside the program (a build folder), where an installed tree keeps it, or in the build folder's
// src/ for the tests and benchmarks beside it.
std::vector<fs::path> placesToLook() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  const fs::path dir = ec ? fs::path(".") : program.parent_path();
  return {dir / exactModuleFile,
          (dir / MIRUKADORA_INSTALLED_MODULES / exactModuleFile).lexically_normal(),
          dir.parent_path() / "src" / exactModuleFile};
}

WeighingFunction linkedWeighing = nullptr;

WeighingFunction load() {
  std::string why;
  for (const fs::path& place : placesToLook()) {
    std::error_code ec;
    if (!fs::exists(place, ec)) continue;
    void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      why = dlerror();
      continue;
    }
    if (void* entry = dlsym(module, exactModuleEntry))
      return reinterpret_cast<WeighingFunction>(entry);
    why = place.string() + " has no " + exactModuleEntry;
  }
  throw std::runtime_error("the game's weighing of answers (" + std::string(exactModuleFile) +
                           ") cannot be loaded: " +
                           (why.empty() ? "it is neither beside the program nor installed" : why));
}

WeighingFunction weighing() {
  if (linkedWeighing) return linkedWeighing;
  static std::once_flag once;
  static WeighingFunction loaded = nullptr;
  std::call_once(once, [] { loaded = load(); });
  return loaded;
}

}  // namespace

void linkWeighing(WeighingFunction weighing) {
  linkedWeighing = weighing;
}

bool equalInValue(const Node& a, const Node& b) {
  return weighing()(a, b);
}

bool equalInValue(const base::Text& a, const base::Text& b) {
  const Parsed pa = read(a), pb = read(b);
  return pa && pb && equalInValue(*pa.tree, *pb.tree);
}

}  // namespace answers
