#pragma once
// Makes the bytes of one manifest entry from its recipe. Every kind is a pure function of the entry and
// the source files it names, so entries can be made on several threads and always give the same bytes.

#include "tools/sampledata/SampleManifest.h"

#include <vector>

class SampleRecipes {
public:
    SampleRecipes(std::string sourceDir, const SampleManifest& manifest)
        : mSourceDir(std::move(sourceDir)), mManifest(manifest) {}

    // False with the fault (its file and line: the recipe's own, or the manifest line).
    [[nodiscard]] bool Make(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;

    // Sheets of the character sprite sets: one sprite, 128 animation rows.
    static constexpr int kCharaRows = 128;

private:
    bool Picture(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool EventPicture(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool AlbumSheet(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool Backdrop(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool Icon(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool FrameList(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool Sheet(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool Grid(const SampleEntry& entry, bool picture, std::vector<unsigned char>& out, SampleError& error) const;
    bool Chara(const SampleEntry& entry, bool picture, std::vector<unsigned char>& out, SampleError& error) const;
    bool Map(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool Text(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    // A map in maptool's text form (tools/maptool/README.md).
    bool MapText(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool Wave(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool Music(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool Script(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;
    bool Placeholder(const SampleEntry& entry, std::vector<unsigned char>& out, SampleError& error) const;

    // Every picture a sheet names must be made too.
    bool CheckPictures(const SampleEntry& entry, const std::vector<std::string>& pictures, SampleError& error) const;
    bool ReadSource(const SampleEntry& entry, std::string& text, SampleError& error) const;

    std::string mSourceDir;
    const SampleManifest& mManifest;
};
