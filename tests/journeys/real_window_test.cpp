#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "game/run/game_session.h"
#include "game/save/save_system.h"
#include "game/services/loc.h"
#include "platform/canvas/text_field.h"
#include "platform/scene/scene.h"
#include "support/menu_steps.h"
#include "support/screen_checks.h"
#include "support/xwd.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string SaveName = "Window";
/// A window shows what the game drew without one when no more than this share of the pixels differ, as a blinking
/// caret does, by more than the tolerance in a channel. A page still sliding, a field without its selection or the
/// text before the typed one differ in far more.
constexpr double Alike = 0.01;
constexpr int ChannelTolerance = 16;
/// How long each wait on the X server, the window manager or the game gives up after: far beyond what each step takes
/// on a machine that leaves the test a fifth of a core, as a bound for a step that never comes.
constexpr auto Patience = std::chrono::seconds(240);

fs::path TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "tarnholt-window-XXXXXX";
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

std::set<fs::path> Entries(const fs::path& folder) {
  std::set<fs::path> entries;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) entries.insert(entry.path());
  return entries;
}

/// A file that tells the leak checker about the libraries that lose a little memory once, as they start.
fs::path LibraryLeaks(const fs::path& folder) {
  const fs::path file = folder / "library-leaks.txt";
  std::ofstream(file) << "leak:libdbus-1.so\nleak:libfontconfig.so\n";
  return file;
}

/// The first folder on the PATH that holds the program, or nothing.
std::optional<fs::path> OnPath(const std::string& program) {
  std::stringstream path(getenv("PATH") ? getenv("PATH") : "");
  for (std::string folder; std::getline(path, folder, ':');) {
    if (access((fs::path(folder) / program).c_str(), X_OK) == 0) return fs::path(folder) / program;
  }
  return std::nullopt;
}

/// A program that it started, ended with SIGTERM when it goes.
class Child {
 public:
  /// The variables are added to this process's own, in place of any of the same names. Output goes to the log, when
  /// there is one. A descriptor given as handed is the child's descriptor 3.
  Child(const std::vector<std::string>& command, const std::vector<std::string>& variables, const fs::path& log = {},
        int handed = -1) {
    std::vector<std::string> environment = variables;
    const auto given = [&](std::string_view entry) {
      return std::ranges::any_of(variables, [&](const std::string& v) {
        return entry.substr(0, entry.find('=') + 1) == v.substr(0, v.find('=') + 1);
      });
    };
    for (char** entry = environ; *entry; ++entry) {
      if (!given(*entry)) environment.emplace_back(*entry);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const fs::path output = log.empty() ? fs::path("/dev/null") : log;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (handed >= 0) posix_spawn_file_actions_adddup2(&actions, handed, HandedDescriptor);
    if (posix_spawnp(&pid, command[0].c_str(), &actions, nullptr, Pointers(command).data(),
                     Pointers(environment).data()) != 0) {
      pid = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (!pid) return;
    kill(pid, SIGTERM);
    if (!Wait(5s)) kill(pid, SIGKILL), Wait(5s);
  }

  bool Started() const { return pid != 0; }
  bool Running() { return pid && !Wait(0s); }
  void Terminate() const { kill(pid, SIGTERM); }
  /// Whether it ended within that time. Its status is then kept.
  bool Wait(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    do {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        pid = 0;
        return true;
      }
      std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < until);
    return false;
  }
  bool ExitedCleanly() const { return !pid && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

  static constexpr int HandedDescriptor = 3;

 private:
  static std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
  }

  pid_t pid = 0;
  int status = 0;
};

/// Waits for the condition, checking every tenth of a second.
bool Within(std::chrono::seconds limit, const std::function<bool()>& condition) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

/// The display number that Xvfb writes to the pipe once it listens, or -1 when it gives none within the limit.
int DisplayNumber(int pipe, std::chrono::seconds limit) {
  std::string written;
  pollfd readable{.fd = pipe, .events = POLLIN};
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!written.ends_with('\n')) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    char buffer[16];
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) != 1) return -1;
    const ssize_t length = read(pipe, buffer, sizeof buffer);
    if (length <= 0) return -1;
    written.append(buffer, static_cast<std::size_t>(length));
  }
  return std::stoi(written);
}

/// An X server of its own, on a display that it chose itself, with a window manager. Their output goes to
/// "xvfb.log" and "openbox.log" in the folder.
class Display {
 public:
  explicit Display(const fs::path& folder) {
    // The server picks a free display itself: lock files are no guide in a container, which sees only its own.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(Child::HandedDescriptor), "-screen",
                                            "0", "1280x800x24", "-nolisten", "tcp"},
                   std::vector<std::string>{}, folder / "xvfb.log", ends[1]);
    close(ends[1]);
    number = server->Started() ? DisplayNumber(ends[0], Patience) : -1;
    close(ends[0]);
    if (number < 0) return;
    // SDL waits for a new window to be mapped, which a window manager that has taken the screen holds back until it
    // has loaded its theme and runs its loop: a game started before then hangs in its start with nothing logged.
    const fs::path ready = folder / "openbox-ready";
    // It keeps its cache and reads its settings in the home, which is the folder's, not the user's.
    std::vector<std::string> variables = Variables();
    for (const auto& [name, place] :
         {std::pair{"HOME", ""}, {"XDG_CACHE_HOME", ".cache"}, {"XDG_CONFIG_HOME", ".config"}}) {
      variables.push_back(fmt::format("{}={}", name, (folder / place).string()));
    }
    windows.emplace(std::vector<std::string>{"openbox", "--startup", "touch " + ready.string()}, variables,
                    folder / "openbox.log");
    managing = windows->Started() && Within(Patience, [&] { return fs::exists(ready) || !windows->Running(); }) &&
               fs::exists(ready);
  }

  bool Ready() const { return managing; }

  /// The window's size now, or nothing when it has none.
  std::optional<IVec2> SizeOf(const std::string& window) const {
    std::istringstream geometry(Xdotool("getwindowgeometry --shell " + window));
    IVec2 size(0);
    for (std::string line; std::getline(geometry, line);) {
      if (line.starts_with("WIDTH=")) size.x = std::stoi(line.substr(6));
      if (line.starts_with("HEIGHT=")) size.y = std::stoi(line.substr(7));
    }
    return size.x * size.y > 0 ? std::optional(size) : std::nullopt;
  }

  /// What the window shows now, or nothing when it cannot be read.
  std::optional<Bitmap> Picture(const std::string& window) const {
    std::string bytes;
    if (FILE* pipe = popen(fmt::format("DISPLAY={} xwd -silent -id {} 2>/dev/null", Name(), window).c_str(), "r")) {
      char buffer[65536];
      for (std::size_t length; (length = fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, length);
      pclose(pipe);
    }
    return DecodeXwd(bytes);
  }
  std::string Name() const { return fmt::format(":{}", number); }
  std::vector<std::string> Variables() const { return {"DISPLAY=" + Name()}; }

  /// What xdotool prints, without its last line break.
  std::string Xdotool(const std::string& arguments) const {
    std::string output;
    if (FILE* pipe = popen(fmt::format("DISPLAY={} xdotool {} 2>/dev/null", Name(), arguments).c_str(), "r")) {
      char buffer[256];
      while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
      pclose(pipe);
    }
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
  }

 private:
  int number = -1;
  bool managing = false;
  std::optional<Child> server;
  std::optional<Child> windows;
};

/// A part of a frame drawn by the game without a window, to be looked for in the window.
struct Sight {
  Sight(const Bitmap& frame, const Rect& box) {
    from = glm::clamp(IVec2(glm::floor(box.min)), IVec2(0), frame.size);
    const IVec2 to = glm::clamp(IVec2(glm::ceil(box.max)), IVec2(0), frame.size);
    picture = Bitmap(to - from);
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) picture.At(x, y) = frame.At(from.x + x, from.y + y);
    }
  }

  /// The share of its pixels that differ from the same place of the window's picture.
  double Difference(const Bitmap& window) const {
    if (window.size.x < from.x + picture.size.x || window.size.y < from.y + picture.size.y) return 1;
    const auto near = [](int a, int b) { return std::abs(a - b) <= ChannelTolerance; };
    int differing = 0;
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        const Color32 a = picture.At(x, y);
        const Color32 b = window.At(from.x + x, from.y + y);
        differing += !(near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b));
      }
    }
    return differing / std::max(static_cast<double>(picture.size.x) * picture.size.y, 1.0);
  }

  /// Pixels from the bottom left.
  IVec2 from;
  Bitmap picture;
};

/// Where to click on the way into a new game, and what the window shows when it is ready for each step, found by the
/// same steps in the game without a window at the window's size.
struct Walkthrough {
  explicit Walkthrough(IVec2 windowSize) : size(windowSize) {
    GameHarness game({.size = size});
    const std::string newGameWords = Loc::T("title.new_game");
    const std::string slotWords = Loc::F("save.slot_empty", 1);
    // Each page is looked at once its sheet has slid in and popped up.
    WaitForTitle(game);
    title = Look(game, LabelBox(newGameWords));
    newGame = Click(game, newGameWords);
    game.Run(1);
    slots = Look(game, LabelBox(slotWords));
    slot = Click(game, slotWords);
    game.Run(1);
    // The suggested name is selected in the field, which has the keyboard.
    naming = Look(game, FieldBox());
    game.Type(SaveName);
    game.Run(1);
    named = Look(game, FieldBox());
    save = Click(game, Loc::T("save.save"));
  }

  IVec2 size;
  std::optional<Sight> title;
  IVec2 newGame{0};
  std::optional<Sight> slots;
  IVec2 slot{0};
  std::optional<Sight> naming;
  std::optional<Sight> named;
  IVec2 save{0};

 private:
  static const UiRect* LabelBox(const std::string& words) {
    const Label* found = FindLabel(words);
    EXPECT_TRUE(found) << words;
    return found ? &found->Box() : nullptr;
  }

  static const UiRect* FieldBox() {
    const TextField* found = Scene::Find<TextField>();
    EXPECT_TRUE(found) << "no field for the name";
    return found ? &found->Box() : nullptr;
  }

  static std::optional<Sight> Look(GameHarness& game, const UiRect* element) {
    const Bitmap frame = game.Draw();
    return element ? std::optional<Sight>(std::in_place, frame, element->ScreenRect()) : std::nullopt;
  }

  /// Clicks the words and gives their place in pixels from the window's top left.
  IVec2 Click(GameHarness& game, const std::string& words) const {
    const Label* found = FindLabel(words);
    EXPECT_TRUE(found) << words;
    const Vec2 centre = found ? found->Box().ScreenRect().Center() : Vec2(0);
    ClickWords(game, words);
    return {RoundToInt(centre.x), size.y - RoundToInt(centre.y)};
  }
};

std::string Differing(double share) { return fmt::format("{:.1f}% of its pixels differ", 100 * share); }

/// Whether the text is in the file.
bool Logs(const fs::path& log, std::string_view text) {
  std::stringstream written;
  written << std::ifstream(log).rdbuf();
  return written.str().find(text) != std::string::npos;
}

/// Prints what the X server, the window manager and the game wrote when the test failed, at whatever step it stopped.
class RealWindow : public testing::Test {
 protected:
  void TearDown() override {
    for (const std::string name : {"xvfb.log", "openbox.log", "game.log"}) {
      if (!HasFailure()) break;
      // Streamed straight into std::cout, an empty file would silence it.
      std::stringstream text;
      text << std::ifstream(home / name).rdbuf();
      std::cout << "--- " << name << ":\n" << text.str() << "\n";
    }
    if (!home.empty()) fs::remove_all(home);
  }

  const fs::path home = TemporaryFolder();
};

TEST_F(RealWindow, ANewGameBegunByClicksIsSavedWhenTheProgramIsTerminated) {
  ASSERT_TRUE(OnPath("Xvfb")) << "Xvfb is not installed; scripts/install-packages installs it";
  const fs::path program = fs::canonical("/proc/self/exe").parent_path() / "tarnholt";
  ASSERT_TRUE(fs::exists(program)) << program;
  ASSERT_FALSE(home.empty());
  // The game's runtime folder, where the sound server's client keeps its sockets, and its temporary folder are its
  // own as well, so that what it leaves there is seen: the machine's own are shared with whatever else runs.
  const fs::path runtime = home / "runtime";
  const fs::path temporary = home / "temporary";
  ASSERT_TRUE(fs::create_directory(runtime) && fs::create_directory(temporary));
  fs::permissions(runtime, fs::perms::owner_all);

  {
    const Display display(home);
    ASSERT_TRUE(display.Ready()) << "Xvfb or openbox did not start";
    std::vector<std::string> variables = display.Variables();
    for (const std::string& variable :
         {"HOME=" + home.string(), "XDG_DATA_HOME=" + (home / "data").string(), "XDG_RUNTIME_DIR=" + runtime.string(),
          "TMPDIR=" + temporary.string(), std::string("LANG=en_US.UTF-8"),
          // A game without a window that ran in this process before has asked for none.
          std::string("SDL_VIDEODRIVER=x11"),
          // The same as this program's own, for a game built with the sanitizers.
          "LSAN_OPTIONS=suppressions=" + LibraryLeaks(home).string()}) {
      variables.push_back(variable);
    }
    Child game({program.string()}, variables, home / "game.log");
    ASSERT_TRUE(game.Started());

    std::string window;
    ASSERT_TRUE(Within(Patience, [&] {
      return !(window = display.Xdotool("search --onlyvisible --name '^Tarnholt$'")).empty();
    })) << "no window";
    window = window.substr(0, window.find('\n'));

    // A busy machine may take long over each step, so each waits for the window to show what the next one needs.
    // The share of the pixels that differed at the last look, for the failure messages.
    double difference = 1;
    const auto shows = [&](const Sight& sight) {
      const std::optional<Bitmap> picture = display.Picture(window);
      difference = picture ? sight.Difference(*picture) : 1;
      return difference < Alike;
    };
    const auto showsWithin = [&](const std::optional<Sight>& sight) {
      return sight && Within(Patience, [&] { return shows(*sight); });
    };
    // The window manager may still fit the window to the screen while the title fades in: the way is found again at
    // each size the window takes.
    std::optional<Walkthrough> way;
    ASSERT_TRUE(Within(Patience,
                       [&] {
                         const std::optional<IVec2> size = display.SizeOf(window);
                         if (!size) return false;
                         if (!way || way->size != *size) way.emplace(*size);
                         return way->title && shows(*way->title);
                       }))
        << "the title's first page was not shown; " << Differing(difference);

    const auto click = [&](IVec2 at) {
      display.Xdotool(fmt::format("mousemove --window {} {} {} click 1", window, at.x, at.y));
    };
    click(way->newGame);
    ASSERT_TRUE(showsWithin(way->slots)) << "the slots were not shown; " << Differing(difference);
    click(way->slot);
    ASSERT_TRUE(showsWithin(way->naming)) << "the name's field was not shown; " << Differing(difference);
    display.Xdotool("type --delay 50 " + SaveName);
    ASSERT_TRUE(showsWithin(way->named)) << "the typed name was not shown; " << Differing(difference);
    click(way->save);

    const fs::path save = home / "data" / "tarnholt" / "tarnholt" / "saves" / "slot0.kvl";
    ASSERT_TRUE(Within(Patience, [&] { return Logs(home / "game.log", "' built in "); })) << "no world was built";
    ASSERT_TRUE(Within(Patience, [&] { return fs::exists(save); })) << "no save after the clicks";
    ASSERT_TRUE(game.Running());
    const auto before = fs::last_write_time(save);
    // So that a later write of the file can be told by its time.
    ASSERT_TRUE(Within(5s, [&] { return fs::file_time_type::clock::now() > before + 100ms; }));
    game.Terminate();
    EXPECT_TRUE(game.Wait(Patience)) << "the game did not end after SIGTERM";
    EXPECT_TRUE(game.ExitedCleanly());
    EXPECT_GT(fs::last_write_time(save), before) << "nothing was saved on the way out";
  }
  EXPECT_THAT(Entries(temporary), testing::IsEmpty()) << "left behind in the temporary folder";

  GameHarness game({.dataFolder = home / "data" / "tarnholt" / "tarnholt"});
  const std::optional<SaveSystem::Header> header = SaveSystem::Peek(0);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->name, SaveName);
  EXPECT_GT(header->playTime, 0) << "the save on leaving was not written";
  EXPECT_TRUE(game.ContinueRun(0));
}

}  // namespace
