#include "General.h"

#include "cCustomize.h"
#include "com/convert.h"
#include "com/location.h"

namespace VireoWidgets::General {

using com::WithLocation;

xml::Node GetNewNode(int32_t pTypeNode, const std::string& pNodeName) {
  return WithLocation(" General.GetNewNode() ", [&] {
    return cCustomize().GetNewNode(static_cast<VireoNodeXMLTypes>(pTypeNode), pNodeName);
  });
}

double MergeDateTime(const std::string& pDatePart, const std::string& pTimePart) {
  return WithLocation(" General.MergeDateTime() ", [&] { return com::MergeDateTime(pDatePart, pTimePart); });
}

void SplitDateTime(const std::string& pDateTime, std::string& pDatePart, std::string& pTimePart) {
  WithLocation(" General.SplitDateTime() ", [&] { com::SplitDateTime(pDateTime, pDatePart, pTimePart); });
}

}  // namespace VireoWidgets::General
