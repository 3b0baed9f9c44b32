#include <iostream>
#include <string>
#include <vector>

#include "cli/SingleRun.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return orvane::cli::RunSingle(args, std::cout, std::cerr);
}
