// Compiled into every program that links the game's logic. CLN, under GiNaC, keeps one small
// block from its start-up to the end of the program; the leak checker of the sanitizer builds
// asks these hooks what to pass over, and passes over it without a word (the tools' output is
// checked). Without a sanitizer nothing calls them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libcln.so\n";
}
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
