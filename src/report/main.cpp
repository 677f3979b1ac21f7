// mirukadora-report: the teacher's report of the learning logs, made on this machine alone.
#include <iostream>

#include "report/command_line.h"

int main(int argc, char** argv) {
  return report::runReport(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
