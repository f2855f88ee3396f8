#pragma once

#include <cstdint>
#include <optional>

class cDeepView;

namespace VireoStudio {

// One bound of a monitoring analysis: its value, taken as a percentage of the estimated value or
// as an absolute value.
struct MonitoringThreshold {
  double value = 0;
  bool percentage = false;

  bool operator==(const MonitoringThreshold&) const = default;
};

// What an activity's monitoring holds for one analysis (by time or by number of instances) while
// the analysis is switched on: the estimated value, its time unit (the time analysis only) and
// the three bounds.
struct MonitoringAnalysis {
  double value = 0;
  int32_t unitTime = 0;
  MonitoringThreshold normal;
  MonitoringThreshold warning;
  MonitoringThreshold danger;

  bool operator==(const MonitoringAnalysis&) const = default;
};

// The two analyses of the monitoring block.
enum class MonitoringKind { Time, Instances };

// The analysis when it is switched on (a stored `Enabled` of 1 or more), none when it is off;
// a bound's stored type 0 is an absolute value, any other type a percentage.
std::optional<MonitoringAnalysis> ReadMonitoring(cDeepView& pDeepView, MonitoringKind pKind);

// Switched on, the analysis is written whole with `Enabled` 1 (types 1 for a percentage, 0 for
// an absolute value); switched off (none), only `Enabled` 0 is written and the stored value,
// unit and bounds stay as they were.
void WriteMonitoring(cDeepView& pDeepView, MonitoringKind pKind,
                     const std::optional<MonitoringAnalysis>& pAnalysis);

}  // namespace VireoStudio
