/*
 * Builds a small world of five rooms, of which only the workshop holds a note, and hands it over
 * complete.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::TestSite() {
  using enum Side;
  WorldDraft w("test", "Test Site", 11.7f,
               {{{3, 3, 5, 6, 7, 8, 8}, {3, 3, 6, 0, 9, 9, 6}, {2, 2, 0, 0, 8, 16, 10}, {4, 4, 10, 8, 7, 5, 0}}});
  w.Door(N, 6, "19-0-7");
  w.Treasures({N, 1.5f, 1, 0.375f}, {E, -2, 0.5f, 1}, {S, -1.5f, 0.75f, 2});

  w.Room("workshop", N, -1.5f, 0.75f, "t1");
  w.Room("deadend", E, 0.5f, 1.25f);
  w.Room("collapse", S, 1, 0.5f);
  w.Room("store", W, 0, 2, std::nullopt, "30-15-80");
  w.Room("almost", N, 6, 1.5f);

  w.Note("t1", "R.", "DAY 212",
         "Take the lamp, I can do this by feel now.\n\n"
         "They say that the north side is softer. They have never hit it. Somebody else is digging, east of the "
         "shredder: I hear him whenever I stop.");
  // This goes to "t1". The x of 5 is 2 m behind the east face, over the "deadend" tunnel, which
  // starts at 3 + 1.25 = 4.25.
  w.Mark({5, 1.6f}, 2.2f, "?");
  return w.Done();
}
