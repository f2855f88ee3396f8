/*
 * Reads and edits one `Condition` element in place. Create or SetConditionXML binds the element,
 * and the other public methods work on whichever element was bound last, so one of the two has to
 * come first. Plain values go through the inherited path helpers, per-language text through a
 * DescriptionBlock built for the single call, and mono-instance entries through child elements or
 * a keyed list made on demand. The class adds no fields of its own: what a setter writes into the
 * element is what the getters read back.
 */
#include "cCondition.h"

#include "com/convert.h"
#include "com/location.h"
#include "description_block.h"
#include "xml/keyed.h"

using com::WithLocation;

namespace {

// Shared by adding, listing and keyed access, so that all three reach the same list element; the
// path is relative to the bound condition.
constexpr const char* kMonoInstanceListPath = "MonoInstance/Attributes";

// A new element of the document that `near` belongs to, attached to no tree.
xml::Node NewElement(const xml::Node& near, std::string_view name) {
  // Asking the owner document for the element lets callers append the result without importing it
  // first.
  return near.ownerDocument().createElement(name);
}

}  // namespace

void cCondition::AddFirstDescription(const xml::Node& pLangs) {
  WithLocation(" cCondition.AddFirstDescription() ", [&] {
    // The default text is passed as a callable that reads `ConditionId` during this call: with an
    // identifier of 7 it gives "Cond. 7". Renumbering the condition later does not touch the text
    // already written.
    model::DescriptionBlock(node(), "Description").AddFirstDescription(pLangs, [this] {
      return "Cond. " + com::ToText(GetConditionId());
    });
  });
}

void cCondition::AddNotifyEntity(const std::string& pType, int32_t pActId) {
  WithLocation(" cCondition.AddNotifyEntity() ", [&] {
    xml::Node entity = field("NotifyEntity");
    // The type is a single value that each call overwrites, while the ids pile up: calls with ids
    // 3 and 5 append two `ActId` children but leave only the second call's type.
    setPlain("NotifyEntity/Type", pType);
    xml::Node actId = NewElement(entity, "ActId");
    // The default id 0 gets no special treatment and is written as an ordinary entry.
    actId.setText(com::ToText(pActId));
    entity.appendChild(actId);
  });
}

void cCondition::ClearDefaultLanguage() {
  WithLocation(" cCondition.ClearDefaultLanguage() ",
               [&] { model::DescriptionBlock(node(), "Description").ClearDefaultLanguage(); });
}

xml::Node cCondition::Create() {
  return WithLocation(" cCondition.Create() ", [&] { return bindTemplate("Condition"); });
}

void cCondition::DeleteNotifyEntity() {
  WithLocation(" cCondition.DeleteNotifyEntity() ", [&] {
    xml::Node entity = field("NotifyEntity");
    bool highWay = getText("NotifyEntity/Type") == "R";
    // The type stored at this moment picks the kind of child, so changing it between calls changes
    // what is removed. The comparison is case-sensitive: "r" selects `ActId`.
    std::vector<xml::Node> found = xml::ChildElements(entity, highWay ? "HighWay" : "ActId");
    // One entry goes per call and the type stays. With `ActId` entries 3 and 5, the first call
    // removes 3, the second 5, and a third finds an empty vector and does nothing.
    if (!found.empty()) entity.removeChild(found.front());
  });
}

int32_t cCondition::GetConditionId() {
  return WithLocation(" cCondition.GetConditionId() ", [&] { return getLong("ConditionId"); });
}

xml::Node cCondition::GetDescription() {
  // A condition without a `Description` gives a null node here, so callers test the result before
  // using it.
  return WithLocation(" cCondition.GetDescription() ", [&] { return optionalField("Description"); });
}

std::string cCondition::GetDescriptionInLanguage(const std::string& pLang) {
  return WithLocation(" cCondition.GetDescriptionInLanguage() ", [&] {
    return model::DescriptionBlock(node(), "Description").GetDescriptionInLanguage(pLang);
  });
}

std::string cCondition::GetEvalCode() {
  return WithLocation(" cCondition.GetEvalCode() ", [&] { return getText("EvalCode"); });
}

xml::Node cCondition::GetXMLNode() {
  return WithLocation(" cCondition.GetXMLNode() ", [&] { return node(); });
}

void cCondition::SetConditionId(int32_t pCondId) {
  WithLocation(" cCondition.SetConditionId() ", [&] { setLong("ConditionId", pCondId); });
}

void cCondition::SetConditionXML(const xml::Node& pXmlCondition) {
  // cConditions names this method as the binder of its keyed list, so a change of signature has to
  // be made there too.
  WithLocation(" cCondition.SetConditionXML() ", [&] { bind(pXmlCondition); });
}

void cCondition::SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription) {
  WithLocation(" cCondition.SetDescriptionInLanguage() ", [&] {
    model::DescriptionBlock(node(), "Description").SetDescriptionInLanguage(pLang, pDescription);
  });
}

void cCondition::SetEvalCode(const std::string& pEvalCode) {
  WithLocation(" cCondition.SetEvalCode() ", [&] { setText("EvalCode", pEvalCode); });
}

void cCondition::SetLanguageAsDefault(const std::string& pLang) {
  WithLocation(" cCondition.SetLanguageAsDefault() ",
               [&] { model::DescriptionBlock(node(), "Description").SetLanguageAsDefault(pLang); });
}

bool cCondition::AddMonoInstanceAtr(const std::string& pAtrId) {
  return WithLocation(" cCondition.AddMonoInstanceAtr() ", [&] {
    xml::Node list = field(kMonoInstanceListPath);
    xml::Node entry = NewElement(list, "Attribute");
    // appendChild hands back the attached node, so the value written next lands inside `entry`.
    xml::Node atrId = entry.appendChild(NewElement(list, "AtrId"));
    xml::WriteValue(atrId, pAtrId);
    // The entry joins the list only once its `AtrId` is filled, so an error while building it
    // leaves the list as it was. No check for an equal id is made here; ExistMonoInstanceAtr
    // answers that beforehand.
    list.appendChild(entry);
    return true;
  });
}

bool cCondition::DeleteMonoInstanceAtr(const std::string& pAtrId) {
  return WithLocation(" cCondition.DeleteMonoInstanceAtr() ", [&] {
    monoInstanceAtrs().removeFirst(pAtrId);
    // This is the only value returned, so it does not tell whether an entry matched.
    return true;
  });
}

bool cCondition::ExistMonoInstanceAtr(const std::string& pAtrId) {
  return WithLocation(" cCondition.ExistMonoInstanceAtr() ",
                      [&] { return monoInstanceAtrs().exists(pAtrId); });
}

bool cCondition::DeleteAllMonoInstanceAtr() {
  return WithLocation(" cCondition.DeleteAllMonoInstanceAtr() ", [&] {
    monoInstanceAtrs().removeAll();
    return true;
  });
}

int32_t cCondition::GetExecutionProbability() {
  return WithLocation(" cCondition.GetExecutionProbability() ",
                      [&] { return getLong("Simulation/ExecutionProbability"); });
}

std::vector<std::string> cCondition::GetMonoInstanceAtrsAsCollection() {
  return WithLocation(" cCondition.GetMonoInstanceAtrsAsCollection() ", [&] {
    std::vector<std::string> out;
    for (const xml::Node& entry : xml::ChildElements(field(kMonoInstanceListPath), "Attribute")) {
      xml::Node atrId = entry.selectSingleNode("AtrId");
      // An entry without `AtrId` fails the whole call instead of being skipped, so a returned
      // vector has one item per `Attribute`, in list order and with repeats kept: ids 4, 9, 4 come
      // back as three strings.
      if (!atrId) com::Raise(com::kObjectNotSet);
      out.push_back(atrId.text());
    }
    return out;
  });
}

void cCondition::SetExecutionProbability(int32_t pData) {
  WithLocation(" cCondition.SetExecutionProbability() ",
               [&] { setLong("Simulation/ExecutionProbability", pData); });
}

model::KeyedItemsBase cCondition::monoInstanceAtrs() const {
  // Built anew for each use, so a condition bound to another element never works on the list of
  // the earlier one.
  model::KeyedItemsBase list("Attribute", "AtrId");
  list.setContainer(field(kMonoInstanceListPath));
  return list;
}
