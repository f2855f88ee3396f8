#pragma once

#include <string>

// The per-user values of the SOAP configuration that every proxy reads: the switches of the
// local component and of the integrated login, the integrated-login password and the CA file
// trusted besides the system store. They live among the user's registry values, under the
// application "Korvan Soap", section "Config".
namespace proxies {

// The value of `pKey`, or `pDefault` when it is not set.
std::string SoapConfigValue(const std::string& pKey, const std::string& pDefault);

// The value of `pKey` read as a switch (a number, true when not 0, or True/False in any case);
// "0" when it is not set. Any other text raises 13.
bool SoapConfigSwitch(const std::string& pKey);

// The password of an integrated login: "IntegratedLoginPassword", kept sealed by the password
// encoder. It must be a GUID in upper case without braces (8-4-4-4-12 hexadecimal digits);
// unset, unreadable or of another form raises 5 with a description that says what to set (the
// value itself never appears in it).
std::string IntegratedLoginPassword();

// Seals `pPassword` with the password encoder and stores it as "IntegratedLoginPassword"; a
// text not of the required form raises 5 and stores nothing.
void StoreIntegratedLoginPassword(const std::string& pPassword);

// True when `pText` is a GUID in upper case without braces.
bool IsIntegratedLoginPasswordForm(const std::string& pText);

// Gives the exchanges that follow the per-user transport values: the CA file of "CAFile" is
// trusted besides the system store ("" or unset: the system store alone), and every answer stops
// at "MaxAnswerSize" megabytes (unset, not a whole number or 0 or less: 64).
void ApplyTransportSettings();

}  // namespace proxies
