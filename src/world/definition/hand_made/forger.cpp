/*
 * Drafts a world whose notes are numbered as pieces of one plan, so their order is part of the
 * story. The `Note` calls follow that order, while the `Room` calls do not: g4 holds piece three
 * and g3 piece four. Rooms and notes meet through their keys, which lets the two lists differ.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::Forger() {
  using enum Side;
  WorldDraft w("forger", "The Forger", 4.6f,
               {{{4, 4, 5, 8, 8, 7, 4}, {2, 3, 4, 6, 8, 10, 8}, {4, 4, 5, 8, 8, 7, 4}, {4, 4, 0, 9, 9, 8, 5}}});
  // 27 is the count of signatures in g1, 11 is written out in g4, and 58 is the year on the pardon
  // in g6. g2 calls its number the first, g4 the second, and g5 says where the last is found.
  w.Door(E, -2, "27-11-58");
  w.Treasures({E, 2.25f, 1, 0.5f}, {N, 0.5f, 0.5f, 2}, {W, -2.25f, 1, 2});

  w.Room("drawings", N, -2.5f, 0.5f, "g1");
  w.Room("nook", W, 0, 1, "g2");
  // g4 gives this code and says the room lies along the lamp's wall. That holds because g1 and g3
  // are both on N.
  w.Room("vault", N, 3, 1.5f, "g3", "44-10-2");
  w.Room("drawings", S, 0.5f, 1.5f, "g4");
  w.Room("almost", E, -0.25f, 1, "g5");
  // -5.5 puts the chapel at the west end of S, the corner that g4 describes as lying between its
  // own wall and that of g2.
  w.Room("chapel", S, -5.5f, 1, "g6");

  w.Note("g1", "Felix", "PIECE ONE",
         "I have signed for the warden 27 times, and I flatter myself that he never did it so well.\n\n"
         "An artist does not show everything at once: there is a piece of the plan in every room I dug. Do take "
         "the lamp. The next piece hangs on your right as you walk back into the cell.");

  w.Note("g2", "Felix", "PIECE TWO",
         "You came! Observe the door, which I have drawn on the wall across from here. Note the confidence of "
         "the line.\n\n"
         "The first number is how many times I signed. For piece three, recall where you stood when you took the "
         "lamp: it is in the wall that was behind you.");
  w.MarkDoorArea(1.3f, 2.6f, "door?");

  w.Note("g4", "Felix", "PIECE THREE",
         "The second number is 11. It is genuine, which pains me.\n\n"
         "My savings are in a strongroom along the lamp's wall, 44-10-2. Some of those are genuine too.\n\n"
         "Old Ines prays in the corner between this wall and piece two's. Be gentle. I once did her a kindness "
         "that I should not have.");
  // 2 is the vault of g3, the third room counted from zero, not the room of piece two.
  w.MarkNear(2, {1, -1}, 2.4f, "safe?");

  w.Note("g3", "Felix", "PIECE FOUR",
         "Here the exhibition closes. The hand shakes, and I will not put my name to inferior work. Nor anyone "
         "else's.\n\n"
         "Some fellow tried for the door, straight into the middle of the wall with the little box. No plan, no "
         "finesse. He is still there. I rather envy him the attempt.");

  w.Note("g5", "Dmitri", "THE LAST PIECE",
         "I did not look at the pictures. I dug.\n\n"
         "The door is to my right. The last number is the year on the pardon that Felix forged for Old Ines. He "
         "told me when he was crying.\n\n"
         "There. That is the whole plan. It fits on one piece.");

  w.Note("g6", "Old Ines", "PARDON",
         "It has a red seal and it says that I was forgiven in '58. I know the boy made it. The ink was still "
         "wet. But somebody sat up all night to forgive me, and that is more than the State did.\n\n"
         "I lost my ring to the south-east, deep down. My fingers have grown so thin.");
  w.MarkArea(S, 3.2f, 4, 1.9f, "ring?");
  return w.Done();
}
