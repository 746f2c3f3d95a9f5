/*
 * Keeps the running visuals in one unordered list; each knows its index, so the last fills a
 * leaver's gap.
 */
#include "platform/render/visual.h"

namespace {
std::vector<Visual*> visuals;
}

const std::vector<Visual*>& Visual::AllRunning() { return visuals; }

void Visual::OnEnable() {
  place = visuals.size();
  visuals.push_back(this);
}

void Visual::OnDisable() {
  visuals[place] = visuals.back();
  visuals[place]->place = place;
  visuals.pop_back();
}
