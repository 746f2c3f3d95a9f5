/*
 * Finds installed fonts through fontconfig, then measures, shapes and rasterises their glyphs.
 * HarfBuzz measures and shapes in font units, which `emPerUnit` turns into em, while FreeType
 * draws the outlines in pixels. One typeface is kept for each pattern, and each typeface keeps its
 * glyph records, so the pointers given out stay valid. The caches, the shaping buffer and
 * FreeType's current size are shared without a lock, so calls must not overlap.
 */
#include "platform/text/internal/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>
#include <unicode/uchar.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "platform/core/log.h"
#include "platform/text/utf8.h"

namespace {

/// FreeType's outlines are in 64ths of a pixel.
constexpr FT_Pos SubPixels = 64;

struct FontFile {
  std::string path;
  int index = 0;
};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The string belongs to the pattern and must not outlive it. Null when there is no value at that
// number.
FcChar8* Property(const Pattern& pattern, const char* name, int number = 0) {
  FcChar8* value = nullptr;
  FcPatternGetString(pattern.get(), name, number, &value);
  return value;
}

std::optional<FontFile> Locate(const std::string& description) {
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
  if (!wanted) return {};
  // Both substitutions must come before the match, which expects a pattern completed with the
  // configuration's rules and the defaults.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  if (!match || !Property(match, FC_FILE)) return {};

  FontFile file{reinterpret_cast<const char*>(Property(match, FC_FILE))};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);

  // Without a word, fontconfig puts another family in the place of a missing one.
  std::string family = description.substr(0, description.find(':'));
  // A backslash escapes characters that have a meaning in patterns: "Some\-Font:bold" is compared
  // as "Some-Font".
  std::erase(family, '\\');
  // A font can carry several family names, for instance in several languages, and one exact match
  // is enough. Only the family is checked, so a missing style still gives the nearest face.
  for (int number = 0; const FcChar8* name = Property(match, FC_FAMILY, number); ++number) {
    if (family.empty() || family == reinterpret_cast<const char*>(name)) return file;
  }
  return {};
}

FT_Library FreeType() {
  static FT_Library library = nullptr;
  if (!library) FT_Init_FreeType(&library);
  return library;
}

}  // namespace

// HarfBuzz's default scale is the units per em, so this one factor serves all its results: at 1000
// units, an advance of 500 is 0.5 em.
Typeface::Typeface(FT_Face outlineFace, hb_font_t* shapingFont)
    : outlines(outlineFace), shaper(shapingFont), emPerUnit(1.0f / outlineFace->units_per_EM) {}

Typeface* Typeface::Find(const std::string& pattern) {
  // Never freed: layouts in statics point at glyphs.
  static auto& opened = *new std::map<std::string, Typeface*>;
  // A failed search is stored as null, so it is neither repeated nor logged again.
  const auto [entry, isNew] = opened.try_emplace(pattern);
  if (isNew) {
    entry->second = Open(pattern);
    if (!entry->second) Log::Warning("The font \"{}\" is not installed", pattern);
  }
  return entry->second;
}

Typeface* Typeface::Open(const std::string& pattern) {
  const auto file = Locate(pattern);
  if (!file) return nullptr;

  // Both libraries read the one mapping of the file, which the shaper keeps alive.
  hb_blob_t* blob = hb_blob_create_from_file(file->path.c_str());
  hb_face_t* face = hb_face_create(blob, file->index);
  hb_font_t* font = hb_font_create(face);
  unsigned length = 0;
  const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(blob, &length));
  FT_Face outlineFace = nullptr;
  // HarfBuzz returns an empty face instead of null for a file it cannot read, hence the count of
  // glyphs. It comes first so that FreeType only sees data that passed.
  const bool sound = hb_face_get_glyph_count(face) > 0 &&
                     FT_New_Memory_Face(FreeType(), bytes, length, file->index, &outlineFace) == 0;
  // These drop only the local references. The font holds the face and the face holds the blob, so
  // `bytes`, which FreeType does not copy, lasts as long as the font.
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  if (sound) return new Typeface(outlineFace, font);
  hb_font_destroy(font);
  return nullptr;
}

Glyph& Typeface::GlyphAt(std::uint32_t index) {
  // An `unordered_map` does not move its elements when it grows, so references to earlier glyphs
  // hold.
  const auto [entry, isNew] = glyphs.try_emplace(index);
  if (isNew) {
    hb_glyph_extents_t extents{};
    hb_font_get_glyph_extents(shaper, index, &extents);
    // HarfBuzz measures from the top left with y up, so the height is negative. A bearing of 700
    // and a height of −900, at 1000 units per em, give ink from −0.2 to 0.7.
    const Vec2 bottomLeft = Vec2(extents.x_bearing, extents.y_bearing + extents.height) * emPerUnit;
    const Vec2 size = Vec2(extents.width, -extents.height) * emPerUnit;
    entry->second = {.typeface = this, .index = index, .ink = {bottomLeft, bottomLeft + size}};
  }
  return entry->second;
}

Glyph* Typeface::GlyphFor(char32_t character) {
  hb_codepoint_t index = 0;
  if (hb_font_get_nominal_glyph(shaper, character, &index)) return GlyphAt(index).Blank() ? nullptr : &GlyphAt(index);

  // Where é has no glyph, it splits into e and U+0301, and the glyph of e is returned if the face
  // has both. The combining class rules out Hangul syllables, which split into letters and not
  // accents. The recursion handles letters with two accents, such as ế.
  hb_codepoint_t letter = 0;
  hb_codepoint_t accent = 0;
  if (!hb_unicode_decompose(hb_unicode_funcs_get_default(), character, &letter, &accent)) return nullptr;
  return accent != 0 && u_getCombiningClass(static_cast<UChar32>(accent)) != 0 && GlyphFor(accent) ? GlyphFor(letter)
                                                                                                   : nullptr;
}

Typeface::Extents Typeface::LineExtents() const {
  hb_font_extents_t extents{};
  hb_font_get_h_extents(shaper, &extents);
  // The descender is negative below the baseline, so subtracting it adds its depth.
  float line = static_cast<float>(extents.ascender - extents.descender + extents.line_gap);
  // Some faces give their line gap only in the table that the other systems read.
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(outlines, FT_SFNT_OS2))) {
    line = std::max(line, static_cast<float>(os2->sTypoAscender - os2->sTypoDescender + os2->sTypoLineGap));
  }
  const float ascender = static_cast<float>(extents.ascender) * emPerUnit;
  const float descender = static_cast<float>(extents.descender) * emPerUnit;
  // The gap is what remains of the taller line: an ascender of 0.8, a descender of −0.2 and a line
  // of 1.2 leave 0.2.
  return {ascender, descender, line * emPerUnit - (ascender - descender)};
}

std::vector<Typeface::Shaped> Typeface::Shape(std::u32string_view characters) {
  static constexpr std::array<hb_feature_t, 2> NoLigatures{{
      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
  }};
  static hb_buffer_t* const buffer = hb_buffer_create();

  const int length = static_cast<int>(characters.size());
  // Clearing also resets the direction, language and script, so they are set again for each text.
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(characters.data()), length, 0, length);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // No language: otherwise the user's locale would choose among the typeface's regional forms.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  // Fills in only what is still unset, here the script.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(shaper, buffer, NoLigatures.data(), NoLigatures.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<Shaped> shaped;
  shaped.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph index and no longer a character.
    shaped.push_back({&GlyphAt(infos[i].codepoint), static_cast<int>(infos[i].cluster),
                      Vec2(places[i].x_offset, places[i].y_offset) * emPerUnit, places[i].x_advance * emPerUnit});
  }
  return shaped;
}

// `coverage` needs a byte for each pixel of `size`. When FreeType refuses the size or the glyph,
// it is left as it was.
void Typeface::Rasterise(const Glyph& glyph, int pixelsPerEm, IVec2 pen, IVec2 size, std::span<std::uint8_t> coverage) {
  if (FT_Set_Pixel_Sizes(outlines, 0, pixelsPerEm) != 0) return;
  if (FT_Load_Glyph(outlines, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return;

  FT_Bitmap target{};
  target.width = size.x;
  target.rows = size.y;
  // A negative pitch tells FreeType that the buffer starts with the bottom row.
  target.pitch = -size.x;
  target.buffer = coverage.data();
  target.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline& outline = outlines->glyph->outline;
  // Shifts the outline in FreeType's glyph slot, which the next load replaces, so shifts do not
  // add up.
  FT_Outline_Translate(&outline, pen.x * SubPixels, pen.y * SubPixels);
  FT_Outline_Get_Bitmap(FreeType(), &outline, &target);
}

bool IsInvisible(char32_t character) {
  return Utf8::IsSpace(character) || Utf8::IsControl(character) ||
         u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}
