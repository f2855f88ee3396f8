#pragma once

#include <string>

#include "script/host_object.h"
#include "xml/xml.h"

namespace docs {

// The XML reading and date functions the documentation modules reach as objXmlFnc. Nodes come
// and go as opaque handles; a null node stands for nothing.
class XmlFnc : public script::HostObject {
 public:
  // The text at `pXPath` below `pNode` ("" when nothing is there), the node's own text for an
  // empty path. Nothing is decrypted here: an element named "SmtpPassword" reads "".
  static std::string xmlNodeValueGet(const xml::Node& pNode, const std::string& pXPath = "");
  // The first node at `pXPath` below `pNode`; a null node when there is none.
  static xml::Node xmlNodeGet(const xml::Node& pNode, const std::string& pXPath = "");
  // The date-time of a stored pair as the user's short date and long time; the date is left out
  // for day 0, the time at midnight of any other day.
  static std::string MergeDate(const std::string& pDate, const std::string& pTime);

  bool HasMethod(const std::string& pName) const override;
  script::HostValue Call(const std::string& pName, const std::vector<script::HostValue>& pArguments) override;
};

}  // namespace docs
