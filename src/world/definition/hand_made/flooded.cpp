/*
 * Drafts a world told by a family in six notes, each bound to its room by a key from `f1` to `f6`.
 * The rooms and the door come first, and the notes then give away the door's numbers piece by
 * piece. One speaker's hint often needs another's answer, so a changed number has to be followed
 * through several texts.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::Flooded() {
  using enum Side;
  WorldDraft w("flooded", "The Flooded Wing", 9.3f,
               {{{3, 3, 8, 5, 7, 8, 7}, {3, 3, 10, 8, 8, 6, 0}, {3, 4, 9, 7, 8, 7, 3}, {3, 3, 10, 8, 8, 6, 0}}});
  // f2 gives both the 3 and the 12, the night of the flood. 70 takes two notes: f3 says it is the
  // father's age, and f6 says how old he is. f5 sets the order.
  w.Door(N, 7.5f, "3-70-12");
  w.Treasures({S, -2, 1, 0.5f}, {W, 2, 0.5f, 2}, {N, 0.5f, 1, 1.5f});

  w.Room("burrow", W, -1, 0.5f, "f1");
  w.Room("collapse", E, 1.5f, 0.75f, "f2");
  // The box's code stands in f4, not in the note beside the box. f3 points there with "north, left
  // of the shredder, deeper", which is N, -2, 2 in the next call.
  w.Room("vault", S, 1.5f, 1.25f, "f3", "9-0-9");
  w.Room("collapse", N, -2, 2, "f4");
  w.Room("bend", N, 3.5f, 1, "f5");
  // f1 promises a tunnel to the right of f2. For someone facing east that is south, so numbers
  // along E fall towards the south: 1.5 for f2, -1.75 here.
  w.Room("deadend", E, -1.75f, 1, "f6");

  w.Note("f1", "Ana", "WET SEASON",
         "The walls have begun to weep again. This was my husband's lamp; I keep it dry under my skirt, and I "
         "talk to it.\n\n"
         "Tomas dug straight across the cell. When I can bear the quiet no longer I shall go in a few steps to "
         "his right, so that we come out side by side.");

  w.Note("f2", "Tomas", "THE WATER",
         "First number is 3. Get that down before the paper goes.\n\n"
         "The rock came in on the night of the 12th, and the water after it. Door's in the corner nearest me, "
         "far from the wet.\n\n"
         "Ana's mother sat out the flood on the south side, on top of her savings. It wouldn't dare.");

  w.Note("f3", "Marta", "FOR ANA",
         "Ana, wring out your stockings. The second number is the age your father is this spring, and shame on "
         "you if you have to count.\n\n"
         "I am not such a fool as to leave the box's code beside the box. It is written where I dig next: north, "
         "left of the shredder, deeper.");
  w.MarkNear(3, {1.3f, -0.6f}, 2.4f, "?");

  w.Note("f4", "Marta", "ROTTEN ROOF",
         "Men built this roof, you can tell. The strongbox is 9-0-9, and it is for Ana, not for cards.\n\n"
         "That Tomas has gone for his corner from the far end of this wall. His tunnel bends. I said at the "
         "wedding that he could not go straight at anything. Still, he carried me through the water.");

  w.Note("f5", "Tomas", "THE BEND",
         "Hit a spring, had to turn. Door's further on, in the corner, behind the black rock. Out of my reach "
         "now.\n\n"
         "Last number is the night of the flood. So: my number, Ana's father's age, the flood night.\n\n"
         "Ana, I went the long way so it wouldn't drain toward you.");
  w.MarkDoorArea(-1.1f, 1.9f, "door?");

  w.Note("f6", "Ana", "DRY",
         "It is dry here. I had forgotten the sound of dust.\n\n"
         "Papa is 70 this spring. He will have put the beans in, and set my place, and been told not to.\n\n"
         "I dropped a gold bar somewhere west when the water rose. I had two hands, and I chose the lamp.");
  // The lost bar of the text matches the treasure on W at 2. The mark sits at 1.2, so it hints at
  // the spot without centring on it.
  w.MarkArea(W, 1.2f, 2.5f, 1.9f, "?");
  return w.Done();
}
