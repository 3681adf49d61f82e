#pragma once
// The value ranges a save record promises, checked once it has been read: a value outside them
// means the record is damaged, and it is refused whole like any other damage, before a day of
// -2030043134 is shown or a sum of two saved amounts overflows. A record states its ranges in
//   void checkRange(engine::RecordCheck& c) const { c.within("Day", Day, 1, 10); ... }
// and SaveFile calls it after decoding. NaN is outside every range.
#include <string>
#include <type_traits>

#include "engine/Numbers.h"

namespace engine {

class RecordCheck {
 public:
  template <class N>
  requires std::is_arithmetic_v<N>
  void within(const char* field, N value, N min, N max) {
    if (!problem_.empty() || (value >= min && value <= max)) return;
    problem_ =
        std::string(field) + " = " + text(value) + " is outside " + text(min) + " .. " + text(max);
  }
  // For a nested record: its fields are reported as "outer.inner".
  template <class R>
  void record(const char* field, const R& r) {
    if (!problem_.empty()) return;
    RecordCheck inner;
    r.checkRange(inner);
    if (!inner.ok()) problem_ = std::string(field) + "." + inner.problem_;
  }

  bool ok() const { return problem_.empty(); }
  // The first value found outside its range, for the log.
  const std::string& problem() const { return problem_; }

 private:
  template <class N>
  static std::string text(N v) {
    if constexpr (std::is_same_v<N, bool>)
      return v ? "true" : "false";
    else if constexpr (std::is_floating_point_v<N>)
      return shortest(v);
    else
      return std::to_string(v);
  }
  std::string problem_;
};

}  // namespace engine
