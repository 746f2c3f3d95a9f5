#!/usr/bin/env python3
"""Reads and writes save files from docs/save-format.md alone, sharing no code with the game.

  save_file.py check FILE   prints what the save holds; fails unless every byte of it is accounted for
  save_file.py write FILE   writes a save that holds only some of the sections, compressed by Python's own gzip
"""

import datetime
import gzip
import io
import struct
import sys

MAGIC = b"KVL1"
VERSION = 16
TAGS = ["progress", "player", "walls", "debris", "valuables", "vacuum", "rooms", "discovery", "achievements",
        "tutorial", "shop"]
UPGRADES = ["PunchSpeed", "PunchArea", "Power", "VacuumRange", "VacuumCapacity"]
ITEMS = ["Dynamite", "C4"]
CELLS_IN_CHUNK = 4096
MOVING = 0x80
# 100 ns ticks from the start of the year 1.
YEAR_ONE = datetime.datetime(1, 1, 1, tzinfo=datetime.timezone.utc)


class Damaged(Exception):
    pass


def ticks_now():
    since = datetime.datetime.now(datetime.timezone.utc) - YEAR_ONE
    return (since.days * 86_400 + since.seconds) * 10_000_000 + since.microseconds * 10


class Reader:
    def __init__(self, data, what):
        self.data = data
        self.at = 0
        self.what = what

    def take(self, size):
        if size < 0 or self.at + size > len(self.data):
            raise Damaged(f"{self.what} ends inside a field at byte {self.at}")
        self.at += size
        return self.data[self.at - size:self.at]

    def unpack(self, form):
        return struct.unpack("<" + form, self.take(struct.calcsize("<" + form)))

    def i32(self):
        return self.unpack("i")[0]

    def i64(self):
        return self.unpack("q")[0]

    def f32(self):
        return self.unpack("f")[0]

    def u8(self):
        return self.unpack("B")[0]

    def flag(self):
        value = self.u8()
        if value > 1:
            raise Damaged(f"{self.what} has {value} for a bool")
        return value == 1

    def text(self):
        length = shift = 0
        while True:
            group = self.u8()
            length |= (group & 0x7F) << shift
            shift += 7
            if group < 0x80:
                break
            if shift > 28:
                raise Damaged(f"{self.what} has a string length of too many bytes")
        return self.take(length).decode("utf-8")

    def count(self):
        n = self.i32()
        if n < 0 or n > len(self.data) - self.at:
            raise Damaged(f"{self.what} counts {n} at byte {self.at - 4}")
        return n

    def many(self, read_one):
        return [read_one() for _ in range(self.count())]

    def end(self):
        if self.at != len(self.data):
            raise Damaged(f"{self.what} has {len(self.data) - self.at} bytes left over")


class Writer:
    def __init__(self):
        self.out = io.BytesIO()

    def pack(self, form, *values):
        self.out.write(struct.pack("<" + form, *values))
        return self

    def text(self, value):
        raw = value.encode("utf-8")
        length = len(raw)
        while length >= 0x80:
            self.out.write(bytes([length & 0x7F | 0x80]))
            length >>= 7
        self.out.write(bytes([length]) + raw)
        return self

    def raw(self, data):
        self.out.write(data)
        return self

    def bytes(self):
        return self.out.getvalue()


def fmt(value):
    return f"{value:g}"


def pose(r):
    position = r.unpack("3f")
    rotation = r.unpack("4f")
    return position, rotation


def read_progress(r):
    levels = r.many(lambda: (r.text(), r.i32()))
    counts = r.many(lambda: (r.text(), r.i32()))
    if [name for name, _ in levels] != UPGRADES or [name for name, _ in counts] != ITEMS:
        raise Damaged(f"progress names {levels} {counts}")
    money, play_time, earned, cubes = r.i32(), r.f32(), r.i64(), r.i64()
    return {"money": money, "play_time": play_time, "lines": [
        "levels " + " ".join(f"{name} {level}" for name, level in levels),
        "counts " + " ".join(f"{name} {count}" for name, count in counts),
        f"money {money} played {fmt(play_time)} earned {earned} broken {cubes}"]}


def read_player(r):
    x, y, z, yaw, pitch = r.unpack("5f")
    tool = r.i32()
    if tool not in (0, 1, 2, 4, 5):
        raise Damaged(f"tool {tool}")
    return {"lines": ["player " + " ".join(fmt(v) for v in (x, y, z, yaw, pitch)) + f" tool {tool}"]}


def read_walls(r):
    chunks = values = 0
    walls = []
    for _ in range(r.count()):
        walls.append(r.text())
        for _ in range(r.count()):
            r.unpack("3i")
            n = r.count()
            if n > CELLS_IN_CHUNK:
                raise Damaged(f"a chunk of {n} values")
            hit_points = r.unpack(f"{n}f")
            if any(hp < 0 or hp != hp for hp in hit_points):
                raise Damaged("a cell with hit points below 0")
            chunks += 1
            values += n
    return {"lines": [f"walls {' '.join(walls)} chunks {chunks} values {values}"]}


def read_debris(r):
    moving = 0
    cubes = r.count()
    for _ in range(cubes):
        pose(r)
        edge, tier = r.u8(), r.u8()
        if not 1 <= tier & ~MOVING <= 10 or edge == 0:
            raise Damaged(f"a cube of tier {tier} and edge {edge}")
        moving += tier >= MOVING
    return {"lines": [f"cubes {cubes} moving {moving}"]}


def read_valuables(r):
    entries = []
    for _ in range(r.count()):
        save_id, title, state = r.text(), r.text(), r.u8()
        position, rotation = pose(r)
        if state > 2 or state == 2 and (position, rotation) != ((0, 0, 0), (0, 0, 0, 1)):
            raise Damaged(f"treasure {save_id} in state {state} at {position} {rotation}")
        entries.append(f"{save_id or '-'}:{title}:{state}")
    return {"lines": ["treasures " + " ".join(sorted(entries))]}


def read_vacuum(r):
    tiers = [r.u8() for _ in range(r.count())]
    if any(not 1 <= tier <= 10 for tier in tiers):
        raise Damaged(f"tank {tiers}")
    return {"lines": [f"tank {len(tiers)}"]}


def read_rooms(r):
    rooms = r.many(lambda: (r.flag(), r.flag()))
    return {"rooms": rooms, "lines": [
        "rooms " + " ".join(("open" if is_open else "closed") + ("+found" if found else "") for is_open, found in rooms)]}


def read_discovery(r):
    notes = r.many(r.text)
    flags = r.many(r.text)
    return {"notes": notes, "lines": ["notes " + " ".join(notes), "flags " + " ".join(sorted(flags))]}


def read_achievements(r):
    earned = r.many(r.text)
    kinds = r.many(r.text)
    return {"lines": ["earned " + " ".join(sorted(earned)), "shredded " + " ".join(sorted(kinds))]}


def read_tutorial(r):
    return {"lines": [f"tutorial {r.i32()}"]}


def read_shop(r):
    demand = r.many(lambda: (r.text(), r.f32()))
    if [name for name, _ in demand] != ITEMS:
        raise Damaged(f"shop {demand}")
    return {"lines": ["demand " + " ".join(f"{name} {fmt(value)}" for name, value in demand)]}


READERS = {tag: globals()["read_" + tag] for tag in TAGS}


def check(path):
    """A save as the game writes it: all sections, in their order, agreeing with the header."""
    with open(path, "rb") as file:
        r = Reader(file.read(), "the file")
    if r.take(4) != MAGIC:
        raise Damaged("not a save file")
    version, world, play_time, money, ticks = r.i32(), r.text(), r.f32(), r.i32(), r.i64()
    rooms_found, rooms_total, notes_read = r.unpack("3i")
    name = r.text()
    if version != VERSION:
        raise Damaged(f"version {version}")
    if abs(ticks - ticks_now()) > 3600 * 10_000_000:
        raise Damaged(f"saved at {ticks} ticks, not within an hour of {ticks_now()}")

    body = Reader(gzip.decompress(r.data[r.at:]), "the body")
    if body.take(4) != MAGIC:
        raise Damaged("bad body")
    sections = [(body.text(), body.take(body.i32())) for _ in range(body.count())]
    body.end()
    if [tag for tag, _ in sections] != TAGS:
        raise Damaged(f"sections {[tag for tag, _ in sections]}")

    print(f"world {world}")
    print(f"name {name}")
    found = {}
    for tag, data in sections:
        section = Reader(data, f"the section {tag}")
        found[tag] = READERS[tag](section)
        section.end()
        print("\n".join(found[tag]["lines"]))

    rooms = found["rooms"]["rooms"]
    agree = [(money, found["progress"]["money"]), (play_time, found["progress"]["play_time"]),
             (notes_read, len(found["discovery"]["notes"])), (rooms_total, len(rooms)),
             (rooms_found, sum(found for _, found in rooms))]
    if any(a != b for a, b in agree):
        raise Damaged(f"the header disagrees with the body: {agree}")


def write(path):
    """A run part of the way, in sections out of their order, some missing and one that the game has never heard of."""
    older_progress = (Writer().pack("i", 3).text("Drill").pack("i", 3).text("Power").pack("i", 2)
                      .text("VacuumCapacity").pack("i", 1).pack("i", 1).text("Dynamite").pack("i", 2)
                      .pack("if", 4321, 3600.5))
    # One cube at rest and one still falling.
    debris = (Writer().pack("i", 2).pack("7f", 0.5, 0.3, -1, 0, 0, 0, 1).pack("BB", 125, 3)
              .pack("7f", -0.5, 1, -1, 0, 0, 0, 1).pack("BB", 100, 5 | MOVING))
    sections = [
        ("tutorial", Writer().pack("i", 1)),
        ("future", Writer().pack("i", -1)),
        ("shop", Writer().pack("i", 1).text("C4").pack("f", 0.75)),
        ("progress", older_progress),
        ("player", Writer().pack("5f", 1.5, 0.5, -2, 90, -10).pack("i", 1)),
        ("vacuum", Writer().pack("i", 3).pack("3B", 2, 3, 4)),
        ("debris", debris),
        ("discovery", Writer().pack("i", 1).text("n2").pack("i", 2).text("door_seen").text("x" * 150)),
    ]

    body = Writer().raw(MAGIC).pack("i", len(sections))
    for tag, section in sections:
        body.text(tag).pack("i", len(section.bytes())).raw(section.bytes())

    packed = io.BytesIO()
    # A name and a time in the gzip header, which the game's own writer leaves out.
    with gzip.GzipFile(filename="body", mode="wb", fileobj=packed, compresslevel=9, mtime=1_700_000_000) as stream:
        stream.write(body.bytes())

    header = (Writer().raw(MAGIC).pack("i", VERSION).text("gen-7").pack("fiqiii", 3600.5, 4321, ticks_now(), 0, 0, 1)
              .text("Digger"))
    with open(path, "wb") as file:
        file.write(header.bytes() + packed.getvalue())


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("check", "write"):
        sys.exit(__doc__)
    try:
        (check if sys.argv[1] == "check" else write)(sys.argv[2])
    except (Damaged, OSError, EOFError, gzip.BadGzipFile, UnicodeDecodeError, struct.error) as failure:
        sys.exit(f"{sys.argv[2]}: {failure}")
