/*
 * Times three stages of putting text on screen: laying out a wrapped note, preparing glyphs for
 * the atlas, and building the overlay of a canvas with fifty lettered rows. Each keeps a harness
 * alive throughout and does its set-up before the timed loop. The layout and the overlay repeat on
 * unchanged input, while the glyph benchmark moves on to a new character in each pass.
 */
#include <benchmark/benchmark.h>

#include "game/services/loc.h"
#include "platform/canvas/canvas_system.h"
#include "platform/render/overlay.h"
#include "platform/text/internal/glyph_atlas.h"
#include "support/harness.h"
#include "ui/kit/notebook.h"

namespace {

void LayOutANote(benchmark::State& state) {
  const Harness harness;
  const Lettering note{.text = Loc::Raw("note.first.0", "en").value(),
                       .font = Notebook::FontFor("Hand", "en"),
                       .fontSize = 33,
                       .minFontSize = 16,
                       .wraps = true};
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Of(note, {{0, 0}, {600, 200}}));
}
BENCHMARK(LayOutANote)->Unit(benchmark::kMicrosecond);

void PrepareAHanzi(benchmark::State& state) {
  const Harness harness;
  Typeface* typeface = Typeface::Find("LXGW WenKai:bold");
  char32_t hanzi = U'一';
  for (auto _ : state) GlyphAtlas::Prepare(*typeface->GlyphFor(hanzi++));
}
// The fixed count bounds the walk through the characters: 500 passes go from U+4E00 to U+4FF3, all
// within the block of Chinese characters.
BENCHMARK(PrepareAHanzi)->Iterations(500)->Unit(benchmark::kMicrosecond);

void BuildTheOverlayOfAFullMenu(benchmark::State& state) {
  const Harness harness;
  Canvas& canvas = Canvas::Create("Canvas");
  for (int i = 0; i < 50; ++i) {
    Notebook::Hand(Notebook::Lift(Notebook::Piece(canvas, "row_a", {600, 100})), "Level 3 of 8", 20, Notebook::Ink);
  }
  for (auto _ : state) benchmark::DoNotOptimize(CanvasSystem::BuildOverlay());
}
BENCHMARK(BuildTheOverlayOfAFullMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
