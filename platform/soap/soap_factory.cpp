#include "com/com_error.h"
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
  throw com::ComError(com::kCannotCreateComponent, com::PlatformDescription(com::kCannotCreateComponent) +
                                                       ": no SOAP client is installed");
}

SoapClientFactory SetSoapClientFactory(SoapClientFactory pFactory) {
  SoapClientFactory previous = std::move(Factory());
  Factory() = std::move(pFactory);
  return previous;
}

}  // namespace soap
