/*
 * Reads the command line, then creates, boots and runs the engine. Options are taken in order, and
 * the first one that prints something ends the program.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <span>
#include <string_view>

#include "content/startup.h"
#include "platform/system/application.h"
#include "platform/system/engine.h"

namespace {

constexpr int BadUsage = 2;
constexpr std::string_view Usage = R"(usage: tarnholt [option]

  --touch     play with the touch controls; the mouse stands in for a finger
  --version   print the version
  --help      print this text
)";

}  // namespace

int main(int argc, char** argv) {
  Engine::Options options{.title = "Tarnholt"};
  // Skips the program's name.
  for (const std::string_view option : std::span(argv, argc).subspan(1)) {
    if (option == "--touch") {
      options.touch = true;
    } else if (option == "--version") {
      fmt::print("Tarnholt {}\n", Application::Version());
      return EXIT_SUCCESS;
    } else if (option == "--help") {
      fmt::print("{}", Usage);
      return EXIT_SUCCESS;
    } else {
      // An unknown option goes to stderr with its own exit code, so a script can tell it from a
      // failed start.
      fmt::print(stderr, "Unknown option: {}\n{}", option, Usage);
      return BadUsage;
    }
  }

  // Before anything is begun that an early exit would wait for.
  const std::unique_ptr<Engine> engine = Engine::Create(options);
  if (!engine) return EXIT_FAILURE;
  // Declared after the engine, so it is destroyed before it.
  const Startup startup = GameStartup();
  engine->Boot(startup);
  engine->Run();
  return EXIT_SUCCESS;
}
