/*
 * Drafts a world with seven rooms and a trail that crosses the cell again and again. Each note
 * names a wall or a direction for the next stop, running z1, z2, z4, z5, z3, z6, z7. The rooms are
 * declared in another order, and the keys join the two lists. Directions in the prose depend on
 * the sides and offsets given to `Room`, so the texts have to move with the rooms.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::LastMan() {
  using enum Side;
  WorldDraft w("lastman", "The Last Man", 3.9f,
               {{{3, 3, 6, 6, 7, 8, 6}, {2, 3, 4, 6, 7, 8, 9}, {3, 3, 6, 6, 7, 8, 6}, {3, 4, 7, 7, 6, 7, 6}}});
  // 1 is voted on in z2, 9 is the hour of lights out in z1, and 73 is the year of arrival, also in
  // z1. z4 and z6 say which place the last two take.
  w.Door(E, 2, "1-9-73");
  w.Treasures({N, 0.75f, 1, 0.5f}, {W, -2.375f, 0.5f, 2}, {S, 3, 1, 2.5f});

  w.Room("chapel", W, 0, 0.75f, "z1");
  w.Room("bunks", N, -2, 1, "z2");
  // The code is told in z5, across the cell, and that note's mark points here with the number 2,
  // counted from zero.
  w.Room("store", N, 3.5f, 1.5f, "z3", "50-50-50");
  w.Room("drawings", S, 0, 1, "z4");
  w.Room("collapse", S, -5, 2, "z5");
  // z6 and z7 are by the same hand. The first tunnel, at -2, went crooked, and its note says the
  // digger starts again further north, which is 0.5 in the next call. The door at 2 lies further
  // north still.
  w.Room("bend", E, -2, 0.75f, "z6");
  w.Room("almost", E, 0.5f, 1.25f, "z7");

  w.Note("z1", "The Last Man", "TO WHOEVER IS NEXT",
         "I came in '73, when the block was full. Lights out is still at 9, though there is only me to be in the "
         "dark.\n\n"
         "I have read every note in this rock and put each one back where I found it. They are good company. "
         "Take the lamp, and start with the bunks, on your left as you walk out.");

  w.Note("z2", "Six of us", "BUNKS",
         "We have voted, and the first number is 1. (It was 1 anyway, but we like a vote.)\n\n"
         "The plan is scratched into a wall straight across the cell, past the shredder. We go together or not "
         "at all. Carried, five to one. The one was asleep, and agrees.");

  w.Note("z4", "Scratched under the plan", "THE PLAN",
         "DOOR EAST. HALF NEARER THE BUNKS.\n\n"
         "SECOND NUMBER = LIGHTS OUT.\n\n"
         "COOK DUG ALONG THIS WALL, PAST THE CORNER ON YOUR RIGHT.\n\n"
         "NAIL NEARLY GONE. GOOD LU");
  // Two notes mark the door. The second number falls from 2.8 here to 1.7 in z7, the tunnel that
  // ends beside it.
  w.MarkDoorArea(-1.4f, 2.8f, "door?");

  w.Note("z5", "Cook", "SAVINGS",
         "Eleven years of watering the soup, and I put by every penny. It's in a storeroom as far from here as "
         "can be, so I wouldn't pick at it. 50-50-50.\n\n"
         "I was going to open a little place with tablecloths. Ceiling's sagging like a bad sponge. Have "
         "something hot, on me.");
  w.MarkNear(2, {-1, -0.9f}, 2.4f, "safe?");

  w.Note("z3", "Cook", "THE LAST ONE EAST",
         "Only one bowl to fill now, besides mine. Quiet lad, always reading other people's scraps.\n\n"
         "They all went east in the end, and he'll be the last. He's dug a crooked tunnel first, south of the "
         "shredder, to get his hand in. I've stopped watering his.");

  w.Note("z6", "The Last Man", "THE YEAR",
         "The last number is the year I came in. They changed the lock that day, and the smith was short of "
         "ideas.\n\n"
         "Cook did not bring supper. I waited three days to be polite.\n\n"
         "This tunnel has gone crooked on me. I am going to begin again further north along this wall.");

  w.Note("z7", "The Last Man", "GO",
         "It is right there, to my left. I have sat beside it for some time.\n\n"
         "I found that I did not want to leave them with nobody to read their letters. But you have read them "
         "now, so that is all right.\n\n"
         "Go.");
  w.MarkDoorArea(0.9f, 1.7f, "door?");
  return w.Done();
}
