#include "soap_config.h"

#include <cctype>

#include "Encode.h"
#include "Registry.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "soap/http_transport.h"
#include "soap/soap_client.h"

namespace proxies {
namespace {

// Where the per-user values of an application's section are kept among the registry values.
constexpr const char* kConfigKey = "Software\\VB and VBA Program Settings\\Korvan Soap\\Config";
constexpr const char* kPasswordKey = "IntegratedLoginPassword";

bool HexGroup(const std::string& text, size_t start, size_t length) {
  for (size_t i = start; i < start + length; ++i) {
    const char c = text[i];
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'A' || c > 'F')) return false;
  }
  return true;
}

[[noreturn]] void RefusePassword(const std::string& why) {
  throw com::ComError(com::kInvalidProcedureCall,
                      "The integrated login needs its password: " + why +
                          ". Store the server's integrated-login password (a GUID in upper case, "
                          "without braces) sealed as the per-user value \"" +
                          kPasswordKey + "\" of \"Korvan Soap\", section \"Config\".");
}

}  // namespace

std::string SoapConfigValue(const std::string& pKey, const std::string& pDefault) {
  try {
    return Registry().GetStringKey(HKEY_CURRENT_USER, kConfigKey, pKey);
  } catch (const com::ComError&) {
    return pDefault;
  }
}

bool SoapConfigSwitch(const std::string& pKey) { return com::ToBoolean(SoapConfigValue(pKey, "0")); }

bool IsIntegratedLoginPasswordForm(const std::string& pText) {
  if (pText.size() != 36) return false;
  for (size_t hyphen : {8u, 13u, 18u, 23u})
    if (pText[hyphen] != '-') return false;
  return HexGroup(pText, 0, 8) && HexGroup(pText, 9, 4) && HexGroup(pText, 14, 4) && HexGroup(pText, 19, 4) &&
         HexGroup(pText, 24, 12);
}

std::string IntegratedLoginPassword() {
  const std::string sealed = SoapConfigValue(kPasswordKey, "");
  if (sealed.empty()) RefusePassword("it is not set");
  std::string password;
  try {
    password = Encode().Decrypt(sealed);
  } catch (const com::ComError&) {
    RefusePassword("the stored value cannot be unsealed");
  }
  if (!IsIntegratedLoginPasswordForm(password))
    RefusePassword("the stored value is not of the required form");
  return password;
}

void StoreIntegratedLoginPassword(const std::string& pPassword) {
  if (!IsIntegratedLoginPasswordForm(pPassword)) RefusePassword("the given text is not of the required form");
  Registry().SetStringKey(HKEY_CURRENT_USER, kConfigKey, kPasswordKey, Encode().Encrypt(pPassword));
}

void ApplyTransportSettings() {
  soap::SetTrustedCaFile(SoapConfigValue("CAFile", ""));
  int64_t megabytes = 0;
  try {
    megabytes = com::ToLong(SoapConfigValue("MaxAnswerSize", "0"));
  } catch (const com::ComError&) {
    // A value that is no number leaves the default.
  }
  soap::SetMaxAnswerBytes(megabytes > 0 ? megabytes << 20 : 0);
}

}  // namespace proxies
