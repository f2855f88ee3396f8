#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "xml/xml.h"

class cBusinessProcess;
class cDocument;
class cServer;
class cServers;
class cSinchronize;

// What the publish dialog lends the publishing operations: its busy and ready states, its list
// of versions, its caption and the saving of the active document.
class PublicationHost {
 public:
  virtual ~PublicationHost() = default;
  // Busy (true) disables the dialog and shows the progress; ready (false) undoes that.
  virtual void SetBusy(bool pBusy) = 0;
  // Lists the server's versions again and selects the row to select.
  virtual void FillVersions() = 0;
  virtual int32_t RowCount() = 0;
  // The list's current row; negative when none is selected.
  virtual int32_t CurrentRow() = 0;
  // The version number shown in the Version column of `pRow`.
  virtual int32_t VersionOfRow(int32_t pRow) = 0;
  virtual std::string Caption() = 0;
  // Saves the active document, as the application's Save does.
  virtual void SaveDocument() = 0;
};

// Publishes the open process document to the repository server as a new version, or over the
// version selected in the publish dialog, keeping the document's publication record for the
// connection's URL in step with the server: the record is written first, the whole document
// (then carrying it) is sent, and the record is put back as it was when the server refuses.
class PublicationSteps {
 public:
  PublicationSteps(cSinchronize& pSinchronize, cDocument& pDocument, PublicationHost& pHost);

  // A new version of the process the record names, or the first version of a new process when
  // the document has no record for this server.
  void NewVersion();
  // Overwrites the version of the selected row.
  void UpdateVersion();

  // The dialog's state the operations read and leave behind.
  bool Active = false;
  int32_t RowToSelect = 0;
  int32_t RecordVersion = 0;
  // The `Organizations` element the publication is made for; copied into the record.
  xml::Node Organizations;

 private:
  cBusinessProcess& Process() const;
  cServers& Servers() const;
  // Runs one operation between busy and ready; a failure leaving it carries `pLocation`.
  void Run(const char* pLocation, const std::function<void()>& pBody);
  // True, after reporting the stored error, when the last server call failed.
  bool Refused(const char* pLocation);
  // Date and time, `VersionId`, organisations and the connected user, in this order.
  void WriteRecord(cServer& pRecord, int32_t pVersion);
  // Runs `pBody` over a known record; the record's saved copy replaces it when `pBody` fails.
  bool ChangeKnownRecord(cServer& pRecord, const std::function<bool()>& pBody);
  using SendCall = void (cSinchronize::*)(int32_t, int32_t, const std::string&, const std::string&, int32_t);
  // Sends the whole document with `pCall`; true unless the server refused (then reported).
  bool Send(SendCall pCall, int32_t pPngId, int32_t pVersion, const char* pLocation);
  // The record for the connection's URL; raises 91 when the document has none.
  std::shared_ptr<cServer> KnownRecord();
  // Publishes over the known record as `pVersion`, or as a new version asked of the server
  // when `pVersion` is none; the version published, or none after a report.
  std::optional<int32_t> PublishOverRecord(std::optional<int32_t> pVersion, SendCall pCall,
                                           const char* pLocation);
  // Makes and adds a new record and sends the first version of a new process; the version
  // published, or none after a report.
  std::optional<int32_t> PublishFirst();
  // Saves the document, makes the dialog ready and lists the versions again.
  void Saved();

  cSinchronize& sinchronize_;
  cDocument& document_;
  PublicationHost& host_;
};
