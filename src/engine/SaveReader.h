#pragma once
// Reads what cereal's binary output archive wrote, from bytes in memory, trusting none of it.
// A save file can be damaged in any byte, so before anything is reserved each length inside the
// record is checked against the bytes that are left: a wrong count of two thousand million
// fails at once instead of filling memory. A bool must be stored as 0 or 1. Vectors grow as
// their elements are actually read, so memory stays within a small multiple of the file's size.
// Any failure throws cereal::Exception with the reason.
//
// A length counts elements of at least one byte each, so a vector of empty classes (which
// serialize to nothing) cannot be read back; no save record holds one.
#include <cereal/archives/binary.hpp>
#include <cereal/cereal.hpp>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class SaveReader : public cereal::InputArchive<SaveReader, cereal::AllowEmptyClassElision> {
 public:
  explicit SaveReader(std::string_view bytes)
      : cereal::InputArchive<SaveReader, cereal::AllowEmptyClassElision>(this), bytes_(bytes) {}

  void loadBinary(void* data, size_t size) {
    if (size > left()) {
      throw cereal::Exception("the record needs " + std::to_string(size) + " more bytes, " +
                              std::to_string(left()) + " are left");
    }
    if (size) std::memcpy(data, bytes_.data() + at_, size);
    at_ += size;
  }
  // Takes a count of elements, refused when there could not be that many in what is left.
  uint64_t loadCount() {
    uint64_t n = 0;
    loadBinary(&n, sizeof n);
    if (n > left()) {
      throw cereal::Exception("a length of " + std::to_string(n) + " with only " +
                              std::to_string(left()) + " bytes left");
    }
    return n;
  }
  size_t left() const { return bytes_.size() - at_; }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

template <class T>
requires std::is_arithmetic_v<T>
void CEREAL_LOAD_FUNCTION_NAME(SaveReader& ar, T& t) {
  if constexpr (std::is_same_v<T, bool>) {
    unsigned char b = 0;
    ar.loadBinary(&b, 1);
    if (b > 1) throw cereal::Exception("a bool stored as " + std::to_string(b));
    t = b == 1;
  } else {
    ar.loadBinary(&t, sizeof t);
  }
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(SaveReader& ar, cereal::NameValuePair<T>& t) {
  ar(t.value);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(SaveReader& ar, cereal::SizeTag<T>& t) {
  t.size = static_cast<std::remove_reference_t<T>>(ar.loadCount());
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(SaveReader& ar, const cereal::BinaryData<T>& t) {
  ar.loadBinary(const_cast<void*>(static_cast<const void*>(t.data)), static_cast<size_t>(t.size));
}

// Preferred over cereal's own vector loads, which reserve the stored count before reading.
template <class T, class A>
requires(!std::is_same_v<T, bool>) void CEREAL_LOAD_FUNCTION_NAME(SaveReader& ar,
                                                                  std::vector<T, A>& v) {
  const uint64_t n = ar.loadCount();
  v.clear();
  if constexpr (std::is_arithmetic_v<T>) {
    if (n > ar.left() / sizeof(T)) throw cereal::Exception("a vector longer than what is left");
    v.resize(static_cast<size_t>(n));
    ar.loadBinary(v.data(), static_cast<size_t>(n) * sizeof(T));
  } else {
    for (uint64_t i = 0; i < n; ++i) {
      v.emplace_back();
      ar(v.back());
    }
  }
}

}  // namespace engine

CEREAL_REGISTER_ARCHIVE(engine::SaveReader)
// Only this direction: the output archive keeps cereal's own reader as its counterpart.
namespace cereal::traits::detail {
template <>
struct get_output_from_input<engine::SaveReader> {
  using type = cereal::BinaryOutputArchive;
};
}  // namespace cereal::traits::detail
