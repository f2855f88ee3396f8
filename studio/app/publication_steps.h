#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/ui_services.h"
#include "xml/xml.h"

class cBusinessProcess;
class cDocument;
class cServer;
class cServers;
class cSinchronize;

// What the publish dialog lends the publishing operations: its busy and ready states, its list
// of versions, its caption, the saving of the active document and its way of asking the server.
class PublicationHost {
 public:
  virtual ~PublicationHost() = default;
  // Busy (true) disables the dialog's tools and shows the progress; ready (false) undoes that.
  virtual void SetBusy(bool pBusy) = 0;
  // Lists the server's versions again and selects the row to select.
  virtual void FillVersions() = 0;
  virtual int32_t RowCount() = 0;
  // The list's current row; negative when none is selected.
  virtual int32_t CurrentRow() = 0;
  // The version number shown in the Version column of `pRow`.
  virtual int32_t VersionOfRow(int32_t pRow) = 0;
  virtual std::string Caption() = 0;
  // Tells the user `pText` in a box captioned as the dialog is (through the program's UI
  // services unless the dialog shows it itself).
  virtual void Tell(const std::string& pText, ui::Icon pIcon);
  // Saves the active document, as the application's Save does.
  virtual void SaveDocument() = 0;
  // Runs one server call: `pWork` over a connection to the same server as the operations' one
  // (the dialog runs it on another thread), then `pThen`, once the operations' connection holds
  // the call's stored error. When the user gives the call up, `pThen` never runs.
  virtual void Ask(std::function<void(cSinchronize&)> pWork, std::function<void()> pThen) = 0;
};

// Publishes the open process document to the repository server as a new version, or over the
// version selected in the publish dialog, keeping the document's publication record for the
// connection's URL in step with the server. The record is written and the whole document (then
// carrying it) taken as the text to send. Over a known record the document is put back as it
// was while the server is asked, and a refusal leaves it so; only once the server has stored
// the version does the document take the record and get saved. A process's first publication
// keeps its record, marked unconfirmed, from the moment it is sent: an answer that never comes,
// comes too late or refuses leaves it so (saved, the user told that the server may hold the
// process), and the next publication asks the server for that process before it makes a new
// one. Nothing is asked of the server when the log-on lacks a value the record needs.
class PublicationSteps {
 public:
  PublicationSteps(cSinchronize& pSinchronize, cDocument& pDocument, PublicationHost& pHost);

  // A new version of the process the record names, or the first version of a new process when
  // the document has no record for this server.
  void NewVersion();
  // Overwrites the version of the selected row.
  void UpdateVersion();
  // What giving up the running publication leaves: what to tell the user (empty when no
  // publication ran) and, when the document was being sent, what completes the document's
  // record once the server's late answer comes (true: the server stored the version).
  struct GivenUp {
    std::string notice;
    std::function<void(bool pStored)> late;
  };
  // The user gave the running publication up: it ends. Given up before the document was sent,
  // the document is as it was and nothing reached the server. Given up while it was sent, the
  // server may store the version: the document keeps a record of the process (a new process's
  // unconfirmed record saved with it), the late answer of the server completes the record, and
  // the next publication of an unconfirmed record asks the server for the process before it
  // publishes.
  GivenUp Abandoned();
  // True, after telling the user (the dialog ready), when the log-on lacks a value the record
  // takes from it; every road that publishes asks it before the server.
  bool LogOnIncomplete();

  // The dialog's state the operations read and leave behind.
  bool Active = false;
  int32_t RowToSelect = 0;
  int32_t RecordVersion = 0;
  // The `Organizations` element the publication is made for; copied into the record.
  xml::Node Organizations;

  // The texts the operations show, in the dialog's language.
  struct Texts {
    // The log-on lacks values the record takes from it; "%1" stands for their names.
    std::string missingLogOn;
    // A publication given up before the document was sent, and while it was being sent ("%1"
    // the process, "%2" the version).
    std::string abandonedUnsent;
    std::string abandonedSending;
    // A first publication the server did not confirm ("%1" the process, "%2" the version, "%3"
    // what went wrong): the server may hold it, and the next publication will find it.
    std::string unconfirmed;
  };
  Texts texts;

 private:
  using SendCall = void (cSinchronize::*)(int32_t, int32_t, const std::string&, const std::string&, int32_t);
  enum class Stage { Idle, AskingIds, Sending };

  cBusinessProcess& Process() const;
  cServers& Servers() const;
  // Starts an operation: busy, then the log-on check, then `pBody`; `pLocation` is the
  // operation's own location, `pRefusal` the one its refusals are reported under.
  void Begin(const char* pLocation, const char* pRefusal, bool pNewVersion,
             const std::function<void()>& pBody);
  // Runs one part of the running operation; a failure leaving it ends the operation (the dialog
  // ready) and goes on with the operation's location appended.
  void Step(const std::function<void()>& pBody);
  // Asks the server through the host at `pStage` of the operation, then runs `pThen` as a step.
  void Ask(Stage pStage, std::function<void(cSinchronize&)> pWork, std::function<void()> pThen);
  // The operation ends: the dialog is ready.
  void Finish();
  // True, after reporting the stored error, when the last server call failed.
  bool Refused();
  // Logs the stored error under the operation's refusal location, and shows it with `pShow`.
  void ReportStoredError(bool pShow);
  // The server did not confirm a first publication: the stored error logged, the document saved
  // with its unconfirmed record and the user told that the server may hold the process.
  void FirstUnconfirmed();
  // Date and time, `VersionId`, organisations and the connected user, in this order.
  void WriteRecord(cServer& pRecord, int32_t pVersion);
  // Sends `pDefinition` with `pCall`, then runs `pThen`.
  void Send(SendCall pCall, int32_t pPngId, int32_t pVersion, std::string pDefinition,
            std::function<void()> pThen);
  // The record for the connection's URL; raises 91 when the document has none.
  std::shared_ptr<cServer> KnownRecord();
  // Publishes over the known record as `pVersion`, or as a new version asked of the server
  // when `pVersion` is none.
  void PublishOverRecord(std::optional<int32_t> pVersion, SendCall pCall);
  void SendOverRecord(int32_t pPngId, int32_t pVersion, SendCall pCall);
  // Asks for a new process and its first version, then sends it with a new record.
  void PublishFirst();
  // Sends the first version with a new record, unconfirmed until the server stores it;
  // `pUnconfirmed`, the unconfirmed record it replaces (none for a new process), comes back when
  // this side fails before the sending.
  void SendFirst(int32_t pPngId, int32_t pVersion, const xml::Node& pUnconfirmed = {});
  // The record is unconfirmed: the server is asked for its process; a new version of it when
  // the server holds it, else the first version again under the record's process and version.
  void PublishUnconfirmed();
  // The document keeps the record of what was being sent; what completes it on a late answer.
  std::function<void(bool)> KeepSent();
  // The server stored `pVersion`: the document, now holding its record, is saved, the dialog
  // made ready and the versions listed again.
  void Published(int32_t pVersion);

  cSinchronize& sinchronize_;
  cDocument& document_;
  PublicationHost& host_;
  bool running_ = false;
  bool newVersion_ = false;
  Stage stage_ = Stage::Idle;
  const char* location_ = "";
  const char* refusal_ = "";
  // What is being sent: the process, the version, whether it is the process's first
  // publication, and the record as it was sent.
  struct Sent {
    int32_t pngId = 0;
    int32_t version = 0;
    bool first = false;
    xml::Node written;
  };
  Sent sent_;
};
