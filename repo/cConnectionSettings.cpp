#include "cConnectionSettings.h"

#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "xml/keyed.h"

namespace {

// A connection number as it is read: 0 unless the text is a number of 0 or more.
int32_t NonNegativeNumber(const std::string& text) {
  double value = 0;
  try {
    value = com::ToDouble(text);
  } catch (const com::ComError& e) {
    if (e.number() != com::kTypeMismatch) throw;
    return 0;
  }
  return value < 0 ? 0 : com::RoundToLong(value);
}

}  // namespace

xml::Node cConnectionSettings::Child(const char* pName) const {
  xml::Node child = mConnection ? mConnection.selectSingleNode(pName) : xml::Node();
  if (!child) com::Raise(com::kObjectNotSet);
  return child;
}

std::string cConnectionSettings::ReadText(const char* pLocation, const char* pName) const {
  return com::WithLocation(pLocation, [&] { return Child(pName).text(); });
}

int32_t cConnectionSettings::ReadNumber(const char* pLocation, const char* pName) const {
  return com::WithLocation(pLocation, [&] { return NonNegativeNumber(Child(pName).text()); });
}

void cConnectionSettings::WriteText(const char* pLocation, const char* pName,
                                    const std::string& pValue) const {
  com::WithLocation(pLocation, [&] { xml::WriteValue(Child(pName), pValue); });
}

void cConnectionSettings::WriteNumber(const char* pLocation, const char* pName, int32_t pValue) const {
  com::WithLocation(pLocation, [&] { Child(pName).setText(com::ToText(pValue)); });
}

xml::Node cConnectionSettings::GetConnectionXML() const { return mConnection; }

std::string cConnectionSettings::GetProxyServer() const {
  return ReadText(" cConnectionSettings.GetProxyServer() ", "ProxyServer");
}

std::string cConnectionSettings::GetProxyPort() const {
  return ReadText(" cConnectionSettings.GetProxyPort() ", "ProxyPort");
}

std::string cConnectionSettings::GetProxyUser() const {
  return ReadText(" cConnectionSettings.GetProxyUser() ", "ProxyUser");
}

std::string cConnectionSettings::GetProxyPassword() const {
  return ReadText(" cConnectionSettings.GetProxyPassword() ", "ProxyPassword");
}

int32_t cConnectionSettings::GetProxyValue() const {
  return ReadNumber(" cConnectionSettings.GetProxyValue() ", "UseProxy");
}

int32_t cConnectionSettings::GetSSLValue() const {
  return ReadNumber(" cConnectionSettings.GetSSLValue() ", "UseSSL");
}

int32_t cConnectionSettings::GetTimeOut() const {
  return ReadNumber(" cConnectionSettings.GetTimeOut() ", "TimeOut");
}

void cConnectionSettings::SetConnectionXML(const xml::Node& pConnection) { mConnection = pConnection; }

void cConnectionSettings::SetProxyValue(int32_t pValue) const {
  WriteNumber(" cConnectionSettings.SetProxyValue() ", "UseProxy", pValue);
}

void cConnectionSettings::SetProxyServer(const std::string& pValue) const {
  WriteText(" cConnectionSettings.SetProxyServer() ", "ProxyServer", pValue);
}

void cConnectionSettings::SetProxyUser(const std::string& pValue) const {
  WriteText(" cConnectionSettings.SetProxyUser() ", "ProxyUser", pValue);
}

void cConnectionSettings::SetProxyPort(const std::string& pValue) const {
  WriteText(" cConnectionSettings.SetProxyPort() ", "ProxyPort", pValue);
}

void cConnectionSettings::SetProxyPassword(const std::string& pValue) const {
  WriteText(" cConnectionSettings.SetProxyPassword() ", "ProxyPassword", pValue);
}

void cConnectionSettings::SetSSLValue(int32_t pValue) const {
  WriteNumber(" cConnectionSettings.SetSSLValue() ", "UseSSL", pValue);
}

void cConnectionSettings::SetTimeOut(int32_t pValue) const {
  WriteNumber(" cConnectionSettings.SetTimeOut() ", "TimeOut", pValue);
}
