/*
 * Checks how new ids are handed out for the model and for the nets. Each scope keeps a counter of
 * its last id, and the next id is one above it, or above the highest id in use when the counter
 * lags behind. An entity id is stored as it is taken, while a net id is only proposed until
 * SetLastNetId records it. RaiseCounters brings the counters of a whole document up to date in one
 * go.
 */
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
  // Two calls in a row give 41 and 42 with nothing written in between, because taking an id moves
  // the stored counter.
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
  // There is no 32-bit id after the maximum. The raise must come before the counter is written, or
  // a wrapped value would be left in the document.
  EXPECT_EQ(testkit::Catch([&] { VireoStudio::ModelIds::TakeEntityId(process); }).number(), com::kOverflow);
  EXPECT_EQ(process.GetLastEntityId(), kMax);
}

TEST(ModelIds, NetIdsFollowTheGraphCounterNotTheNetsPresent) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML(
      "<BPDefinition><KorvanBPGraph><LastNetId>9</LastNetId><Nets><Net><NetId>2</NetId></Net></Nets>"
      "</KorvanBPGraph></BPDefinition>"));
  // Net 2 is the only one present, yet the answer is 10: the ids up to 9 count as used even if
  // their nets are gone.
  EXPECT_EQ(VireoStudio::ModelIds::NextNetId(doc), 10);
  VireoStudio::ModelIds::SetLastNetId(doc, 10);
  EXPECT_EQ(VireoStudio::ModelIds::NextNetId(doc), 11);
  // NextNetId only reads, so the full counter has to be set by hand to reach the overflow.
  VireoStudio::ModelIds::SetLastNetId(doc, kMax);
  EXPECT_EQ(testkit::Catch([&] { VireoStudio::ModelIds::NextNetId(doc); }).number(), com::kOverflow);
}

// A document whose counters lag behind the ids in use, as another program may write one: each
// counter is raised to the highest id of its scope, the references of the nets counted.
constexpr const char* kLagging = R"(<BPDefinition>
  <KorvanBPGraph><LastNetId>1</LastNetId><Nets>
    <Net><NetId>1</NetId><NetParentId>0</NetParentId><LastEntityId>2</LastEntityId><Entities>
      <Entity><EntityId>7</EntityId><SubNetId>0</SubNetId><ActId>3</ActId><SttId>0</SttId><SubProId>0</SubProId>
        <OutLinks><Link><LinkId>12</LinkId><EntityDstId>8</EntityDstId><SttId>15</SttId></Link></OutLinks></Entity>
      <Entity><EntityId>8</EntityId><SubNetId>9</SubNetId><ActId>0</ActId><SttId>0</SttId><SubProId>0</SubProId>
        <OutLinks/></Entity>
    </Entities></Net>
    <Net><NetId>4</NetId><NetParentId>1</NetParentId><LastEntityId>x</LastEntityId><Entities/></Net>
    <Net><NetId>5</NetId><NetParentId>6</NetParentId><Entities/></Net>
  </Nets></KorvanBPGraph>
  <KorvanBPEngine><BusinessProcess><LastEntityId>1</LastEntityId>
    <Activities><Activity><ActId>3</ActId></Activity><Activity><ActId>11</ActId></Activity></Activities>
    <States><State><SttId>2</SttId></State></States>
    <SubProcesses><SubProcess><SubProId>13</SubProId><SubProcessStateId>14</SubProcessStateId></SubProcess></SubProcesses>
  </BusinessProcess></KorvanBPEngine>
</BPDefinition>)";

TEST(ModelIds, EveryCounterIsRaisedToTheHighestIdOfItsScope) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML(kLagging));
  cBusinessProcess process;
  process.SetBPXml(doc.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"));
  // Needs both arguments: the document for the nets and their counters, the process for the
  // model's own counter.
  VireoStudio::ModelIds::RaiseCounters(doc, process);
  // The model's 14 and the 15 a link of the nets stands for; the nets' 9 a refined activity names.
  EXPECT_EQ(process.GetLastEntityId(), 15);
  // The highest net id is 9, found in the SubNetId of entity 8 although no net 9 exists; the nets
  // present end at 5 and the parent ids at 6.
  EXPECT_EQ(doc.selectSingleNode("/BPDefinition/KorvanBPGraph/LastNetId").text(), "9");
  const auto counter = [&](const char* net) {
    return doc.selectSingleNode(std::string("//Net[NetId=") + net + "]/LastEntityId").text();
  };
  // Entities and links share one counter within a net: the entities end at 8 but link 12 is
  // higher. The SttId 15 on that link is a model id and does not count here.
  EXPECT_EQ(counter("1"), "12");
  EXPECT_EQ(counter("4"), "0") << "a counter that holds no number";
  EXPECT_FALSE(doc.selectSingleNode("//Net[NetId=5]/LastEntityId")) << "a missing counter stays missing";
  EXPECT_EQ(VireoStudio::ModelIds::TakeEntityId(process), 16);
  EXPECT_EQ(VireoStudio::ModelIds::NextNetId(doc), 10);

  // Raised once, the document reads the same when raised again.
  const std::string raised = doc.xml();
  // A second pass finds each counter at its highest id and must not write anything different.
  VireoStudio::ModelIds::RaiseCounters(doc, process);
  EXPECT_EQ(doc.xml(), raised);
}

TEST(ModelIds, ACounterBehindIsRaisedAtEveryNewIdWhateverSetItBack) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML(kLagging));
  cBusinessProcess process;
  process.SetBPXml(doc.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"));
  // RaiseCounters was not called here: TakeEntityId itself sees that 15 is in use and skips the
  // stored counter of 1.
  EXPECT_EQ(VireoStudio::ModelIds::TakeEntityId(process), 16);
  process.SetLastEntityId(2);
  EXPECT_EQ(VireoStudio::ModelIds::TakeEntityId(process), 16) << "16 is no longer in use";
  EXPECT_EQ(VireoStudio::ModelIds::NextNetId(doc), 10);
  // Setting the counter back to 3 does not bring 4 up as the next id, since 9 is still named in
  // the nets.
  VireoStudio::ModelIds::SetLastNetId(doc, 3);
  EXPECT_EQ(VireoStudio::ModelIds::NextNetId(doc), 10);
}

}  // namespace
