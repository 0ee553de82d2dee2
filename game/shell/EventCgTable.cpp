/*
 * Maps event-picture numbers to file names and back. GetName indexes the constant name array
 * directly after a range check; FindIndex lowers the query and looks it up in a name-to-number map
 * built once, on first use, from the same array, so the two directions always agree.
 */
#include "game/shell/EventCgTable.h"

#include "engine/file/TovFileName.h"
#include "engine/log/TovLog.h"

#include <map>
#include <string>

namespace {

// clang-format off
constexpr std::array<std::string_view, EventCgTable::kCount> kNames = {
    // 0-19
    "e015a.dgf", "e043a.dgf", "e028a.dgf", "e033a.dgf", "e037c.dgf",
    "e042a.dgf", "f018a.dgf", "c061a.dgf", "e002a.dgf", "e002b.dgf",
    "e008a.dgf", "e009a.dgf", "e007a.dgf", "e014c.dgf", "e014b.dgf",
    "e035a.dgf", "e036a.dgf", "e041a.dgf", "e041c.dgf", "c017a.dgf",
    // 20-39
    "c014a.dgf", "c059a.dgf", "c018a.dgf", "c040c.dgf", "d042a.dgf",
    "d042b.dgf", "e061a.dgf", "c019a.dgf", "c058a.dgf", "c010a.dgf",
    "c021c.dgf", "c021d.dgf", "c021a.dgf", "c009a.dgf", "c022a.dgf",
    "c022c.dgf", "c023a.dgf", "c023e.dgf", "c023h.dgf", "c023m.dgf",
    // 40-59
    "c023n.dgf", "c023w.dgf", "c023y.dgf", "c023z.dgf", "c023zb.dgf",
    "c024a.dgf", "c025d.dgf", "c025h.dgf", "c026a.dgf", "c027b.dgf",
    "c029a.dgf", "c028a.dgf", "c031a.dgf", "c031c.dgf", "c031f.dgf",
    "c031h.dgf", "c030a.dgf", "c030b.dgf", "c035b.dgf", "c035a.dgf",
    // 60-79
    "c037a.dgf", "c036a.dgf", "c036ab.dgf", "c039a.dgf", "c039ab.dgf",
    "c038a.dgf", "c038ad.dgf", "d003a.dgf", "d003b.dgf", "d005a.dgf",
    "d004a.dgf", "d006a.dgf", "d034a.dgf", "d057a.dgf", "d002a.dgf",
    "d002b.dgf", "d049a.dgf", "d050b.dgf", "d050c.dgf", "d050d.dgf",
    // 80-99
    "d050e.dgf", "d051a.dgf", "d025a.dgf", "d026a.dgf", "d036a.dgf",
    "d036b.dgf", "d027b.dgf", "d027a.dgf", "d028a.dgf", "d037a.dgf",
    "d038a.dgf", "d038b.dgf", "d031a.dgf", "d031b.dgf", "d030a.dgf",
    "d030b.dgf", "f002a.dgf", "f003a.dgf", "f009b.dgf", "f009a.dgf",
    // 100-119
    "f008a.dgf", "f011a.dgf", "f016a.dgf", "f016b.dgf", "f017a.dgf",
    "f017b.dgf", "f017c.dgf", "f017d.dgf", "f015a.dgf", "f019.dgf",
    "f012a.dgf", "f012ba.dgf", "f012c.dgf", "f012d.dgf", "f014a.dgf",
    "f014b.dgf", "f013a.dgf", "f013c.dgf", "f013b.dgf", "h012a.dgf",
    // 120-139
    "h008a.dgf", "h009a.dgf", "h016a.dgf", "h016b.dgf", "h017a.dgf",
    "h018a.dgf", "h028a.dgf", "h028b.dgf", "h029a.dgf", "h022b.dgf",
    "h022a.dgf", "h024a.dgf", "h023aa.dgf", "h023b.dgf", "h023a.dgf",
    "h023c.dgf", "h026d.dgf", "h026aa.dgf", "h026a.dgf", "h027a.dgf",
    // 140-159
    "h027b.dgf", "h025a.dgf", "h025b.dgf", "g100d.dgf", "g003a.dgf",
    "g004a.dgf", "g008a.dgf", "g009a.dgf", "g010a.dgf", "g013a.dgf",
    "g007a.dgf", "g023a.dgf", "g022a.dgf", "g005a.dgf", "g014a.dgf",
    "g014e.dgf", "g014b.dgf", "g014c.dgf", "g014d.dgf", "g015a.dgf",
    // 160-179
    "g017a.dgf", "g017b.dgf", "g016a.dgf", "g018a.dgf", "g018aa.dgf",
    "g021a.dgf", "g021b.dgf", "g019a.dgf", "g020a.dgf", "i002a.dgf",
    "i018a.dgf", "i005a.dgf", "i010a.dgf", "i006a.dgf", "i024a.dgf",
    "i025a.dgf", "i015a.dgf", "i016b.dgf", "i016a.dgf", "i016bc.dgf",
    // 180-199
    "i026b.dgf", "i026a.dgf", "i017b.dgf", "i017c.dgf", "i021a.dgf",
    "i023a.dgf", "i022a.dgf", "i022b.dgf", "i022c.dgf", "es2301ab.dgf",
    "es2301b.dgf", "es2302a.dgf", "es2302b.dgf", "es2303a.dgf", "es2303b.dgf",
    "a015b.dgf", "es2403a.dgf", "es2403b.dgf", "es2401a.dgf", "es2401b.dgf",
    // 200-219
    "es2402a.dgf", "es2402b.dgf", "es2601a.dgf", "es2601b.dgf", "es2602a.dgf",
    "es2602b.dgf", "es2703c.dgf", "es2701a.dgf", "es2701b.dgf", "es2703d.dgf",
    "es2703e.dgf", "es2702a.dgf", "es2702b.dgf", "es2902a.dgf", "es2902b.dgf",
    "es2901a.dgf", "es3001a.dgf", "es3002a.dgf", "es3002g.dgf", "es3003a.dgf",
    // 220-239
    "es3003b.dgf", "es3004a.dgf", "es3004b.dgf", "es3101a.dgf", "es3101b.dgf",
    "es3102a.dgf", "es3103a.dgf", "es3103b.dgf", "es3104a.dgf", "es3201a.dgf",
    "es3203a.dgf", "es3203b.dgf", "es3202a.dgf", "es3202b.dgf", "es3202c.dgf",
    "es3301a.dgf", "es3301b.dgf", "es3301c.dgf", "es3301d.dgf", "es3301e.dgf",
    // 240-259
    "es3302a.dgf", "es3302b.dgf", "es3401a.dgf", "es3401e.dgf", "es3402b.dgf",
    "es3402a.dgf", "es3403a.dgf", "es3501ac.dgf", "es3501ad.dgf", "es3501ae.dgf",
    "es3501af.dgf", "es3501a.dgf", "es3501ag.dgf", "es3501b.dgf", "es3501bb.dgf",
    "es3501ca.dgf", "es3501c.dgf", "es3501cc.dgf", "es3501cd.dgf", "es3501cb.dgf",
    // 260-279
    "es3502a.dgf", "es3502b.dgf", "a019a.dgf", "es3701a.dgf", "es3703a.dgf",
    "es3703b.dgf", "es3703d.dgf", "es3703c.dgf", "es3702a.dgf", "es3702b.dgf",
    "es3801a.dgf", "es3801b.dgf", "es3802b.dgf", "es3802a.dgf", "es3802c.dgf",
    "es4301a.dgf", "es4302a.dgf", "es4302b.dgf", "es4303a.dgf", "es4303b.dgf",
    // 280-299
    "es4303c.dgf", "es4501a.dgf", "es4502a.dgf", "es4502b.dgf", "es4503a.dgf",
    "es4503ab.dgf", "g001a.dgf", "g001b.dgf", "es5301a.dgf", "es5301c.dgf",
    "es5302c.dgf", "es5302b.dgf", "es5302d.dgf", "es5303a.dgf", "es5303b.dgf",
    "a020a.dgf", "a022a.dgf", "a021a.dgf", "a016b.dgf", "a008a.dgf",
    // 300-319
    "e034a.dgf", "a018a.dgf", "a017a.dgf", "a023a.dgf", "c033a.dgf",
    "c034a.dgf", "e024a0.dgf", "e024b.dgf", "h002a.dgf", "h003a.dgf",
    "g002a.dgf", "a009b.dgf", "d011c.dgf", "d022b.dgf", "d018a.dgf",
    "d021a.dgf", "d021c.dgf", "d022h.dgf", "d001d.dgf", "d019f.dgf",
    // 320-339
    "d019d.dgf", "d008b.dgf", "d008a.dgf", "d029a.dgf", "d010a.dgf",
    "d010b.dgf", "d054a.dgf", "a005a.dgf", "a006a.dgf", "a007a.dgf",
    "h001a.dgf", "e017a.dgf", "e017b.dgf", "e019a.dgf", "c047a.dgf",
    "c049a.dgf", "i004a.dgf", "f010a.dgf", "f010b.dgf", "i018b.dgf",
};
// clang-format on

const std::map<std::string_view, int>& IndexByName() {
    // C++ initialises a function-local static exactly once, even when several threads make the
    // first call together; after that the map is only read.
    static const std::map<std::string_view, int> index = [] {
        std::map<std::string_view, int> built;
        // The loop covers all 340 entries, and kNames has exactly kCount elements by its declared
        // type, so indexing cannot overrun.
        for (int i = 0; i < EventCgTable::kCount; ++i) {
            // emplace keeps the first index for a repeated name, so a duplicate in kNames could
            // never be found through FindIndex; names must also be stored lower-case, because
            // queries are lowered before lookup and a capital letter here would never match.
            built.emplace(kNames[static_cast<std::size_t>(i)], i);
        }
        return built;
    }();
    return index;
}

} // namespace

// The whole array in index order: entry n is picture n.
const std::array<std::string_view, EventCgTable::kCount>& EventCgTable::Names() {
    return kNames;
}

// The index arrives as an int, so negative values are rejected before the cast to size_t.
std::string_view EventCgTable::GetName(int index) {
    // Both ends are checked: -1 and 340 are rejected, while 0 and 339 are accepted.
    if (index < 0 || index >= kCount) {
        TovLog::Printf("EventCgTable::GetName: picture %d outside 0..%d", index, kCount - 1);
        // The caller gets a zero-length view, and the log line names the bad index.
        return {};
    }
    // The views point into string literals, so the returned name stays valid for the whole run of
    // the program.
    return kNames[static_cast<std::size_t>(index)];
}

std::string EventCgTable::LowerName(std::string_view name) {
    // FindIndex calls this on every query, so the map's keys must already be in the form it
    // produces.
    return TovFileName::ToLower(name);
}

int EventCgTable::FindIndex(std::string_view name) {
    // Example: "E015A.DGF" lowers to "e015a.dgf" and finds 0; a name with a path or without its
    // extension finds nothing and gives -1.
    std::string lowered = LowerName(name);
    const auto& index = IndexByName();
    // The map is keyed by string_view, so find views lowered, which stays alive until the lookup
    // is done.
    auto it = index.find(lowered);
    // -1 lies outside every valid index, so it cannot be confused with picture 0.
    return it == index.end() ? -1 : it->second;
}
