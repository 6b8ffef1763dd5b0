#pragma once
// Whole-file access for small data files (save, preferences): a bounded read
// and a write that never leaves a half-written file behind.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class FileReadStatus { Ok, NotFound, TooLarge, Failed };

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Failed;
    std::vector<std::uint8_t> bytes; // the content when status is Ok
    std::string error;               // why, when status is Failed
};

class WholeFile {
public:
    // Reads the regular file at `path`. A file larger than `maxBytes` is not
    // read (TooLarge), so a hostile file cannot make us allocate without bound.
    // Anything else in its place (a FIFO, a device, a directory) is Failed at
    // once, without waiting for a writer.
    // Logs nothing: the caller knows what the file means and says so.
    static FileReadResult read(const std::string& path, std::size_t maxBytes);

    // Replaces the content of `path` with `bytes`: writes a temporary file in
    // the same directory, flushes it to disk, renames it over `path` and
    // flushes the directory. On any failure before the rename the old file is
    // untouched, the temporary file is removed, one error line is logged and
    // the result is false.
    static bool writeSafely(const std::string& path, std::span<const std::uint8_t> bytes);
    static bool writeSafely(const std::string& path, std::string_view text);

    // The temporary file writeSafely() uses for `path` (exposed for tests).
    static std::string temporaryPathFor(const std::string& path);

    // Removes the temporary files of `path` that writes cut short by a kill
    // left behind: those of this process id (an earlier launch that had it)
    // and of processes that are gone or older than a few minutes. Logs one
    // information line when it removed any.
    static void removeStaleTemporaryFiles(const std::string& path);

    // Keeps what is at `path` under `path + suffix` (or `-2` ... `-9` after
    // it when that name is taken, the oldest of those given up last), leaving
    // `path` itself in place when the file system allows a second name. Returns
    // the name used, or none when nothing could be kept (logs nothing).
    static std::optional<std::string> keepAside(const std::string& path, const std::string& suffix);
};

} // namespace eng
