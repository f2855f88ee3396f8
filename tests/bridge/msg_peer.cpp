// A second program on the message channel, for the tests: it sends the messages its arguments
// name, in order, and prints one line for each: "ok", or "error" and the number raised.
//   copy:DST:SRC:OPTION:HEX   cMsgHook::SendDataMsg with the text in hex ("-" for no option),
//                             or "COUNT*HH" for COUNT bytes of the value HH
//   raw:DST:SRC:OPTION:HEX    exactly these payload bytes, as a sender that adds no terminator
//   destroy:DST               cMsgHook::SendDestroyMsg
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cMsgHook.h"
#include "com/com_error.h"
#include "msg_channel.h"

namespace {

std::vector<std::string> Fields(const std::string& command) {
  std::vector<std::string> fields;
  std::stringstream in(command);
  for (std::string field; std::getline(in, field, ':');) fields.push_back(field);
  if (!command.empty() && command.back() == ':') fields.emplace_back();
  return fields;
}

// The payload in hex, or as "COUNT*HH": COUNT bytes of the one value HH.
std::string FromHex(const std::string& hex) {
  if (const size_t star = hex.find('*'); star != std::string::npos)
    return std::string(std::stoul(hex.substr(0, star)), char(std::stoi(hex.substr(star + 1), nullptr, 16)));
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(char(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

void Run(const std::vector<std::string>& f) {
  const int32_t dst = std::stoi(f.at(1));
  if (f[0] == "destroy") return cMsgHook().SendDestroyMsg(dst);
  const int32_t src = std::stoi(f.at(2));
  const std::string data = FromHex(f.at(4));
  if (f[0] == "raw") {
    const bridge::MsgHeader header{bridge::kWmCopyData, src, std::stoi(f.at(3)), uint32_t(data.size())};
    return bridge::SendChannelMessage(dst, header, data);
  }
  if (f.at(3) == "-") return cMsgHook().SendDataMsg(src, dst, data);
  cMsgHook().SendDataMsg(src, dst, data, std::stoi(f[3]));
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    try {
      Run(Fields(argv[i]));
      std::printf("ok\n");
    } catch (const com::ComError& e) {
      std::printf("error %d\n", e.number());
    }
    std::fflush(stdout);
  }
  return 0;
}
