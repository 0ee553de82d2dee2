#pragma once
// EventCgTable: the fixed numbering of the 340 event pictures. Bit n of the settings record's picture field is
// picture n of this table. Immutable after its first use; safe from any thread.

#include <array>
#include <string>
#include <string_view>

class EventCgTable {
public:
    static constexpr int kCount = 340;

    // The stored (lower-case) name of picture `index`; an empty name, logged, for an index outside 0..339.
    static std::string_view GetName(int index);
    // The number of the picture whose name equals `name` with ASCII letters lowered (Shift-JIS pairs left as
    // they are); -1 when there is none.
    static int FindIndex(std::string_view name);
    // The name as FindIndex compares it: A-Z lowered, a Shift-JIS lead byte and its trail byte left as they are.
    static std::string LowerName(std::string_view name);

    static const std::array<std::string_view, kCount>& Names();
};
