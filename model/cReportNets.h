#pragma once

#include <cstdint>
#include <memory>

#include "cReportNet.h"
#include "keyed_items.h"

// The nets of one report filter: the `Net` rows below its `Nets` element, found by `NetId`
// compared as a number, the first row in document order winning.
class cReportNets {
 public:
  // Appends a deep copy of the net's element; the net stays bound to its own, so later
  // changes through it do not reach the stored row.
  void AddNet(const std::shared_ptr<cReportNet>& pNet);
  bool ExistNet(int32_t pNetId);
  // A wrapper over the stored row itself, or none.
  std::shared_ptr<cReportNet> GetNet(int32_t pNetId);
  model::Collection<cReportNet> GetNetsAsCollection();
  xml::Node GetReportNetsXML();
  // Removes every child node of the container, whatever its kind.
  void RemoveAllNets();
  // Removes the first row with the id; nothing happens when there is none.
  void RemoveNet(int32_t pNetId);
  void SetReportNetsXML(const xml::Node& pXmlNets);

 private:
  model::KeyedItems<cReportNet, &cReportNet::SetNetXML> items_{"Net", "NetId"};
};
