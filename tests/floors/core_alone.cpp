// Every object of the game's core linked into one program, with nothing but the core's own
// libraries on its link line: what a front end other than the Qt windows builds on.
int main() {
  return 0;
}
