#pragma once

#include <string>
#include <string_view>

#include "xml/xml.h"

// The launch definition of one run of the external-process wizard: the element `DspIntProcess`
// with the designer's connection, the GUID of this launch, the two attribute mappings and the
// attribute ids of the process being launched. It lives in memory only, detached from any
// tree; the script generator reads its GUID and mappings. Every value is text, written as one
// CDATA section (a blank value leaves its element empty), so nothing typed becomes markup.
class DspIntProcess {
 public:
  // Builds the element with its initial values: `pGuid` (a new GUIDCreate text) as the launch's
  // identifier, "0" in `Connected` and `UsrConnected`, empty mappings and one empty `Attribute`.
  explicit DspIntProcess(std::string_view pGuid);

  // The element itself, to hand to the generator.
  const xml::Node& Node() const { return root_; }

  // Records the designer's repository connection: the user and the server address, and "1" in
  // `Connected`. The password stays out of the definition: nothing reads it back, and a copy of
  // it here would only be one more place for it to leak from.
  void ConnectSetData(const std::string& pUsrId, const std::string& pUrl);

  // Replaces `DestProcessAttributes` as a whole, as its last child, by one `Attribute` per
  // child of `pAttributes` (the launched version's attributes container; null gives none),
  // holding that child's `AtrId` text.
  void SetDestProcessAttributes(const xml::Node& pAttributes);

  // Appends a `SetAttr` pair to `Mapper/SetAttrsLaunch` or `Mapper/SetAttrsReturn`.
  void AddLaunchMapping(const std::string& pAttrIdSource, const std::string& pAttrIdDest);
  void AddReturnMapping(const std::string& pAttrIdSource, const std::string& pAttrIdDest);

 private:
  xml::Node Add(const xml::Node& parent, std::string_view name, std::string_view value = {});
  void AddMapping(std::string_view container, const std::string& source, const std::string& dest);

  xml::Document dom_;
  xml::Node root_;
};
