/*
 * Drafts a hand-made world step by step: rock, door and treasures, then five rooms, then the notes
 * that lead from one room to the next. The keys `c1` to `c5` tie each note to its room. The clues
 * are plain prose that repeats the numbers given here, so moving a room or changing a code means
 * rewriting the notes that speak of it.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::CellBlock() {
  using enum Side;
  WorldDraft w("cellblock", "Cell Block C", 3.1f,
               {{{3, 3, 6, 7, 8, 8, 6}, {3, 3, 5, 6, 7, 8, 8}, {4, 4, 7, 8, 9, 7, 0}, {3, 4, 6, 0, 10, 10, 6}}});
  // The parts are spread over three notes: 14 is the cell in c2, 3 the head count in c4, 62 the
  // year in c1. c5 gives their order.
  w.Door(E, 1, "14-3-62");
  w.Treasures({N, -2.375f, 1, 0.5f}, {W, -1.625f, 0.5f, 2}, {S, 2, 0.75f, 2.5f});

  w.Room("workshop", N, 0, 0.75f, "c1");
  w.Room("burrow", W, 1, 1, "c2");
  w.Room("store", S, -2, 1.5f, "c4", "21-40-7");
  w.Room("almost", E, -1.5f, 1.25f, "c5");
  // c2 sends a reader who faces north to the far corner on the right, so larger numbers along N
  // lie further east.
  w.Room("collapse", N, 6, 1, "c3");

  w.Note("c1", "M. Okafor", "DAY 9",
         "The plaque by the gate says this block was built in '62. I surveyed roads for a living, and I tell you "
         "it was built in a hurry. Take the lamp; I know this room by heart.\n\n"
         "Last night I tapped, and somebody tapped back. It came from the wall on your right as you walk out.");
  // 1 is c2, counting the `Room` calls from zero. Reordering those calls would make this number
  // mean another room.
  w.MarkNear(1, {1, 0.6f}, 2.2f, "tapping?");

  w.Note("c2", "J.T.", "IF YOU GOT THIS FAR",
         "J.T., cell 14. Listen up, I only got the one page.\n\n"
         "There's a door east of the cell, deeper than any of us dug. First number's my cell. Second's how many "
         "of us started.\n\n"
         "Ray knows that one. Stand at the shredder facing north: he went in at the far corner on your right. "
         "Ain't heard him in a while.");

  w.Note("c3", "J.T.", "RAY",
         "Found him. Roof came down and he never even dropped the spoon. I told him to prop it. I told him "
         "twice.\n\n"
         "His strongbox is in the storeroom across the cell, 21-40-7. He'd want it used. No he wouldn't, he'd "
         "want a receipt.");
  w.MarkNear(2, {0.9f, 0.8f}, 2.4f, "safe?");

  w.Note("c4", "Ray", "STOCK",
         "Candles, none. Biscuits, none. Spoons, worn to the handle.\n\n"
         "Men who started this dig: 3. Men present at stock-take: me.\n\n"
         "Okafor, signed out. Went into the east rock just right of the middle and took the good chisel. NOT "
         "returned.");

  w.Note("c5", "M. Okafor", "SO CLOSE",
         "By my reckoning the door is just to my left. I have never been out by more than a pace, and I find I "
         "cannot go a pace.\n\n"
         "The last number is the year on my first page. In order, then: J.T.'s cell, how many of us there were, "
         "the year.\n\n"
         "It was a good line. Finish it.");
  w.MarkDoorArea(-0.9f, 1.8f, "door?");
  return w.Done();
}
