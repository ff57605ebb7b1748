#pragma once

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

#include <filesystem>

// Writes a true-colour picture as a PNG file with an alpha channel: pixels of the transparent
// colour are see-through, every other pixel is opaque. False when the file cannot be written.
bool WritePng(const Bitmap& picture, COLORREF transparent, const std::filesystem::path& path);
