/*
 * Lays out six rooms with one note in each, leading to a door in the west wall. The rooms are
 * listed in the order of their indices, but the notes in the order of the trail: t1, t2, t6, t4,
 * t3, t5. The numbers of the door code are spread over t1, t6 and t3, and t5 tells how to put them
 * together.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::Twins() {
  using enum Side;
  WorldDraft w("twins", "The Twins", 5.9f,
               {{{3, 4, 6, 6, 7, 8, 6}, {3, 4, 6, 6, 7, 8, 6}, {3, 4, 12, 8, 6, 6, 4}, {3, 3, 5, 6, 7, 9, 8}}});
  w.Door(W, 2, "12-6-33");
  w.Treasures({N, 1.25f, 1, 0.5f}, {E, 3, 0.5f, 2.5f}, {S, 4, 1, 2.5f});

  // MarkNear counts these from 0 in the order of the calls: "store" is 2 and "collapse" is 3. A
  // room added above them would shift both rings.
  w.Room("workshop", S, 0, 0.75f, "t1");
  w.Room("bunks", E, 0, 1.25f, "t2");
  w.Room("store", N, 4.5f, 1, "t3", "5-25-45");
  w.Room("collapse", N, -3.5f, 1.5f, "t4");
  w.Room("almost", W, 0, 1.25f, "t5");
  w.Room("burrow", S, -5.5f, 1, "t6");

  w.Note("t1", "Lev", "DAY 31",
         "It is 12 years since Mikhail and I came in, and he has been wrong about something on every day of "
         "them. I am the elder by ten minutes. It shows.\n\n"
         "Take the lamp. He has dug off toward the sunrise without it, to make a point.");

  w.Note("t2", "Mikhail", "LEV IS WRONG",
         "The door is WEST. Not south. West. I would be digging there now, only Lev would say that I got the "
         "idea from him.\n\n"
         "The first number is our years inside. Even he can't get that wrong.\n\n"
         "He is sulking in the corner of his side that is furthest from me. Don't tell him I asked.");

  w.Note("t6", "Lev", "SOUTH",
         "I am not sulking. I am digging south, where the door is.\n\n"
         "The second number is 6. I had it from a guard, and Mikhail did not.\n\n"
         "Ruth says we are as bad as each other. She has dug north, on my side of the shredder, which I take as "
         "support. I wonder if he is eating.");
  // The centre is about 1.34 m off that of "collapse": more than the 0.5 m that WorldCheck calls
  // dead on, and well within the radius.
  w.MarkNear(3, {1.2f, -0.6f}, 2.4f, "?");

  w.Note("t4", "Ruth", "THE ROOF",
         "This roof is talking and I don't care for its tone. So, briefly.\n\n"
         "My box is in the storeroom at the other end of this wall: 5-25-45. The last number of the door is my "
         "age, and it is a mark of the situation that I have written that down anywhere.");
  w.MarkNear(2, {-0.8f, 1}, 2.5f, "safe?");

  // The age has to stay in digits, since WorldCheck looks for each number of the door code as
  // digits, and 33 is in no other note here.
  w.Note("t3", "Ruth", "STOREROOM",
         "Very well. I am 33. I feel ninety, and sixty of those are the twins.\n\n"
         "Each of them comes here in secret to leave half his bread for the other. I just swap the halves.\n\n"
         "Mikhail has taken a long tunnel into the middle of the west wall. Somebody ought to go after him.");

  w.Note("t5", "Mikhail", "TELL LEV",
         "It is west. I can hear the wind in it, off to my right. I thought that I would enjoy this more.\n\n"
         "Our years, then Lev's second number, then Ruth's age.\n\n"
         "Tell Lev I was not going to go through without him. Tell him it was a bit south. It will make him "
         "happy.");
  // The door is at 2 along the west wall, so the ring is centred at 3, to the north of it.
  w.MarkDoorArea(1, 1.8f, "door?");
  return w.Done();
}
