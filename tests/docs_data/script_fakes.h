#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "com/com_error.h"
#include "script/host_object.h"
#include "xml/xml.h"

// Stand-ins for the two objects the documentation modules see, enough to run the shipped
// modules over a process document: XML reading on real nodes, a report filter given as a set
// and sub-document requests recorded instead of filled.
namespace docs_data {

using script::HostObject;
using script::HostObjectPtr;
using script::HostValue;

// An XML node handed to the scripts; they only pass it back.
class NodeObject : public HostObject {
 public:
  explicit NodeObject(xml::Node node) : node(std::move(node)) {}
  xml::Node node;
};

// A node list: `length` and `item(index)`.
class ListObject : public HostObject {
 public:
  explicit ListObject(std::vector<xml::Node> nodes) : nodes_(std::move(nodes)) {}
  bool HasMethod(const std::string& pName) const override { return pName == "item"; }
  HostValue Get(const std::string& pName) override {
    if (pName == "length") return static_cast<double>(nodes_.size());
    return HostObject::Get(pName);
  }
  HostValue Call(const std::string& pName, const std::vector<HostValue>& pArguments) override {
    if (pName != "item") return HostObject::Call(pName, pArguments);
    const size_t index = static_cast<size_t>(std::get<double>(pArguments.at(0)));
    if (index >= nodes_.size()) return {};
    return std::make_shared<NodeObject>(nodes_[index]);
  }

 private:
  std::vector<xml::Node> nodes_;
};

// objXmlFnc's reading functions over real nodes.
class XmlReader : public HostObject {
 public:
  bool HasMethod(const std::string& pName) const override {
    return pName == "xmlNodeValueGet" || pName == "xmlNodeGet" || pName == "xmlListGet";
  }
  HostValue Call(const std::string& pName, const std::vector<HostValue>& pArguments) override {
    if (!HasMethod(pName)) return HostObject::Call(pName, pArguments);
    const auto* holder = std::get_if<HostObjectPtr>(&pArguments.at(0));
    const auto* node = holder ? dynamic_cast<NodeObject*>(holder->get()) : nullptr;
    const std::string path = pArguments.size() > 1 ? std::get<std::string>(pArguments[1]) : "";
    if (pName == "xmlListGet") {
      if (!node) return {};
      return std::make_shared<ListObject>(node->node.selectNodes(path));
    }
    const xml::Node found = !node          ? xml::Node()
                            : path.empty() ? node->node
                                           : node->node.selectSingleNode(path);
    if (pName == "xmlNodeGet") return found ? HostValue(std::make_shared<NodeObject>(found)) : HostValue();
    return found ? found.text() : std::string();
  }
};

// One sub-document request of a module: the template placeholder or name and the argument.
struct Request {
  std::string templateName;
  std::string argument;
  bool operator==(const Request&) const = default;
};

// objProcess with the default texts "no description", "empty" and "no file", the report
// filter `filter` of (upper-case kind, id) pairs and the requests recorded.
class FakeProcess : public HostObject {
 public:
  FakeProcess(const xml::Document& document, std::string language,
              std::set<std::pair<std::string, std::string>> filter)
      : document_(document), language_(std::move(language)), filter_(std::move(filter)) {}

  bool HasMethod(const std::string& pName) const override {
    return pName == "FilterEntity" || pName == "Process";
  }
  HostValue Get(const std::string& pName) override {
    if (pName == "objXmlDefinitions") return std::make_shared<NodeObject>(document_.asNode());
    if (pName == "LanguageId") return language_;
    if (pName == "DefaultValueNotDescriptions") return std::string("no description");
    if (pName == "DefaultValueNotExist") return std::string("empty");
    if (pName == "DefaultValueNotFileAsign") return std::string("no file");
    return HostObject::Get(pName);
  }
  HostValue Call(const std::string& pName, const std::vector<HostValue>& pArguments) override {
    if (pName == "FilterEntity") {
      return filter_.count(
                 {std::get<std::string>(pArguments.at(0)), std::get<std::string>(pArguments.at(1))}) != 0;
    }
    if (pName == "Process") {
      requests.push_back({std::get<std::string>(pArguments.at(1)), std::get<std::string>(pArguments.at(2))});
      return {};
    }
    return HostObject::Call(pName, pArguments);
  }

  std::vector<Request> requests;

 private:
  xml::Document document_;
  std::string language_;
  std::set<std::pair<std::string, std::string>> filter_;
};

// Word's field object as the sub-document functions use it, recording the pictures asked for.
class FakeField : public HostObject {
 public:
  bool HasMethod(const std::string& pName) const override { return pName == "InsertPicture"; }
  HostValue Get(const std::string& pName) override {
    if (pName == "Code" || pName == "ResultText") return std::string();
    return HostObject::Get(pName);
  }
  HostValue Call(const std::string& pName, const std::vector<HostValue>& pArguments) override {
    if (pName != "InsertPicture") return HostObject::Call(pName, pArguments);
    pictures.push_back(std::get<std::string>(pArguments.at(0)));
    return {};
  }

  std::vector<std::string> pictures;
};

}  // namespace docs_data
