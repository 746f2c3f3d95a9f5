/*
 * Runs the real engine headless and feeds it input, one fixed time step per frame. The constructor
 * prepares the environment, the log and the random seed before it creates and boots the engine,
 * since each of them affects the start. Input calls only hand over events, and a later Step, Run
 * or Draw lets the game see them. Log lines gather in a book that the tests can query.
 */
#include "support/harness.h"

#include <cstdlib>
#include <mutex>

#include "platform/audio/internal/mixer.h"
#include "platform/core/random.h"
#include "platform/input/internal/input_feed.h"
#include "platform/render/renderer.h"
#include "platform/system/files.h"
#include "platform/system/internal/window.h"

namespace {

constexpr int ClickingFinger = 99;

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tarnholt-XXXXXX";
  // mkdtemp replaces the six X's inside the string itself, so the pattern then holds the real
  // path.
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

}  // namespace

// Locked on both writing and reading, so that lines may come from other threads while a test
// looks.
struct Harness::LogBook {
  std::mutex mutex;
  std::vector<std::pair<Log::Level, std::string>> lines;
};

Harness::Harness() : Harness(Options()) {}

Harness::Harness(const Options& options)
    : frameSeconds(1 / options.framesPerSecond), drawEvery(options.drawEvery), logBook(std::make_unique<LogBook>()) {
  // Tests get no more of GL than the game asks for, and the same language on every machine.
  setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", true);
  setenv("LANG", "en_US.UTF-8", true);
  unsetenv("LANGUAGE");
  // The sound is mixed to memory. Left to itself the sound library would ask the sound server whether it is there,
  // whose client leaves its files in the user's home and the temporary folder.
  setenv("ALSOFT_DRIVERS", "null", true);
  // The callback holds a bare pointer to the book, so the redirection must end before the book is
  // destroyed.
  Log::Redirect([book = logBook.get()](Log::Level level, std::string_view line) {
    const std::lock_guard lock(book->mutex);
    book->lines.emplace_back(level, line);
    if (level == Log::Level::Error) fmt::print(stderr, "{}\n", line);
  });
  Random::Seed(1);

  // Nested as in a user's home, so that whatever looks beside the data folder stays inside the harness's own.
  if (options.dataFolder.empty()) ownFolder = MakeTemporaryFolder();
  const auto dataFolder = ownFolder.empty() ? options.dataFolder : ownFolder / "tarnholt" / "tarnholt";
  engine = Engine::Create({.headless = true, .touch = options.touch, .size = options.size, .dataFolder = dataFolder});
  if (!engine) std::abort();
  engine->Boot(options.startup);
}

Harness::~Harness() {
  // The engine goes first, while its last lines still have a book to go to and its files a folder.
  // Only a folder made by this harness is removed; one passed in the options stays for the next
  // harness.
  engine.reset();
  Log::Redirect(nullptr);
  std::error_code ignored;
  if (!ownFolder.empty()) std::filesystem::remove_all(ownFolder, ignored);
}

void Harness::Step(int frames) {
  // The count runs on across calls: with drawEvery at 3, three single steps draw the third.
  // Testing for zero first also avoids a division by zero.
  for (int i = 0; i < frames; ++i) engine->RunFrame(frameSeconds, drawEvery > 0 && ++framesStepped % drawEvery == 0);
}

// Rounded to whole frames: 2.35 seconds at 60 frames per second are 141 steps.
void Harness::Run(double seconds) { Step(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool Harness::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the time, so one that already holds costs no frame and one met
  // by the very last step still counts.
  for (double waited = 0; !condition(); waited += frameSeconds) {
    if (waited >= seconds) return false;
    Step();
  }
  return true;
}

Bitmap Harness::Draw() {
  // This frame bypasses Step and is not counted towards drawEvery.
  engine->RunFrame(frameSeconds, true);
  return Renderer::ReadFrame();
}

void Harness::SaveFrame(const std::filesystem::path& png) {
  if (!Files::WriteAtomically(std::filesystem::absolute(png), EncodePng(Draw()))) {
    Log::Error("Could not write {}", png.string());
  }
}

std::vector<float> Harness::Listen(double seconds) {
  std::vector<float> heard;
  for (double waited = 0; waited < seconds; waited += frameSeconds) {
    Step();
    // Each frame's mix has to be copied before the next step, as only the last one is on offer.
    heard.insert(heard.end(), Mixer::LastMix().begin(), Mixer::LastMix().end());
  }
  return heard;
}

void Harness::Press(Key key) { InputFeed::SetKey(key, true); }
void Harness::Release(Key key) { InputFeed::SetKey(key, false); }
void Harness::Press(MouseButton button) { InputFeed::SetButton(button, true); }
void Harness::Release(MouseButton button) { InputFeed::SetButton(button, false); }
// Moving to a place reports no travel, and moving by a distance leaves the pointer where it is, so
// a test can do either without the other.
void Harness::MoveMouseTo(Vec2 position) { InputFeed::MoveMouse(position, Vec2(0)); }
void Harness::MoveMouseBy(Vec2 delta) { InputFeed::MoveMouse(Input::MousePosition(), delta); }
void Harness::Scroll(float notches) { InputFeed::Scroll(notches); }
void Harness::Type(std::string text) { Edit({TextEdit::Kind::Insert, std::move(text)}); }
void Harness::Edit(const TextEdit& edit) { InputFeed::Edit(edit); }
void Harness::Finger(int id, Touch::Phase phase, Vec2 position) { InputFeed::Finger({id, phase, position}); }
void Harness::SetScreen(IVec2 size) { Window::SetHeadlessSize(size); }
void Harness::SetSafeArea(Vec2 min, Vec2 max) { Window::SetHeadlessSafeArea({min, max}); }

void Harness::Tap(Key key) {
  Press(key);
  // Without a frame in between, press and release would both arrive before the game had seen the
  // key down.
  Step();
  Release(key);
  Step();
}

void Harness::Click(MouseButton button) {
  Press(button);
  Step();
  Release(button);
  Step();
}

void Harness::ClickAt(Vec2 position) {
  if (!Input::IsTouchDevice()) {
    MoveMouseTo(position);
    return Click();
  }
  // A touch has no button: the finger lands in one frame and lifts in the next, at the same place.
  for (const Touch::Phase phase : {Touch::Phase::Began, Touch::Phase::Ended}) {
    Finger(ClickingFinger, phase, position);
    Step();
  }
}

std::vector<std::string> Harness::Logged(Log::Level atLeast) const {
  const std::lock_guard lock(logBook->mutex);
  std::vector<std::string> lines;
  for (const auto& [level, line] : logBook->lines) {
    if (level >= atLeast) lines.push_back(line);
  }
  return lines;
}
