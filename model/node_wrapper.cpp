#include "node_wrapper.h"

#include "cPatternEngine.h"
#include "com/convert.h"
#include "xml/keyed.h"

namespace model {

void RemoveChildren(const xml::Node& parent) {
  while (xml::Node first = parent.firstChild()) parent.removeChild(first);
}

const xml::Node& NodeWrapper::bound() const {
  if (!node_) com::Raise(com::kObjectNotSet);
  return node_;
}

xml::Node NodeWrapper::field(std::string_view path) const {
  xml::Node n = optionalField(path);
  if (!n) com::Raise(com::kObjectNotSet);
  return n;
}

xml::Node NodeWrapper::optionalField(std::string_view path) const {
  if (path.empty()) return bound();
  return bound().selectSingleNode(path);
}

std::string NodeWrapper::getText(std::string_view path) const { return field(path).text(); }

void NodeWrapper::setText(std::string_view path, std::string_view value) const {
  xml::WriteValue(field(path), value);
}

int32_t NodeWrapper::getLong(std::string_view path) const { return com::ToLong(getText(path)); }

int16_t NodeWrapper::getInteger(std::string_view path) const { return com::ToInteger(getText(path)); }

void NodeWrapper::setPlain(std::string_view path, std::string_view value) const {
  field(path).setText(value);
}

void NodeWrapper::setLong(std::string_view path, int64_t value) const {
  setPlain(path, com::ToText(value));
}

double NodeWrapper::getDouble(std::string_view path) const { return com::ToDouble(getText(path)); }

double NodeWrapper::getDoubleOrZero(std::string_view path) const {
  std::string value = getText(path);
  return com::Trim(value).empty() ? 0.0 : com::ToDouble(value);
}

void NodeWrapper::setDouble(std::string_view path, double value) const {
  setPlain(path, com::DoubleToText(value));
}

std::vector<std::string> NodeWrapper::trimmedTexts(std::string_view item) const {
  std::vector<std::string> texts;
  for (const xml::Node& child : xml::ChildElements(bound(), item)) texts.push_back(com::Trim(child.text()));
  return texts;
}

xml::Node NodeWrapper::container(std::string_view name, bool cloned) const {
  if (!cloned) return optionalField(name);
  return field(name).cloneNode(true);
}

xml::Node NodeWrapper::replaceSubtree(std::string_view parentPath, std::string_view name,
                                      const xml::Node& value) const {
  if (!value) com::Raise(com::kObjectNotSet);
  xml::Node copy = value.cloneNode(true);
  xml::Node parent = field(parentPath);
  std::vector<xml::Node> old = xml::ChildElements(parent, name);
  if (!old.empty()) parent.removeChild(old.front());
  return parent.appendChild(copy);
}

xml::Node NodeWrapper::replaceInPlace(std::string_view path, const xml::Node& value) const {
  if (!value) com::Raise(com::kObjectNotSet);
  xml::Node old = field(path);
  xml::Node copy = value.cloneNode(true);
  old.parentNode().replaceChild(copy, old);
  return copy;
}

void NodeWrapper::replaceContent(std::string_view path, const xml::Node& value) const {
  if (!value) com::Raise(com::kObjectNotSet);
  xml::Node target = field(path);
  RemoveChildren(target);
  target.appendChild(value.cloneNode(true));
}

xml::Node NodeWrapper::bindTemplate(const std::string& name) {
  bind(cPatternEngine().GetPattern(name));
  return node_;
}

}  // namespace model
