#pragma once
// A sound the game can play: the resource name it was asked for, the file it resolved to and
// its length. Loading only finds the file and reads its header; the front end decodes it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  // What a WAV file's header says.
  struct WavInfo {
    uint16_t format = 0;  // 1 PCM, 3 float, 0xFFFE extensible, others compressed
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t bitsPerSample = 0;
    uint64_t dataBytes = 0;  // as present in the file (a truncated file counts what is left)
    double seconds = 0;
  };

  AudioClip(std::string path, std::filesystem::path file, float length);

  // The clip for a resource name ("Sounds/按钮2"), through Resources::findClip. Clips are
  // shared: the same name gives the same clip until the resources root changes. A missing
  // clip is logged once and gives nullptr.
  static std::shared_ptr<AudioClip> load(std::string_view resourcePath);
  static void clearCache();

  // Reads the RIFF/WAVE header of a file, reading no more than the header chunks. nullopt when
  // the file is not a WAV file it can make sense of.
  static std::optional<WavInfo> readWavInfo(const std::filesystem::path& file);

  const std::string& path() const { return path_; }
  const std::filesystem::path& file() const { return file_; }
  // Seconds; 0 when unknown (only WAV headers are read).
  float length() const { return length_; }
  // The last part of the resource name ("按钮2").
  std::string name() const;

 private:
  std::string path_;
  std::filesystem::path file_;
  float length_ = 0;
};

}  // namespace engine
