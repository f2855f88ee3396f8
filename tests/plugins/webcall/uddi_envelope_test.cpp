// The UDDI answers read by namespace: the registry's elements under any prefix, the envelope of
// SOAP 1.1 under any prefix, and elements of other namespaces left alone.
#include "uddi_envelope.h"

#include <gtest/gtest.h>

#include <string>

#include "testkit.h"
#include "xml/xml.h"

namespace {

using namespace VireoWebCall;

std::string Rewritten(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(UddiRead, TheRegistrysElementsAreReadUnderAnyPrefix) {
  const std::string fixture = testkit::ReadAll(testkit::Fixture("webcall/uddi/businessList.xml"));
  // The same answer with the UDDI namespace behind a prefix and the envelope behind another one.
  std::string prefixed =
      Rewritten(fixture, "xmlns=\"urn:uddi-org:api_v2\"", "xmlns:u=\"urn:uddi-org:api_v2\"");
  for (const char* element : {"businessList", "businessInfos", "businessInfo", "name", "description",
                              "serviceInfos", "serviceInfo"}) {
    prefixed = Rewritten(prefixed, "<" + std::string(element) + ">", "<u:" + std::string(element) + ">");
    prefixed = Rewritten(prefixed, "<" + std::string(element) + " ", "<u:" + std::string(element) + " ");
    prefixed = Rewritten(prefixed, "</" + std::string(element) + ">", "</u:" + std::string(element) + ">");
    prefixed = Rewritten(prefixed, "<" + std::string(element) + "/>", "<u:" + std::string(element) + "/>");
  }
  prefixed = Rewritten(prefixed, "SOAP-ENV:", "env:");
  prefixed = Rewritten(prefixed, "xmlns:SOAP-ENV=", "xmlns:env=");
  for (const std::string& text : {fixture, prefixed}) {
    xml::Document answer;
    ASSERT_TRUE(answer.loadXML(text)) << text;
    const uddi::Answer read = uddi::ReadAnswer(uddi::BodyMessage(answer));
    EXPECT_EQ(read.name, "businessList");
    ASSERT_EQ(read.businessList.businessInfos.size(), 2u) << text;
    EXPECT_EQ(read.businessList.businessInfos[1].name, "Weather & Co");
    EXPECT_EQ(read.businessList.businessInfos[1].serviceInfos.size(), 2u);
  }
  // Elements of the same names in another namespace are no registry's answer.
  xml::Document other;
  ASSERT_TRUE(other.loadXML(Rewritten(fixture, "urn:uddi-org:api_v2", "urn:somebody-else")));
  EXPECT_EQ(uddi::ReadAnswer(uddi::BodyMessage(other)).name, "");
}

}  // namespace
