// maptool: converts a map file to its readable text form and back.
//   maptool totext IN.map OUT.txt
//   maptool fromtext IN.txt OUT.map

#include "tools/lib/MapWriter.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: maptool totext IN.map OUT.txt\n"
                         "       maptool fromtext IN.txt OUT.map\n"
                         "exit codes: 0 done, 1 the input is refused or cannot be read or written, 2 wrong command line\n");
}

int Usage() {
    PrintUsage(stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // --help counts only as the sole argument and goes to stdout with exit 0; every other argument
    // count, none included, prints usage to stderr and exits 2.
    if (argc == 2 && std::string(argv[1]) == "--help") {
        PrintUsage(stdout);
        return 0;
    }
    if (argc != 4) {
        return Usage();
    }
    const std::string command = argv[1];
    MapImage map;
    std::string error;
    if (command == "totext") {
        // The output is written only after the input reads; either failure leaves its reason in
        // `error` and gives exit 1.
        if (!map.ReadBinaryFile(argv[2], error) || !map.WriteTextFile(argv[3], error)) {
            std::fprintf(stderr, "maptool: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (command == "fromtext") {
        if (!map.ReadTextFile(argv[2], error) || !map.WriteBinaryFile(argv[3], error)) {
            std::fprintf(stderr, "maptool: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // An unknown command word with the right argument count also gets usage and exit 2.
    return Usage();
}
