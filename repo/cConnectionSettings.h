#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

// The seven values with which the designer reaches the repository server, read and written
// directly in one `Connection` element of the settings (cCustomize::GetConnection hands out a
// copy, SetConnection takes it back). The class keeps no values of its own and neither adds nor
// removes a child: every change lands in the element's document at once. The proxy password is
// the encoder's sealed text and passes through unchanged; the caller seals and unseals it.
// Every member raises 91 before SetConnectionXML and for a child that is missing, with its
// location (" cConnectionSettings.GetProxyValue() ") appended to the error's source.
class cConnectionSettings {
 public:
  // The wrapped element itself, not a copy.
  xml::Node GetConnectionXML() const;
  // The whole text of `ProxyServer`, `ProxyPort`, `ProxyUser` and `ProxyPassword`.
  std::string GetProxyServer() const;
  std::string GetProxyPort() const;
  std::string GetProxyUser() const;
  std::string GetProxyPassword() const;
  // `UseProxy`, `UseSSL` and `TimeOut` (seconds): 0 for a text that is empty, no number or
  // negative, else the number rounded half to even; 6 beyond 32 bits.
  int32_t GetProxyValue() const;
  int32_t GetSSLValue() const;
  int32_t GetTimeOut() const;
  // Works on `pConnection` from now on, replacing the element held before.
  void SetConnectionXML(const xml::Node& pConnection);
  // The number setters write the decimal text as the child's whole content.
  void SetProxyValue(int32_t pValue) const;
  // The text setters write the value into the child's first text or CDATA section, or into a
  // new CDATA section when it has none.
  void SetProxyServer(const std::string& pValue) const;
  void SetProxyUser(const std::string& pValue) const;
  void SetProxyPort(const std::string& pValue) const;
  void SetProxyPassword(const std::string& pValue) const;
  void SetSSLValue(int32_t pValue) const;
  void SetTimeOut(int32_t pValue) const;

 private:
  // The child `pName` of the wrapped element; raises 91 when there is none.
  xml::Node Child(const char* pName) const;
  std::string ReadText(const char* pLocation, const char* pName) const;
  int32_t ReadNumber(const char* pLocation, const char* pName) const;
  void WriteText(const char* pLocation, const char* pName, const std::string& pValue) const;
  void WriteNumber(const char* pLocation, const char* pName, int32_t pValue) const;

  xml::Node mConnection;
};
