/*
 * Asks questions and names through SaveSheet on a bare canvas and collects the answers in one
 * string, so that both their order and a missing answer show.
 */
#include "ui/screens/save_sheet.h"

#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "support/menu_steps.h"

namespace {

class Sheets : public testing::Test {
 protected:
  void Ask(const std::string& question) {
    // The callbacks run after Ask has returned, so they keep their own copy of the question.
    SaveSheet::Confirm(
        canvas, {}, {"Head", question, "Yes", "No"}, [=, this] { answers += question + " yes;"; },
        [=, this] { answers += question + " no;"; });
    harness.Step();
  }

  Harness harness;
  Canvas& canvas = Canvas::Create("Caller");
  std::string answers;
};

TEST_F(Sheets, AClickBesideThePaperAnswersNoButOneOnItDoesNot) {
  Ask("Sure?");
  ClickWords(harness, "Head");
  EXPECT_TRUE(SaveSheet::Open());
  harness.ClickAt({20, 20});
  EXPECT_FALSE(SaveSheet::Open());
  EXPECT_EQ(answers, "Sure? no;");
}

TEST_F(Sheets, KeysAnswerAndAReplacedSheetStaysUnanswered) {
  Ask("First");
  Ask("Second");
  harness.Tap(Key::KeypadEnter);
  Ask("Third");
  harness.Tap(Key::Escape);
  // Nothing is recorded for the first question, as the second sheet took its place without calling
  // either callback.
  EXPECT_EQ(answers, "Second yes;Third no;");
}

TEST_F(Sheets, ANameIsTrimmedAndBoundedAndABlankOneGivesWayToTheSuggestion) {
  // The long entry has 21 characters. Cut to 20 it ends in a space, which is trimmed too and
  // leaves 19.
  const std::pair<std::string, std::string> cases[]{
      {"  Dig  ", "Dig"}, {"   ", "Escape 1"}, {"a\tb", "ab"}, {"123456789 123456789 1", "123456789 123456789"},
      {"脱出", "脱出"},
  };
  for (const auto& [typed, expected] : cases) {
    SaveSheet::Name(canvas, {}, 0, "Escape 1", [this](std::string name) { answers = std::move(name); });
    harness.Step();
    harness.Type(typed);
    harness.Step();
    harness.Tap(Key::Enter);
    EXPECT_EQ(answers, expected);
  }
}

}  // namespace
