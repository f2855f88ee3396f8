#include "distributions_editing.h"

#include "definitions/cDistributions.h"

namespace VireoWidgets {

using F = DistributionField;

DistributionValues LoadDistribution(cDistributions& pDistributions) {
  DistributionValues values;
  values.method = pDistributions.GetType();
  switch (values.method) {
    case 0:
      values[F::FixedMean] = pDistributions.GetFixedMeanValue();
      break;
    case 1:
      values[F::NormalMean] = pDistributions.GetNormalMeanValue();
      values[F::NormalDeviation] = pDistributions.GetNormalStandardDeviationValue();
      break;
    case 2:
      values[F::UniformMin] = pDistributions.GetUniformMinValue();
      values[F::UniformMax] = pDistributions.GetUniformMaxValue();
      break;
    case 3:
      values[F::ExponentialMean] = pDistributions.GetExponentialMeanValue();
      break;
    default:
      break;
  }
  return values;
}

std::optional<DistributionRefusal> CheckDistribution(const DistributionValues& pValues) {
  if (pValues.method == 2 && pValues[F::UniformMin] > pValues[F::UniformMax])
    return DistributionRefusal{F::UniformMin, "MsgMinMax"};
  return std::nullopt;
}

void WriteDistribution(cDistributions& pDistributions, const DistributionValues& pValues) {
  pDistributions.SetType(pValues.method);
  switch (pValues.method) {
    case 0:
      pDistributions.SetFixedMeanValue(pValues[F::FixedMean]);
      break;
    case 1:
      pDistributions.SetNormalMeanValue(pValues[F::NormalMean]);
      pDistributions.SetNormalStandardDeviationValue(pValues[F::NormalDeviation]);
      break;
    case 2:
      pDistributions.SetUniformMinValue(pValues[F::UniformMin]);
      pDistributions.SetUniformMaxValue(pValues[F::UniformMax]);
      break;
    case 3:
      pDistributions.SetExponentialMeanValue(pValues[F::ExponentialMean]);
      break;
    default:
      break;
  }
}

}  // namespace VireoWidgets
