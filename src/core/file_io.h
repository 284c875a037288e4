#pragma once
// Whole-file reading and atomic whole-file writing.
#include <cstdint>
#include <string>
#include <vector>

// "Cannot read file "<path>": <reason>", the message of every read that failed.
std::string ReadFileError(const std::string& path, const std::string& reason);

// Reads the whole file; on failure returns false and sets error to a message
// naming the file.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& data, std::string& error);

// Writes the bytes to a temporary file in the target's folder and renames it
// over the target only once everything is on disk, so a failed write leaves
// the previous file as it was. A path that is a symbolic link writes the file
// the link points to and keeps the link. A file replaced keeps its
// permissions (and its owner and group where the process may set them); a
// new one gets the umask's mode. Refused: a path with a NUL byte, and one
// that names something other than a regular file (a folder, a FIFO, a
// device). The temporary file carries the target's name and the writer's
// process id; a write removes those of the same target whose writers are
// gone, never one that a running write still fills.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& data, std::string& error);
