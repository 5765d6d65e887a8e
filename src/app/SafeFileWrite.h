#pragma once
// Replaces a file only once its new contents are complete on disk: writes a temporary file in the same
// folder, flushes it, then renames it over the old one. On any failure the old file is left untouched
// and false is returned.

#include <cstddef>
#include <string>

bool WriteFileReplacing(const std::string& path, const void* data, size_t size);
