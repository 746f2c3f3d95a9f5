#pragma once

#include <map>
#include <set>
#include <string>

/// All there is to the library that the tests load in place of Steam's. Its function "StandIn" returns the one in use.
struct SteamStandIn {
  bool running = true;
  bool refusing = false;
  const char* language = "german";

  std::set<std::string> achievements;
  std::map<std::string, int> stats{{"CUBES_BROKEN", 0}, {"MONEY_EARNED", 0}};
  int sessions = 0;
  int pumps = 0;
  int stores = 0;
};
