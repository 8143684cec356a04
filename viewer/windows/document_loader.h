// Opens a file as a table, a converted text or a plain text, asking the user where there is a
// choice.
#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string_view>

#include "viewer/document/doc_window.h"
#include "viewer/document/line_decoder.h"
#include "viewer/document/line_index.h"
#include "viewer/document/memory_gauge.h"
#include "viewer/stored/file_access.h"
#include "viewer/ui/ui.h"

namespace viewer {

// Why a document cannot be read, as the user hears it.
base::Literal UnreadableDocumentWords(base::DosError error);

class DocumentLoader {
 public:
  DocumentLoader(const Ui& ui, platform::Files& files, const MemoryGauge& memory,
                 LineDecoder& decoder, ViewerSettings& settings, std::uint32_t random_seed)
      : ui_(ui),
        files_(files),
        memory_(memory),
        decoder_(decoder),
        settings_(settings),
        random_(random_seed) {}

  // Why the document could not be read, or kNone. No window is made for one that cannot.
  base::DosError CheckDocument(std::string_view name);
  // May change the code page setting. Throws FatalExit.
  DocWindow LoadDocument(std::string_view name);

 private:
  using Converter = std::function<base::DosError(base::ByteSource&, base::ByteSink&)>;

  bool Agreed(bool ask, std::string_view question);
  DocWindow LoadTable(const std::string& path);
  DocWindow LoadConverted(const std::string& source, const Converter& convert, StoredIn stored);
  // kReadFault when the source cannot be opened.
  base::DosError WriteConverted(const std::string& source, const Converter& convert,
                                TemporaryFile& converted);
  DocWindow LoadText(const DocumentPaths& paths, std::unique_ptr<TemporaryFile> converted,
                     StoredIn stored = StoredIn::kItsCodePage);
  LineIndex NewIndex();
  void Adopt(std::optional<CodePage> detected);

  Ui ui_;
  platform::Files& files_;
  const MemoryGauge& memory_;
  LineDecoder& decoder_;
  ViewerSettings& settings_;
  std::minstd_rand random_;
};

}  // namespace viewer
