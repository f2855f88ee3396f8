/*
 * Checks the mail notification's data classes directly on XML, without a window. A cNotification
 * binds a copy of a definition and its oAttachments works on the list inside that copy, while a
 * cAttachment is a view of one element, so setters show up at once in the definition's XML. The
 * tests build small definitions as text, call the classes and then read either the getters or the
 * raw nodes. Failures are compared by error number and by the location at the end of the error's
 * source. An object has to be bound, or an attachment created from the template, before its fields
 * can be used.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cAttachment.h"
#include "cAttachments.h"
#include "cNotification.h"
#include "com/com_error.h"
#include "testkit.h"
#include "xml/keyed.h"
#include "xml/xml.h"

using VireoMailer::cAttachment;
using VireoMailer::cAttachments;
using VireoMailer::cNotification;

namespace {

std::string PathData() { return testkit::DataPath("plugins/VireoMailer"); }

// A definition in the template's shape with the given attachment children.
std::string DefinitionXml(const std::string& attachments) {
  // The attachments are put in as raw text, so a test can also pass malformed elements, comments
  // or nothing at all.
  return "<FreeDefinition><Notification><To/><CC/><BCC/><From/><Subject/><Body/><Signature/>"
         "<Priority>1</Priority><Type>SMTP</Type><Attachments>" +
         attachments + "</Attachments></Notification></FreeDefinition>";
}

// Has no Data element, so the first SetData on such an attachment has to create it.
std::string AttachmentXml(const std::string& id, const std::string& description = "f") {
  return "<Attachment><Id>" + id + "</Id><AtrId/><Description>" + description + "</Description></Attachment>";
}

std::string AttachmentsXml(std::initializer_list<std::string> ids) {
  std::string text;
  for (const std::string& id : ids) text += AttachmentXml(id, "file" + id);
  return text;
}

// A notification bound to the definition of `text`.
struct Notification {
  // The source document ends with this constructor. The binding outlasts it because
  // SetFreeDefinition takes a copy.
  explicit Notification(const std::string& text) {
    xml::Document source;
    EXPECT_TRUE(source.loadXML(text));
    notification.SetFreeDefinition(source.documentElement());
  }
  cNotification notification;
};

std::vector<uint8_t> EveryByteValue() {
  std::vector<uint8_t> bytes;
  // Counts in an int, since a uint8_t would wrap from 255 to 0 and the loop would not end. The
  // values include 0 and the control characters, which XML text could not carry unencoded.
  for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<uint8_t>(value));
  return bytes;
}

// A new attachment from the shipped template, with an id, a name and bytes.
cAttachment NewAttachment(int32_t id, const std::string& description, const std::vector<uint8_t>& bytes) {
  cAttachment attachment;
  // Comes first, because the setters raise kObjectNotSet on an attachment that has no element yet.
  attachment.Create(PathData());
  attachment.SetId(id);
  attachment.SetDescription(description);
  attachment.SetData(bytes);
  return attachment;
}

// Joins the names in list order, so one comparison covers the count, the order and which of
// several equal ids is left.
std::string Descriptions(const cAttachments& list) {
  std::string names;
  for (const cAttachment& attachment : list.GetAttachmentsAsCollection())
    names += attachment.GetDescription() + ";";
  return names;
}

}  // namespace

TEST(cAttachments, NewIdIsTheGreatestIdAboveZeroPlusOne) {
  struct Case {
    std::string attachments;
    int32_t expected;
  };
  // The search starts at 0, so ids of 0 or below do not count and the first id is 1. The text is
  // read as a number here, "07" giving 7 + 1 = 8. The last case ends exactly at the greatest
  // int32_t, which is still a valid id.
  const std::vector<Case> cases = {
      {"", 1},
      {AttachmentsXml({"2", "5", "3"}), 6},
      {AttachmentsXml({"-1", "-7", "0"}), 1},
      {AttachmentsXml({"07"}), 8},
      {AttachmentsXml({"2147483646", "4"}), 2147483647},
  };
  for (const Case& c : cases) {
    Notification bound(DefinitionXml(c.attachments));
    EXPECT_EQ(bound.notification.oAttachments.GetNewId(), c.expected) << c.attachments;
  }
}

TEST(cAttachments, NewIdFailuresCarryTheirNumberAndLocation) {
  struct Case {
    std::string attachments;
    int32_t number;
  };
  // With 2147483647 in the list, adding one no longer fits an int32_t and must fail rather than
  // wrap to a negative id. An empty Id fails as a number, a missing Id element as an object.
  const std::vector<Case> cases = {
      {AttachmentsXml({"3", "2147483647"}), com::kOverflow},
      {AttachmentsXml({""}), com::kTypeMismatch},
      {"<Attachment><AtrId/><Description/></Attachment>", com::kObjectNotSet},
  };
  for (const Case& c : cases) {
    Notification bound(DefinitionXml(c.attachments));
    const com::ComError error = testkit::Catch([&] { bound.notification.oAttachments.GetNewId(); });
    EXPECT_EQ(error.number(), c.number) << c.attachments;
    // Only the end is compared, as the source may carry more text before the location.
    EXPECT_TRUE(testkit::EndsWith(error.source(), " cAttachments.GetNewId() ")) << error.source();
  }
}

TEST(cAttachments, LookupsCompareTheIdTextLiterallyAndActOnTheFirstMatch) {
  Notification bound(DefinitionXml(AttachmentXml("07", "seven") + AttachmentXml("4", "first") +
                                   AttachmentXml("4", "second")));
  const cAttachments& list = bound.notification.oAttachments;

  // GetNewId reads "07" as a number, but a lookup compares texts, and "7" is not "07". Deleting an
  // id that is not found still returns true and leaves the list alone, so the return value does
  // not tell whether anything was removed.
  EXPECT_FALSE(list.GetAttachment(7).has_value());
  EXPECT_TRUE(list.DeleteAttachment(7));
  EXPECT_EQ(Descriptions(list), "seven;first;second;");

  ASSERT_TRUE(list.GetAttachment(4).has_value());
  EXPECT_EQ(list.GetAttachment(4)->GetDescription(), "first");
  // Takes away one element, not every element with the id: the second one with id 4 stays and is
  // found from now on.
  EXPECT_TRUE(list.DeleteAttachment(4));
  EXPECT_EQ(Descriptions(list), "seven;second;");
  EXPECT_EQ(list.GetAttachment(4)->GetDescription(), "second");
}

TEST(cAttachments, DeletingTheHighestIdHandsItOutAgain) {
  Notification bound(DefinitionXml(AttachmentsXml({"1", "3"})));
  const cAttachments& list = bound.notification.oAttachments;
  // The greatest id is 3, so 4 comes next. Once 3 is deleted the greatest is 1 and the answer is
  // 2: ids are worked out from the present list, with no record of those used before, so an id
  // kept elsewhere may later mean another attachment.
  ASSERT_EQ(list.GetNewId(), 4);
  list.DeleteAttachment(3);
  EXPECT_EQ(list.GetNewId(), 2);
}

TEST(cAttachments, AnEmptyListAnswersWithoutFailing) {
  Notification bound(DefinitionXml(""));
  const cAttachments& list = bound.notification.oAttachments;
  EXPECT_TRUE(list.GetAttachmentsAsCollection().empty());
  EXPECT_FALSE(list.GetAttachment(1).has_value());
  EXPECT_TRUE(list.DeleteAttachment(1));
  list.DeleteAllAttachments();
  EXPECT_EQ(bound.notification.GetFreeDefinition().selectSingleNode("Notification/Attachments").xml(),
            "<Attachments/>");
}

TEST(cAttachments, DeleteAllRemovesEveryChildWhateverItsKind) {
  // The comment node is no Attachment element, so a delete that went through the attachments alone
  // would leave it behind.
  Notification bound(DefinitionXml("\n  " + AttachmentXml("1") + "<!-- note -->\n"));
  bound.notification.oAttachments.DeleteAllAttachments();
  EXPECT_FALSE(
      bound.notification.GetFreeDefinition().selectSingleNode("Notification/Attachments").hasChildNodes());
}

TEST(cAttachments, AddingStoresACopyThatLaterWritesOfTheTemplateDoNotReach) {
  Notification bound(DefinitionXml(""));
  const cAttachments& list = bound.notification.oAttachments;
  const cAttachment added = NewAttachment(list.GetNewId(), "report.pdf", {1, 2, 3});
  EXPECT_TRUE(list.AddAttachment(added));
  // Adding does not check for an id that is already there: both copies keep id 1, and the next new
  // id is 2.
  EXPECT_TRUE(list.AddAttachment(added));
  // The attachment is const, yet its setter works, because it writes to the element and not to the
  // object. The stored copies must not follow.
  added.SetDescription("changed");

  EXPECT_EQ(Descriptions(list), "report.pdf;report.pdf;");
  EXPECT_EQ(list.GetAttachment(1)->GetData(), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(list.GetNewId(), 2);
}

TEST(cAttachments, ViewsAreLiveInTheDefinition) {
  Notification bound(DefinitionXml(AttachmentXml("1")));
  // The returned attachment is a temporary; the write lasts because it goes to the element in the
  // definition.
  bound.notification.oAttachments.GetAttachment(1)->SetAtrId("12");
  EXPECT_EQ(bound.notification.GetFreeDefinition()
                .selectSingleNode("Notification/Attachments/Attachment/AtrId")
                .text(),
            "12");
}

TEST(cAttachments, ADefinitionWithoutTheListBindsButTheListRaises91) {
  Notification bound("<FreeDefinition><Notification><To/></Notification></FreeDefinition>");
  // Binding does not look for the list, so a definition without one fails only at the first use of
  // oAttachments.
  const com::ComError error = testkit::Catch([&] { bound.notification.oAttachments.GetNewId(); });
  EXPECT_EQ(error.number(), com::kObjectNotSet);
}

TEST(cAttachment, AllByteValuesSurviveTheDefinitionAndItsXmlText) {
  Notification bound(DefinitionXml(""));
  bound.notification.oAttachments.AddAttachment(NewAttachment(1, "all.bin", EveryByteValue()));
  EXPECT_EQ(bound.notification.oAttachments.GetAttachment(1)->GetData(), EveryByteValue());

  // Serializing and parsing again shows that the bytes come back from the text alone and not from
  // something held in memory.
  Notification reread(bound.notification.GetFreeDefinition().xml());
  const std::optional<cAttachment> stored = reread.notification.oAttachments.GetAttachment(1);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->GetData(), EveryByteValue());
  EXPECT_EQ(stored->GetDescription(), "all.bin");
  EXPECT_EQ(stored->GetXMLNode().lastChild().dataType(), "bin.base64");

  // The definition inside an exchange document saved to a file and loaded again.
  xml::Document exchange;
  ASSERT_TRUE(exchange.loadXML("<DataExchange><Definition/></DataExchange>"));
  // A node belongs to its document, so the definition is imported, with its children, before it
  // can be appended to another one.
  exchange.documentElement().appendChild(exchange.importNode(bound.notification.GetFreeDefinition(), true));
  const testkit::TempDir folder;
  const std::string file = folder.path() + "/exchange.xml";
  exchange.save(file);
  xml::Document loaded;
  ASSERT_TRUE(loaded.load(file));
  cNotification fromFile;
  fromFile.SetFreeDefinition(loaded.documentElement().selectSingleNode("FreeDefinition"));
  EXPECT_EQ(fromFile.oAttachments.GetAttachment(1)->GetData(), EveryByteValue());
}

TEST(cAttachment, DataIsOneAndTheLastChildAfterEveryWrite) {
  Notification bound(DefinitionXml(AttachmentXml("1")));
  const cAttachment view = *bound.notification.oAttachments.GetAttachment(1);
  view.SetData({9, 8});
  view.SetAtrId("3");
  // Empty data is a valid value: GetData then gives an empty vector and does not fail as it does
  // without a Data element.
  view.SetData({});
  EXPECT_TRUE(view.GetData().empty());
  view.SetData(EveryByteValue());

  const xml::Node element = view.GetXMLNode();
  // Three writes with an SetAtrId between them must leave a single Data element, so each write
  // replaces the former one and puts the result at the end.
  EXPECT_EQ(xml::ChildElements(element, "Data").size(), 1u);
  EXPECT_EQ(element.lastChild().nodeName(), "Data");
  EXPECT_EQ(view.GetData(), EveryByteValue());
}

TEST(cAttachment, FailuresCarryTheirLocation) {
  struct Case {
    const char* location;
    std::function<void(cAttachment&)> call;
    int32_t number;
  };
  const testkit::TempDir empty;
  const std::vector<Case> cases = {
      {" cAttachment.GetData() ", [](cAttachment& a) { a.GetData(); }, com::kObjectNotSet},
      {" cAttachment.SetId() ", [](cAttachment& a) { a.SetId(1); }, com::kObjectNotSet},
      {" cAttachment.SetData() ", [](cAttachment& a) { a.SetData({1}); }, com::kObjectNotSet},
      {" cAttachment.Create() ", [&](cAttachment& a) { a.Create(empty.path()); }, 0},
  };
  for (const Case& c : cases) {
    cAttachment unbound;
    const com::ComError error = testkit::Catch([&] { c.call(unbound); });
    if (c.number != 0) {
      EXPECT_EQ(error.number(), c.number) << c.location;
    }
    EXPECT_TRUE(testkit::EndsWith(error.source(), c.location)) << error.source();
    // A failed call, Create included, must not leave the attachment half bound.
    EXPECT_FALSE(unbound.GetXMLNode());
  }
  cAttachment fresh;
  // Create returns the element it made, and it can be bound again. The shipped template has no
  // Data in it, so reading the data fails until SetData has been called.
  fresh.SetAttachmentXML(fresh.Create(PathData()));
  EXPECT_EQ(testkit::Catch([&] { fresh.GetData(); }).number(), com::kObjectNotSet);
}

TEST(cNotification, TextFieldsKeepMarkupCharactersThroughTheXmlText) {
  Notification bound(DefinitionXml(""));
  // The "]]>" in the middle would end a CDATA section, so this text comes back whole only if the
  // writer takes care of it. The other characters are those that markup uses.
  const std::string tricky = "a<b&c]]>d \"e\"";
  bound.notification.SetSubject(tricky);
  bound.notification.SetBody("");
  const xml::Node subject = bound.notification.GetFreeDefinition().selectSingleNode("Notification/Subject");
  ASSERT_EQ(subject.childNodes().size(), 1u);
  EXPECT_EQ(subject.firstChild().nodeType(), xml::NodeType::CData);
  const xml::Node body = bound.notification.GetFreeDefinition().selectSingleNode("Notification/Body");
  // An empty text still gets a CDATA child, so the field keeps its kind of content for later
  // writes.
  ASSERT_EQ(body.childNodes().size(), 1u);
  EXPECT_EQ(body.firstChild().nodeType(), xml::NodeType::CData);

  bound.notification.SetSubject("second");
  // The handle was taken before this write and still shows the field, which has one child: the new
  // text replaced the old one instead of being added.
  EXPECT_EQ(subject.childNodes().size(), 1u);
  EXPECT_EQ(bound.notification.GetSubject(), "second");
  bound.notification.SetSubject(tricky);

  Notification reread(bound.notification.GetFreeDefinition().xml());
  EXPECT_EQ(reread.notification.GetSubject(), tricky);
  EXPECT_EQ(reread.notification.GetBody(), "");
}

TEST(cNotification, AFieldWhoseFirstChildIsTextKeepsThatTextNode) {
  Notification bound(DefinitionXml(""));
  // The definition already has SMTP there as plain text. The setter changes that node and does not
  // put a CDATA section in its place, so the element's XML stays plain.
  bound.notification.SetType("MAPI");
  const xml::Node type = bound.notification.GetFreeDefinition().selectSingleNode("Notification/Type");
  EXPECT_EQ(type.xml(), "<Type>MAPI</Type>");
  EXPECT_EQ(bound.notification.GetType(), "MAPI");
}

TEST(cNotification, PriorityIsPlainText) {
  Notification bound(DefinitionXml(""));
  bound.notification.SetPriority(2);
  EXPECT_EQ(bound.notification.GetPriority(), 2);
  EXPECT_EQ(bound.notification.GetFreeDefinition().selectSingleNode("Notification/Priority").xml(),
            "<Priority>2</Priority>");

  // An empty element is not taken as priority 0; its text cannot be turned into a number, and the
  // getter raises.
  Notification blank("<FreeDefinition><Notification><Priority/></Notification></FreeDefinition>");
  const com::ComError error = testkit::Catch([&] { blank.notification.GetPriority(); });
  EXPECT_EQ(error.number(), com::kTypeMismatch);
  EXPECT_TRUE(testkit::EndsWith(error.source(), " cNotification.GetPriority() "));
}

TEST(cNotification, BindsACopyAndKeepsTheEarlierBindingOnNone) {
  xml::Document source;
  ASSERT_TRUE(source.loadXML(DefinitionXml(AttachmentXml("1"))));
  cNotification notification;
  EXPECT_FALSE(notification.GetFreeDefinition());
  EXPECT_EQ(testkit::Catch([&] { notification.GetTo(); }).number(), com::kObjectNotSet);

  notification.SetFreeDefinition(source.documentElement());
  // Caller and notification write the same field after the binding, and each keeps its own value.
  // Writing on both sides shows that nothing is shared in either direction.
  source.documentElement().selectSingleNode("Notification/To").setText("caller");
  notification.SetTo("me");
  EXPECT_EQ(notification.GetTo(), "me");
  EXPECT_EQ(source.documentElement().selectSingleNode("Notification/To").text(), "caller");

  // The missing node has to be refused before the old binding is given up. Both parts are checked
  // afterwards: the fields, and the list, whose single id 1 still gives 2.
  const com::ComError error = testkit::Catch([&] { notification.SetFreeDefinition(xml::Node()); });
  EXPECT_EQ(error.number(), com::kObjectNotSet);
  EXPECT_TRUE(testkit::EndsWith(error.source(), " cNotification.SetFreeDefinition() "));
  EXPECT_EQ(notification.GetTo(), "me");
  EXPECT_EQ(notification.oAttachments.GetNewId(), 2);
}

TEST(cNotification, TheShippedTemplateHoldsEveryFieldEmptyWithNormalSmtp) {
  xml::Document pattern;
  // New notifications start from this file, so a missing element would make one of the getters
  // below raise, and a filled one would show up as preset text.
  ASSERT_TRUE(pattern.load(PathData() + "/NTFSMTP.xml"));
  cNotification notification;
  notification.SetFreeDefinition(pattern.documentElement());
  for (const std::string& text :
       {notification.GetTo(), notification.GetCC(), notification.GetBCC(), notification.GetFrom(),
        notification.GetSubject(), notification.GetBody(), notification.GetSignature()})
    EXPECT_EQ(text, "");
  EXPECT_EQ(notification.GetPriority(), 1);
  EXPECT_EQ(notification.GetType(), "SMTP");
  EXPECT_TRUE(notification.oAttachments.GetAttachmentsAsCollection().empty());
  EXPECT_EQ(notification.oAttachments.GetNewId(), 1);
}
