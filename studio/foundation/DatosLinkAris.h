#pragma once

#include <string>

// The record of one link of a diagram taken from an outside process-modelling tool: the
// identifiers of its source and destination, each empty until set.
class DatosLinkAris {
 public:
  void SetSrcId(const std::string& pSrcId);
  std::string SrcId() const;
  void SetDstId(const std::string& pDstId);
  std::string DstId() const;

 private:
  std::string srcId_;
  std::string dstId_;
};
