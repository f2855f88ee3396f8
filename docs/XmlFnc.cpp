/*
 * Serves the scripts' calls for reading XML and for showing stored dates. Call turns the first
 * argument into a node, except for MergeDate, and passes it to the static functions, whose results
 * go back as text or handles. A lookup that finds nothing gives an empty value instead of an
 * error, so scripts can chain lookups without testing each step.
 */
#include "XmlFnc.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

#include "com/location.h"
#include "modFnc.h"
#include "xml_handles.h"

namespace docs {

namespace {

constexpr int kSecondsPerDay = 86400;

// The second argument as text: the path for the node functions, the time for MergeDate.
std::string PathArgument(const std::vector<script::HostValue>& args) {
  return args.size() > 1 ? TextOf(args[1]) : "";
}

}  // namespace

std::string XmlFnc::xmlNodeValueGet(const xml::Node& pNode, const std::string& pXPath) {
  return com::WithLocation(" XmlFncs.xmlNodeValueGet() ", [&]() -> std::string {
    if (!pNode) {
      return "";
    }
    if (pXPath.empty()) {
      return pNode.text();
    }
    xml::Node found = pNode.selectSingleNode(pXPath);
    if (!found || (found.nodeType() == xml::NodeType::Element && found.nodeName() == "SmtpPassword")) {
      return "";
    }
    return found.text();
  });
}

xml::Node XmlFnc::xmlNodeGet(const xml::Node& pNode, const std::string& pXPath) {
  return com::WithLocation(" XmlFncs.xmlNodeGet() ",
                           [&] { return pNode ? pNode.selectSingleNode(pXPath) : xml::Node(); });
}

std::string XmlFnc::MergeDate(const std::string& pDate, const std::string& pTime) {
  return com::WithLocation(" XmlFnc.MergeDate() ", [&] {
    // The merged value counts days, with the time of day as its fraction.
    double value = modFnc::DateTimeMerge(pDate, pTime);
    double day = std::floor(value);
    // A fraction of 0.75 gives 64800 seconds, which is 18:00.
    int seconds = static_cast<int>(std::lround((value - day) * kSecondsPerDay));
    // Rounding can reach a full day: 2.999999 gives 86400 seconds. QTime would wrap that to
    // midnight of day 2, so the day is carried to 3.
    if (seconds == kSecondsPerDay) {
      day += 1;
      seconds = 0;
    }
    QLocale locale;
    // The stored values carry no time zone, so the long format's zone name is left out.
    QString format = locale.timeFormat(QLocale::LongFormat).remove(QRegularExpression("\\s*\\bt+\\b"));
    QString time = locale.toString(QTime(0, 0).addSecs(seconds), format.trimmed());
    if (day == 0) {
      return time.toStdString();
    }
    // Day 0 is 30 December 1899, so day 2 is 1 January 1900.
    QString date =
        locale.toString(QDate(1899, 12, 30).addDays(static_cast<qint64>(day)), QLocale::ShortFormat);
    return (seconds == 0 ? date : date + " " + time).toStdString();
  });
}

bool XmlFnc::HasMethod(const std::string& pName) const {
  return pName == "xmlNodeValueGet" || pName == "xmlNodeGet" || pName == "xmlListGet" || pName == "MergeDate";
}

script::HostValue XmlFnc::Call(const std::string& pName, const std::vector<script::HostValue>& pArguments) {
  // The first argument of MergeDate is a date text, so it is not read as a node.
  xml::Node node = pArguments.empty() || pName == "MergeDate" ? xml::Node() : NodeOf(pArguments[0]);
  if (pName == "xmlNodeValueGet") {
    return xmlNodeValueGet(node, PathArgument(pArguments));
  }
  if (pName == "xmlNodeGet") {
    return ToHostValue(xmlNodeGet(node, PathArgument(pArguments)));
  }
  if (pName == "xmlListGet") {
    return com::WithLocation(" XmlFnc.xmlListGet() ", [&]() -> script::HostValue {
      // A null node gives an empty value, not an empty list.
      if (!node) {
        return std::monostate{};
      }
      return script::HostObjectPtr(
          std::make_shared<NodeListHandle>(node.selectNodes(PathArgument(pArguments))));
    });
  }
  if (pName == "MergeDate") {
    return MergeDate(pArguments.empty() ? "" : TextOf(pArguments[0]), PathArgument(pArguments));
  }
  return HostObject::Call(pName, pArguments);
}

}  // namespace docs
