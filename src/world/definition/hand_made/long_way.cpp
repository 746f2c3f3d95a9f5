/*
 * Drafts a world of bent tunnels and corners, with the door near the far end of one wall. Three
 * characters each hold part of the door's numbers, and their notes send the reader from tunnel to
 * tunnel by left, right and across. The rooms are declared in the same order as the notes, so here
 * `l1` to `l6` also follow the reading order.
 */
#include "world/definition/hand_made/world_draft.h"

WorldDefPtr HandMade::LongWay() {
  using enum Side;
  WorldDraft w("longway", "The Long Way", 1.3f,
               {{{4, 4, 6, 6, 8, 7, 5}, {4, 4, 6, 6, 8, 7, 5}, {3, 3, 4, 5, 6, 8, 10}, {4, 4, 8, 0, 10, 7, 5}}});
  // 16 is the number on the truck in l1, 48 the months in l3, and 5 is given in l5, which also
  // sets the order. At 7.5 the door is near the east end of S, the corner that l2 says its tunnel
  // bends towards.
  w.Door(S, 7.5f, "16-48-5");
  w.Treasures({W, 2.25f, 1, 0.5f}, {N, 3.5f, 0.5f, 2.5f}, {E, 2.375f, 1, 2.5f});

  w.Room("nook", N, 0, 0.5f, "l1");
  w.Room("bend", E, 0.5f, 1, "l2");
  w.Room("bend", S, -2, 1, "l3");
  // l3 gives the code and places this room straight across from the bend in l2, so the two stay on
  // W and E at nearly the same offset.
  w.Room("vault", W, 0, 1.5f, "l4", "8-18-28");
  // The door is "further left and deeper" from here. Facing south, left is east, so 2.5 must stay
  // below the door's 7.5.
  w.Room("deadend", S, 2.5f, 1.25f, "l5");
  w.Room("collapse", N, -5, 1.5f, "l6");

  w.Note("l1", "Wren", "MONTH 1",
         "There were 16 of us on the truck, and I was the only one who watched the road through the slats. Left, "
         "left, a bridge, a long way uphill. I can get us home.\n\n"
         "Take the lamp. There's a crooked tunnel on your left as you walk out. Mine. I never could walk past a "
         "turning.");

  w.Note("l2", "Wren", "CORNERS",
         "I like a corner. Anything might be round it. The door is round one: it's in the corner that this "
         "tunnel bends toward.\n\n"
         "First number is my truck, second is Halloran's months. He dug the other crooked tunnel, across the "
         "cell from the lamp. He says I'm a bad influence.");
  // 2 is the other bend, l3, counted from zero. Both bends share a kind, so the number tells them
  // apart.
  w.MarkNear(2, {1.2f, 0.8f}, 2.6f, "?");

  w.Note("l3", "Halloran", "WREN'S BOX",
         "48 months for a horse I was only minding, and now I'm digging round corners because a girl said it'd "
         "be nicer.\n\n"
         "Her box is in a strongroom straight across the cell from her tunnel, 8-18-28.\n\n"
         "Some poor soul went for her corner along this wall. Follow his dead end. It's more of a start than he "
         "got.");

  w.Note("l4", "Wren", "NOTHING STRAIGHT",
         "Rivers don't go straight, or hares, or anything else that's free. Only corridors.\n\n"
         "So I'm trying the long way round, out of the corner north of here. I came back once for my scarf, and "
         "the roof had come down just where I'd been. Lucky! I'm going in again.");

  w.Note("l5", "Bishop", "WRONG TURN",
         "They call me Bishop because I never move but on the slant, and here is where it has got me.\n\n"
         "The last number is 5. Truck, months, then this.\n\n"
         "The door is past me, further left and deeper. I saw the right move just after I had made the other "
         "one. I resign. Your game.");
  w.MarkDoorArea(-1, 1.8f, "door?");

  w.Note("l6", "Wren", "THE LONG WAY ROUND",
         "Not so lucky. It doesn't hurt, I just can't go on.\n\n"
         "There's a safe under the north rock behind me. I went right by it; I wanted to see what was further "
         "along.\n\n"
         "When you're out, it's downhill a long way, a bridge, right, right. Go slowly. Look at things.");
  w.MarkArea(N, -1.3f, 2.4f, 1.9f, "safe?");
  return w.Done();
}
