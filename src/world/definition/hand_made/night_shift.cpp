/*
 * Drafts a world where a locked-in guard and his prisoners write about each other, and each holds
 * what another needs. The notes run n1, n2, n4, n5, n3, n6, while the rooms are declared by
 * number, so the store is built third but read fifth. The keys join each text to its place.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::NightShift() {
  using enum Side;
  WorldDraft w("nightshift", "Night Shift", 6.8f,
               {{{3, 4, 6, 7, 7, 8, 6}, {3, 4, 6, 7, 7, 8, 6}, {3, 3, 6, 7, 8, 8, 6}, {2, 4, 5, 6, 7, 8, 9}}});
  // 22 is the badge in n1 and 7 the men on the shift, given in n2. 45 comes from the lock-up at
  // 9:45 in n1: n3 says to take just the minutes. n6 repeats the order as badge, shift, lock-up.
  w.Door(W, -2.25f, "22-7-45");
  w.Treasures({S, 2.5f, 1, 0.5f}, {N, 4, 0.5f, 1.5f}, {E, -2.25f, 1, 2});

  w.Room("workshop", E, 0.5f, 0.75f, "n1");
  w.Room("bunks", S, 0, 1, "n2");
  // The code is told in n5, before the trail reaches this room. A reader who skips that note has
  // the box but not its numbers.
  w.Room("store", W, 1.75f, 1.25f, "n3", "13-31-13");
  w.Room("nook", N, 1, 0.75f, "n4");
  // n4, at 1 on the same wall, sends the reader past the left-hand corner. Facing north, that is
  // west, hence the negative offset.
  w.Room("deadend", N, -4.5f, 1.5f, "n5");
  w.Room("almost", W, -3, 1.25f, "n6");

  w.Note("n1", "Officer Hale", "SHIFT LOG",
         "Hale, badge 22. Lock-up carried out at 9:45, as always. On completing my round I found that the day "
         "shift had locked me up as well. Have reported this. No reply.\n\n"
         "The lamp is my own property and may be borrowed. The men sleep behind the wall on your left as you "
         "step out. All quiet.");

  w.Note("n2", "Cobb", "HALE",
         "A screw, locked in with us! Laughed till I was sick. There's 7 men on his shift and not one has "
         "noticed.\n\n"
         "Door's on the far side of the cell from his workshop. First number's on his badge, the vain old goat.\n\n"
         "He's hiding in a hole across the cell from here. We leave him soup. Don't spread it about.");
  // 3 is the nook of n4, counted from zero, and it fits the hole across the cell named in the
  // text.
  w.MarkNear(3, {-0.9f, 0.9f}, 2.2f, "Hale?");

  w.Note("n4", "Officer Hale", "SEVEN",
         "For the record, the second number is how many men I had under me. I remembered all their birthdays.\n\n"
         "Prisoner Fitch observed digging along this wall, past the left-hand corner. I ought to have stopped "
         "him. I told him to keep his elbow in.\n\n"
         "Soup again. Source unknown.");

  w.Note("n5", "Fitch", "THE WARDEN'S MONEY",
         "Did I take the warden's cashbox? I prefer to say that it followed me. 13-31-13, and him a "
         "superstitious man.\n\n"
         "It's in a storeroom just round the corner. Richest man in the prison, me, and I'd swap the lot for a "
         "tunnel that went somewhere.");
  w.MarkNear(2, {0.9f, 1}, 2.5f, "safe?");

  w.Note("n3", "Fitch", "HALE'S TUNNEL",
         "Never thought I'd hold a coat for a guard. Hale's taken a deep tunnel from this wall, a little south. "
         "Digs like he's filling in a form.\n\n"
         "The last number is lock-up: just the minutes. He let that slip for nothing. I didn't even have to "
         "steal it. Felt all wrong.");

  w.Note("n6", "Officer Hale", "LAST ROUND",
         "Proceeded to the end of the tunnel. The door is behind the black rock to my left. The order is badge, "
         "shift, lock-up.\n\n"
         "Twenty years I shut doors on these men, and I should have liked to open one.\n\n"
         "Nothing further to report. Hale, going off duty.");
  w.MarkDoorArea(1, 1.8f, "door?");
  return w.Done();
}
