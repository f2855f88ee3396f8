#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "answer_check.h"
#include "com/location.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace repo {

// What every read-only view of a server answer shares: one live element of the parsed answer
// (never a copy; the node keeps its document alive) and the readers of the values below it.
// Each reader takes the location of the public operation it serves, so that an error leaving it
// carries that operation in its source. Nothing here writes to the answer.
//
// A view made on the repository road is given the answer's check (CheckAnswer); the views made
// from it share it. Such a view refuses what it cannot read with the check's words (naming
// the call, the server and the value); any other view raises the platform's errors (91 for
// what is missing, 13 for a number that is none, 6 for one out of range).
class AnswerView : protected model::NodeWrapper {
 public:
  virtual ~AnswerView() = default;

  // Puts the view on the road of one answer: from now on what it, or a view made from it,
  // cannot read is refused through `pCheck`. Every number the answer holds is read once now,
  // so that one of the wrong type is refused before any caller uses the answer.
  void CheckAnswer(std::shared_ptr<const AnswerCheck> pCheck);

 protected:
  // What a view's element holds that is read as a number.
  enum class Kind { Whole, Number };
  struct Typed {
    std::string_view path;
    Kind kind;
  };

  // The held element; 91 (or the check's refusal) without one.
  const xml::Node& held() const;
  // The element at `path`; 91 (or the check's refusal) when there is none.
  xml::Node fieldAt(std::string_view path) const;
  // Raises 91 for the missing element at `path`, or the check's refusal naming it.
  [[noreturn]] void missing(std::string_view path) const;
  // The text of the element at `path` below the held element; 91 when either is missing.
  std::string textAt(const char* location, std::string_view path) const;
  // That text as a 32-bit number: 91 when missing, 13 when no number, 6 when out of range.
  int32_t longAt(const char* location, std::string_view path) const;
  // That text as it stands; on the answer road one holding something that is no number is
  // refused (blanks pass).
  std::string numberTextAt(const char* location, std::string_view path) const;

  // Reads each number the view holds, and those of the views below it; nothing by default.
  virtual void checkNumbers() const {}
  // Reads each of `values` that the held element holds as its kind (a missing one is passed).
  void checkPresent(std::initializer_list<Typed> values) const;
  // Reads the numbers of `pView` (none when it is null) and of each view of `pViews`.
  static void checkBelow(const AnswerView* pView);
  template <class View>
  static void checkEach(const model::Collection<View>& pViews) {
    for (const std::shared_ptr<View>& view : pViews) checkBelow(view.get());
  }

  // One new view for each child of the held element named `item`, in document order, each given
  // its element through `Set`; 91 without a held element. Every call makes new views.
  template <class View, void (View::*Set)(const xml::Node&)>
  model::Collection<View> viewsOf(const char* location, std::string_view item) const {
    return com::WithLocation(location, [&] {
      model::Collection<View> views;
      for (const xml::Node& child : xml::ChildElements(held(), item))
        views.push_back(viewOver<View, Set>(child));
      return views;
    });
  }
  // A new view on this view's road, given `pElement` through `Set`.
  template <class View, void (View::*Set)(const xml::Node&)>
  std::shared_ptr<View> viewOver(const xml::Node& pElement) const {
    auto view = std::make_shared<View>();
    static_cast<AnswerView&>(*view).check_ = check_;
    ((*view).*Set)(pElement);
    return view;
  }
  // `pKept` becomes a new view on this view's road over the child `pName` (none when missing,
  // so that it fails every read). The new view is kept before the child is selected, so an
  // unbound view raises 91 here.
  template <class View, void (View::*Set)(const xml::Node&)>
  void remakeView(std::shared_ptr<View>& pKept, std::string_view pName) const {
    pKept = std::make_shared<View>();
    AnswerView& view = *pKept;
    view.check_ = check_;
    view.name_ = pName;
    ((*pKept).*Set)(optionalField(pName));
  }

 private:
  std::shared_ptr<const AnswerCheck> check_;
  // The name of the child this view stands for ("" for an answer's root), named when missing.
  std::string name_;
};

}  // namespace repo
