/*
 * Sends text as a zero-terminated channel message, unpacks it again on the receiving side, and
 * keeps a table of named window values. GetDataMsg works inside the receiver's handler, fetching
 * the payload by the lParam that handler was given, while the sender is still waiting. The table
 * is separate from the channel, so a value bound here stays within this process.
 */
#include "cMsgHook.h"

#include <map>
#include <mutex>
#include <utility>

#include "com/com_error.h"
#include "com/location.h"
#include "msg_channel.h"

namespace {

// The named values of the program's windows.
std::mutex propertiesMutex;
// Handle and name together form the key. Nothing here removes entries, so a reused handle finds
// the older values.
std::map<std::pair<int32_t, std::string>, int32_t> properties;

}  // namespace

int32_t cMsgHook::GetDataMsg(int32_t lParam, std::string& pData) const {
  return com::WithLocation(" cMsgHook.GetDataMsg() ", [&] {
    const std::optional<bridge::CopyData> data = bridge::ReceivedCopyData(lParam);
    if (!data) com::Raise(com::kInvalidProcedureCall);
    // Must come before back(), which is undefined on an empty string; a lone zero byte passes and
    // yields an empty text.
    if (data->payload.empty()) com::Raise(com::kSubscriptOutOfRange);
    std::string text = data->payload;
    if (text.back() == '\0') text.pop_back();
    pData = std::move(text);
    return data->dwData;
  });
}

bool cMsgHook::GetProperty(int32_t pHwnd, const std::string& pPropertyName, int32_t& pPropertyValue) const {
  return com::WithLocation(" cMsgHook.GetProperty() ", [&] {
    std::lock_guard lock(propertiesMutex);
    const auto found = properties.find({pHwnd, pPropertyName});
    pPropertyValue = found == properties.end() ? 0 : found->second;
    return found != properties.end();
  });
}

void cMsgHook::SendDataMsg(int32_t pSrcHwnd, int32_t pDstHwnd, const std::string& pData,
                           int32_t pOptionValueMsg) const {
  com::WithLocation(" cMsgHook.SendDataMsg() ", [&] {
    std::string payload = pData;
    payload.push_back('\0');
    // The size includes the added zero, so 65535 bytes of text fit and 65536 do not.
    if (payload.size() > bridge::kMaxMessageBytes) com::Raise(com::kInvalidProcedureCall);
    const bridge::MsgHeader header{bridge::kWmCopyData, pSrcHwnd, pOptionValueMsg, uint32_t(payload.size())};
    bridge::SendChannelMessage(pDstHwnd, header, payload);
  });
}

void cMsgHook::SendDestroyMsg(int32_t pDstHwnd) const {
  com::WithLocation(" cMsgHook.SendDestroyMsg() ", [&] {
    bridge::SendChannelMessage(pDstHwnd, {bridge::kWmDestroy, 0, 0, 0}, {});
  });
}

void cMsgHook::SetProperty(int32_t pHwnd, const std::string& pPropertyName, int32_t pPropertyValue) const {
  com::WithLocation(" cMsgHook.SetProperty() ", [&] {
    std::lock_guard lock(propertiesMutex);
    properties[{pHwnd, pPropertyName}] = pPropertyValue;
  });
}
