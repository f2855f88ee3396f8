#pragma once

#include <cstdint>

#include "node_wrapper.h"

// The monitoring thresholds of an activity: a wrapper over its `DeepView` element, with an
// analysis by number of instances and one by time, each switched on or off, with an estimated
// value and Normal, Warning and Danger bounds (absolute or percentage). Values are stored as
// given; nothing is validated.
class cDeepView : public model::NodeWrapper {
 public:
  // Binds to a detached deep clone of the "DeepView" template's root.
  void Create();

  int32_t GetAnInstancesDangerType();
  double GetAnInstancesDangerValue();
  int32_t GetAnInstancesEnabled();
  int32_t GetAnInstancesNormalType();
  double GetAnInstancesNormalValue();
  double GetAnInstancesValue();
  int32_t GetAnInstancesWarningType();
  double GetAnInstancesWarningValue();
  int32_t GetAnTimeDangerType();
  double GetAnTimeDangerValue();
  int32_t GetAnTimeEnabled();
  int32_t GetAnTimeNormalType();
  double GetAnTimeNormalValue();
  int32_t GetAnTimeUnitTime();
  double GetAnTimeValue();
  int32_t GetAnTimeWarningType();
  double GetAnTimeWarningValue();

  // The wrapped element itself; null before binding.
  xml::Node GetDeepViewXML();

  void SetAnInstancesDangerType(int32_t pData);
  void SetAnInstancesDangerValue(double pData);
  void SetAnInstancesEnabled(int32_t pData);
  void SetAnInstancesNormalType(int32_t pData);
  void SetAnInstancesNormalValue(double pData);
  void SetAnInstancesValue(double pData);
  void SetAnInstancesWarningType(int32_t pData);
  void SetAnInstancesWarningValue(double pData);
  void SetAnTimeDangerType(int32_t pData);
  void SetAnTimeDangerValue(double pData);
  void SetAnTimeEnabled(int32_t pData);
  void SetAnTimeNormalType(int32_t pData);
  void SetAnTimeNormalValue(double pData);
  void SetAnTimeUnitTime(int32_t pData);
  void SetAnTimeValue(double pData);
  void SetAnTimeWarningType(int32_t pData);
  void SetAnTimeWarningValue(double pData);

  // Wraps `pData` (null accepted), replacing the earlier reference.
  void SetDeepViewXML(const xml::Node& pData);

 private:
  int32_t readLong(const char* location, const char* path) const;
  double readDouble(const char* location, const char* path) const;
  void writeLong(const char* location, const char* path, int32_t value) const;
  void writeDouble(const char* location, const char* path, double value) const;
};
