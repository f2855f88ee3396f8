#include "transport_settings.h"

#include <array>
#include <variant>

namespace proxies {
namespace {

using Member =
    std::variant<std::string TransportSettings::*, bool TransportSettings::*, double TransportSettings::*>;

struct Slot {
  const char* name;
  Member member;
};

const std::array<Slot, 10> kSlots{{
    {"pubPxySOAPWsdlUrl", &TransportSettings::wsdlUrl},
    {"pubPxySOAPServiceName", &TransportSettings::serviceName},
    {"pubPxySOAPClass", &TransportSettings::className},
    {"pubPxySOAPUseProxy", &TransportSettings::useProxy},
    {"pubPxySOAPUseSSL", &TransportSettings::useSsl},
    {"pubPxySOAPProxyServer", &TransportSettings::proxyServer},
    {"pubPxySOAPProxyPort", &TransportSettings::proxyPort},
    {"pubPxySOAPProxyUser", &TransportSettings::proxyUser},
    {"pubPxySOAPProxyPassword", &TransportSettings::proxyPassword},
    {"pubPxySOAPTimeOut", &TransportSettings::timeOut},
}};

const Slot* FindSlot(const std::string& name) {
  for (const Slot& slot : kSlots)
    if (name == slot.name) return &slot;
  return nullptr;
}

}  // namespace

bool GetTransportSetting(const TransportSettings& pSettings, const std::string& pName, com::Value& pValue) {
  const Slot* slot = FindSlot(pName);
  if (!slot) return false;
  std::visit([&](auto member) { pValue = pSettings.*member; }, slot->member);
  return true;
}

bool PutTransportSetting(TransportSettings& pSettings, const std::string& pName, const com::Value& pValue) {
  const Slot* slot = FindSlot(pName);
  if (!slot) return false;
  struct Writer {
    TransportSettings& settings;
    const com::Value& value;
    void operator()(std::string TransportSettings::*member) const {
      settings.*member = com::ValueText(value);
    }
    void operator()(bool TransportSettings::*member) const { settings.*member = com::ValueBoolean(value); }
    void operator()(double TransportSettings::*member) const { settings.*member = com::ValueNumber(value); }
  };
  std::visit(Writer{pSettings, pValue}, slot->member);
  return true;
}

}  // namespace proxies
