#pragma once

#include <array>
#include <cstdint>
#include <optional>

class cDistributions;

// What the distribution dialog loads, checks and writes, kept apart from its controls.
namespace VireoWidgets {

// The six parameter fields of the dialog, in the order of the method pages.
enum class DistributionField {
  FixedMean,
  NormalMean,
  NormalDeviation,
  UniformMin,
  UniformMax,
  ExponentialMean
};

// What the dialog shows: the chosen method (the position in the method list, 0 fixed, 1 normal,
// 2 uniform, 3 exponential) and every field's value.
struct DistributionValues {
  // A field's lowest and highest value, and what it shows when its method was not loaded.
  static constexpr double kLowest = 0.01;
  static constexpr double kHighest = 1000000000.0;
  static constexpr double kStart = 0.01;

  int32_t method = 0;
  std::array<double, 6> fields = {kStart, kStart, kStart, kStart, kStart, kStart};

  double& operator[](DistributionField pField) { return fields[static_cast<size_t>(pField)]; }
  double operator[](DistributionField pField) const { return fields[static_cast<size_t>(pField)]; }
};

// A check that refused the values: the field that gets the focus and the key of its message.
struct DistributionRefusal {
  DistributionField field;
  const char* messageKey;
};

// The stored method and the fields of that method only; the other fields keep their starting
// value. A method code outside 0 to 3 fills no field.
DistributionValues LoadDistribution(cDistributions& pDistributions);

// The uniform method needs its lower bound not above its upper bound; nothing else is checked.
std::optional<DistributionRefusal> CheckDistribution(const DistributionValues& pValues);

// Writes the method code and the fields of that method; the stored parameters of the other
// methods stay as they were.
void WriteDistribution(cDistributions& pDistributions, const DistributionValues& pValues);

}  // namespace VireoWidgets
