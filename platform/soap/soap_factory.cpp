/*
 * Creates clients through one replaceable factory shared by the whole program, or the HTTP client
 * while none is set.
 */
#include "http_soap_client.h"
#include "soap_client.h"

namespace soap {
namespace {

SoapClientFactory& Factory() {
  static SoapClientFactory factory;
  return factory;
}

}  // namespace

std::unique_ptr<SoapClient> CreateSoapClient() {
  if (Factory()) return Factory()();
  return MakeHttpSoapClient();
}

SoapClientFactory SetSoapClientFactory(SoapClientFactory pFactory) {
  // Handed back so that a caller can restore it.
  SoapClientFactory previous = std::move(Factory());
  Factory() = std::move(pFactory);
  return previous;
}

}  // namespace soap
