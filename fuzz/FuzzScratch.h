#pragma once
// What the harnesses share within one process: a private scratch folder made current (the readers take
// file names relative to it), a pack loader of their own, and a null graphics device for the readers
// that create textures. Everything is made on first use and lives until the process ends.

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Enters the scratch folder (once) and writes the input there as `name`; false when it cannot be written.
bool WriteScratchFile(const char* name, const std::uint8_t* data, std::size_t size);

// Installs a windowed 640x480 device on the null backend (once).
void UseNullGraphics();

} // namespace fuzz
