#include "tools/dwrun/autoplay/Notebook.h"

namespace {

constexpr int kWholeAfternoon = 240;

// Someone to meet at a place from one time to another (minutes from 14:00), for some days.
constexpr NotebookEntry Meet(std::string_view phrase, int place, int from, int to, int days, std::string_view look) {
    return NotebookEntry{phrase, place, from, to, false, days, false, false, look, false};
}
// The same, counted from when the words are read.
constexpr NotebookEntry MeetNow(std::string_view phrase, int place, int to, std::string_view look) {
    return NotebookEntry{phrase, place, 0, to, true, 1, false, false, look, false};
}
// A place to be at a time, without a word to anyone meanwhile.
constexpr NotebookEntry BeThere(std::string_view phrase, int place, int from, int to, int days) {
    return NotebookEntry{phrase, place, from, to, false, days, true, false, "", false};
}
// A place to look round once a day, some days on.
constexpr NotebookEntry Visit(std::string_view phrase, int place, int days, std::string_view look = "") {
    return NotebookEntry{phrase, place, 0, kWholeAfternoon, false, days, false, true, look, false};
}
constexpr NotebookEntry FromTomorrow(NotebookEntry entry) {
    entry.fromTomorrow = true;
    return entry;
}
// The entry names one person the hero knows by face.
constexpr NotebookEntry With(int who, NotebookEntry entry) {
    entry.who = who;
    return entry;
}
// Someone to see later today: from `from` to `to` minutes after the words are read.
constexpr NotebookEntry Later(std::string_view phrase, int place, int from, int to, std::string_view look) {
    return NotebookEntry{phrase, place, from, to, true, 1, false, false, look, false};
}
// The appointment ends at `to` minutes (a visit before a time the words name).
constexpr NotebookEntry Until(int to, NotebookEntry entry) {
    entry.toMinute = to;
    return entry;
}
// A place to look round once tonight: the night's clock stands still, so only the visit itself ends it.
constexpr NotebookEntry Tonight(std::string_view phrase, int place, std::string_view look) {
    NotebookEntry entry = Visit(phrase, place, 1, look);
    entry.tonight = true;
    return entry;
}

// The class rep, whom the hero met on his first day; the club member who fetches object 28's box, the box, and
// the thread it lacks, as the hero sees them.
constexpr int kClassRep = 21;
constexpr int kClubMember = 340;
constexpr int kClubBox = 521;
constexpr int kThread = 522;

// Object 28 after she joined, the librarian (object 29) who lends the pattern book, the book's shelf (prop 523) and
// the charm she loses (prop 525, on the first night only).
constexpr int kHandicraftSenior = 28;
constexpr int kLibrarian = 29;
constexpr int kPatternBookShelf = 523;
constexpr int kCharm = 525;

// The places named in the sample story's words: 1 the playground, 2 the gym, 4 the back yard, 6 the club rooms,
// 7 the special wing, 8 the classroom wing, 9 the rabbit hutch, 10 the music room, 11 the entrance hall, 12 the
// science room, 13 the corridor, 15 the library, 16 the roof. A look (Notebook.h) names the corner as seen from where the hero comes in.
constexpr NotebookEntry kEntries[] = {
    // The keys of the school, all at the entrance hall (place 11): the class rep's seat in view of its entry,
    // the box a little left, the senior's walk a little down.
    Visit("昇降口で声をかけてみよう", 11, 2, "3"),
    MeetNow("委員長の席まで届けて", 11, 30, "."),
    MeetNow("昇降口の箱を持っていって", 11, 30, "0"),
    MeetNow("なくさないうちに届けよう", 11, 30, "3"),
    Visit("体育館で落とし物", 2, 3),
    With(kClubBox, Visit("体育館で見かけたら", 2, 3)),
    Visit("体育館のベンチの下", 2, 3),
    With(kThread, Visit("この体育館のどこかに", 2, 2)),
    // Object 340 of her club waits for the thread two screens up from the gym's entry and its props, from the day
    // she came to fetch the box on.
    With(kClubMember, Visit("取りに来た部員に渡そう", 2, 3, "22")),
    With(kClubMember, MeetNow("体育館に来ているはずだ", 2, 60, "22")),
    // Object 28 at her seat on place 11 (a screen left of its entry) once she has joined: the day after, her mail
    // comes at 16:00 and her ask a minute later; the pattern book's shelf stands far up in the library (place 15),
    // lent once the librarian (far down and right of it) has joined. Her talk with the class rep needs him at his seat,
    // before his round at 15:00; then she walks to her club room's window (far up from place 6's entry), where she
    // is some minutes after the hero.
    With(kHandicraftSenior, FromTomorrow(Meet("四時過ぎ、昇降口の席", 11, 121, 135, 2, "0"))),
    With(kHandicraftSenior, Meet("四時を過ぎたら、また来て", 11, 121, 135, 2, "0")),
    With(kPatternBookShelf, Visit("図書室の奥の棚", 15, 3, "1222")),
    With(kLibrarian, MeetNow("図書委員に断らないと", 15, 20, "1133333")),
    With(kHandicraftSenior, Visit("席にいる先輩に届けよう", 11, 3, "0")),
    With(kHandicraftSenior, FromTomorrow(Visit("明日、また昇降口の席に来て", 11, 2, "0"))),
    With(kHandicraftSenior, Until(55, FromTomorrow(Visit("三時になる前に席に来て", 11, 3, "0")))),
    With(kHandicraftSenior, Later("部室の窓際で待ってる", 6, 20, 45, "2222")),
    // The first night: she waits at the notice board (place 14, a screen down and right), then in her club room
    // (place 6, far right and up); the charm lies far left and up of place 11's entry.
    With(kHandicraftSenior, Tonight("掲示板の前で待って", 14, "13")),
    With(kHandicraftSenior, Tonight("部室まで持ってきて", 6, "112")),
    With(kCharm, Tonight("昇降口で落とした", 11, "0022")),
    With(kHandicraftSenior, Tonight("部室まで届けよう", 6, "112")),
    With(kHandicraftSenior, FromTomorrow(Visit("明日、昇降口の席で待ってる", 11, 2, "0"))),
    // Object 3 hurries round the classroom wing for a few minutes before he leaves it for an hour.
    MeetNow("出かける前に、もう一度声をかけて", 8, 6, "."),
    // Who else might help, as the class rep lists them after the keys: object 3 at his desk in view of place 8's
    // entry, object 7 at his post of place 13 (left and up), object 6 at home far left and up in the gym.
    Visit("教室棟の入口近くの席", 8, 2, "."),
    Visit("渡り廊下の奥にいる倉庫係", 13, 2, "000022"),
    Visit("体育館の奥で絵の好きな男子", 2, 2, "0000222"),
    // Things found for someone: to them at once.
    Visit("教室棟の彼の席まで届けよう", 8, 3),
    // The baseball club practises two screens right of where the hero comes onto the playground, one up.
    Visit("野球部がボールをなくして", 1, 5, "112"),
    MeetNow("野球部のマネージャーに届けよう", 1, 60, "112"),
    // Said by a club member beside the manager's round: she is in view already.
    MeetNow("マネージャーに聞いてみて", 1, 30, "."),
    FromTomorrow(Visit("明日もグラウンドの東で", 1, 3, "112")),
    // Object 6's corner of the special wing lies far left and a little down; he comes a few minutes after the
    // half hour and looks round a while before he sits down to draw.
    Meet("三時半になったら、特別棟", 7, 94, 110, 4, "000000000033"),
    Meet("二時四十分に特別棟", 7, 44, 60, 1, "000000000033"),
    // Object 7's post on place 13: left and up of its entry.
    FromTomorrow(Visit("明日、渡り廊下に来て", 13, 2, "000022")),
    // His timetable changes with the weekday: the storeroom door, in view of where the hero comes into place 7,
    // is watched all afternoon. The library's door of place 15 is in view of its entry too.
    Meet("特別棟の倉庫に用がある", 7, 20, 190, 3, "."),
    MeetNow("特別棟の倉庫にもう一度", 7, 15, "."),
    MeetNow("図書室の前で返して", 15, 60, "."),
    FromTomorrow(Meet("明日、図書室の前で", 15, 30, 210, 1, ".")),
    MeetNow("図書室へ行ってみよう", 15, 60, "."),
    Meet("四時になったら屋上", 16, 120, 180, 12, ""),
    // After the tour: the librarian walks her round far down and right of place 15's entry; she starts at once
    // when asked again. The rabbit keeper stands in view of place 9's entry, the feed of place 4 too; he asks for
    // it after 17:30 from the next day on, once
    // his round has brought him back a few minutes later. The swatter lies in view of place 12's entry.
    Visit("図書委員が本の整理の手伝いを探して", 15, 3, "11133"),
    MeetNow("準備ができたら、もう一度声をかけて", 15, 30, "."),
    Visit("ウサギ小屋の飼育委員も", 9, 3),
    Visit("えさの袋なら裏庭", 4, 2),
    FromTomorrow(Meet("五時半を過ぎたら、えさを持って", 9, 215, 238, 3, "")),
    Visit("ハエたたきなら、理科室", 12, 3),
    // Object 30's round leaves place 12 past its entry about every quarter of an hour.
    BeThere("ハエにつきまとわれている男子", 12, 20, 50, 3),
    // Object 28 at her club room's window (up from its entry) from 14:30 every forty minutes.
    Meet("四十分おきに部室の窓際", 6, 28, 130, 3, "2222"),
    BeThere("五時に音楽室", 10, 165, 182, 5),
    // News for the class rep at his seat in place 11 (in view of its entry): once the milestone's mail has come
    // (ten minutes after the join), else on the next days.
    With(kClassRep, Visit("委員長にも知らせておこう", 11, 3, ".")),
    With(kClassRep, Later("委員長にも知らせておこう", 11, 12, 60, ".")),
};

} // namespace

std::vector<NotebookEntry> NotebookEntriesIn(std::string_view text) {
    std::vector<NotebookEntry> found;
    for (const NotebookEntry& entry : kEntries)
        if (text.find(entry.phrase) != std::string_view::npos)
            found.push_back(entry);
    return found;
}

std::vector<std::string_view> NotebookPhrases() {
    std::vector<std::string_view> phrases;
    for (const NotebookEntry& entry : kEntries)
        phrases.push_back(entry.phrase);
    return phrases;
}
