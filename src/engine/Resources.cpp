/*
 * Turns resource names into files under one root folder and reads texts from there. cleanName()
 * checks and normalises a name before lookup() tries the extensions on disk. Images and sounds go
 * through cachedFind(), which remembers hits and misses alike, while loadText(), resolve() and
 * exists() go to the disk on every call. The root is chosen on first use and kept in state()
 * beside the caches, which hold paths under that root and so must be emptied when it changes.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <unordered_map>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Names looked up at most this often each; past it the cache starts over rather than grow
// without bound when a caller makes up names.
constexpr size_t kMaxCachedNames = 4096;

using LookupCache = std::unordered_map<std::string, std::optional<fs::path>>;

struct ResourcesState {
  fs::path override;
  fs::path root;
  bool resolved = false;
  // Starts at 1, so a cache elsewhere can use 0 for "never filled".
  uint64_t generation = 1;
  LookupCache sprites;
  LookupCache clips;
};

ResourcesState& state() {
  static ResourcesState s;
  return s;
}

bool isDirectory(const fs::path& p) {
  // With an error_code, a path that cannot be examined counts as absent instead of throwing.
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

fs::path automaticRoot(std::string& why) {
  if (const char* env = std::getenv("CAMPUS_RESOURCES"); env && *env) {
    why = "from $CAMPUS_RESOURCES";
    // A bad value is only warned about; it is still used, with no fall back to the other places.
    if (!isDirectory(env)) Log::warning(std::string("$CAMPUS_RESOURCES is not a folder: ") + env);
    return env;
  }
  std::error_code ec;
  // This link exists on Linux; where it cannot be read, the choice falls through to the source
  // tree or the working folder. For /opt/game/bin/app the folders tried are
  // /opt/game/bin/resources and then /opt/game/resources.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && exe.has_parent_path()) {
    const fs::path dir = exe.parent_path();
    if (isDirectory(dir / "resources")) {
      why = "beside the executable";
      return dir / "resources";
    }
    if (dir.has_parent_path() && isDirectory(dir.parent_path() / "resources")) {
      why = "above the executable";
      return dir.parent_path() / "resources";
    }
  }
#ifdef CAMPUS_SOURCE_RESOURCES
  why = "from the source tree";
  return CAMPUS_SOURCE_RESOURCES;
#else
  why = "relative to the working folder";
  return "resources";
#endif
}

// The name with backslashes as slashes, or nullopt (logged) when it is refused.
std::optional<std::string> cleanName(std::string_view name, bool log) {
  if (!Resources::isSafeName(name)) {
    if (log) {
      Log::warning("refused resource name \"" + std::string(name) +
                   "\": it must be relative and may not go up with \"..\"");
    }
    return std::nullopt;
  }
  std::string s(name);
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

std::optional<fs::path> lookup(const std::string& name,
                               std::initializer_list<std::string_view> exts) {
  const fs::path base = Resources::root() / name;
  for (std::string_view ext : exts) {
    fs::path candidate = base;
    // += appends to the name, where replace_extension() would cut a dot in it: "map.v2" becomes
    // "map.v2.png". A name given as "hero.png" is first tried as "hero.png.png" and so on, and
    // found by the exact test at the end.
    candidate += ext;
    if (isRegularFile(candidate)) return candidate;
  }
  if (isRegularFile(base)) return base;
  return std::nullopt;
}

std::optional<fs::path> cachedFind(LookupCache& cache, std::string_view name,
                                   std::initializer_list<std::string_view> exts, const char* what) {
  // The key is the name as given, so "a\b" and "a/b" have separate entries. Refused and missing
  // names are stored too, which keeps their warnings from repeating; a file added later stays
  // unseen until the cache is cleared.
  if (auto it = cache.find(std::string(name)); it != cache.end()) return it->second;
  std::optional<fs::path> found;
  if (auto clean = cleanName(name, true)) {
    found = lookup(*clean, exts);
    if (!found) {
      Log::warning(std::string("missing ") + what + ": " + *clean + " (under " +
                   Resources::root().string() + ")");
    }
  }
  if (cache.size() >= kMaxCachedNames) cache.clear();
  cache.emplace(std::string(name), found);
  return found;
}

const std::initializer_list<std::string_view> kTextExts = {".xml", ".txt"};
// The order is the priority: where hero.png and hero.svg both exist, the .png wins.
const std::initializer_list<std::string_view> kSpriteExts = {".png", ".jpg", ".svg"};
const std::initializer_list<std::string_view> kClipExts = {".wav", ".ogg"};

}  // namespace

const fs::path& Resources::root() {
  ResourcesState& s = state();
  if (!s.resolved) {
    std::string why = "as set";
    // automaticRoot() replaces the text in why, so "as set" is logged only for an override.
    s.root = s.override.empty() ? automaticRoot(why) : s.override;
    s.resolved = true;
    Log::info("resources: " + s.root.string() + " (" + why + ")");
  }
  return s.root;
}

void Resources::setRoot(const fs::path& root) {
  ResourcesState& s = state();
  s.override = root;
  s.resolved = false;
  // The new root is not looked at here; the next root() call resolves and logs it.
  s.sprites.clear();
  s.clips.clear();
  ++s.generation;
}

uint64_t Resources::generation() { return state().generation; }

bool Resources::isSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  // File system calls end a name at the NUL, so the file opened would differ from the name
  // checked.
  if (name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // Compares whole parts between separators: "a/../b" and "a/.." are refused, "a..b" passes. <=
  // lets a name ending in a separator yield one last empty part, and start becomes size + 1 after
  // the final part, which ends the loop.
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> Resources::resolve(std::string_view name,
                                           std::initializer_list<std::string_view> exts) {
  auto clean = cleanName(name, false);
  if (!clean) return std::nullopt;
  return lookup(*clean, exts);
}

std::optional<std::string> Resources::loadText(std::string_view name) {
  auto clean = cleanName(name, true);
  if (!clean) return std::nullopt;
  auto file = lookup(*clean, kTextExts);
  if (!file) {
    Log::warning("missing text: " + *clean + " (under " + root().string() + ")");
    return std::nullopt;
  }
  // The limit is 16 MiB, or 16777216 bytes.
  auto text = Files::readAll(*file, kMaxTextBytes);
  if (!text) {
    Log::warning("cannot load text: " + *clean);
    return std::nullopt;
  }
  if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
  return text;
}

std::optional<fs::path> Resources::findSprite(std::string_view name) {
  root();  // resolve (and log) the root before the first lookup is cached
  return cachedFind(state().sprites, name, kSpriteExts, "image");
}

std::optional<fs::path> Resources::findClip(std::string_view name) {
  root();
  return cachedFind(state().clips, name, kClipExts, "sound");
}

bool Resources::exists(std::string_view name) {
  // Nothing is cached here: a name that does not exist costs ten file checks, three for text, four
  // for images and three for sounds.
  return resolve(name, kTextExts) || resolve(name, kSpriteExts) || resolve(name, kClipExts);
}

}  // namespace engine
