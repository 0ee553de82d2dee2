/*
 * Turns a parsed data file into spawn records. The first two records are the header, and the
 * second one's first value is the game length in seconds. Each later record becomes one fly
 * record; unknown types are dropped, short argument lists are padded and trail arguments are held
 * to the game's frames, each logged. Any header error resets the data, so a failed load leaves no
 * flies and the default length. TakeDue then hands the records out by exact frame match.
 */
#include "game/minigames/fly/FlyData.h"

#include "engine/data/TovDataFileParser.h"
#include "engine/data/TovDataFileRecord.h"
#include "engine/log/TovLog.h"
#include "game/minigames/fly/FlyTypes.h"

#include <algorithm>

class FlyData::Reader {
public:
    // Takes the records of a parsed file; false (logged) when the header is unusable.
    static int Read(FlyData& data, TovDataFileParser& parser, const char* name) {
        // Clears earlier contents so that a second load never appends to the first.
        data.Reset();
        // The first record only has to exist; its contents are not read.
        TovDataFileRecord* typeRecord = parser.NextRecord();
        TovDataFileRecord* timeRecord = parser.NextRecord();
        if (typeRecord == nullptr || timeRecord == nullptr) {
            TovLog::Printf("fly data %s: fewer than two records; no flies", name);
            return kNoHeader;
        }
        const TovDataFileValue* value = timeRecord->GetValue(0);
        int length = 0;
        if (value == nullptr || !value->GetInt(length)) {
            TovLog::Printf("fly data %s: the game length (%s) is not a number; no flies", name,
                           timeRecord->GetKey().c_str());
            return kBadLength;
        }
        // Keeps length × 60 below inside an int.
        if (length < 0 || length > kMaxLength) {
            const int fixed = length < 0 ? 0 : kMaxLength;
            TovLog::Printf("fly data %s: game length %d is out of range; %d is used", name, length, fixed);
            length = fixed;
        }
        // Log numbering counts the two header records, so the first fly is record 2.
        int index = 2;
        int last = 0;
        bool warnedOrder = false;
        const int frames = length * kFramesPerSecond;
        for (TovDataFileRecord* r = parser.NextRecord(); r != nullptr; r = parser.NextRecord(), ++index)
            Add(data, *r, name, index, frames, last, warnedOrder);
        data.length = length;
        return kOk;
    }

private:
    static constexpr int kFramesPerSecond = 60;
    static constexpr int kTrailType = 8;
    static constexpr std::size_t kTrailArgs[] = {6, 7}; // interval, length

    // A trail interval longer than the game never adds a second afterimage, and a trail cannot hold more
    // afterimages than the game has frames: both are held to the game's frames.
    static void ClampTrail(FlySpawnRecord& record, const char* name, int index, int frames) {
        for (const std::size_t i : kTrailArgs) {
            int& value = record.args[i];
            // For example, a length of 10 gives 600 frames, so an interval of 900 becomes 600 and
            // a length of -3 becomes 0.
            const int fixed = std::clamp(value, 0, frames);
            if (fixed != value) {
                TovLog::Printf("fly data %s: record %d has trail %s %d outside 0-%d; %d is used", name, index,
                               i == kTrailArgs[0] ? "interval" : "length", value, frames, fixed);
                value = fixed;
            }
        }
    }

    static void Add(FlyData& data, const TovDataFileRecord& r, const char* name, int index, int frames, int& last,
                    bool& warnedOrder) {
        FlySpawnRecord record;
        // A missing time or type reads as 0.
        record.time = r.GetInt(0, 0);
        record.type = r.GetInt(1, 0);
        const int needed = FlyArgumentCount(record.type);
        if (needed < 0) {
            TovLog::Printf("fly data %s: record %d has type %d (not 0-8); dropped", name, index, record.type);
            return;
        }
        // Arguments beyond the type's count are kept as well.
        for (int i = 2; i < r.GetValueCount(); ++i)
            record.args.push_back(r.GetInt(i, 0));
        if (static_cast<int>(record.args.size()) < needed) {
            TovLog::Printf("fly data %s: record %d has %d of %d arguments; the rest read as 0", name, index,
                           static_cast<int>(record.args.size()), needed);
            record.args.resize(static_cast<std::size_t>(needed), 0);
        }
        if (record.type == kTrailType)
            ClampTrail(record, name, index, frames);
        // Warned once per file. last follows every kept record, while a dropped record leaves it
        // unchanged.
        if (!data.records.empty() && record.time < last && !warnedOrder) {
            TovLog::Printf("fly data %s: record %d (frame %d) is out of order; it and every later fly never come", name,
                           index, record.time);
            warnedOrder = true;
        }
        last = record.time;
        data.records.push_back(std::move(record));
    }
};

void FlyData::Reset() {
    records.clear();
    cursor = 0;
    length = kDefaultLength;
}

int FlyData::Load(const char* fileName) {
    // A null name reads as an empty one for both the parser and the log lines.
    const char* name = fileName != nullptr ? fileName : "";
    TovDataFileParser parser;
    if (parser.Load(name) != TovDataFileParser::kOk) {
        Reset();
        TovLog::Printf("fly data %s: cannot be read; no flies", name);
        return kCannotRead;
    }
    const int result = Reader::Read(*this, parser, name);
    if (result != kOk)
        Reset();
    return result;
}

int FlyData::Parse(const char* text, std::size_t size, const char* name) {
    TovDataFileParser parser;
    parser.Parse(text, size);
    const int result = Reader::Read(*this, parser, name != nullptr ? name : "");
    if (result != kOk)
        Reset();
    return result;
}

void FlyData::TakeDue(int frame, std::vector<FlySpawnRecord>& out) {
    out.clear();
    // Takes records only while their time equals this frame. With times 10, 5, 20 and a rising
    // frame, the 10 comes at frame 10, then the 5 blocks the cursor and the 20 never comes.
    while (cursor < records.size() && records[cursor].time == frame)
        out.push_back(records[cursor++]);
}
