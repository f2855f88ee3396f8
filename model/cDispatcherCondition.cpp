/*
 * Wraps one `DispatcherCondition` element and keeps a cDispatchers list in step with it. Create
 * and SetDispatcherConditionXML both bind the element first and then call MakeCollections, so the
 * list follows each change of element. Simple values use the inherited helpers, and description
 * calls go through a DescriptionBlock made for the single use.
 */
#include "cDispatcherCondition.h"

#include "com/convert.h"
#include "com/location.h"

using com::WithLocation;

void cDispatcherCondition::SetDispatcherConditionId(int32_t pCondId) {
  WithLocation(" cDispatcherCondition.SetDispatcherConditionId() ", [&] { setLong("ConditionId", pCondId); });
}

std::shared_ptr<cDispatchers> cDispatcherCondition::GetDispatchers() {
  // Null until the first binding. A pointer obtained earlier survives a rebinding but is no longer
  // the list kept here, so callers fetch it again after Create or SetDispatcherConditionXML.
  return WithLocation(" cDispatcherCondition.GetDispatchers() ", [&] { return dispatchers_; });
}

void cDispatcherCondition::SetDispatcherConditionXML(const xml::Node& pDispatcherConditionXML) {
  WithLocation(" cDispatcherCondition.SetDispatcherConditionXML() ", [&] {
    // Has to precede MakeCollections, which looks for `Dispatchers` below the bound element; in
    // the other order the list would be built over the earlier one.
    bind(pDispatcherConditionXML);
    MakeCollections();
  });
}

// Reported under the dispatcher's location: callers and logs know Create by that text.
xml::Node cDispatcherCondition::Create() {
  return WithLocation(" cDispatcher.Create() ", [&] {
    // Held in a local so that the list can be made between binding and returning.
    xml::Node made = bindTemplate("DispatcherCondition");
    MakeCollections();
    return made;
  });
}

xml::Node cDispatcherCondition::GetXMLNode() {
  return WithLocation(" cDispatcherCondition.GetXMLNode() ", [&] { return node(); });
}

int32_t cDispatcherCondition::GetConditionId() {
  return WithLocation(" cDispatcherCondition.GetConditionId() ", [&] { return getLong("ConditionId"); });
}

void cDispatcherCondition::AddFirstDescription(const xml::Node& pLangs) {
  WithLocation(" cDispatcherCondition.AddFirstDescription() ", [&] {
    // The identifier is read while the entries are being added, so it has to be set beforehand: 4
    // gives "Cond. 4".
    description().AddFirstDescription(pLangs, [this] { return "Cond. " + com::ToText(GetConditionId()); });
  });
}

void cDispatcherCondition::ClearDefaultLanguage() {
  WithLocation(" cDispatcherCondition.ClearDefaultLanguage() ",
               [&] { description().ClearDefaultLanguage(); });
}

xml::Node cDispatcherCondition::GetDescription() {
  return WithLocation(" cDispatcherCondition.GetDescription() ",
                      [&] { return optionalField("Description"); });
}

std::string cDispatcherCondition::GetDescriptionInLanguage(const std::string& pLang) {
  return WithLocation(" cDispatcherCondition.GetDescriptionInLanguage() ",
                      [&] { return description().GetDescriptionInLanguage(pLang); });
}

std::string cDispatcherCondition::GetEvalCode() {
  return WithLocation(" cDispatcherCondition.GetEvalCode() ", [&] { return getText("EvalCode"); });
}

void cDispatcherCondition::SetDescriptionInLanguage(const std::string& pLang,
                                                    const std::string& pDescription) {
  WithLocation(" cDispatcherCondition.SetDescriptionInLanguage() ",
               [&] { description().SetDescriptionInLanguage(pLang, pDescription); });
}

void cDispatcherCondition::SetEvalCode(const std::string& pEvalCode) {
  WithLocation(" cDispatcherCondition.SetEvalCode() ", [&] { setText("EvalCode", pEvalCode); });
}

void cDispatcherCondition::SetLanguageAsDefault(const std::string& pLang) {
  WithLocation(" cDispatcherCondition.SetLanguageAsDefault() ",
               [&] { description().SetLanguageAsDefault(pLang); });
}

void cDispatcherCondition::MakeCollections() {
  WithLocation(" cDispatcherCondition.MakeCollections() ", [&] {
    // Puts a new list object into `dispatchers_` and names SetDispatchersXML as the method that
    // binds it to the `Dispatchers` child. A new way of binding this class has to call this as
    // well.
    remakeList<cDispatchers, &cDispatchers::SetDispatchersXML>(dispatchers_, "Dispatchers");
  });
}
