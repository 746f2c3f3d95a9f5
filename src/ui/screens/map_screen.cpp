/*
 * Shows a paper sheet with a plan of the dug ground, toggled by M or a touch request. Build lays
 * out the sheet once with an empty picture; each Show surveys the world again and hands the plan,
 * one view size and the cell's half width to both picture and marks, so that the two agree. The
 * screen polls for its own opening key, so it has to exist before it can be opened, which is what
 * Boot sees to.
 */
#include "ui/screens/map_screen.h"

#include "game/run/game_session.h"
#include "game/services/loc.h"
#include "game/services/sfx.h"
#include "player/player_controller.h"
#include "ui/kit/notebook.h"
#include "ui/screens/map_marks.h"
#include "ui/screens/map_plan.h"
#include "ui/screens/paper_screen.h"
#include "ui/touch/android_touch_bridge.h"
#include "ui/touch/touch_overlay_back.h"
#include "world/dressing/automation.h"

namespace MapScreen {
namespace {

using namespace Notebook;

constexpr int SortingOrder = 23;
constexpr float UsualCellHalf = 3;
// Down from the page's top edge. The arrow stands on end, so its 44 of length run from -56 to -100; the label's box
// lies below that, since Japanese, Korean and Chinese letters fill the whole of it.
constexpr float NeedleAt = -78;
// The label's box is 40 high about this point, so it spans -102 to -142 and starts 2 below the
// arrow's end.
constexpr float NorthAt = -122;

class Map final : public PaperScreen {
 public:
  Map() : PaperScreen("Map", {0, 0, 0, 0.55f}) {}

  void Show() {
    const float cellHalf = Automation::I ? Automation::I->roomHalf : UsualCellHalf;
    const MapPlan plan(cellHalf);
    const int view = MapMarks::FitView(plan);
    drawing->Replace(plan.Draw(view));
    marks->Write(plan, view, cellHalf);
    Raise(*page, 0.04f);
    Sfx::Play(SfxId::Whoosh, std::nullopt, 0.3f, 1.8f);
  }

 private:
  void Build() override;

  // The touch request is taken on every frame, even while the map is open, so that one made then
  // does not open the map again after it closes. Opening goes through MapScreen::Show rather than
  // the member, because only the former checks that a run is on.
  void OnUpdate() override {
    const bool asked = AndroidTouchBridge::ConsumeMap() || Input::Pressed(Key::M);
    if (Open()) return Tick();
    if (asked && !PlayerController::OverlayOpen()) MapScreen::Show();
  }

  void Tick() override {
    if (Input::Pressed(Key::Escape) || PressedAgain(Key::M)) Close();
  }

  UiRect* page = nullptr;
  TexturePtr drawing;
  MapMarks* marks = nullptr;
};

void Map::Build() {
  page = &UiKit::At(Lift(Piece(Root(), "paper", {1040, 1000}, true), 8), Anchor::Center, {0, 6}).Box();
  page->SetTilt(0.8f);
  Tape(*page, PageTape, Anchor::TopLeft, {80, -18}, 30);
  Tape(*page, PageTape, Anchor::BottomRight, {-80, 18}, 30);
  TopLeft(Marker(*page, Loc::T("map.title"), 50, Ink, TextAlign::TopLeft), 120, 54, 300, 64);
  Label& north = Hand(*page, Loc::T("map.north"), 30, Ink, TextAlign::Center);
  UiStyle::Place(north, Anchor::Top, Anchor::Center, {0, NorthAt}, {260, 40});
  Image& needle = UiStyle::Place(Piece(*page, "arrow", {44, 30}), Anchor::Top, Anchor::Center, {0, NeedleAt}, {44, 30});
  needle.SetTilt(90);
  needle.color = Ink;

  drawing = Texture::From(Bitmap({1, 1}), {.mipmaps = false});
  Image& image = UiKit::At(Image::Create(*page, "Drawing"), Anchor::Center, {0, -12}, Vec2(MapMarks::MapSize));
  image.sprite = ::Sprite::From(drawing);
  image.catchesPointer = false;
  marks = &UiStyle::Fill(UiKit::Box(image, "Marks")).Owner().Add<MapMarks>();

  if (!TouchOverlayBack::Add(Root(), MapScreen::Close)) AddHint(14).text = Loc::F("map.hint", Loc::T("key.esc"));
}

Ref<Map> map;

Map& Built() { return PaperScreen::Ensure(map, "MapCanvas", SortingOrder); }

}  // namespace

void Boot() { Built(); }

bool Open() { return map && map->Open(); }

void Show() {
  if (GameSession::Playing()) Built().Show();
}

void Close() {
  if (map) map->Close();
}

void Toggle() { Open() ? Close() : Show(); }

// Built again at once, as no key press would be noticed without a screen to poll for it.
void Forget() {
  if (map) map->Owner().Destroy();
  Boot();
}

}  // namespace MapScreen
