#pragma once

#include <string_view>
#include <vector>

#include "remote_services.h"

// What one proxy engine offers: its operations, the kinds of their parameters, how the
// transports lay their arguments out and what the engine makes of the answer. The four engines
// share one engine, one factory and two transports; their profiles hold what differs.
namespace proxies {

enum class ParameterKind { Text, Whole, Variant };

struct Parameter {
  std::string_view name;
  ParameterKind kind;
  // An optional parameter left out is 0 (whole numbers) or "" (texts).
  bool optional = false;
};

enum class ResultKind {
  Nothing,  // the answer is read for its errors, its value dropped
  Whole,    // the value converted to a 32-bit whole number
  Text,     // the value as text
  Plain,    // the answer itself as text, not read as a server answer
};

struct ProxyOperation {
  std::string_view name;
  std::vector<Parameter> parameters;
  ResultKind result = ResultKind::Text;
  // The caller's WSDL address, as it was set, goes to the transport just before the last
  // argument.
  bool passesWsdlCopy = false;
  // The transport adds its own WSDL address as the last argument (the SOAP transport's completed
  // address; the local component's, which is always empty).
  bool appendsTransportUrl = false;
};

struct ProxyProfile {
  // The name the engine is created by.
  std::string_view progId;
  RemoteService service;
  // The factory's class name in error locations ("ObjFact", "ProxyObjFact").
  std::string_view factoryClass;
  // Without a local component, every transport type gives the SOAP transport.
  bool hasLocalComponent = true;
  // "ComComponent" among the per-user values turns a "SOAP" request into the local component.
  bool readsComComponentSwitch = false;
  // Operations take the user id and password first, and the integrated login may replace them.
  bool takesLogin = true;
  // The integrated-login check runs before the transport is chosen rather than after.
  bool loginBeforeTransport = false;
  bool hasComServerId = true;
  bool hasConnectionTest = false;
  std::vector<ProxyOperation> operations{};
};

// The profiles of "VireoRepoLink.Engine", "VireoLaunchLink.Engine", "VireoRosterLink.Engine"
// and "VireoVendorLink.Engine".
const ProxyProfile& RepositoryProfile();
const ProxyProfile& ExternalProcessProfile();
const ProxyProfile& OrganisationChartProfile();
const ProxyProfile& UpdateProfile();

}  // namespace proxies
