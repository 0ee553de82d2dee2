#pragma once
// Compiles adventure-script source (UTF-8 text, one record per line) into the record stream of a
// compiled script, and turns a record stream back into source. Record names, argument order,
// offsets and index bounds come from the game's own record layouts, so a compiled script is what
// the interpreter reads. Source form (see tools/tovscrc/README.md):
//   Message 0 1 0 "v1201_0001m.ogg" "\(0)" "text"    # comment
//   Calc $2000 $2000 + 1      Set $10 5      If $2000 >= 3 ... EndIf      IfString 800 == "yes"
//   Label loop      Goto loop      Raw 999 int:1 byte:2 text16:"a" text:"b"
// Texts take \" \\ \n \xHH; any other backslash pair stays as written (\(n), \[n] reach the game).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ScriptDiagnostic {
    std::string file;
    int line = 0;
    std::string message;
    bool warning = false;

    // "file:line: message" or "file:line: warning: message".
    std::string Format() const;
};

class ScriptCompiler {
public:
    // Compiles `source`; false when any error was found (then `stream` is left empty). Warnings do not
    // fail the compilation. `fileName` is used in the diagnostics only.
    [[nodiscard]] static bool Compile(std::string_view source, const std::string& fileName,
                                      std::vector<unsigned char>& stream, std::vector<ScriptDiagnostic>& diagnostics);

    // Writes the source form of a record stream; records the source form cannot state exactly are
    // written as Raw, so the result compiles back to the same bytes. False when the stream itself is
    // malformed (a record shorter than 8 bytes or running past the end).
    [[nodiscard]] static bool Decompile(const std::vector<unsigned char>& stream, std::string& source,
                                        std::string& error);
};
