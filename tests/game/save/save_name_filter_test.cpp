/*
 * Checks how rude words in save names are starred out, from a bare word list up to a text field
 * that masks while the player types. SaveNameFilter is tried on lists made here, and ForStore and
 * BindLive on the dictionary found through Resources. Tests swap that dictionary with UseList, and
 * the fixture puts the game's own back. Stars are counted in UTF-16 code units, so an emoji gives
 * two.
 */
#include "game/save/save_name_filter.h"

#include <gmock/gmock.h>

#include "game/save/save_format.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text_field.h"
#include "platform/scene/resources.h"
#include "support/harness.h"
#include "ui/kit/notebook.h"

namespace {

class SaveNames : public testing::Test {
 protected:
  // Resources keeps a defined asset past the test, so the game's own list has to be put back.
  ~SaveNames() override { UseList(own); }

  static void UseList(const std::shared_ptr<TextAsset>& list) {
    Resources::Define<TextAsset>(std::string(SaveNameFilter::DictionaryAsset), [list] { return list; });
  }

  Harness game;
  // Declared after game, so the harness is up before the list is loaded, and loaded before a test
  // can replace it.
  const std::shared_ptr<TextAsset> own = Resources::Load<TextAsset>(SaveNameFilter::DictionaryAsset);
};

TEST_F(SaveNames, StarsEveryCharacterOfEveryMatch) {
  const std::array<std::string_view, 3> cases[]{
      {"cat", "Concatenate CAT", "Con***enate ***"},
      {"ab\nbcd", "abcd", "****"},
      {"ab\rabcd", "abcx abcd", "**cx ****"},
      {"\xEF\xBB\xBFone\r\n  two words \r\n\n", "one two words, two", "*** *********, two"},
      {"кот\n猫", "КОТик 小猫", "***ик 小*"},
      // Beyond U+FFFF a character is two code units, each starred and each capitalised on its own.
      {"🐈\nzoë", "a🐈b 𐐨𐐀 ZOË", "a**b 𐐨𐐀 ***"},
      {"𐐀", "𐐨𐐀", "𐐨**"},
  };
  // Overlapping matches are joined: ab and bcd star the whole of abcd, while abcx loses just its
  // ab. A carriage return parts words too, and a byte order mark and outer spaces are dropped.
  for (const auto& [list, name, masked] : cases) EXPECT_EQ(SaveNameFilter(list).Mask(std::string(name)), masked);
  // CAT repeats cat but for its case and the blank line is no word, which leaves cat and cats.
  EXPECT_EQ(SaveNameFilter("cat\nCAT\ncats\n \n").WordCount(), 2);
}

TEST_F(SaveNames, AnInnocentNameComesBackItselfWithoutACopy) {
  // Long enough to live on the heap; a short string may be kept inside the object, and its address
  // would then change with the move.
  std::string name = "Sir Reginald of the Deep Granite Mines";
  const char* const letters = name.data();
  const std::string masked = SaveNameFilter("cat").Mask(std::move(name));
  EXPECT_EQ(masked, "Sir Reginald of the Deep Granite Mines");
  EXPECT_EQ(masked.data(), letters);
}

TEST_F(SaveNames, TheGamesListSparesInnocentNames) {
  EXPECT_EQ(SaveSystem::Header{.name = "Fucking granite"}.Title(0), "****ing granite");
  for (const std::string innocent :
       {"Scunthorpe Cassandra Dickens Hancock Matsushita Nazim Montenegro Ignacio", "Asuka Vergara Porras Habite",
        "computadora disputa Barsch götürmek", "ジャクソン やくそく", "시발점", "тебя страхуем"}) {
    EXPECT_EQ(SaveNameFilter::ForStore(innocent), innocent);
  }
  for (const std::string rude : {"shithead", "Scheiße", "putain", "gilipollas", "caralho", "kurwa", "siktir", "сука",
                                 "ちんこ", "병신", "傻逼", "幹你娘"}) {
    EXPECT_NE(SaveNameFilter::ForStore(rude), rude);
  }
}

TEST_F(SaveNames, WithoutAListTheWholeNameIsHidden) {
  UseList(std::make_shared<TextAsset>(TextAsset{" \n\n"}));
  // Five stars for four characters, as the last one is two code units.
  EXPECT_EQ(SaveNameFilter::ForStore("Zoë🐈"), "*****");
  UseList(nullptr);
  EXPECT_EQ(SaveNameFilter::ForStore("Zoë🐈"), "*****");
  EXPECT_EQ(SaveNameFilter::ForStore(""), "");
  // One line for the whole test: the later calls do not log again.
  EXPECT_THAT(game.Logged(Log::Level::Error),
              testing::ElementsAre("Save-name dictionary is missing; masking the full name."));
}

TEST_F(SaveNames, AFieldRemembersTheLettersUnderItsStars) {
  UseList(std::make_shared<TextAsset>(TextAsset{"cat\ncatch\n🐈"}));
  UiRect& box = Canvas::Create("Canvas").Box().AddChild("Field");
  TextField& field = box.Owner().Add<TextField>(Notebook::Hand(box, "", 20, Colors::Black));
  SaveNameFilter::BindLive(field);
  field.Focus();
  game.Step();

  using enum TextEdit::Kind;
  const std::pair<TextEdit, std::string_view> edits[]{
      {{Insert, "éx"}, "éx"},       {{Left}, "éx"},
      {{Insert, "ca"}, "écax"},     {{Insert, "t"}, "é***x"},
      {{Backspace}, "é**x"},        {{Insert, "t"}, "é***x"},
      {{Insert, "c"}, "é***cx"},    {{Insert, "h"}, "é*****x"},
      {{Insert, "🐈"}, "é*******x"}, {{Insert, "z"}, "é*******zx"},
  };
  // With the caret left of x, typing ca and then t completes cat. Deleting the t leaves two stars,
  // and typing t, c and h completes catch, which works only if the letters under the stars are
  // remembered. The emoji then adds two stars.
  for (const auto& [edit, shown] : edits) {
    game.Edit(edit);
    game.Step();
    EXPECT_EQ(field.Text(), shown);
  }
}

}  // namespace
