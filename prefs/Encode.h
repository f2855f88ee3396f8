#pragma once

#include <string>
#include <string_view>

// The password encoder. `Encrypt` seals a text with this user's own key (libsodium secretbox:
// XSalsa20 with a Poly1305 tag under a fresh random nonce) and answers printable text that a
// settings file can hold; `Decrypt` gives the sealed text back. The key is no part of the
// program: it is made from random bytes the first time a text is sealed and kept in the config
// folder (EncoderKeyPath) readable by its owner only. A key file that other users may read or
// write is refused, and so is a text that was changed after it was sealed or that was sealed
// with another key: `Decrypt` raises, it never answers what such a text would decode to. No
// text given to either member is ever logged or put into an error.
//
// An encoder made with a key file seals and opens with that key instead: the deployment key
// that the settings name and that whoever runs the deployed scripts shares with the run-time
// engine. An encoder never creates such a key (a missing one raises 53); the program makes one
// with prefs::UseDeploymentKey when the settings name none. The same rules for the file's mode
// and size hold for both keys.
class Encode {
 public:
  // The per-user key of the config folder.
  Encode() = default;
  // The key held in `pKeyFile`.
  explicit Encode(std::string pKeyFile);

  // "sealed1:" and the base64 of the nonce followed by the sealed bytes; a new nonce every time,
  // so sealing one text twice gives two texts.
  std::string Encrypt(const std::string& pText) const;
  // The text given to Encrypt. The empty text is the empty password (what an unset password
  // element holds) and stays empty. Any other text that Encrypt did not make with this key
  // raises 5 (a text of another form or one that was changed) or the key file's error.
  std::string Decrypt(const std::string& pText) const;

 private:
  // Empty for the per-user key.
  std::string keyFile_;
};

namespace prefs {

// True when `text` has the form Encrypt gives (the prefix, then base64 long enough for a nonce
// and a tag): the settings treat such a text as sealed without needing the key.
bool IsSealedText(std::string_view text);

// The deployment key file the scripts of the dispatchers are sealed with, and whether this call
// made it.
struct DeploymentKey {
  std::string path;
  bool made = false;
};

// The key file `Paths/DeploymentKey` of the settings names (trimmed). When it names none, a new
// key of random bytes is made in DeploymentKeyPath, readable by its owner only, and its path is
// written into the settings, in one locked change of the settings file: the key is written in
// full under another name and then linked under its own, so another process never reads half a
// key, and of two processes that start at once the second finds the first one's path and key
// and uses them. A key file that is there already is kept, and like every key it is refused
// (raised) when other users may read or write it or when it is no key.
DeploymentKey UseDeploymentKey();

}  // namespace prefs
