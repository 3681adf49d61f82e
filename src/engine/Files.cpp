#include "engine/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct FilesState {
  fs::path override;
  std::string org = "campus-life";
  std::string app = "campus";
  bool resolved = false;
  fs::path folder;
};

FilesState& state() {
  static FilesState s;
  return s;
}

std::string errnoText() { return std::strerror(errno); }

const char* env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

fs::path defaultFolder(const FilesState& s) {
  if (const char* dir = env("CAMPUS_DATA_DIR")) return dir;
  fs::path base;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = env("XDG_DATA_HOME"); xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    const char* home = env("HOME");
    if (!home) {
      if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) home = pw->pw_dir;
    }
    if (home) {
      base = fs::path(home) / ".local" / "share";
    } else {
      std::error_code ec;
      base = fs::temp_directory_path(ec);
      if (ec) base = "/tmp";
      Log::warning("no home folder; keeping data under " + base.string());
    }
  }
  fs::path folder = base;
  if (!s.org.empty()) folder /= s.org;
  folder /= s.app;
  return folder;
}

// Drops trailing separators ("a/b/" -> "a/b") but keeps a bare "/".
fs::path withoutTrailingSlash(fs::path p) {
  std::string str = p.string();
  while (str.size() > 1 && str.back() == '/') str.pop_back();
  return str;
}

bool writeFully(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

const fs::path& Files::dataFolder() {
  FilesState& s = state();
  if (!s.resolved) {
    s.folder = withoutTrailingSlash(s.override.empty() ? defaultFolder(s) : s.override);
    s.resolved = true;
    std::error_code ec;
    fs::create_directories(s.folder, ec);
    if (ec) {
      Log::error("cannot create the data folder " + s.folder.string() + ": " + ec.message());
    } else {
      Log::debug("data folder: " + s.folder.string());
    }
  }
  return s.folder;
}

void Files::setDataFolder(const fs::path& folder) {
  FilesState& s = state();
  s.override = folder;
  s.resolved = false;
}

void Files::setAppName(std::string_view org, std::string_view app) {
  FilesState& s = state();
  s.org = org;
  s.app = app.empty() ? "campus" : std::string(app);
  s.resolved = false;
}

std::string Files::persistentPath() { return dataFolder().string(); }

bool Files::exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::optional<std::string> Files::readAll(const fs::path& path, size_t maxBytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) {
      Log::debug("no file " + path.string());
    } else {
      Log::warning("cannot open " + path.string() + ": " + errnoText());
    }
    return std::nullopt;
  }
  std::optional<std::string> result;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    Log::warning("cannot read " + path.string() + ": not a regular file");
  } else if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    Log::warning("cannot read " + path.string() + ": " + std::to_string(st.st_size) +
                 " bytes is over the limit of " + std::to_string(maxBytes));
  } else {
    std::string data;
    // The size can change while reading; read until the end but never past the limit.
    data.resize(static_cast<size_t>(st.st_size) + 1);
    size_t got = 0;
    bool ok = true;
    for (;;) {
      if (got == data.size()) {
        if (data.size() > maxBytes) break;
        data.resize(std::min(maxBytes + 1, data.size() * 2 + 64));
      }
      const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        Log::warning("cannot read " + path.string() + ": " + errnoText());
        ok = false;
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    if (ok && got > maxBytes) {
      Log::warning("cannot read " + path.string() + ": it grew over the limit of " +
                   std::to_string(maxBytes) + " bytes");
    } else if (ok) {
      data.resize(got);
      result = std::move(data);
    }
  }
  ::close(fd);
  return result;
}

bool Files::writeAtomic(const fs::path& path, std::string_view bytes) {
  const std::string target = path.string();
  const std::string temp = target + ".tmp";
  fs::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::error("cannot save " + target + ": cannot create " + folder.string() + ": " +
               ec.message());
    return false;
  }

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    // Not ours to remove: whatever is at the temporary name could not be opened.
    Log::error("cannot save " + target + ": cannot create " + temp + ": " + errnoText());
    return false;
  }
  const auto fail = [&](const char* what) {
    Log::error("cannot save " + target + ": " + what + ": " + errnoText());
    ::unlink(temp.c_str());
    return false;
  };
  if (!writeFully(fd, bytes)) {
    ::close(fd);
    return fail("write failed");
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("flush to disk failed");
  }
  if (::close(fd) != 0) return fail("close failed");
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename failed");

  // The rename itself is only durable once the folder is flushed. The new file is in place
  // already, so a failure here is reported but does not make the save fail.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || ::fsync(dir) != 0) {
    Log::warning("saved " + target + " but could not flush its folder: " + errnoText());
  }
  if (dir >= 0) ::close(dir);
  return true;
}

bool Files::remove(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) {
    Log::warning("cannot delete " + path.string() + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
