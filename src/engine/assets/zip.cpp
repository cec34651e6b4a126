/*
 * Reads and writes zip archives through libzip, from files or from memory. Handles are held by
 * smart pointers, and wherever libzip takes over a source, one more reference is added for the
 * pointer that will still free it. Changes to an archive take effect only in `zip_close`, so
 * whatever it reads from must live until then.
 */
#include "engine/assets/zip.h"

#include <zip.h>

#include <array>

#include "engine/base/error.h"

namespace orbis {
namespace {

// 1 January 1980, the earliest day that the format knows.
constexpr zip_uint16_t kFixedDosDate = (1 << 5) | 1;
// The archive without entries, for which libzip writes nothing at all.
constexpr std::array<char, 22> kEmptyArchive = {'P', 'K', 5, 6};

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

// The bytes are not copied, so they must outlive every use of the source.
Source BufferSource(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Source FileSource(const Path& path) { return {zip_source_file_create(path.c_str(), 0, -1, nullptr), zip_source_free}; }

/// The archive takes a reference of its own on the source.
Archive Open(const Source& source, int flags, std::string_view name) {
  zip_error_t error;
  zip_error_init(&error);
  // Frees what the error holds on each way out, the throw included.
  const std::unique_ptr<zip_error_t, void (*)(zip_error_t*)> release(&error, zip_error_fini);
  // The deleter discards: an archive that is dropped before `zip_close` writes nothing.
  Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
  if (!archive) throw Error("cannot open the archive {}: {}", name, zip_error_strerror(&error));
  // On success libzip takes over one reference, and the caller's `Source` frees one as well, so
  // two are needed. After a failure nothing was taken, which is why this follows the check.
  zip_source_keep(source.get());
  return archive;
}

// False leaves the reason in the archive, where the caller reads it. The fixed date keeps the time
// of the run out of the archive, so equal contents can give equal bytes.
bool Add(zip_t* archive, const std::string& file, std::string_view bytes, Compression compression,
         const std::string& password) {
  const Source source = BufferSource(bytes);
  const zip_int64_t index = zip_file_add(archive, file.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) return false;
  // Only an added source has been taken over; after a failure the smart pointer still holds the
  // one reference.
  zip_source_keep(source.get());
  const zip_int32_t method = compression == Compression::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  return zip_set_file_compression(archive, index, method, 0) == 0 &&
         zip_file_set_dostime(archive, index, 0, kFixedDosDate, 0) == 0 &&
         (password.empty() || zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.c_str()) == 0);
}

// Needs the archive to be closed first, since that is what fills the buffer.
std::string ReadBack(zip_source_t* source) {
  zip_stat_t status;
  if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) throw Error("cannot write an archive");
  std::string bytes(status.size, '\0');
  bytes.resize(std::max<zip_int64_t>(zip_source_read(source, bytes.data(), bytes.size()), 0));
  zip_source_close(source);
  return bytes;
}

}  // namespace

ZipReader::ZipReader(const Path& path) : m_Name(path.string()), m_Archive(Open(FileSource(path), ZIP_RDONLY, m_Name)) {
  ListFiles();
}

// The source is made from `m_Bytes` and not from the argument, since the archive goes on reading
// from it for as long as the reader lives.
ZipReader::ZipReader(std::string name, std::string bytes)
    : m_Name(std::move(name)), m_Bytes(std::move(bytes)), m_Archive(Open(BufferSource(m_Bytes), ZIP_RDONLY, m_Name)) {
  // libzip takes no bytes for an archive without entries.
  if (m_Bytes.empty()) throw Error("cannot open the archive {}: it is empty", m_Name);
  ListFiles();
}

void ZipReader::ListFiles() {
  const zip_int64_t count = zip_get_num_entries(m_Archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* file = zip_get_name(m_Archive.get(), index, 0);
    if (!file) throw Error("cannot list the archive {}: {}", m_Name, zip_strerror(m_Archive.get()));
    // Entries for folders end in a slash and are left out, so the count of `files()` can be
    // compared with a count of real files.
    if (!std::string_view(file).ends_with('/')) m_Files.emplace_back(file);
  }
}

std::string ZipReader::Read(const std::string& file, const std::string& password) const {
  std::string bytes;
  ReadInto(
      file, [&](std::string_view block) { bytes.append(block); }, password);
  return bytes;
}

void ZipReader::ReadInto(const std::string& file, const std::function<void(std::string_view block)>& sink,
                         const std::string& password, uint64_t limit) const {
  const auto failure = [&](std::string_view why) { return Error("cannot read {} from {}: {}", file, m_Name, why); };
  // One libzip archive must not be used by two threads at once. The lock is held while `sink`
  // runs, so a slow one holds up other reads.
  std::scoped_lock lock(m_Mutex);
  zip_stat_t declared;
  zip_stat_init(&declared);
  if (zip_stat(m_Archive.get(), file.c_str(), 0, &declared) != 0) throw failure(zip_strerror(m_Archive.get()));
  // Refuses early, before anything is decompressed, if the entry itself admits to being too large.
  if ((declared.valid & ZIP_STAT_SIZE) && declared.size > limit) throw failure("it says it is too large");
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
      zip_fopen_encrypted(m_Archive.get(), file.c_str(), 0, password.empty() ? nullptr : password.c_str()), zip_fclose);
  if (!entry) throw failure(zip_strerror(m_Archive.get()));

  // The size that the entry declares may be a lie, so the bytes are counted as they come.
  uint64_t size = 0;
  std::array<char, 65536> block;
  // Zero ends the loop, while a negative count enters it and throws.
  while (const zip_int64_t count = zip_fread(entry.get(), block.data(), block.size())) {
    if (count < 0) throw failure(zip_file_strerror(entry.get()));
    size += count;
    // Checked ahead of `sink`, which so never gets more than `limit` bytes. With a limit of
    // 100000, a first block of 65536 is passed on, and a second full one makes 131072 and throws.
    // The sink must cope with having had only a part.
    if (size > limit) throw failure("it is too large");
    sink(std::string_view(block.data(), count));
  }
}

void WriteStoredCopy(const Path& input, const Path& output) {
  const std::string name = input.string();
  const Archive source = Open(FileSource(input), ZIP_RDONLY, name);
  SafeFileWriter writer(output);
  const zip_int64_t count = zip_get_num_entries(source.get(), 0);
  if (count == 0) {
    writer.Write({kEmptyArchive.begin(), kEmptyArchive.end()});
    return writer.Commit();
  }
  // The copy goes to the writer's temporary file, and `source` is declared earlier so that it
  // outlives the archive that reads from it.
  Archive copy = Open(FileSource(writer.temporary()), ZIP_CREATE | ZIP_TRUNCATE, writer.temporary().string());
  const auto failure = [&] { return Error("cannot copy the archive {}: {}", name, zip_strerror(copy.get())); };
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* file = zip_get_name(source.get(), index, 0);
    if (!file) throw Error("cannot list the archive {}: {}", name, zip_strerror(source.get()));
    if (std::string_view(file).ends_with('/')) continue;
    // Read as the copy is written, with the CRC checked at the end of each file.
    const Source entry(zip_source_zip(copy.get(), source.get(), index, 0, 0, -1), zip_source_free);
    const zip_int64_t added = entry ? zip_file_add(copy.get(), file, entry.get(), ZIP_FL_ENC_UTF_8) : -1;
    if (added < 0) throw failure();
    zip_source_keep(entry.get());
    if (zip_set_file_compression(copy.get(), added, ZIP_CM_STORE, 0) != 0 ||
        zip_file_set_dostime(copy.get(), added, 0, kFixedDosDate, 0) != 0) {
      throw failure();
    }
  }
  // This is where the files are really read and written, so damage in the input shows up here and
  // not in the loop.
  if (zip_close(copy.get()) != 0) throw failure();
  // Closing has freed it.
  std::ignore = copy.release();
  // Reached only when the whole copy has been written.
  writer.Commit();
}

std::string WriteZip(const ZipContents& contents, Compression compression, const std::string& password) {
  if (contents.empty()) return {kEmptyArchive.begin(), kEmptyArchive.end()};
  // This reference to the buffer outlives the archive, so the result can still be read once
  // closing has freed that.
  const Source output = BufferSource({});
  Archive archive = Open(output, ZIP_TRUNCATE, "in memory");
  // Adding does not copy the bytes, so `contents` must stay unchanged until `zip_close`.
  for (const auto& [file, bytes] : contents) {
    if (!Add(archive.get(), file, bytes, compression, password)) {
      throw Error("cannot add {} to an archive: {}", file, zip_strerror(archive.get()));
    }
  }
  if (zip_close(archive.get()) != 0) throw Error("cannot write an archive: {}", zip_strerror(archive.get()));
  // Closing has freed it.
  std::ignore = archive.release();
  return ReadBack(output.get());
}

}  // namespace orbis
