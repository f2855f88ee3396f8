/*
 * Holds the chosen distribution type and the parameters of four distributions in one bound
 * element. Create binds a copy of a pattern and SetDistributionsXML binds an existing element; one
 * of them comes before the other methods. Each distribution has its own child block, reached by a
 * path such as "Normal/MeanValue", so the three mean values are separate and do not overwrite each
 * other.
 */
#include "cDistributions.h"

#include "cPatternEngine.h"
#include "com/location.h"

using com::WithLocation;

void cDistributions::Create(const std::string& pPatternPath) {
  WithLocation(" cDistributions.Create() ", [&] {
    // The pattern is cloned before it is bound, so the values set later go into this object's own
    // copy and the pattern node stays as it was read.
    xml::Node pattern = cPatternEngine().GetPattern("Distributions", pPatternPath);
    bind(pattern.cloneNode(true));
  });
}

double cDistributions::GetFixedMeanValue() {
  // The parameters are read with getDoubleOrZero, unlike the type, which goes through the plain
  // getLong.
  return WithLocation(" cDistributions.GetFixedMeanValue() ",
                      [&] { return getDoubleOrZero("Fixed/MeanValue"); });
}

double cDistributions::GetExponentialMeanValue() {
  return WithLocation(" cDistributions.GetExponentialMeanValue() ",
                      [&] { return getDoubleOrZero("Exponential/MeanValue"); });
}

xml::Node cDistributions::GetDistributionsXML() {
  return WithLocation(" cDistributions.GetDistributionsXML() ", [&] { return bound(); });
}

double cDistributions::GetNormalMeanValue() {
  return WithLocation(" cDistributions.GetNormalMeanValue() ",
                      [&] { return getDoubleOrZero("Normal/MeanValue"); });
}

double cDistributions::GetUniformMinValue() {
  return WithLocation(" cDistributions.GetUniformMinValue() ",
                      [&] { return getDoubleOrZero("Uniform/MinValue"); });
}

double cDistributions::GetUniformMaxValue() {
  return WithLocation(" cDistributions.GetUniformMaxValue() ",
                      [&] { return getDoubleOrZero("Uniform/MaxValue"); });
}

double cDistributions::GetNormalStandardDeviationValue() {
  return WithLocation(" cDistributions.GetNormalStandardDeviationValue() ",
                      [&] { return getDoubleOrZero("Normal/StandardDeviationValue"); });
}

int32_t cDistributions::GetType() {
  return WithLocation(" cDistributions.GetType() ", [&] { return getLong("Type"); });
}

// Writes the parameter only. Type keeps its value, so setting a fixed mean does not select the
// fixed distribution; SetType does that separately.
void cDistributions::SetFixedMeanValue(double pData) {
  WithLocation(" cDistributions.SetFixedMeanValue() ", [&] { setDouble("Fixed/MeanValue", pData); });
}

void cDistributions::SetDistributionsXML(const xml::Node& pNodo) {
  WithLocation(" cDistributions.SetDistributionsXML() ", [&] { bind(pNodo); });
}

void cDistributions::SetNormalMeanValue(double pData) {
  WithLocation(" cDistributions.SetNormalMeanValue() ", [&] { setDouble("Normal/MeanValue", pData); });
}

void cDistributions::SetNormalStandardDeviationValue(double pData) {
  WithLocation(" cDistributions.SetNormalStandardDeviationValue() ",
               [&] { setDouble("Normal/StandardDeviationValue", pData); });
}

// The two uniform bounds are stored independently and not compared, so keeping the minimum at or
// below the maximum is up to the caller.
void cDistributions::SetUniformMinValue(double pData) {
  WithLocation(" cDistributions.SetUniformMinValue() ", [&] { setDouble("Uniform/MinValue", pData); });
}

void cDistributions::SetUniformMaxValue(double pData) {
  WithLocation(" cDistributions.SetUniformMaxValue() ", [&] { setDouble("Uniform/MaxValue", pData); });
}

void cDistributions::SetExponentialMeanValue(double pData) {
  WithLocation(" cDistributions.SetExponentialMeanValue() ",
               [&] { setDouble("Exponential/MeanValue", pData); });
}

// Changes the selection and leaves the parameter blocks alone. After a switch from one type to
// another and back, the first type's values are still there. The number is not checked against a
// range here.
void cDistributions::SetType(int32_t pData) {
  WithLocation(" cDistributions.SetType() ", [&] { setLong("Type", pData); });
}
