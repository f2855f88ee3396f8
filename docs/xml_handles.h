#pragma once

#include <string>
#include <vector>

#include "script/host_object.h"
#include "xml/xml.h"

// XML nodes as the documentation modules hold them: opaque handles that only the calls of
// objXmlFnc read, and the lists of xmlListGet with `length` and `item(i)`.
namespace docs {

class NodeHandle : public script::HostObject {
 public:
  explicit NodeHandle(xml::Node node) : node_(std::move(node)) {}
  const xml::Node& node() const { return node_; }

 private:
  xml::Node node_;
};

class NodeListHandle : public script::HostObject {
 public:
  explicit NodeListHandle(std::vector<xml::Node> nodes) : nodes_(std::move(nodes)) {}

  bool HasMethod(const std::string& pName) const override;
  script::HostValue Get(const std::string& pName) override;
  script::HostValue Call(const std::string& pName, const std::vector<script::HostValue>& pArguments) override;

 private:
  std::vector<xml::Node> nodes_;
};

// The handle of `node`, or nothing for a null node.
script::HostValue ToHostValue(const xml::Node& node);
// The node a script passed: a null node for nothing; raises 13 for any other value.
xml::Node NodeOf(const script::HostValue& value);
// A text a script passed: nothing gives "", numbers their plain text form.
std::string TextOf(const script::HostValue& value);

}  // namespace docs
