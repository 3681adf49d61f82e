/*
 * Chooses one font face and supplies it at the sizes asked for, with the line heights and advances
 * that text layout needs. open() comes first: it tries the system's fonts, then the game's own,
 * and proves the choice by opening one size. Later sizes are opened on demand, and fonts and
 * metrics are cached in mutable maps that the const methods fill. The library owns the fonts and
 * closes them in its destructor, so callers must not close or outlive them.
 */
#include "engine/sdl/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine::sdl {

namespace {

std::string lower(std::string s) {
  // The parameter is unsigned because tolower() is undefined for negative values, which bytes of a
  // UTF-8 name can be where char is signed.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The space or hyphen in the short marks keeps them from matching inside a word: "Sans SC" matches
// through " sc", "Discus" does not.
bool namesSimplified(const std::string& family) {
  const std::string f = lower(family);
  for (const char* mark : {" sc", " cn", " gb", "simplified", "-sc", "-cn", " hans"})
    if (f.find(mark) != std::string::npos) return true;
  return false;
}

std::string familyOf(FcPattern* p) {
  FcChar8* s = nullptr;
  if (FcPatternGetString(p, FC_FAMILY, 0, &s) == FcResultMatch && s)
    return reinterpret_cast<const char*>(s);
  return {};
}

// How well a face suits Simplified Chinese; higher is better, negative unusable.
int score(FcPattern* p) {
  // A face that lists zh-cn and is named as Simplified scores 12, or 10 when monospaced. One that
  // has Chinese only for another territory gets 0 and stays usable, unless it is monospaced, which
  // makes it -2.
  int s = 0;
  FcLangSet* langs = nullptr;
  if (FcPatternGetLangSet(p, FC_LANG, 0, &langs) == FcResultMatch && langs) {
    FcLangResult r = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh-cn"));
    if (r == FcLangDifferentLang) return -1;
    if (r == FcLangEqual) s += 4;
  }
  // A face can carry several family names, for instance in different languages; one marked name is
  // enough and counts once.
  for (int i = 0;; ++i) {
    FcChar8* fam = nullptr;
    if (FcPatternGetString(p, FC_FAMILY, i, &fam) != FcResultMatch) break;
    if (namesSimplified(reinterpret_cast<const char*>(fam))) {
      s += 8;
      break;
    }
  }
  int spacing = 0;
  if (FcPatternGetInteger(p, FC_SPACING, 0, &spacing) == FcResultMatch && spacing == FC_MONO)
    s -= 2;
  return s;
}

}  // namespace

std::optional<FontFace> FontLibrary::findSystemFace() {
  if (!FcInit()) return std::nullopt;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  // FcFontMatch expects a pattern that has been through both substitutions.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return std::nullopt;

  std::optional<FontFace> out;
  FcChar8* file = nullptr;
  int index = 0;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    if (score(match) >= 0)
      out = FontFace{reinterpret_cast<const char*>(file), index, familyOf(match)};
  }
  // file points into match, so it had to be copied into out before this.
  FcPatternDestroy(match);

  // The best match may be a collection's Japanese or Korean face, or no Chinese font at all;
  // look through every face that covers zh-cn and keep the best one, the matched file first.
  FcPattern* want = FcPatternCreate();
  FcPatternAddString(want, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcObjectSet* os = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_LANG, FC_SPACING, nullptr);
  FcFontSet* set = FcFontList(nullptr, want, os);
  FcObjectSetDestroy(os);
  FcPatternDestroy(want);
  if (set) {
    int best = -1;
    std::optional<FontFace> chosen;
    for (int i = 0; i < set->nfont; ++i) {
      FcPattern* p = set->fonts[i];
      FcChar8* f = nullptr;
      if (FcPatternGetString(p, FC_FILE, 0, &f) != FcResultMatch || !f) continue;
      int idx = 0;
      FcPatternGetInteger(p, FC_INDEX, 0, &idx);
      int s = score(p);
      if (s < 0) continue;
      // Base scores are sums of 4, 8 and -2 and therefore even, so one extra point settles ties
      // but never lifts a face over a better one.
      if (out && out->file == reinterpret_cast<const char*>(f)) s += 1;  // fontconfig's choice
      if (s > best) {
        best = s;
        chosen = FontFace{reinterpret_cast<const char*>(f), idx, familyOf(p)};
      }
    }
    FcFontSetDestroy(set);
    if (chosen) out = chosen;
  }
  if (out) {
    const std::string ext = lower(out->file.extension().string());
    // Any other kind of file counts as no system face, which sends open() on to the shipped fonts.
    if (ext != ".ttf" && ext != ".ttc" && ext != ".otf" && ext != ".otc") out.reset();
  }
  return out;
}

std::optional<FontFace> FontLibrary::findShippedFace() {
  std::error_code ec;
  const std::filesystem::path dir = Resources::root() / "Fonts";
  // With the error code, a missing directory gives false instead of an exception.
  if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
    const std::string ext = lower(e.path().extension().string());
    if (e.is_regular_file(ec) && (ext == ".ttf" || ext == ".ttc" || ext == ".otf" || ext == ".otc"))
      files.push_back(e.path());
  }
  if (files.empty()) return std::nullopt;
  // Directory order is unspecified; sorting makes the same files give the same choice on each run.
  std::sort(files.begin(), files.end());
  return FontFace{files.front(), 0, files.front().stem().string()};
}

FontLibrary::~FontLibrary() {
  for (auto& [size, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

bool FontLibrary::open() {
  std::optional<FontFace> f = findSystemFace();
  if (!f) f = findShippedFace();
  if (!f) {
    Log::error(
        "no Chinese font: install one for zh-cn (fonts-wqy-microhei) or put one in "
        "resources/Fonts/; text will not be drawn");
    return false;
  }
  face_ = *f;
  // font() works from face_, so it is set before this trial and emptied again on failure, which
  // makes isOpen() false.
  if (!font(28)) {
    Log::error("cannot open font " + face_.file.string() + ": " + TTF_GetError());
    face_ = {};
    return false;
  }
  Log::info("font: " + face_.family + " (" + face_.file.string() + " #" +
            std::to_string(face_.index) + ")");
  return true;
}

TTF_Font* FontLibrary::font(int pixelSize) const {
  if (face_.file.empty()) return nullptr;
  // Clamped before the lookup, so sizes 400 and 500 share one cached font.
  pixelSize = std::clamp(pixelSize, 1, 400);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(face_.file.c_str(), pixelSize, face_.index);
  // Layout sums advances glyph by glyph; drawing must not squeeze pairs closer.
  if (f) TTF_SetFontKerning(f, 0);
  // A failure is stored as null too, so a size that cannot be opened is not tried again at each
  // call.
  fonts_[pixelSize] = f;
  return f;
}

float FontLibrary::lineHeight(int fontSize) const {
  auto it = lineHeights_.find(fontSize);
  if (it != lineHeights_.end()) return it->second;
  TTF_Font* f = font(fontSize);
  // Without a font the height is an estimate, 33.6 for size 28, and it stays cached; hence open()
  // should come before any measuring.
  const float h = f ? static_cast<float>(TTF_FontLineSkip(f)) : fontSize * 1.2f;
  lineHeights_[fontSize] = h;
  return h;
}

float FontLibrary::advance(char32_t cp, int fontSize) const {
  // Control characters, line breaks and tabs among them, take no width.
  if (cp < 0x20 || cp == 0x7F) return 0;
  // The character sits above the low 16 bits, which hold the size: U+4E2D at size 28 gives
  // 0x4E2D001C.
  const uint64_t key = (static_cast<uint64_t>(cp) << 16) | static_cast<uint16_t>(fontSize);
  auto it = advances_.find(key);
  if (it != advances_.end()) return it->second;
  // Half the size, 14 for 28, stands when there is no font or the glyph's metrics cannot be read.
  float a = fontSize * 0.5f;
  if (TTF_Font* f = font(fontSize)) {
    int minx, maxx, miny, maxy, adv = 0;
    if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) == 0)
      a = static_cast<float>(adv);
  }
  advances_[key] = a;
  return a;
}

}  // namespace engine::sdl
