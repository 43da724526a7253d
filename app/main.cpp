// steel-convoy: the game. See README.md for the command line.
#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  sc::app::Options o;
  int code = 0;
  if (!sc::app::ParseOptions(argc, argv, o, code)) return code;
  return sc::app::Run(o);
}
