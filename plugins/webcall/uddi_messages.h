#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The UDDI version 2 inquiry messages the explorer sends (find_business, get_serviceDetail,
// get_tModelDetail) and the parts of their answers (businessList, serviceDetail, tModelDetail)
// it shows, as plain values.
namespace VireoWebCall::uddi {

struct Description {
  std::string lang;
  std::string text;
};

struct KeyedReference {
  std::string tModelKey;
  std::string keyName;
  std::string keyValue;
};

struct ServiceInfo {
  std::string serviceKey;
  std::string name;
};

struct BusinessInfo {
  std::string businessKey;
  std::string name;
  std::vector<Description> descriptions;
  std::vector<ServiceInfo> serviceInfos;
};

struct BusinessList {
  std::vector<BusinessInfo> businessInfos;
};

struct TModelInstanceInfo {
  std::string tModelKey;
  std::vector<Description> descriptions;
};

// A binding is reached either at an access point or through another binding that hosts it.
struct BindingTemplate {
  std::string bindingKey;
  std::string serviceKey;
  std::vector<Description> descriptions;
  bool choiceIsAccessPoint = false;
  std::string urlType;
  std::string accessPoint;
  std::string hostingRedirector;
  std::vector<TModelInstanceInfo> tModelInstanceInfos;
};

struct BusinessService {
  std::string serviceKey;
  std::string name;
  std::vector<Description> descriptions;
  std::vector<KeyedReference> categoryBag;
  std::vector<BindingTemplate> bindingTemplates;
};

struct ServiceDetail {
  std::vector<BusinessService> businessServices;
};

struct TModel {
  std::string tModelKey;
  std::string name;
  std::vector<Description> descriptions;
  std::string overviewURL;
  std::vector<KeyedReference> categoryBag;
};

struct TModelDetail {
  std::vector<TModel> tModels;
};

// The qualifiers of a find, under their values in the client.
enum class FindQualifier : int32_t { exactNameMatch = 501, caseSensitiveMatch = 502 };

// The taxonomies a keyed reference of a find may name, under their values in the client.
enum class Taxonomy : int32_t { DUNS = 10051 };

// The published tModel key of the D-U-N-S identifier taxonomy.
inline constexpr const char* kDunsTModelKey = "uuid:8609C81E-EE1F-4D5A-B202-3EB13AD01823";

struct FindBusiness {
  std::optional<std::string> name;
  std::vector<FindQualifier> findQualifiers;
  std::vector<KeyedReference> identifierBag;
  int16_t maxRows = 0;

  void AddQualifier(FindQualifier pQualifier) { findQualifiers.push_back(pQualifier); }
  // A keyed reference of the taxonomy `pTaxonomy`.
  void AddKeyedReference(Taxonomy pTaxonomy, std::string pKeyName, std::string pKeyValue);
};

struct GetServiceDetail {
  std::vector<std::string> serviceKeys;
};

struct GetTModelDetail {
  std::vector<std::string> tModelKeys;
};

// What came back: the answer message's name and, of the three kinds, the one it names.
struct Answer {
  std::string name;
  BusinessList businessList;
  ServiceDetail serviceDetail;
  TModelDetail tModelDetail;
};

// The text of a qualifier in a request ("exactNameMatch").
std::string QualifierText(FindQualifier pQualifier);

}  // namespace VireoWebCall::uddi
