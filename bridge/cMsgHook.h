#pragma once

#include <cstdint>
#include <string>

// Passes short text messages with an option value from one window to another, also across
// programs of the same user, sends a window the destroy message and keeps named 32-bit values
// on windows. It holds no state of its own: the channel (msg_channel.h) carries the messages.
class cMsgHook {
 public:
  // The option value and, in `pData`, the text of the message that `lParam` names while the
  // receiving window's handler runs. The last byte is dropped only when it is the terminating
  // zero, so a sender that sends none loses nothing. Raises 9 for a message without bytes and 5
  // for an lParam that names no message being handled.
  int32_t GetDataMsg(int32_t lParam, std::string& pData) const;

  // The value bound to the name on the window, 0 when none is; true only when one is bound.
  bool GetProperty(int32_t pHwnd, const std::string& pPropertyName, int32_t& pPropertyValue) const;

  // Sends the text, followed by one zero byte, with the option value to the window `pDstHwnd`
  // and returns when it has been handled; an empty text goes as the zero byte alone. Raises 5
  // for a text of kMaxMessageBytes bytes or more; a handle of no window goes unnoticed.
  void SendDataMsg(int32_t pSrcHwnd, int32_t pDstHwnd, const std::string& pData,
                   int32_t pOptionValueMsg = 0) const;

  // Runs the window's handling of the destroy message; the window itself stays.
  void SendDestroyMsg(int32_t pDstHwnd) const;

  // Binds the value to the name on the window, for the lifetime of this program.
  void SetProperty(int32_t pHwnd, const std::string& pPropertyName, int32_t pPropertyValue) const;
};
