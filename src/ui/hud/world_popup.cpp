/*
 * Floats short texts in the world, drawn from a pool of WorldText nodes. Money and Text get one
 * from Spawn and then set its whole style, because a reused text still carries that of its last
 * showing. OnUpdate ages the active items and poses them until their life is over; switching the
 * node off then returns the item to the pool.
 */
#include "ui/hud/world_popup.h"

#include <algorithm>
#include <array>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/resources.h"
#include "platform/text/culture.h"
#include "platform/text/world_text.h"
#include "player/ease.h"
#include "ui/kit/notebook.h"

namespace {

constexpr VerticalGradient MoneyGold{Color::Bytes(255, 244, 184), Color::Bytes(255, 168, 18)};
constexpr Color Chalk = Color::Bytes(241, 234, 218);
/// Metres to the viewer's right, in turn, so that sums in quick succession do not cover each other.
constexpr std::array SideOffsets{-0.16f, -0.32f, -0.48f, 0.16f, 0.32f, 0.48f};

// Fractions of a popup's life.
constexpr float GrownAt = 0.15f;
constexpr float FadeFrom = 0.55f;

// Grows with the number of digits: 1 gives 0.85, 100 gives 1.21, and the cap of 1.6 is reached
// near 14,700. The inner max keeps zero and negative values out of the logarithm.
float SizeOf(int value) { return std::min(0.85f + 0.18f * std::log10(static_cast<float>(std::max(value, 1))), 1.6f); }

}  // namespace

void WorldPopup::Money(Vec3 position, int value, float scale) {
  WorldPopup& popups = Instance();
  WorldText& text = popups.Spawn(position + popups.NextSpread(), "+$" + Culture::System().Number(value),
                                 SizeOf(value) * scale, {.life = 1.1f, .rise = 0.5f});
  text.font = Resources::Load<Font>("UI/Money SDF");
  text.material = Resources::Load<Material>("UI/Money Popup");
  text.fontSize = 1.45f;
  text.bold = false;
  text.characterSpacing = 2;
  text.color = Colors::White;
  text.gradient = MoneyGold;
}

void WorldPopup::Text(Vec3 position, std::string words, float scale) {
  WorldText& text = Instance().Spawn(position, std::move(words), scale, {.life = 0.9f, .rise = 0.35f});
  text.font = Notebook::TypeFont();
  text.material = Notebook::PopupMat();
  text.fontSize = 1.6f;
  text.bold = true;
  text.characterSpacing = 0;
  text.color = Chalk;
  // Without this, a text last used by Money would keep its gold.
  text.gradient.reset();
}

WorldPopup& WorldPopup::Instance() {
  if (!instance) instance = Node::Create("WorldPopups").Add<WorldPopup>();
  return *instance;
}

WorldText& WorldPopup::Spawn(Vec3 position, std::string words, float scale, Motion motion) {
  Item& item = FreeItem();
  // Keeps the item's text and resets the rest; age, left out here, returns to 0.
  item = {item.text, motion, position, scale};
  item.text->text = std::move(words);
  item.text->Owner().SetActive(true);
  // Posed at once, so that a reused text does not linger at its old place and size until the next
  // OnUpdate.
  item.Pose();
  return *item.text;
}

WorldPopup::Item& WorldPopup::FreeItem() {
  for (Item& item : items) {
    if (!item.text->Owner().Active()) return item;
  }
  // Growth may move the items, so a reference to one holds only until the next call. The texts
  // belong to nodes and stay where they are.
  Item& item = items.emplace_back();
  item.text = &Owner().AddChild("Popup").Add<WorldText>();
  item.text->align = TextAlign::Center;
  return item;
}

Vec3 WorldPopup::NextSpread() {
  // Advances before use, so the first sum takes the second offset, and a side comes round again
  // after six sums.
  moneyTurn = (moneyTurn + 1) % SideOffsets.size();
  // The camera's right keeps the spread sideways on screen whichever way the player faces.
  const Vec3 right = Camera::Main() ? Camera::Main()->Owner().Right() : Axis::Right;
  const float side = SideOffsets[moneyTurn] + Random::Range(-0.04f, 0.04f);
  return right * side + Axis::Up * Random::Range(-0.05f, 0.08f);
}

void WorldPopup::OnUpdate() {
  for (Item& item : items) {
    if (!item.text->Owner().Active()) continue;
    item.age += Time::Delta();
    item.age < item.motion.life ? item.Pose() : item.text->Owner().SetActive(false);
  }
}

void WorldPopup::Item::Pose() const {
  const float k = age / motion.life;
  Node& node = text->Owner();
  node.SetPosition(start + Axis::Up * (Ease::OutCubic(k) * motion.rise));
  if (const Camera* camera = Camera::Main()) node.SetRotation(camera->Owner().Rotation());
  // Springs to full size in the first 15% of its life, which is 0.165 s for a sum that lives 1.1
  // s.
  node.SetLocalScale(scale * Ease::OutBack(Clamp01(k / GrownAt), Ease::SlightOvershoot));
  // Stays opaque for the first 55% of its life, 0.605 s of 1.1, and is gone at its end.
  text->color.a = 1 - SmoothStep(InverseLerp(FadeFrom, 1, k));
}
