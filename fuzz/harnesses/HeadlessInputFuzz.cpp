// A `dwrun --input` script parsed as dwrun parses it, every event and the end condition read back.

#include "fuzz/FuzzHarnesses.h"
#include "fuzz/harnesses/FuzzSink.h"
#include "game/app/HeadlessScript.h"

#include <string>
#include <vector>

FuzzVerdict FuzzHeadlessInput(const std::uint8_t* data, std::size_t size) {
    HeadlessScript script;
    std::vector<std::string> errors;
    const bool parsed = ParseHeadlessScript(std::string(reinterpret_cast<const char*>(data), size), script, errors);
    fuzz::Consume(parsed, errors.size(), script.until.scene, script.until.key.size());
    for (const HeadlessEvent& event : script.events)
        fuzz::Consume(event.frame, event.x, event.y, event.virtualKey, event.text.size(), event.value.size());
    return parsed ? FuzzVerdict::kAccepted : FuzzVerdict::kRefused;
}
