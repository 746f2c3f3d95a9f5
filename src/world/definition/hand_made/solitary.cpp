/*
 * Drafts a world for two voices, a prisoner who counts nights and another who prays. Its five
 * rooms and notes share one order, and none of the rooms is given a code, so the numbers in the
 * texts all serve the door. Each note points to the next wall, and the last gathers the numbers
 * into their order.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::Solitary() {
  using enum Side;
  WorldDraft w("solitary", "Solitary", 2.2f,
               {{{3, 3, 5, 6, 7, 7, 6}, {3, 4, 6, 0, 9, 8, 6}, {2, 2, 4, 5, 6, 8, 9}, {3, 3, 8, 7, 6, 7, 5}}});
  // 40 is the nights in s1, 2 the men still alive in s2, and 19 the number under the plan in s3.
  // Offset 0 bears out s5, which says the door is about in line with the shredder.
  w.Door(S, 0, "40-2-19");
  w.Treasures({W, 2.375f, 1, 0.75f}, {E, -2.25f, 0.5f, 2}, {N, 3.75f, 1, 2});

  w.Room("burrow", E, 0.5f, 0.5f, "s1");
  w.Room("chapel", W, 0, 1.5f, "s2");
  w.Room("drawings", N, -1, 2, "s3");
  w.Room("deadend", S, 3, 1, "s4");
  // s4 speaks of a deeper hole on the other side of the shredder. The opposite sign, -4.5 against
  // 3, and the greater 2.5 against 1 make that true.
  w.Room("nook", S, -4.5f, 2.5f, "s5");

  w.Note("s1", "No. 2214", "NIGHT 40",
         "Forty nights in the hole. I count them by the bread. I had a name, it will come back to me.\n\n"
         "Somebody is praying on the far side of the cell. Every night the same words. I don't believe a one of "
         "them, but I lie awake if he's late.");

  w.Note("s2", "Brother Amos", "PRAYER",
         "Lord, there are but 2 of us still breathing down here, and I would take it kindly if You kept the "
         "figure steady.\n\n"
         "Bless the poor soul who counts the nights, for he has the first number. And let him who reads this "
         "find the plan, which is scratched into a wall on the north side, deep. Amen.");
  w.MarkNear(2, {-1.1f, -0.9f}, 2.5f, "plan?");

  w.Note("s3", "No. 2214", "THE PLAN",
         "Drew it all. Drew it again to be sure. Under the plan I wrote 19. Don't rub it.\n\n"
         "The door is behind the wall across from this one. Where along it I don't know. I don't know. I did "
         "know.\n\n"
         "The praying man went south. Amos. It's very quiet.");
  // 3 is the dead end of s4, counted from zero.
  w.MarkNear(3, {-1, -0.5f}, 2.4f, "Amos?");

  w.Note("s4", "Brother Amos", "WRONG WAY",
         "I asked for a sign and took this side of the shredder. It appears that the sign was for somebody else.\n\n"
         "I bear no grudge. What I have left I shall hide in a deeper hole on the other side, where neither moth "
         "nor warder doth corrupt.");

  w.Note("s5", "Brother Amos", "LIKE A PRAYER",
         "Say it as you would a prayer, and in its order: his nights, the two of us, the number under the plan.\n\n"
         "Something fell from my pocket down here. Keep it; I was too fond of it.\n\n"
         "The door lies about in line with the shredder. Strait is the gate, my friend. Go in peace.");
  w.MarkArea(S, -0.7f, 4.2f, 1.9f, "lost?");
  w.MarkDoorArea(1.1f, 1.9f, "door?");
  return w.Done();
}
