#include "VireoSnapshot.h"

#include <zstd.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "com/com_error.h"
#include "com/location.h"
#include "net/cNet.h"

using com::WithLocation;

namespace {

// The fastest level: the text of a process document is so repetitive that it still packs to a
// small part of its size, and a snapshot is taken after every change.
constexpr int kCompressionLevel = 1;

struct FreeCompressor {
  void operator()(ZSTD_CCtx* pContext) const { ZSTD_freeCCtx(pContext); }
};
struct FreeDecompressor {
  void operator()(ZSTD_DCtx* pContext) const { ZSTD_freeDCtx(pContext); }
};

// Raises `pNumber` when a call of the compression library failed: a lack of memory while packing,
// damaged bytes while unpacking.
size_t Checked(size_t pResult, int32_t pNumber) {
  if (ZSTD_isError(pResult))
    throw com::ComError(pNumber,
                        std::string("The snapshot's compression failed: ") + ZSTD_getErrorName(pResult));
  return pResult;
}

// The packing and unpacking state of one thread, kept from one snapshot to the next: making it
// costs more than packing a small document. Each snapshot and each restore starts a new frame on
// it, whatever an earlier one that failed left behind.
struct Tools {
  std::unique_ptr<ZSTD_CCtx, FreeCompressor> compressor;
  std::unique_ptr<ZSTD_DCtx, FreeDecompressor> decompressor;
  std::string packedPiece;
};

Tools MakeTools() {
  Tools tools{std::unique_ptr<ZSTD_CCtx, FreeCompressor>(ZSTD_createCCtx()),
              std::unique_ptr<ZSTD_DCtx, FreeDecompressor>(ZSTD_createDCtx()),
              std::string(ZSTD_CStreamOutSize(), '\0')};
  if (!tools.compressor || !tools.decompressor) throw std::bad_alloc();
  Checked(ZSTD_CCtx_setParameter(tools.compressor.get(), ZSTD_c_compressionLevel, kCompressionLevel),
          com::kOutOfMemory);
  return tools;
}

Tools& ThreadTools() {
  thread_local Tools tools = MakeTools();
  return tools;
}

// Packs the text handed to it piece by piece onto the end of `packed`.
class Packer {
 public:
  explicit Packer(std::string& pPacked) : tools_(ThreadTools()), packed_(pPacked) {
    Checked(ZSTD_CCtx_reset(tools_.compressor.get(), ZSTD_reset_session_only), com::kOutOfMemory);
  }

  void Add(std::string_view pPiece) {
    ZSTD_inBuffer in{pPiece.data(), pPiece.size(), 0};
    while (in.pos < in.size) Pump(in, ZSTD_e_continue);
  }

  // Writes what is still held back and the end of the frame.
  void Finish() {
    ZSTD_inBuffer in{nullptr, 0, 0};
    while (Pump(in, ZSTD_e_end) != 0) {
    }
    packed_.shrink_to_fit();
  }

 private:
  size_t Pump(ZSTD_inBuffer& pIn, ZSTD_EndDirective pMode) {
    std::string& piece = tools_.packedPiece;
    ZSTD_outBuffer out{piece.data(), piece.size(), 0};
    const size_t left =
        Checked(ZSTD_compressStream2(tools_.compressor.get(), &out, &pIn, pMode), com::kOutOfMemory);
    packed_.append(piece.data(), out.pos);
    return left;
  }

  Tools& tools_;
  std::string& packed_;
};

// Hands out the text packed in `packed` piece by piece, as the parser asks for it.
class Unpacker {
 public:
  explicit Unpacker(const std::string& pPacked)
      : context_(ThreadTools().decompressor.get()), in_{pPacked.data(), pPacked.size(), 0} {
    Checked(ZSTD_DCtx_reset(context_, ZSTD_reset_session_only), com::kOutOfMemory);
  }

  size_t Fill(char* pBuffer, size_t pCapacity) {
    ZSTD_outBuffer out{pBuffer, pCapacity, 0};
    while (out.pos == 0 && !ended_) {
      const size_t read = in_.pos;
      const size_t left = Checked(ZSTD_decompressStream(context_, &out, &in_), com::kInvalidProcedureCall);
      // The frame ended and all of it is out; or the bytes ran out before it ended, and the
      // parser then finds the text cut short.
      ended_ = left == 0 || (out.pos == 0 && in_.pos == read && in_.pos == in_.size);
    }
    return out.pos;
  }

 private:
  ZSTD_DCtx* context_;
  ZSTD_inBuffer in_;
  bool ended_ = false;
};

}  // namespace

void VireoSnapshot::AddFileToDiskUndoRedo(const xml::Document& pDocument, int32_t pNumber) {
  WithLocation(" VireoSnapshot.AddFileToDiskUndoRedo() ", [&] { Store(pDocument, pNumber); });
}

void VireoSnapshot::AddFileToDiskUndoRedo(const xml::Document& pDocument, int32_t pNumber, bool pDropOldest,
                                          int32_t pOldest) {
  WithLocation(" VireoSnapshot.AddFileToDiskUndoRedo() ", [&] {
    Store(pDocument, pNumber);
    if (pDropOldest && pOldest != pNumber) states_.erase(pOldest);
  });
}

// The new state is packed apart and takes the number's place only once whole, so that a failure
// leaves the snapshot of that number as it was.
void VireoSnapshot::Store(const xml::Document& pDocument, int32_t pNumber) {
  std::string packed;
  Packer packer(packed);
  pDocument.write([&](std::string_view pPiece) { packer.Add(pPiece); });
  packer.Finish();
  states_[pNumber] = std::move(packed);
}

void VireoSnapshot::Undo(xml::Document& pDocument, int32_t pNumber) const {
  WithLocation(" VireoSnapshot.Undo() ", [&] { Restore(pDocument, pNumber); });
}

void VireoSnapshot::Redo(xml::Document& pDocument, int32_t pNumber) const {
  WithLocation(" VireoSnapshot.Redo() ", [&] { Restore(pDocument, pNumber); });
}

void VireoSnapshot::Restore(xml::Document& pDocument, int32_t pNumber) const {
  const auto found = states_.find(pNumber);
  if (found == states_.end()) com::Raise(com::kFileNotFound);
  xml::Document restored;
  Unpacker unpacker(found->second);
  if (!restored.loadFrom(
          [&](char* pBuffer, size_t pCapacity) { return unpacker.Fill(pBuffer, pCapacity); })) {
    const xml::ParseError& error = restored.parseError();
    throw com::ComError(error.errorCode, "DOM : " + error.reason);
  }
  pDocument = restored;
}

std::size_t VireoSnapshot::StoredBytes() const {
  std::size_t bytes = 0;
  for (const auto& state : states_) bytes += state.second.size();
  return bytes;
}

void VireoSnapshot::SaveNet(xml::Node& pNet, const cNet& pNetObject, const diagram::FlowDiagram& pAddflow,
                            const std::string& pEntitiesPatternPath) {
  WithLocation(" VireoSnapshot.SaveNet() ",
               [&] { pNetObject.SaveChanges(pNet, pAddflow, pEntitiesPatternPath); });
}

void VireoSnapshot::DeleteFilesFromVector(const std::vector<int32_t>& pNumbers) {
  WithLocation(" VireoSnapshot.DeleteFilesFromVector() ", [&] {
    std::erase_if(states_, [&](const auto& state) {
      return std::find(pNumbers.begin(), pNumbers.end(), state.first) == pNumbers.end();
    });
  });
}

void VireoSnapshot::DeleteFilesTempUndoRedo() {
  WithLocation(" VireoSnapshot.DeleteFilesTempUndoRedo() ", [&] { states_.clear(); });
}
