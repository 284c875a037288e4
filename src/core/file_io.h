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
// the link points to and keeps the link.
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& data,
                         std::string& error);
