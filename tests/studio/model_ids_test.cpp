#include "model_ids.h"

#include <gtest/gtest.h>

#include <limits>

#include "cBusinessProcess.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(ModelIds, TakesTheCounterPlusOneAndStoresItFirst) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML("<BusinessProcess><LastEntityId>40</LastEntityId></BusinessProcess>"));
  cBusinessProcess process;
  process.SetBPXml(doc.documentElement());
  EXPECT_EQ(VireoStudio::ModelIds::TakeEntityId(process), 41);
  EXPECT_EQ(VireoStudio::ModelIds::TakeEntityId(process), 42);
  EXPECT_EQ(process.GetLastEntityId(), 42);
}

TEST(ModelIds, AFullCounterRaisesOverflowAndStaysAsItWas) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML("<BusinessProcess><LastEntityId>" + std::to_string(kMax) +
                          "</LastEntityId></BusinessProcess>"));
  cBusinessProcess process;
  process.SetBPXml(doc.documentElement());
  EXPECT_EQ(testkit::Catch([&] { VireoStudio::ModelIds::TakeEntityId(process); }).number(), com::kOverflow);
  EXPECT_EQ(process.GetLastEntityId(), kMax);
}

TEST(ModelIds, NetIdsFollowTheGraphCounterNotTheNetsPresent) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML(
      "<BPDefinition><KorvanBPGraph><LastNetId>9</LastNetId><Nets><Net><NetId>2</NetId></Net></Nets>"
      "</KorvanBPGraph></BPDefinition>"));
  EXPECT_EQ(VireoStudio::ModelIds::NextNetId(doc), 10);
  VireoStudio::ModelIds::SetLastNetId(doc, 10);
  EXPECT_EQ(VireoStudio::ModelIds::NextNetId(doc), 11);
  VireoStudio::ModelIds::SetLastNetId(doc, kMax);
  EXPECT_EQ(testkit::Catch([&] { VireoStudio::ModelIds::NextNetId(doc); }).number(), com::kOverflow);
}

}  // namespace
