/*
 * Drafts a world about a foreman and his crew, in which the door's three numbers are things the
 * diggers counted. Rooms and notes share the order `q1` to `q6`. The prose leans on compass
 * directions and on the lamp's wall, so the sides and offsets below have to keep agreeing with it.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::Quarry() {
  using enum Side;
  WorldDraft w("quarry", "The Quarry", 7.4f,
               {{{2, 2, 0, 0, 6, 16, 10}, {4, 4, 8, 8, 8, 6, 4}, {3, 3, 5, 7, 8, 8, 6}, {4, 5, 9, 10, 8, 5, 0}}});
  // 8 is the crew in q1, 51 the days of digging in q4, and 30 the old shift in q3. q5 says the
  // shift comes last, and q6 gives the full order.
  w.Door(N, -6.5f, "8-51-30");
  w.Treasures({E, -2.375f, 1, 0.625f}, {W, -2.375f, 0.5f, 2.5f}, {S, 3.5f, 1, 2});

  w.Room("nook", S, 0.5f, 0.5f, "q1");
  w.Room("workshop", E, 0, 1.5f, "q2");
  w.Room("bend", W, -1, 0.75f, "q3");
  // q3 places this dead end across from the lamp and a step east of the shredder, so it is on N
  // with a positive offset. The door at -6.5 is much further west, as q4 complains.
  w.Room("deadend", N, 2.5f, 1, "q4");
  // The code is in q3. That note puts the box in the corner between its own wall and the lamp's, W
  // and S, which is what -6 along S gives.
  w.Room("vault", S, -6, 1, "q5", "17-17-4");
  w.Room("almost", N, -4.5f, 1, "q6");

  w.Note("q1", "Old Kasimir", "WEEK 1",
         "In the quarry I had a crew of 8, and we'd have been through this by dinner. Now I have two knees and "
         "neither works.\n\n"
         "Take the lamp, child, an old man sleeps better without. Young Jonas would not wait for me. He dug "
         "toward the sunrise, as if he might catch it.");
  w.MarkNear(1, {-1.1f, 0.7f}, 2.3f, "?");

  w.Note("q2", "Jonas", "GRANITE",
         "Sounded the north rock. It goes to granite, then black glass. Nobody builds that hard round nothing: "
         "the door's in there, nearer the west end.\n\n"
         "First number is Kasimir's crew. Ask him. He'll tell you anyway.\n\n"
         "Pell and I had words. He's dug as far from me as the cell allows.");

  w.Note("q3", "Pell", "MY BROTHER",
         "We came off shift 30 together, my brother and me, and they were waiting at the gate. He only ran "
         "because I did.\n\n"
         "He keeps his strongbox in the corner between my wall and the lamp's. 17-17-4.\n\n"
         "If you see Jonas, say I'm sorry. He sits in a dead end across the cell from the lamp, a step east of "
         "the shredder.");
  // 4 is the vault of q5, the fifth room counted from zero.
  w.MarkNear(4, {1.2f, -0.5f}, 2.4f, "safe?");

  w.Note("q4", "Jonas", "DAY 51",
         "Fifty-one days in a straight line. Best tunnel I ever cut. Square as a church.\n\n"
         "Wrong place. The door's much further west.\n\n"
         "Remember the days, at least. They ought to count for something.");

  w.Note("q5", "T. Pell", "SHIFT",
         "My brother thinks it was his fault. I'd have run anyway. I never liked the work.\n\n"
         "The last number is our old shift. He'll have written it down, he writes everything down.\n\n"
         "Old Kasimir came by on his hands and knees. He went for the door from the north-west corner, straight "
         "north.");

  w.Note("q6", "Old Kasimir", "SAVED FOR MYSELF",
         "They all thought I was asleep. Forty years a foreman, and I never gave away the good seam.\n\n"
         "My crew, then Jonas's days, then the Pells' shift. That is the order.\n\n"
         "The door is just to my left. I will have my pipe first. You go ahead, child.");
  w.MarkDoorArea(-1, 1.8f, "door?");
  return w.Done();
}
