#pragma once

#include <string_view>

class ByteReader;
class ByteWriter;

/// Decides what the run has earned, and passes it on to the store client. Main thread only.
namespace Achievements {

// The names under which the store knows them.
inline constexpr std::string_view FirstCrack = "FIRST_CRACK";
inline constexpr std::string_view OldBrick = "OLD_BRICK";
inline constexpr std::string_view Granite = "HARD_AS_GRANITE";
inline constexpr std::string_view Obsidian = "BLACK_GLASS";
inline constexpr std::string_view EndOfTheWorld = "END_OF_THE_WORLD";
inline constexpr std::string_view NotAlone = "NOT_ALONE";
inline constexpr std::string_view AllRooms = "EVERY_ROOM";
inline constexpr std::string_view DearDiary = "DEAR_DIARY";
inline constexpr std::string_view AllNotes = "THE_WHOLE_CODE";
inline constexpr std::string_view FireInTheHole = "FIRE_IN_THE_HOLE";
inline constexpr std::string_view ArmsFull = "ARMS_FULL";
inline constexpr std::string_view FirstTreasure = "FINDERS_KEEPERS";
inline constexpr std::string_view AllTreasureKinds = "COLLECTOR";
inline constexpr std::string_view Escape = "OUT";
inline constexpr std::string_view FastEscape = "SPEEDRUN";
inline constexpr std::string_view Cubes10k = "TEN_THOUSAND_CUBES";
inline constexpr std::string_view Money10k = "PAYDAY";
inline constexpr std::string_view Money100k = "LOADED";
inline constexpr std::string_view BiggerTank = "BIGGER_TANK";
inline constexpr std::string_view SuctionCannon = "SUCTION_CANNON";
inline constexpr std::string_view Maxed = "FULLY_LOADED";

inline constexpr std::string_view CubesStat = "CUBES_BROKEN";
inline constexpr std::string_view MoneyStat = "MONEY_EARNED";

/// With the hardest tier that a blow broke.
void OnRockBroken(int tier);
void OnSteelHit();
void OnDynamite();
/// With the number of treasures now carried.
void OnCarried(int count);
void OnTreasureShredded(std::string_view title);
void OnEscape();
void OnRoomFound();
void OnNoteRead();
void OnProgress();

void Unlock(std::string_view apiName);
/// In this run.
bool IsEarned(std::string_view apiName);
/// Grants whatever the state of the run already deserves.
void Evaluate();
/// Checks the run's totals and reports them: every two seconds, or at once when `now`.
void Tick(bool now);

/// The run's part of a save.
void Write(ByteWriter& writer);
/// Reports each saved achievement again, then evaluates: restore the rest of the run first.
void Read(ByteReader& reader);

void ResetForNewGame();
void ResetStatics();
/// Subscribes to the rooms, the notes and the progress.
void Hook();

}  // namespace Achievements
