/*
 * Draws small scenes and compares the colour seen at chosen world points with values worked out by
 * hand. A test places shapes with unlit materials, then each Shows call draws a fresh frame and
 * looks at one point, so a change made between two checks must take effect in the very next frame.
 * Smaller z is nearer the camera, and bare background reads as black. The overlay and shader tests
 * go to Renderer and Shader directly instead of placing nodes.
 */
#include <algorithm>

#include "platform/render/model.h"
#include "platform/render/overlay.h"
#include "platform/render/renderer.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "support/studio.h"

namespace {

using Drawing = Studio;

/// Half of white's light, as sRGB.
constexpr float Half = 0.735f;

// A scale of -1 in x reverses the winding of the triangles. If culling did not allow for that, the
// near side would be dropped and the green sheet, which stands inside the solid shapes at z 0.1,
// would show instead of red.
TEST_F(Drawing, EveryPrimitiveShowsItsOutsideEvenWhenMirrored) {
  for (const Primitive shape :
       {Primitive::Cube, Primitive::Sphere, Primitive::Cylinder, Primitive::Capsule, Primitive::Quad}) {
    for (const float mirror : {1.0f, -1.0f}) {
      // The green sheet hides the shape's far side.
      Node& sheet = Put(Primitive::Quad, Unlit(Green), {1, 0.5f, 0.1f}, Vec3(3));
      Node& solid = Put(shape, Unlit(Red), {1, 0.5f, 0}, {mirror, 1, 1});
      EXPECT_TRUE(Shows({1, 0.5f, 0}, Red)) << static_cast<int>(shape) << " by " << mirror;
      // Both nodes must go before the next round, or the old shape would still cover the point and
      // hide a failure of the new one.
      solid.Destroy();
      sheet.Destroy();
    }
  }
}

// The farther green is drawn first and red at half alpha over it, which leaves half of each light.
// Additive blending adds half of red's light to the whole of green's, so green stays at 1.
TEST_F(Drawing, BlendsInLinearLightFromBackToFrontUnlessQueuesSayOtherwise) {
  const MaterialPtr nearer = Unlit(Red.WithAlpha(0.5f), DrawState::Transparent(Blend::Alpha));
  const MaterialPtr farther = Unlit(Green, DrawState::Transparent(Blend::Alpha));
  Put(Primitive::Quad, nearer, {0, 0, -1});
  Put(Primitive::Quad, farther, {});
  EXPECT_TRUE(Shows({}, {Half, Half, 0}));
  nearer->state.blend = Blend::Additive;
  EXPECT_TRUE(Shows({}, {Half, 1, 0}));
  // A higher queue beats distance: green is now drawn last and, being opaque in alpha, covers red.
  // It can pass the depth test there only because the nearer quad wrote no depth.
  ++farther->state.queue;
  EXPECT_TRUE(Shows({}, Green));
}

// The green quad covers only the middle, while the red one behind it reaches 2 to each side, so x
// = 1.5 sees red alone. Behind draws just where something nearer has already written depth, which
// leaves the edge black.
TEST_F(Drawing, DepthTestChoosesTheOpenOrTheHiddenPart) {
  Put(Primitive::Quad, Unlit(Green), {0, 0, -1});
  const MaterialPtr wide = Unlit(Red, DrawState::Transparent(Blend::Alpha));
  Put(Primitive::Quad, wide, {}, Vec3(4));
  for (const auto& [test, middle, edge] : {std::tuple{DepthTest::InFront, Green, Red},
                                           {DepthTest::Behind, Red, Colors::Black},
                                           {DepthTest::Always, Red, Red}}) {
    wide->state.depthTest = test;
    EXPECT_TRUE(Shows({}, middle));
    EXPECT_TRUE(Shows({1.5f, 0, 0}, edge));
  }
}

// Guards against judging what is hidden by the frame before, which would leave the sphere and the
// pane out for one frame after the wall moves.
TEST_F(Drawing, AHiddenThingShowsInTheVeryFrameThatOpensAGap) {
  Put(Primitive::Sphere, Unlit(Red), {});
  Put(Primitive::Quad, Unlit(Green.WithAlpha(0.5f), DrawState::Transparent(Blend::Alpha)), {0, 0, -1});
  Node& wall = Put(Primitive::Quad, Unlit(Colors::White), {0, 0, -2}, Vec3(4));
  EXPECT_TRUE(Shows({0.4f, 0, 0}, Colors::White));
  // The wall is 4 wide, so its right edge is now at -1.8 + 2 = 0.2. The point at 0.4 is uncovered
  // while much of the sphere is still behind the wall.
  wall.SetPosition({-1.8f, 0, -2});
  EXPECT_TRUE(Shows({0.4f, 0, 0}, {Half, Half, 0}));
}

TEST_F(Drawing, AStencilMaskCutsAHole) {
  // The mask touches neither colour nor depth and leaves only its stencil mark. The red quad's
  // queue is one higher so that the mark exists before red is tested against it.
  Put(Primitive::Quad, Unlit(Green, {.stencil = Stencil::Mark, .writesDepth = false, .writesColor = false}), {});
  Put(Primitive::Quad, Unlit(Red, {.queue = RenderQueue::Opaque + 1, .stencil = Stencil::Unmarked}), {}, Vec3(4));
  EXPECT_TRUE(Shows({}, Colors::Black));
  EXPECT_TRUE(Shows({1.5f, 0, 0}, Red));
}

// Instanced copies belong to the next frame only, so the second look at the same point finds
// black. The nodes share one mesh and one material and have to stay, however they are grouped for
// drawing.
TEST_F(Drawing, InstancesLastOneFrameAndManyNodesDrawAlike) {
  const auto place = [](int i) { return Vec3(i * 0.5f - 2.5f, 0, 0); };
  const MaterialPtr green = Unlit(Green);
  std::vector<Mat4> copies;
  for (int i = 0; i < 10; ++i) {
    copies.push_back(Compose(place(i) + Axis::Up, Quat(), Vec3(0.2f)));
    Put(Primitive::Cube, green, place(i), Vec3(0.2f));
  }
  // The first and the last of the ten, at x = -2.5 and x = 2, would show a group that lost either
  // end.
  for (const int i : {0, 9}) {
    Draw::Instanced(PrimitiveMesh(Primitive::Cube), Unlit(Red), copies, Bounds::FromCenter({}, Vec3(6)), 1);
    EXPECT_TRUE(Shows(place(i) + Axis::Up, Red));
    EXPECT_TRUE(Shows(place(i) + Axis::Up, Colors::Black));
    EXPECT_TRUE(Shows(place(i), Green));
  }
}

TEST_F(Drawing, AnOnDemandMeshIsMadeOnlyOnceItIsInView) {
  int made = 0;
  const MeshPtr mesh = Mesh::From();
  // The callback holds `made` by reference, so the mesh must not call it after this test's locals
  // are gone.
  mesh->SetOnDemand(Bounds::FromCenter({}, Vec3(1)), [&] {
    ++made;
    MeshData data = PrimitiveMesh(Primitive::Quad)->Data();
    // The quad's 6 indices, two triangles, all face back toward the camera, so a single facing
    // entry covers the whole submesh.
    data.submeshes.front().facings = {{.normal = -Axis::Forward, .indexCount = 6}};
    return data;
  });
  Node& node = Node::Create("Chunk");
  node.Add<MeshRenderer>(mesh, Unlit(Red));
  node.SetPosition({0, 0, -10});
  harness.Draw();
  EXPECT_EQ(made, 0);

  node.SetPosition({});
  // The mesh has to be there in the first frame that sees it, not one later. The second look
  // checks that it is kept and not made again.
  EXPECT_TRUE(Shows({}, Red));
  EXPECT_TRUE(Shows({}, Red));
  EXPECT_EQ(made, 1);
}

TEST_F(Drawing, AClipMovesSkinByItsWeights) {
  MeshData data = PrimitiveMesh(Primitive::Quad)->Data();
  // Every vertex follows bones 0 and 1, Arm and Hand, by half each, so the skin moves half as far
  // as the hand does.
  data.skin.assign(data.positions.size(), {.bones = {0, 1}, .weights = {0.5f, 0.5f, 0, 0}});
  const Model model{
      .root =
          {.name = "Arm",
           .children = {{.name = "Skin", .mesh = Mesh::From(data), .materials = {Unlit(Red)}, .bones = {"Arm", "Hand"}},
                        {.name = "Hand", .position = {1, 0, 0}}}},
      .clips = {{"Raise", {{"Hand", {{0, {1, 0, 0}}, {2, {1, 8, 0}}}}}}}};
  Node& arm = model.Instantiate(nullptr);
  arm.SetPosition({-1, 0, 0});
  EXPECT_TRUE(Shows({-1, 0, 0}, Red));

  // Halfway between the keys at 0 and 2 seconds the hand is at y = 4, 4 above its rest. Half
  // weight lifts the skin by 2, from y = 0 to y = 2.
  model.FindClip("Raise")->Sample(arm, 1);
  EXPECT_TRUE(Shows({-1, 0, 0}, Colors::Black));
  EXPECT_TRUE(Shows({-1, 2, 0}, Red));
  // The quad's first corner, (-0.5, -0.5), is carried by the arm's x of -1 and the lift of 2 to
  // (-1.5, 1.5).
  EXPECT_EQ(arm.FirstBelow<SkinnedMeshRenderer>()->BakeWorldPositions().front(), Vec3(-1.5f, 1.5f, 0));
}

TEST_F(Drawing, APictureSurvivesPngAndIsDrawnUprightWithItsAlpha) {
  // Row 0 is green and row 1 red, and the right column has half alpha. Four different texels make
  // a flip in either direction visible.
  const Bitmap painted = Bitmap::Paint({2, 2}, [](int x, int y) { return (y ? Red : Green).WithAlpha(x ? 0.5f : 1); });
  const std::optional<Bitmap> decoded = DecodePng(EncodePng(painted));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->pixels, painted.pixels);
  EXPECT_FALSE(DecodePng("not a picture"));

  const MaterialPtr material = Unlit(Colors::White, DrawState::Transparent(Blend::Alpha));
  material->Set("_BaseMap", Texture::From(*decoded, {.smooth = false}));
  Put(Primitive::Quad, material, {}, Vec3(4));
  // Row 1 must be on top. The lower right texel is green at half alpha over black, hence half of
  // green's light.
  EXPECT_TRUE(Shows({-1, 1, 0}, Red));
  EXPECT_TRUE(Shows({1, -1, 0}, {0, Half, 0}));
}

// Far more texels than pixels fall on the small quad, so each pixel has to average many. Averaging
// the stored sRGB values instead of light would give 0.5 where 0.735 is expected.
TEST_F(Drawing, AFarPictureShowsTheMeanOfItsTexelsInLinearLight) {
  const Bitmap checker = Bitmap::Paint({1024, 1024}, [](int x, int y) { return (x + y) % 2 ? Red : Green; });
  const MaterialPtr material = Unlit(Colors::White);
  material->Set("_BaseMap", Texture::From(checker));
  Put(Primitive::Quad, material, {}, Vec3(0.5f));
  EXPECT_TRUE(Shows({}, {Half, Half, 0}));
}

TEST_F(Drawing, ASingleChannelTextureTakesWritesAfterItWasDrawn) {
  const TexturePtr texture = Texture::SingleChannel({3, 3});
  const MaterialPtr material = Unlit(Colors::White);
  material->Set("_BaseMap", texture);
  Put(Primitive::Quad, material, {}, Vec3(3));
  // This draws the texture while it is still all zero, so the writes below must reach a texture
  // that is already in use.
  EXPECT_TRUE(Shows({1.2f, 1.2f, 0}, Colors::Black));
  const std::uint8_t full[] = {255};
  // Each texel covers one unit of the quad, so (2, 2) spans 0.5 to 1.5 on both axes. Two writes
  // come before the next frame, and neither may replace the other.
  texture->Write({2, 2}, {1, 1}, full);
  texture->Write({0, 0}, {1, 1}, full);
  EXPECT_TRUE(Shows({1.2f, 1.2f, 0}, Red));
  EXPECT_TRUE(Shows({-1.2f, -1.2f, 0}, Red));
}

TEST_F(Drawing, TheOverlayIsClippedInPixels) {
  const MaterialPtr sprite = Material::On(Shader::Find(StandardShader::Sprite));
  const Color32 orange{255, 128, 0, 255};
  Overlay overlay{.indices = {0, 1, 2}, .batches = {{sprite.get(), nullptr, Rect{{2, 4}, {6, 8}}, 0, 3}}};
  // The triangle reaches far past the 16 by 16 frame, so only the clip rectangle limits what is
  // painted.
  for (const Vec2& corner : {Vec2(0, 0), Vec2(99, 0), Vec2(0, 99)}) {
    overlay.vertices.push_back({.position = corner, .color = orange});
  }
  Renderer::DrawFrame({16, 16}, overlay);
  const Bitmap frame = Renderer::ReadFrame();
  EXPECT_EQ(frame.At(2, 4), orange);
  // From (2, 4) to (6, 8) is 4 by 4 pixels: the lower edges are included and the upper ones are
  // not.
  EXPECT_EQ(std::ranges::count(frame.pixels, orange), 16);
}

TEST_F(Drawing, AShaderThatFailsToCompileIsLoggedAndNotFound) {
  const std::filesystem::path file = Application::AssetFolder() / "Shaders/Faulty.glsl";
  ASSERT_TRUE(Files::WriteAtomically(file, "void main() { nonsense; }"));
  EXPECT_EQ(Shader::Find("Faulty"), nullptr);
  // Removed before the next ASSERT, which could leave the test early and the file behind in the
  // asset folder.
  std::filesystem::remove(file);
  EXPECT_EQ(Shader::Find("Absent"), nullptr);

  const std::vector<std::string> errors = harness.Logged(Log::Level::Error);
  // One error for two failed lookups: the absent shader gives null without logging an error.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("Faulty"), std::string::npos);
}

TEST_F(Drawing, EveryShaderOfTheGameCompilesAndWarmsUpUnseen) {
  const std::filesystem::path folder = Application::AssetFolder() / "Shaders";
  std::vector<std::string> names;
  std::string allSources;
  // All sources are gathered before any name is judged, since a file may be included by one that
  // is read after it.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".glsl") continue;
    names.push_back(entry.path().lexically_relative(folder).replace_extension().string());
    allSources += Files::Read(entry.path()).value_or("");
  }
  for (const std::string& name : names) {
    // Included files are fragments that need not compile alone. They are known by appearing in an
    // include line up to the dot of their extension.
    const bool isIncluded =
        name == "Include/Common" || allSources.find("#include \"" + name + ".") != std::string::npos;
    if (!isIncluded && name != "Faulty") {
      EXPECT_NE(Shader::Find(name), nullptr) << name;
    }
  }
  Renderer::WarmUp(Unlit(Red));
  // Warming up draws with the material, yet no trace of it may be left in the next frame.
  EXPECT_EQ(harness.Draw().At(0, 0), Color32::From(Colors::Black));
}

}  // namespace
