// tovscrc: compiles adventure-script source into "SCR " compiled scripts and shows a compiled
// script as source again.
//   tovscrc [-o OUT.scr] IN          OUT defaults to IN with its extension replaced by ".scr"
//   tovscrc -d OUTDIR IN...          each IN to OUTDIR/<name>.scr
//   tovscrc --dump IN.scr            the source form on standard output
// Exit 0 ok, 1 error (nothing written), 2 wrong command line. Diagnostics name FILE:LINE.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/script/TovScriptFile.h"
#include "tools/lib/HostFile.h"
#include "tools/lib/ScrWriter.h"
#include "tools/lib/ScriptCompiler.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tovscrc [-o OUT.scr] IN\n"
                         "       tovscrc -d OUTDIR IN...\n"
                         "       tovscrc --dump IN.scr\n");
    return 2;
}

// Compiles one source file into container bytes; false after printing its diagnostics.
bool CompileFile(const std::string& path, std::vector<unsigned char>& container) {
    std::string source;
    if (!ReadHostFile(path, source)) {
        std::fprintf(stderr, "tovscrc: cannot read %s\n", path.c_str());
        return false;
    }
    std::vector<unsigned char> stream;
    std::vector<ScriptDiagnostic> diagnostics;
    const bool ok = ScriptCompiler::Compile(source, path, stream, diagnostics);
    for (const ScriptDiagnostic& d : diagnostics)
        std::fprintf(stderr, "%s\n", d.Format().c_str());
    if (!ok)
        return false;
    std::string error;
    if (!ScrWriter::Build(stream, container, error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

int Dump(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!ReadHostFile(path, bytes)) {
        std::fprintf(stderr, "tovscrc: cannot read %s\n", path.c_str());
        return 1;
    }
    TovScriptFile script;
    if (script.LoadFromMemory(bytes.data(), bytes.size(), path.c_str()) != TovScriptFile::kOk) {
        std::fprintf(stderr, "tovscrc: %s: not a readable compiled script\n", path.c_str());
        return 1;
    }
    std::string source;
    std::string error;
    if (!ScriptCompiler::Decompile(script.GetBody(), source, error)) {
        std::fprintf(stderr, "tovscrc: %s: %s\n", path.c_str(), error.c_str());
        return 1;
    }
    std::fwrite(source.data(), 1, source.size(), stdout);
    return 0;
}

std::string DefaultOutput(const std::string& in) {
    return std::filesystem::path(in).replace_extension(".scr").string();
}

int WriteAll(const std::vector<std::pair<std::string, std::vector<unsigned char>>>& outputs) {
    for (const auto& [path, bytes] : outputs) {
        if (!WriteHostFile(path, bytes)) {
            std::fprintf(stderr, "tovscrc: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--dump")
        return Dump(args[1]);

    std::vector<std::pair<std::string, std::string>> jobs; // input, output
    if (args.size() >= 3 && args[0] == "-d") {
        for (std::size_t k = 2; k < args.size(); ++k) {
            const std::filesystem::path name = std::filesystem::path(args[k]).filename().replace_extension(".scr");
            jobs.emplace_back(args[k], (std::filesystem::path(args[1]) / name).string());
        }
    } else if (args.size() == 3 && args[0] == "-o") {
        jobs.emplace_back(args[2], args[1]);
    } else if (args.size() == 1 && !args[0].empty() && args[0][0] != '-') {
        jobs.emplace_back(args[0], DefaultOutput(args[0]));
    } else {
        return Usage();
    }

    // Everything is compiled before anything is written, so a failure leaves no output behind.
    std::vector<std::pair<std::string, std::vector<unsigned char>>> outputs;
    bool failed = false;
    for (const auto& [in, out] : jobs) {
        std::vector<unsigned char> container;
        if (CompileFile(in, container))
            outputs.emplace_back(out, std::move(container));
        else
            failed = true;
    }
    if (failed)
        return 1;
    return WriteAll(outputs);
}
