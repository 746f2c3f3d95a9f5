/*
 * Drafts a world of three locked boxes opened in a chain, where the note beside one box gives the
 * code of the next. The trail runs v1, v6, v2, v3, v4, v5, so the nook declared last is visited
 * second. The door's numbers surface along the same chain, which ties the story, the room codes
 * and the door together.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::Strongrooms() {
  using enum Side;
  WorldDraft w("strongrooms", "Strongrooms", 8.1f,
               {{{2, 2, 3, 0, 5, 14, 10}, {4, 4, 6, 7, 8, 7, 4}, {4, 4, 6, 7, 8, 7, 4}, {4, 5, 7, 8, 7, 6, 3}}});
  // The numbers grow by 31: v2 states the first number and the step, so 62 and 93 can be worked
  // out early. v4 and v5 then confirm them.
  w.Door(N, -1, "31-62-93");
  w.Treasures({E, 2.375f, 1, 0.5f}, {W, 2.375f, 0.5f, 1.5f}, {S, -5.5f, 1, 2});

  w.Room("burrow", S, -1, 0.5f, "v1");
  // The codes are told one stop ahead: v6 holds 4-44-4 for v2, v2 holds 7-77-7 for v3, and v3
  // holds 12-24-36 for v4. Swapping two codes here would break two links of the chain.
  w.Room("vault", E, 0, 1, "v2", "4-44-4");
  w.Room("vault", W, 0, 1, "v3", "7-77-7");
  // v3 calls this the other end of the wall the reader started from, so it shares S with v1, at
  // 3.5 against -1.
  w.Room("store", S, 3.5f, 1.5f, "v4", "12-24-36");
  w.Room("almost", N, 1.5f, 1, "v5");
  w.Room("nook", N, -5, 1, "v6");

  w.Note("v1", "Sloane", "LEDGER",
         "Assets: three strongboxes, in three walls. One diversifies. Liabilities: a life sentence.\n\n"
         "The first box is in the wall on your right as you walk out. I do not memorise codes; I keep a clerk "
         "for that. You will find him in a nook on the far side, past the left-hand corner. Do not tip him.");
  w.MarkNear(1, {-0.9f, -0.9f}, 2.3f, "safe?");

  w.Note("v6", "Pim (clerk)", "THE FIRST BOX",
         "Dear Sir or Madam, further to your tunnel, the code of the first box is 4-44-4.\n\n"
         "I only did the filing. I did mention that at the trial. If you should see Mr Sloane, might you ask "
         "about my wages? Not if he's busy.\n\n"
         "Yours faithfully, and sorry about the mess.");

  w.Note("v2", "Sloane", "THE SECOND BOX",
         "The box across the cell opens with 7-77-7. I chose it myself, so that even I should not need Pim.\n\n"
         "I have also acquired an interest in the door. Its numbers grow by 31 each, and 31 is the first. Steady "
         "growth, no risk. I wish I had ever sold anything like it.");

  w.Note("v3", "Sloane", "THE LAST BOX",
         "The last box is at the other end of the wall you started from: 12-24-36. The door is north.\n\n"
         "I could go now. But I cannot carry all three boxes, and I have not been able to decide which to leave. "
         "I shall give it another week.");
  w.MarkDoorArea(1.5f, 3, "door?");

  w.Note("v4", "Sloane", "INTEREST",
         "The second number is 62. You could have worked that out, but people never do. It is how I made my "
         "living.\n\n"
         "My partner Crane has withdrawn from the firm and gone for the door, from the north, right of the "
         "shredder. He took nothing with him. Nothing! Pay Pim, would you.");

  w.Note("v5", "Crane", "SUMS",
         "I have checked Sloane's sums, as I should have done years ago. For once they are honest. The third "
         "number is 93.\n\n"
         "The door is to my left. I made one small error, in the matter of drinking water.\n\n"
         "Carry it forward.");
  // v5 stands at 1.5 and the door at -1 on the same wall. Facing north, the door is to the left,
  // as the note says.
  w.MarkDoorArea(-0.9f, 1.7f, "door?");
  return w.Done();
}
