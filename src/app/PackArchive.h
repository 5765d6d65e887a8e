#pragma once
// The game's data: the pack archive data/data.pk first, then the data folder on disk.

#include <string>

// Adds data/data.pk to the current device's file system (names without regard to case, folders kept).
// Called after every display creation: each engine device has its own file system. A missing archive
// is not an error.
bool MountArchive();
// Asks the engine's file system: archive first, then the folders.
bool FileExists(const std::string& path);
