/*
 * Checks the captions on the touch buttons: their text, their font, and whether their ink stays
 * inside the round disc. Most tests build TouchControls on a bare node, set the language and then
 * call Retitle to bring the captions up to date. The last one runs the real game and expects the
 * captions to follow a language change by themselves within a frame.
 */
#include "ui/touch/touch_controls.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/services/loc.h"
#include "platform/canvas/image.h"
#include "platform/canvas/label.h"
#include "platform/scene/scene.h"
#include "platform/text/internal/typeface.h"
#include "platform/text/utf8.h"
#include "support/game_harness.h"
#include "support/harness.h"

namespace {

/// Every caption that each button may show, the tool's ones included.
const std::map<TouchRole, std::vector<std::string>> Captions{
    {TouchRole::Crouch, {"touch.crouch"}},
    {TouchRole::Tool, {"touch.tool"}},
    {TouchRole::Pause, {"touch.pause"}},
    {TouchRole::Menu, {"touch.menu"}},
    {TouchRole::Map, {"touch.map"}},
    {TouchRole::Jump, {"touch.jump"}},
    {TouchRole::Primary, {"touch.punch", "touch.suck", "touch.place"}},
    {TouchRole::Alt, {"touch.charge", "touch.blow"}},
    {TouchRole::Interact, {"touch.use"}},
};

/// How far the caption's ink reaches from the middle of its disc, in the disc's units.
float FarthestInk(const TouchControls::Control& control) {
  // Measures from the laid-out glyphs rather than the label's box. An empty caption gives 0.
  const TextLayout& layout = control.label->Layout();
  float farthest = 0;
  for (const PlacedGlyph& placed : layout.glyphs) {
    // The corners are those of the glyph's distance field, which reaches past the ink on every side.
    const Rect quad{placed.corners[0], placed.corners[2]};
    // The ink's size is relative to the font size, so ink 0.8 wide at size 20 reaches 8 to either
    // side. It is taken to lie in the middle of the quad.
    const Vec2 half = placed.glyph->ink.Size() * layout.fontSize / 2.0f;
    const Rect ink{quad.Center() - half, quad.Center() + half};
    for (const Vec2& corner : ink.Corners()) {
      // The corner goes from the label's space to the screen and from there into the disc's,
      // because the two boxes need not share an origin or a scale.
      farthest =
          std::max(farthest, Length(control.image->Box().PointFromScreen(control.label->Box().PointToScreen(corner))));
    }
  }
  return farthest;
}

class TouchCaptions : public testing::Test {
 protected:
  // The chosen language is static and would otherwise carry over into the next test.
  ~TouchCaptions() override { Loc::ResetStatics(); }

  Harness harness;
  Node& root = Node::Create("Touch");
  // Declared last because it is built on root, and members are initialised in the order of their
  // declaration.
  TouchControls controls{root};
};

TEST_F(TouchCaptions, AreTheChineseBuildsOwnInSimplifiedChinese) {
  const std::map<std::string, std::string> chinese{
      {"touch.crouch", "蹲下"}, {"touch.tool", "换道具"}, {"touch.pause", "暂停"}, {"touch.menu", "菜单"},
      {"touch.map", "地图"},    {"touch.jump", "跳跃"},   {"touch.punch", "出拳"}, {"touch.charge", "蓄力"},
      {"touch.use", "互动"},    {"touch.place", "放置"},  {"touch.suck", "吸尘"},  {"touch.blow", "反吹"}};
  for (const auto& [key, text] : chinese) EXPECT_EQ(Loc::Raw(key, "zh-Hans"), text) << key;
  // The tank gauge and the key hints call them so too.
  EXPECT_EQ(Loc::Raw("touch.suck", "zh-Hans"), Loc::Raw("vacuum.suck", "zh-Hans"));
  EXPECT_EQ(Loc::Raw("touch.blow", "zh-Hans"), Loc::Raw("hint.blow_out", "zh-Hans"));
}

// The ink may reach 0.42 of the disc's width from the middle. On a disc 100 wide the rim lies at
// 50, so the caption has to end by 42.
TEST_F(TouchCaptions, ComeFromTheTableInEachLanguageAndStayClearOfTheirRims) {
  for (const Loc::Language& language : Loc::All) {
    Loc::SetLanguage(language.Code);
    controls.Retitle();
    for (const auto& [role, keys] : Captions) {
      const TouchControls::Control& control = controls.Get(role);
      for (const std::string& key : keys) {
        // The buttons with several captions change them with the tool, so each one is put on the
        // button and measured, not just the one it starts with.
        controls.SetCaption(role, key);
        // Stops the test on a missing text, since the next line dereferences the result.
        ASSERT_TRUE(Loc::Raw(key, language.Code)) << key << ' ' << language.Code;
        EXPECT_EQ(control.label->text, *Loc::Raw(key, language.Code));
        // Goes by decoded characters, as most of these scripts take several bytes for each one.
        for (const char32_t character : Utf8::Decode(control.label->text)) {
          EXPECT_TRUE(control.label->font->HasGlyph(character)) << key << ' ' << language.Code;
        }
        // Clear of the rim, which on a narrow screen lies a few pixels from the next disc.
        EXPECT_LE(FarthestInk(control), control.image->Box().size.x * 0.42f)
            << key << ' ' << language.Code << ' ' << control.label->Layout().fontSize;
      }
    }
  }
}

// Japanese, Korean and the two Chinese scripts each have a font of their own, while Turkish and
// Russian share the common one.
TEST_F(TouchCaptions, AreDrawnInTheLetterFormsOfTheLanguagesCountry) {
  for (const auto& [code, font] : {std::pair{"ja", "Fonts/Lang/ja/Touch"},
                                   {"ko", "Fonts/Lang/ko/Touch"},
                                   {"zh-Hant", "Fonts/Lang/zh-Hant/Touch"},
                                   {"zh-Hans", "Fonts/NotoSansSC-Bold"},
                                   {"tr", "Fonts/Touch"},
                                   {"ru", "Fonts/Touch"}}) {
    Loc::SetLanguage(code);
    controls.Retitle();
    EXPECT_EQ(controls.Get(TouchRole::Jump).label->font->name, font) << code;
  }
}

TEST(TouchHud, ChangesItsCaptionsWithTheLanguage) {
  GameHarness game{{.size = {2400, 1080}, .touch = true}};
  game.StartRun();
  game.Step(2);
  Loc::SetLanguage("ko");
  game.Step();
  std::vector<std::string> shown;
  // The labels come in the order of the tree, so this comparison fixes the order of the nine
  // buttons as well as their words.
  for (const Label* label : Scene::FindNode("PlayerSafeArea")->AllBelow<Label>()) shown.push_back(label->text);
  EXPECT_EQ(shown,
            (std::vector<std::string>{"앉기", "도구", "정지", "강화", "지도", "점프", "치기", "모으기", "사용"}));
}

}  // namespace
