#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cExtPropertiesGroups.h"
#include "com/byte_stream.h"
#include "node_wrapper.h"

// One process attribute: a wrapper over an `Attribute` element, a typed process variable with
// an initial value, an optional initial file (`AtrInitialExtendedValue`: the bytes as base64 in
// `Data`, `FileName`, `ContentType`), flags, a description per document language, two
// documentation blocks and its extended properties, kept as a collection object per binding.
class cAttribute : public model::NodeWrapper {
 public:
  // True when the trimmed file name is not empty.
  bool AtrHasInitialExtendedValue();
  void ClearDefaultLanguage();
  // A new attribute from the "Attribute" template with one empty description per language of
  // `pLangs` (default flags copied) and data type "0"; bound only once it is complete.
  xml::Node Create(const xml::Node& pLangs);
  // Leaves the file value as three empty elements: `Data` (typed bin.base64), `FileName`,
  // `ContentType`.
  void DeleteAtrInitialExtendedValue();
  std::string GetAtrId();
  std::string GetAtrInitialExtendedValueType();
  std::string GetAtrInitialExtendedValueFileName();
  int32_t GetLogStatus();
  void SetLogStatus(int32_t pValue);
  // The live blocks; null nodes when absent.
  xml::Node GetDescription();
  xml::Node GetDocumentation();
  std::string GetDescriptionInLanguage(const std::string& pLang);
  void SetLanguageAsDefault(const std::string& pLang);
  void SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription);
  void SetAtrId(const std::string& pAtrId);
  std::string GetAtrInitialValue();
  void SetAtrInitialValue(const std::string& pInitialValue);
  void SetAtrInitialExtendedValueType(const std::string& pType);
  void SetAtrInitialExtendedValueFileName(const std::string& pFileName);
  // A new open byte stream at position 0 holding the decoded file bytes; empty when `Data` is
  // empty or absent.
  std::shared_ptr<com::ByteStream> GetAtrInitialExtendedValue();
  // `Data` takes the whole content of the stream, whatever its position.
  void SetAtrInitialExtendedValue(const std::shared_ptr<com::ByteStream>& pInitialExtendedValue);
  xml::Node GetXMLNode();
  void SetAttributeXML(const xml::Node& pXmlAttribute);
  int32_t GetVisibleFilterInbox();
  void SetVisibleFilterInbox(int32_t pValue);
  xml::Node GetExtendedDocumentation();
  std::shared_ptr<cExtPropertiesGroups> GetExtendedProperties();
  model::Collection<cExtendedPropertyGroup> GetExtendedPropertiesAsCollection();
  // The live `ExtendedPropertiesGroups` element (null when missing), or a deep copy of it.
  xml::Node GetExtendedPropertiesAsXML(bool pCloned = false);
  // Rewrites the existing text of `AtrDataType`; 91 when the element holds nothing.
  void SetAtrDataType(const std::string& pAtrDataType);
  std::string GetAtrDataType();

 private:
  void MakeCollections();

  std::shared_ptr<cExtPropertiesGroups> extendedProperties_;
};
