#pragma once

#include <array>
#include <string_view>

// The remote services the proxies reach: each one's SOAP service name, the path that completes
// a server address into its WSDL address, and the server-side component that stands in for it
// on this machine. Every service's port is the class name followed by "SoapPort".
namespace proxies {

enum class RemoteService { Repository, ExternalProcess, OrganisationChart, Update };

struct RemoteServiceEntry {
  RemoteService service;
  std::string_view soapServiceName;
  // Appended to a server address that does not already end in ".WSDL".
  std::string_view wsdlPath;
  // The component created by name for each call; "" for a service reached over SOAP only.
  std::string_view componentProgId;
  // False for a service whose answers are plain text rather than an FncReturn document.
  bool answersFncReturn;
};

inline constexpr std::array<RemoteServiceEntry, 4> kRemoteServices{{
    {RemoteService::Repository, "Korvan2001BP", "QuillSync/Korvan2001BP.WSDL", "VireoRepoSoapLink.Engine",
     true},
    {RemoteService::ExternalProcess, "Korvan2001EP", "DSPEXTSync/Korvan2001EP.WSDL",
     "VireoLaunchSoapLink.Engine", true},
    {RemoteService::OrganisationChart, "Korvan45DspOrgChart", "DSPOrgChartSync/Korvan45DspOrgChart.WSDL",
     "VireoRosterSoapLink.Engine", true},
    {RemoteService::Update, "KorvanSales", "KorvanSales/KorvanSales.WSDL", "", false},
}};

// The entry of `pService`.
constexpr const RemoteServiceEntry& RemoteServiceOf(RemoteService pService) {
  for (const RemoteServiceEntry& entry : kRemoteServices)
    if (entry.service == pService) return entry;
  return kRemoteServices.front();
}

}  // namespace proxies
