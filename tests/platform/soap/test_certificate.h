#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace soaptest {

// A self-signed certificate and its key, made with the openssl tool for `host`.
struct Certificate {
  std::string cert;
  std::string key;
};

inline Certificate MakeCertificate(const std::string& folder, const std::string& name,
                                   const std::string& host, const std::string& altNames) {
  Certificate made{folder + "/" + name + ".crt", folder + "/" + name + ".key"};
  const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=" + host +
                              " -addext subjectAltName=" + altNames + " -keyout " + made.key + " -out " +
                              made.cert + " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return made;
}

}  // namespace soaptest
