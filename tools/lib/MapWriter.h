#pragma once
// Builds map files for fixtures and the sample data: a whole map in memory (header, cells, exit points)
// written as the game reads it, and a readable text form that converts both ways without loss.

#include "engine/map/TovMapFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct MapImage {
    using Cell = TovMapFile::Cell;
    using ExitPoint = TovMapFile::ExitPoint;

    std::string tileSprite;   // at most 15 bytes are kept (the field is NUL-terminated)
    std::string objectSprite; // the same
    int width = 0;
    int height = 0;
    int startX = 0;
    int startY = 0;
    std::vector<Cell> cells; // width * height, row by row
    std::vector<ExitPoint> exits;
    // Header bytes the game does not read, kept so that a file converts back unchanged. Bytes that a
    // typed field above stores are overwritten by that field.
    std::array<std::uint8_t, TovMapFile::kHeaderSize> rawHeader{};

    // An open grid: every cell floor tile 0, no object, not blocked, area 0.
    static MapImage Open(int width, int height);
    // A grid from rows of glyphs: '#' blocked, 'e' exit cell, 'E' blocked exit cell, 'S' the start
    // (a free cell), anything else free. All rows must have the same length.
    static MapImage FromRows(const std::vector<std::string>& rows);

    Cell& At(int x, int y) { return cells[static_cast<std::size_t>(x + y * width)]; }
    const Cell& At(int x, int y) const { return cells[static_cast<std::size_t>(x + y * width)]; }

    std::vector<unsigned char> ToBytes() const;
    // False with a message when the bytes are not a map whose sizes fit.
    bool FromBytes(const std::vector<unsigned char>& bytes, std::string& error);

    std::string ToText() const;
    // False with a message naming the line when the text cannot be read.
    bool FromText(const std::string& text, std::string& error);

    // File forms; false with a message when the file cannot be read, parsed or written.
    bool ReadBinaryFile(const std::string& path, std::string& error);
    bool WriteBinaryFile(const std::string& path, std::string& error) const;
    bool ReadTextFile(const std::string& path, std::string& error);
    bool WriteTextFile(const std::string& path, std::string& error) const;
};
