/*
 * Decides by extension, and by the user's answer where the settings ask for one, how a file
 * becomes a window. Tables are opened directly. Word and HTML files are first converted into a
 * temporary text, which then takes the same way through LoadText as a plain file. LoadText has
 * TextLoader fill the line index and hands file, index and findings to the document. LoadDocument
 * does not call CheckDocument, so a caller that wants to tell the user why a file is unreadable
 * has to do so first.
 */
#include "viewer/windows/document_loader.h"

#include <utility>

#include "viewer/document/text_document.h"
#include "viewer/import/html.h"
#include "viewer/import/word97.h"
#include "viewer/sound/phrases.h"
#include "viewer/stored/home_files.h"
#include "viewer/ui/boxes.h"
#include "viewer/windows/fatal_exit.h"
#include "viewer/windows/text_loader.h"

namespace viewer {

base::Literal UnreadableDocumentWords(base::DosError error) {
  return IsMissing(error) ? "Не на+йден загружа+емый фа+йл"_cp : kNoAccessWords;
}

base::DosError DocumentLoader::CheckDocument(std::string_view name) {
  return ReadingError(files_, name);
}

DocWindow DocumentLoader::LoadDocument(std::string_view name) {
  const base::Result<platform::DirEntry> entry = files_.Find(name);
  if (!entry) throw FatalExit::kNoSuchDocument;
  // A long name goes by its alias, so that the document is the same one however it is opened.
  const std::string path = std::string(base::DirectoryOf(files_.FullPath(name))) + entry->name;
  // Upper-cased, so that the comparisons below hold for any spelling of the extension.
  const std::string extension = UpperStr(base::ExtensionOf(path));
  // The question comes only after the extension has matched. A refusal here or in the two cases
  // below falls through to plain text at the end.
  if (extension == ".DBF" &&
      Agreed(settings_.DBF_Control,
             "     Файл имеет расширение базы данных.  Загружать как Базу Данных?     "_cp)) {
    return LoadTable(path);
  }
  if (extension == ".DOC" &&
      Agreed(settings_.Doc_Control, "     Загружать файл как текст  MS WORD 97?     "_cp)) {
    // The import puts Word's characters into our code page itself.
    return LoadConverted(
        path,
        [&](base::ByteSource& source, base::ByteSink& text) {
          return ConvertWord97(source, text, settings_.Word97_StLen);
        },
        StoredIn::kOurCodePage);
  }
  if (extension == ".HTM" &&
      Agreed(settings_.Html_Control, "     Загружать файл как html?     "_cp)) {
    return LoadConverted(
        path,
        [&](base::ByteSource& source, base::ByteSink& text) {
          return ConvertHtml(source, text, settings_.ShowLink);
        },
        StoredIn::kItsCodePageAndOurs);
  }
  return LoadText({path, path, path}, nullptr);
}

bool DocumentLoader::Agreed(bool ask, std::string_view question) {
  // With the question switched off in the settings, the answer is yes.
  return !ask || YesNoBox(ui_, question);
}

DocWindow DocumentLoader::LoadTable(const std::string& path) {
  // Tested before the file is opened; exactly kTableMemory bytes are enough.
  if (memory_.FreeHeap() < kTableMemory) throw FatalExit::kNoMemoryForTable;
  return {{path, path, path}, std::make_unique<DbfTable>(OpenBuffered(files_, path))};
}

DocWindow DocumentLoader::LoadConverted(const std::string& source, const Converter& convert,
                                        StoredIn stored) {
  const std::string name = std::string(StemOf(source)) + ".TXT";
  auto converted = std::make_unique<TemporaryFile>(files_, random_, settings_.Temp_Directory, name);
  // A failure is reported but does not end the load: LoadText goes on with whatever the temporary
  // file holds.
  if (const base::DosError error = WriteConverted(source, convert, *converted);
      base::Failed(error)) {
    ShowError(ui_, Error::kCannotCreateFile, WhyNotWritten(error));
  }
  // Converted texts share one temporary name, so the source keeps their places and bookmarks apart.
  const DocumentPaths paths = {source, converted->Path(), source};
  // The paths are complete before the move, which leaves `converted` empty. The document takes
  // over the temporary file.
  return LoadText(paths, std::move(converted), stored);
}

base::DosError DocumentLoader::WriteConverted(const std::string& source, const Converter& convert,
                                              TemporaryFile& converted) {
  // This handle lives only as long as the method, so the text is no longer held open here when
  // LoadText opens it by its path.
  const std::unique_ptr<platform::File> text = converted.TakeFile();
  if (!text) return converted.Error();
  const platform::OpenFile input = files_.Open(source, platform::OpenMode::kRead);
  // A fault of reading the page tells nothing of the text that was to be written.
  if (!input) return base::DosError::kReadFault;
  const base::DosError error = convert(**input, *text);
  // Closing can fail as well, for instance when the last bytes are written out, so its result
  // counts. An error of the conversion itself goes first.
  return base::Failed(error) ? error : text->Close();
}

DocWindow DocumentLoader::LoadText(const DocumentPaths& paths,
                                   std::unique_ptr<TemporaryFile> converted, StoredIn stored) {
  // Made before the file is opened, as it throws when there is no room for even one line.
  LineIndex index = NewIndex();
  std::unique_ptr<platform::File> opened =
      files_.Open(paths.file, platform::OpenMode::kRead).ValueOr(nullptr);
  // Noted before the move below empties `opened`. An unreadable file still gives a document, but
  // one whose index has no lines from the loader.
  const bool readable = opened != nullptr;
  BufferedFile file(std::move(opened));
  TextLoader loader(ui_, memory_, settings_, file, index, stored);
  if (readable) {
    // Must come before the vote, the statistics and the indent are asked for, since loading is
    // what collects them.
    loader.Load();
    // A document in our code page has none to detect, nor one to impose on the other windows.
    if (settings_.AutoDetect_Code && stored != StoredIn::kOurCodePage) {
      Adopt(loader.Vote().Winner());
    }
  }
  return {paths, std::make_unique<TextDocument>(std::move(file), std::move(index), loader.Stats(),
                                                std::move(converted), decoder_, stored,
                                                loader.RemoveIndent())};
}

LineIndex DocumentLoader::NewIndex() {
  if (memory_.FreeSpace() < static_cast<int>(LineRef::kStoredSize)) throw FatalExit::kNoLineStore;
  // With memory on disk, the index is backed by a temporary file in the home directory; otherwise
  // it is built without one.
  if (settings_.InvokedMemory != MemoryKind::kDisk) return {};
  return LineIndex(std::make_unique<TemporaryFile>(files_, random_, kHomeDir));
}

void DocumentLoader::Adopt(std::optional<CodePage> detected) {
  // Without a winner the code page setting stays as it was.
  if (!detected) return ui_.voice.Say("Кодиро+вка не+ определена+."_cp);
  // The exchange stores the new code page and gives back the old one, so the user hears of it only
  // when it has changed.
  if (std::exchange(settings_.Code, *detected) != *detected)
    SayCodePageChange(ui_.voice, *detected);
}

}  // namespace viewer
