#pragma once

#include "xml/xml.h"

// The passwords that the settings file holds are kept sealed by the password encoder (Encode).
// A settings file written before they were sealed holds them as typed: such a password is read
// as plain text once and sealed by the next save of the settings. The empty text is no password
// and stays empty.
namespace prefs {

// Seals the password that `element` holds when it holds it in plain text; a sealed text, an
// empty element and a null element stay as they are.
void SealPassword(const xml::Node& element);

// Seals every plain password of the settings document `dom`, as every save does.
void SealStoredPasswords(const xml::Document& dom);

}  // namespace prefs
