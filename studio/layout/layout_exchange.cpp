/*
 * Turns the layout request and its answer into text and back, for the two processes that exchange
 * them. Writer and Reader handle single tokens, and the four functions above them fix the order of
 * the records, so a change to a write function needs the same change in its read function. Counts
 * come before the items they number, which lets the readers check every index and length as they
 * go. A reader returns a value only when the closing word was found and nothing but blanks follows
 * it.
 */
#include "layout_exchange.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace VireoStudio {

namespace {

constexpr std::string_view kRequestHead = "flowquill-layout-request 1";
constexpr std::string_view kAnswerHead = "flowquill-layout-answer 1";
constexpr std::string_view kEnd = "end";

// Writes numbers and words separated by blanks, each record on a line of its own.
class Writer {
 public:
  Writer& word(std::string_view pWord) {
    separate();
    text_ += pWord;
    return *this;
  }
  // to_chars without a precision writes the shortest text that reads back as the same double, so
  // 0.1 travels as "0.1" and loses nothing. That text fits well within 32 characters.
  Writer& number(double pValue) {
    separate();
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, pValue);
    text_.append(buffer, written.ptr);
    return *this;
  }
  Writer& count(size_t pValue) {
    separate();
    text_ += std::to_string(pValue);
    return *this;
  }
  void line() {
    text_ += '\n';
    fresh_ = true;
  }
  std::string take() { return std::move(text_); }

 private:
  // Puts a blank before each token except the first of a line, so no line starts or ends with one.
  void separate() {
    if (!fresh_) text_ += ' ';
    fresh_ = false;
  }
  std::string text_;
  bool fresh_ = true;
};

// Reads what Writer wrote, blanks and line ends alike; every read says whether it found what it
// expected, and a failed read leaves the reader failed.
class Reader {
 public:
  explicit Reader(std::string_view pText) : text_(pText) {}
  bool word(std::string_view pExpected) { return next() == pExpected; }
  // Compares word by word, because next() stops at blanks: a head line is matched as two tokens.
  // After the last word `start` lies past the end, which ends the loop.
  bool line(std::string_view pExpected) {
    for (size_t start = 0; start < pExpected.size();) {
      const size_t blank = pExpected.find(' ', start);
      const size_t end = blank == std::string_view::npos ? pExpected.size() : blank;
      if (!word(pExpected.substr(start, end - start))) return false;
      start = end + 1;
    }
    return true;
  }
  bool number(double& pValue) {
    const std::string_view token = next();
    const auto read = std::from_chars(token.data(), token.data() + token.size(), pValue);
    // The whole token must be used up, so "12x" fails. from_chars also accepts "inf" and "nan",
    // which isfinite refuses before they can reach a coordinate.
    return ok_ = ok_ && read.ec == std::errc() && read.ptr == token.data() + token.size() &&
                 std::isfinite(pValue);
  }
  // A count of at most `pMost`.
  bool count(size_t& pValue, size_t pMost) {
    const std::string_view token = next();
    // For an unsigned type from_chars takes no minus sign and reports a value too large for
    // size_t, so neither can wrap round into a valid count.
    const auto read = std::from_chars(token.data(), token.data() + token.size(), pValue);
    return ok_ = ok_ && read.ec == std::errc() && read.ptr == token.data() + token.size() && pValue <= pMost;
  }
  // Whether everything read so far was as expected and nothing but blanks follows.
  bool finished() {
    skipBlanks();
    return ok_ && at_ == text_.size();
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n')) ++at_;
  }
  // The token is a view into the caller's text, which must outlive the reader. At the end of the
  // text it is empty and marks the reader failed.
  std::string_view next() {
    skipBlanks();
    const size_t start = at_;
    while (at_ < text_.size() && text_[at_] != ' ' && text_[at_] != '\n') ++at_;
    if (start == at_) ok_ = false;
    return text_.substr(start, at_ - start);
  }
  std::string_view text_;
  size_t at_ = 0;
  bool ok_ = true;
};

// No net holds more shapes or links than this; a larger count is a damaged message.
constexpr size_t kMostItems = size_t(std::numeric_limits<int32_t>::max());

bool ReadPoint(Reader& pReader, diagram::Point& pPoint) {
  return pReader.number(pPoint.X) && pReader.number(pPoint.Y);
}

}  // namespace

// A tree of two 80 by 40 shapes joined by one link gives, after the head, the lines "kind 0",
// "shapes 2", "80 40", "80 40", "links 1", "0 1 1" and "end".
std::string WriteLayoutRequest(LayoutKind pKind, const NetGraph& pGraph) {
  Writer out;
  out.word(kRequestHead);
  out.line();
  out.word("kind").count(size_t(pKind));
  out.line();
  out.word("shapes").count(pGraph.shapes.size());
  out.line();
  for (const diagram::Rect& shape : pGraph.shapes) {
    out.number(shape.width).number(shape.height);
    out.line();
  }
  out.word("links").count(pGraph.links.size());
  out.line();
  for (const NetGraph::Link& link : pGraph.links) {
    // Links that are not laid out are sent too, so that the answer's bends keep the same places as
    // the links.
    out.count(link.from).count(link.to).count(link.laidOut ? 1 : 0);
    out.line();
  }
  out.word(kEnd);
  out.line();
  return out.take();
}

std::optional<LayoutRequest> ReadLayoutRequest(std::string_view pText) {
  Reader in(pText);
  LayoutRequest request;
  size_t kind = 0, shapes = 0, links = 0;
  if (!in.line(kRequestHead) || !in.word("kind") || !in.count(kind, size_t(LayoutKind::Symmetric)) ||
      !in.word("shapes") || !in.count(shapes, kMostItems))
    return std::nullopt;
  // The cast gives a named kind because the count was limited to the last enumerator, 2.
  request.kind = LayoutKind(kind);
  for (size_t i = 0; i < shapes; ++i) {
    // Items are added one at a time as they are read, so a huge count in a short text fails at the
    // first missing number instead of reserving room for them all.
    diagram::Rect& shape = request.graph.shapes.emplace_back();
    if (!in.number(shape.width) || !in.number(shape.height)) return std::nullopt;
  }
  if (!in.word("links") || !in.count(links, kMostItems)) return std::nullopt;
  for (size_t i = 0; i < links; ++i) {
    NetGraph::Link& link = request.graph.links.emplace_back();
    size_t laidOut = 0;
    // With no shapes, `shapes - 1` would wrap to the largest size_t and admit any index, so that
    // case is refused first. With 3 shapes the ends may be 0 to 2.
    if (shapes == 0 || !in.count(link.from, shapes - 1) || !in.count(link.to, shapes - 1) ||
        !in.count(laidOut, 1))
      return std::nullopt;
    link.laidOut = laidOut == 1;
  }
  if (!in.word(kEnd) || !in.finished()) return std::nullopt;
  return request;
}

std::string WriteArrangement(const Arrangement& pArranged) {
  Writer out;
  out.word(kAnswerHead);
  out.line();
  out.word("size").number(pArranged.width).number(pArranged.height);
  out.line();
  out.word("centres").count(pArranged.centres.size());
  out.line();
  for (const diagram::Point& centre : pArranged.centres) {
    out.number(centre.X).number(centre.Y);
    out.line();
  }
  out.word("bends").count(pArranged.bends.size());
  out.line();
  // Each link has a line even without bends: "0" for none, "2 10 20 30 20" for bends at (10, 20)
  // and (30, 20).
  for (const std::vector<diagram::Point>& bends : pArranged.bends) {
    out.count(bends.size());
    for (const diagram::Point& bend : bends) out.number(bend.X).number(bend.Y);
    out.line();
  }
  out.word(kEnd);
  out.line();
  return out.take();
}

std::optional<Arrangement> ReadArrangement(std::string_view pText, size_t pShapes, size_t pLinks) {
  Reader in(pText);
  Arrangement arranged;
  size_t shapes = 0, links = 0;
  // The limit refuses more centres than shapes and the comparison refuses fewer, so the resize
  // below uses a number the caller gave.
  if (!in.line(kAnswerHead) || !in.word("size") || !in.number(arranged.width) ||
      !in.number(arranged.height) || !in.word("centres") || !in.count(shapes, pShapes) || shapes != pShapes)
    return std::nullopt;
  arranged.centres.resize(shapes);
  for (diagram::Point& centre : arranged.centres)
    if (!ReadPoint(in, centre)) return std::nullopt;
  if (!in.word("bends") || !in.count(links, pLinks) || links != pLinks) return std::nullopt;
  arranged.bends.resize(links);
  for (std::vector<diagram::Point>& bends : arranged.bends) {
    size_t count = 0;
    // Bends have no expected number, so only the general limit applies and the points are added as
    // they are read.
    if (!in.count(count, kMostItems)) return std::nullopt;
    for (size_t i = 0; i < count; ++i)
      if (!ReadPoint(in, bends.emplace_back())) return std::nullopt;
  }
  if (!in.word(kEnd) || !in.finished()) return std::nullopt;
  return arranged;
}

}  // namespace VireoStudio
