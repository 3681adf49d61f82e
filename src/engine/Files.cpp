#include "engine/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

}  // namespace

// A folder under the temporary folder that only this user can enter: <temp>/<name>-<uid>,
// created with mode 0700 if missing. One that is a symlink or belongs to someone else is not
// used, and a fresh private one is made instead, for this run only; one of ours that lets
// others in is closed to them.
fs::path Files::privateTempFolder(const std::string& name) {
  std::error_code ec;
  fs::path tmp = fs::temp_directory_path(ec);
  if (ec || tmp.empty()) tmp = "/tmp";
  const std::string uid = std::to_string(getuid());
  const fs::path base = tmp / (name + "-" + uid);
  const auto isPrivate = [&] {
    struct stat st {};
    if (::lstat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
      return false;
    // Ours: close it to others if it was left open.
    if ((st.st_mode & 077) != 0 && ::chmod(base.c_str(), 0700) != 0) return false;
    return true;
  };
  if ((::mkdir(base.c_str(), 0700) == 0 || errno == EEXIST) && isPrivate()) return base;
  std::string tmpl = (tmp / (name + "-" + uid + "-XXXXXX")).string();
  if (::mkdtemp(tmpl.data())) {
    Log::warning(base.string() + " is not a private folder of this user; this run keeps its " +
                 "data in " + tmpl + ", which the next run will not find");
    return tmpl;
  }
  Log::error("cannot make a private folder under " + tmp.string() + ": " + errnoText());
  return base;
}

namespace {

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
      // The shared temporary folder is open to every user: keep to a folder of our own there.
      const fs::path folder = Files::privateTempFolder(s.org.empty() ? s.app : s.org) / s.app;
      Log::warning("no home folder; keeping data under " + folder.string());
      return folder;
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

Files::ReadResult Files::read(const fs::path& path, size_t maxBytes) {
  ReadResult r;
  const auto failed = [&](ReadStatus status, std::string why) {
    r.status = status;
    r.reason = std::move(why);
    return r;
  };
  // Looked at before opening: opening a pipe or a device can block or have effects of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return failed(ReadStatus::Missing, "no such file");
    return failed(ReadStatus::Failed, errnoText());
  }
  if (!S_ISREG(st.st_mode)) return failed(ReadStatus::NotRegular, "not a regular file");
  // Non-blocking all the same, in case the path was swapped for a pipe in the meantime.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return failed(ReadStatus::Missing, "no such file");
    return failed(ReadStatus::Failed, errnoText());
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    return failed(ReadStatus::NotRegular, "not a regular file");
  std::string& data = r.bytes;
  // The size can change while reading; read until the end but never past the limit.
  data.resize(std::min(static_cast<size_t>(st.st_size), maxBytes) + 1);
  size_t got = 0;
  for (;;) {
    if (got == data.size()) {
      if (data.size() > maxBytes) break;
      data.resize(std::min(maxBytes + 1, data.size() * 2 + 64));
    }
    const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      data.clear();
      return failed(ReadStatus::Failed, errnoText());
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  if (got > maxBytes) {
    data.resize(maxBytes);
    return failed(ReadStatus::TooLarge, "over the limit of " + std::to_string(maxBytes) + " bytes");
  }
  data.resize(got);
  r.status = ReadStatus::Ok;
  return r;
}

std::optional<std::string> Files::readAll(const fs::path& path, size_t maxBytes) {
  ReadResult r = read(path, maxBytes);
  if (r.ok()) return std::move(r.bytes);
  if (r.status == ReadStatus::Missing)
    Log::debug("no file " + path.string());
  else
    Log::warning("cannot read " + path.string() + ": " + r.reason);
  return std::nullopt;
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

  // Created anew, so that nothing already at the temporary name (a link planted there, a
  // pipe, another user's file) is ever written through.
  constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temp.c_str(), kCreate, 0600);
  if (fd < 0 && errno == EEXIST) {
    // Left by an interrupted save: removed (a link itself, never what it points to) and made
    // again. A folder there is not ours to remove, and the save fails.
    struct stat st {};
    if (::lstat(temp.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(temp.c_str()) == 0)
      fd = ::open(temp.c_str(), kCreate, 0600);
    else
      errno = EEXIST;
  }
  if (fd < 0) {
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

std::optional<fs::path> Files::moveAside(const fs::path& path) {
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = path;
    aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
    // Never over a file already there: an earlier damaged copy stays as it is.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
      return aside;
    if (errno == EEXIST) continue;
    if (errno == EINVAL) {
      // A file system without the no-replace rename: a new link fails on a taken name too.
      if (::link(path.c_str(), aside.c_str()) == 0) {
        ::unlink(path.c_str());
        return aside;
      }
      if (errno == EEXIST) continue;
    }
    break;
  }
  Log::error("cannot move " + path.string() + " aside: " + errnoText());
  return std::nullopt;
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
