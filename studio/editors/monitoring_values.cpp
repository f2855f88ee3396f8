#include "monitoring_values.h"

#include <utility>

#include "cDeepView.h"

namespace VireoStudio {

namespace {

// The members of cDeepView that read and write one bound.
struct ThresholdAccess {
  double (cDeepView::*getValue)();
  int32_t (cDeepView::*getType)();
  void (cDeepView::*setValue)(double);
  void (cDeepView::*setType)(int32_t);
};

// The members of cDeepView that read and write one analysis; the instances analysis has no unit.
struct AnalysisAccess {
  int32_t (cDeepView::*getEnabled)();
  void (cDeepView::*setEnabled)(int32_t);
  double (cDeepView::*getValue)();
  void (cDeepView::*setValue)(double);
  int32_t (cDeepView::*getUnitTime)();
  void (cDeepView::*setUnitTime)(int32_t);
  ThresholdAccess normal;
  ThresholdAccess warning;
  ThresholdAccess danger;
};

const AnalysisAccess kTime{&cDeepView::GetAnTimeEnabled,
                           &cDeepView::SetAnTimeEnabled,
                           &cDeepView::GetAnTimeValue,
                           &cDeepView::SetAnTimeValue,
                           &cDeepView::GetAnTimeUnitTime,
                           &cDeepView::SetAnTimeUnitTime,
                           {&cDeepView::GetAnTimeNormalValue, &cDeepView::GetAnTimeNormalType,
                            &cDeepView::SetAnTimeNormalValue, &cDeepView::SetAnTimeNormalType},
                           {&cDeepView::GetAnTimeWarningValue, &cDeepView::GetAnTimeWarningType,
                            &cDeepView::SetAnTimeWarningValue, &cDeepView::SetAnTimeWarningType},
                           {&cDeepView::GetAnTimeDangerValue, &cDeepView::GetAnTimeDangerType,
                            &cDeepView::SetAnTimeDangerValue, &cDeepView::SetAnTimeDangerType}};

const AnalysisAccess kInstances{
    &cDeepView::GetAnInstancesEnabled,
    &cDeepView::SetAnInstancesEnabled,
    &cDeepView::GetAnInstancesValue,
    &cDeepView::SetAnInstancesValue,
    nullptr,
    nullptr,
    {&cDeepView::GetAnInstancesNormalValue, &cDeepView::GetAnInstancesNormalType,
     &cDeepView::SetAnInstancesNormalValue, &cDeepView::SetAnInstancesNormalType},
    {&cDeepView::GetAnInstancesWarningValue, &cDeepView::GetAnInstancesWarningType,
     &cDeepView::SetAnInstancesWarningValue, &cDeepView::SetAnInstancesWarningType},
    {&cDeepView::GetAnInstancesDangerValue, &cDeepView::GetAnInstancesDangerType,
     &cDeepView::SetAnInstancesDangerValue, &cDeepView::SetAnInstancesDangerType}};

const AnalysisAccess& Access(MonitoringKind pKind) {
  return pKind == MonitoringKind::Time ? kTime : kInstances;
}

}  // namespace

std::optional<MonitoringAnalysis> ReadMonitoring(cDeepView& pDeepView, MonitoringKind pKind) {
  const AnalysisAccess& access = Access(pKind);
  if ((pDeepView.*access.getEnabled)() < 1) return std::nullopt;
  const auto bound = [&](const ThresholdAccess& threshold) {
    return MonitoringThreshold{(pDeepView.*threshold.getValue)(), (pDeepView.*threshold.getType)() != 0};
  };
  MonitoringAnalysis analysis;
  analysis.value = (pDeepView.*access.getValue)();
  if (access.getUnitTime) analysis.unitTime = (pDeepView.*access.getUnitTime)();
  analysis.normal = bound(access.normal);
  analysis.warning = bound(access.warning);
  analysis.danger = bound(access.danger);
  return analysis;
}

void WriteMonitoring(cDeepView& pDeepView, MonitoringKind pKind,
                     const std::optional<MonitoringAnalysis>& pAnalysis) {
  const AnalysisAccess& access = Access(pKind);
  if (!pAnalysis) return (pDeepView.*access.setEnabled)(0);
  (pDeepView.*access.setEnabled)(1);
  (pDeepView.*access.setValue)(pAnalysis->value);
  if (access.setUnitTime) (pDeepView.*access.setUnitTime)(pAnalysis->unitTime);
  const std::pair<const ThresholdAccess*, const MonitoringThreshold*> bounds[] = {
      {&access.normal, &pAnalysis->normal},
      {&access.warning, &pAnalysis->warning},
      {&access.danger, &pAnalysis->danger}};
  for (const auto& [threshold, value] : bounds) (pDeepView.*threshold->setValue)(value->value);
  for (const auto& [threshold, value] : bounds) (pDeepView.*threshold->setType)(value->percentage ? 1 : 0);
}

}  // namespace VireoStudio
