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
// A visit for the end of the afternoon, from 16:15, once the day's timed errands before four have had their turn;
// as an appointment replaces only one of the same place, minute and person, it keeps beside a visit of the same place that
// other words named.
constexpr NotebookEntry Late(NotebookEntry entry) {
    entry.fromMinute = 135;
    return entry;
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
// Object 20, who wants to climb the wall, the staff on the roof, her senior, and the music-room girl who holds
// the rope.
constexpr int kClimber = 20;
constexpr int kRoofStaff = 503;
constexpr int kSenior = 346;
constexpr int kRopeHolder = 25;

// Object 28 after she joined, the librarian (object 29) who lends the pattern book, the book's shelf (prop 523) and
// the charm she loses (prop 525, on the first night only).
constexpr int kHandicraftSenior = 28;
constexpr int kLibrarian = 29;
constexpr int kPatternBookShelf = 523;
constexpr int kCharm = 525;

// The places named in the sample story's words: 1 the playground, 2 the gym, 3 the empty classroom, 4 the back
// yard, 6 the club rooms, 7 the special wing, 8 the classroom wing, 9 the rabbit hutch, 10 the music room, 11 the
// entrance hall, 12 the science room, 13 the corridor, 15 the library, 16 the roof, 17 the old building, 18 the
// courtyard. A look (Notebook.h) names the corner as seen from where the hero comes in.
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
    // Object 20's way to the climbing wall. On the roof she stands, and the staff keeps its store, far left and up
    // of place 16's entry; her bench is in view of the entrance hall's. She is on the roof from 14:15 to 15:00 on
    // the days she names; the staff talks only after three. Her senior (object 346) keeps to the corridor before
    // three and after five, left and up of its entry; the wall and the climbing things lie far left and up there.
    With(kClimber, FromTomorrow(Meet("屋上で待ってる", 16, 15, 58, 1, "000022"))),
    With(kClimber, Meet("二時過ぎから屋上にいる", 16, 15, 58, 1, "000022")),
    With(kRoofStaff, FromTomorrow(Meet("屋上の用務員さんに聞いて", 16, 61, 170, 2, "000022"))),
    With(kRoofStaff, Meet("屋上の用務員さんに会える", 16, 61, 170, 1, "000022")),
    With(kClimber, MeetNow("ベンチの彼女に伝えて", 11, 60, ".")),
    With(kSenior, Meet("三時までは渡り廊下にいる", 13, 0, 58, 1, "0022")),
    With(kSenior, Meet("五時を過ぎたら渡り廊下にもどる", 13, 182, 238, 1, "0022")),
    // She waits on her bench until role group 0 is whole before she asks for the rope: a word with her every day.
    With(kClimber, MeetNow("ベンチの彼女に知らせよう", 11, 60, ".")),
    With(kClimber, Visit("ベンチの彼女に知らせよう", 11, 30, ".")),
    With(kClassRep, MeetNow("委員長にロープを借りて", 11, 60, ".")),
    With(kClassRep, Visit("委員長にロープを借りて", 11, 3, ".")),
    With(kClimber, MeetNow("ロープを彼女に届けよう", 11, 60, ".")),
    With(kClimber, Visit("ロープを彼女に届けよう", 11, 3, ".")),
    With(kClimber, FromTomorrow(Meet("明日、三時前に渡り廊下の壁", 13, 50, 118, 1, "000022"))),
    With(kClimber, Meet("今日は三時前に渡り廊下の壁", 13, 50, 118, 1, "000022")),
    With(kClimber, Later("あとで昇降口で話そう", 11, 5, 150, ".")),
    With(kRoofStaff, Visit("用務員さんに手袋を借りて", 16, 5, "000022")),
    With(kClimber, MeetNow("手袋を彼女に届けよう", 11, 60, ".")),
    With(kClimber, Visit("手袋を彼女に届けよう", 11, 3, ".")),
    With(kClimber, MeetNow("先に屋上へ行ってる", 16, 90, "000022")),
    // The music-room girl holds the rope on the corridor in the second half of every hour (the first half she is
    // in the gym), left and up of its entry.
    With(kRopeHolder, Meet("半を過ぎたら渡り廊下にいる", 13, 30, 58, 1, "0022")),
    With(kRopeHolder, Meet("半を過ぎたら渡り廊下にいる", 13, 90, 118, 1, "0022")),
    With(kRopeHolder, Meet("半を過ぎたら渡り廊下にいる", 13, 150, 178, 1, "0022")),
    With(kRopeHolder, Meet("半を過ぎたら渡り廊下にいる", 13, 210, 238, 1, "0022")),
    With(kRopeHolder, MeetNow("もう一度挑戦してみよう", 13, 60, "0022")),
    // The morning after the second night the wall is to be climbed again, its climbing things in view.
    Visit("今日はあの壁を登ってみよう", 13, 1, "0022"),
    // The class rep's festival line once he walks with the hero: his seat in view of place 11's entry, where he
    // wants a talk before 17:00 on the days he names; for the meeting he waits ten minutes in place 11's far
    // corner (tile (4, 6)), a few minutes' walk after his words. The sign is made in place 6, far left and up of
    // its entry, where he and object 280 go some minutes after their words, and object 247 walks; the toolbox
    // (prop 531) lies far up and a little right in the gym; object 280 sits right of place 12's entry.
    With(kClassRep, FromTomorrow(Visit("一段落したら、僕の席に声をかけて", 11, 6, "."))),
    With(kClassRep, FromTomorrow(Visit("気が変わったら、僕の席に声をかけて", 11, 3, "."))),
    With(kClassRep, Meet("五時までに、もう一度この席に来て", 11, 0, 175, 1, ".")),
    With(kClassRep, FromTomorrow(Meet("明日、五時までに昇降口の席に来て", 11, 0, 175, 3, "."))),
    With(kClassRep, Later("十分だけ待ってる", 11, 2, 12, "0000022")),
    With(kClassRep, FromTomorrow(Visit("明日、昇降口の席で続きを話そう", 11, 1, "."))),
    With(kClassRep, Visit("昇降口の委員長の席へ行こう", 11, 1, ".")),
    With(kClassRep, Later("部室の奥で待ってて", 6, 3, 60, "000222")),
    With(247, MeetNow("部室の部員に、板のことを聞いて", 6, 30, "000222")),
    With(531, Visit("体育館の奥に古い道具箱", 2, 2, "1222")),
    With(280, MeetNow("理科室の先輩に届けよう", 12, 60, "11")),
    With(280, FromTomorrow(Visit("理科室の先輩に届けよう", 12, 2, "11"))),
    With(280, Later("部室で組み立てよう", 6, 2, 60, "000222")),
    With(kClassRep, Visit("仲間がそろったら、また声をかけて", 11, 5, ".")),
    // After the tour: the librarian walks her round far down and right of place 15's entry; she starts at once
    // when asked again. The rabbit keeper stands in view of place 9's entry, the feed (object 519) of place 4 too;
    // he asks for it after 17:30 from the next day on, once
    // his round has brought him back a few minutes later. The swatter lies in view of place 12's entry.
    Visit("図書委員が本の整理の手伝いを探して", 15, 3, "11133"),
    MeetNow("準備ができたら、もう一度声をかけて", 15, 30, "."),
    Visit("ウサギ小屋の飼育委員も", 9, 3),
    With(519, Visit("えさの袋なら裏庭", 4, 2)),
    FromTomorrow(Meet("五時半を過ぎたら、えさを持って", 9, 215, 238, 3, "")),
    Visit("ハエたたきなら、理科室", 12, 3),
    // Object 30's round leaves place 12 past its entry about every quarter of an hour.
    BeThere("ハエにつきまとわれている男子", 12, 20, 50, 3),
    // Object 28 at her club room's window (up from its entry) from 14:30 every forty minutes.
    Meet("四十分おきに部室の窓際", 6, 28, 130, 3, "2222"),
    BeThere("五時に音楽室", 10, 165, 182, 5),
    // The helpers the class rep names on the tour, and what they tell the hero themselves. Object 37 walks to
    // place 13 at 14:30 (left and up of its entry) and, once talked to, to place 4 at 16:20 (a little up and left);
    // from the next day on she and her friend wait far up in place 18 (object 514) until 16:00.
    With(37, Meet("二時半を過ぎると渡り廊下", 13, 35, 80, 3, "022")),
    With(37, Meet("四時二十分を過ぎたら、裏庭", 4, 145, 200, 2, "20")),
    FromTomorrow(With(514, Visit("明日、四時までに中庭", 18, 2, "2222"))),
    FromTomorrow(With(514, Visit("明日は四時までに中庭", 18, 1, "2222"))),
    // Object 23 practises far up and a little right in place 10 from 15:30 on every other day: two days of
    // three hold one.
    With(23, Meet("三時半から音楽室の奥", 10, 95, 120, 3, "2221")),
    // Object 31 practises in the gym after 17:20, seen as object 512 far up and a little left of its entry; kept
    // for days, as the rabbit keeper's evenings may come first.
    With(512, Meet("五時二十分を過ぎると体育館", 2, 205, 235, 6, "0222")),
    // Object 10 up and left in the gym; her notebook (object 506) far up in place 11, taken back to her at once
    // (she was talked to today already, so a visit would pass her by) and on the next days.
    With(10, Visit("忘れ物で困って", 2, 3, "00022")),
    With(506, Visit("昇降口の奥に置き忘れた", 11, 3, "2222")),
    With(10, MeetNow("体育館の斎藤さんに届けよう", 2, 20, "00022")),
    FromTomorrow(With(10, Visit("体育館の斎藤さんに届けよう", 2, 2, "00022"))),
    // After a shelving game that went wrong the librarian (object 29) starts another on her round at once.
    With(29, MeetNow("また手伝ってくれると助かる", 15, 20, "11133")),
    FromTomorrow(With(29, Visit("また手伝ってくれると助かる", 15, 2, "11133"))),
    // News for the class rep at his seat in place 11 (in view of its entry): once the milestone's mail has come
    // (ten minutes after the join), else on the next days.
    With(kClassRep, Visit("委員長にも知らせておこう", 11, 3, ".")),
    With(kClassRep, Later("委員長にも知らせておこう", 11, 12, 60, ".")),
    // Role group 1, whose errands wait for the end of the afternoon where they need no time of their own.
    // Object 36 at the batting cage, two and a half screens left of where the hero comes onto the playground and
    // one down; he waits there for another game after a lost one.
    With(36, Late(Visit("打つ相手を探してる部員", 1, 4, "0003"))),
    With(36, Late(Visit("いつでもまた打ちに来い", 1, 3, "0003"))),
    // The fly: object 284 and her friends stand in view of the library's entry; the swatter (prop 511) lies in
    // view of place 12's entry. Her words name the swatter last, so it is fetched first, then taken back to her.
    With(284, Late(Visit("入口の女子たちなら", 15, 3, "."))),
    With(284, Late(Visit("持ってきてくれたら、ここで待ってる", 15, 4, "."))),
    With(511, Late(Visit("理科室の入口のすぐそば", 12, 3, "."))),
    With(284, Late(Visit("次こそハエを退治しよう", 15, 3, "."))),
    // The bug club's member (object 194), two screens up from the gym's entry, wants the feed (prop 519, in view of
    // place 4's entry); his key opens place 3, where object 1 stands two screens left and two up.
    With(519, Late(Visit("裏庭の入口の近く", 4, 3, "."))),
    With(194, Late(Visit("体育館の生物部員も", 2, 3, "22"))),
    With(194, Late(Visit("えさを持って、また体育館", 2, 3, "22"))),
    With(1, Visit("空き教室の鍵", 3, 3, "0022")),
    // The relay of letters once role group 0 is complete: prop 526 a screen left and two up from place 18's
    // entry, prop 527 two up from place 13's, object 341 in view of place 9's; then place 17, where object 22
    // comes after five the next day, up and left of the entry.
    With(526, Visit("中庭の奥の棚", 18, 2, "022")),
    With(527, Visit("渡り廊下のベンチ", 13, 2, "22")),
    With(341, Visit("ウサギ小屋の前にいる子", 9, 2, ".")),
    Visit("旧校舎で待ってる", 17, 2),
    With(22, FromTomorrow(Meet("明日の五時過ぎに、旧校舎", 17, 185, 235, 4, "0002"))),
    // Object 8's dog (object 326) wanders all over place 18 from 17:00 (looked for until the rabbit keeper's time,
    // once the dried fish it likes, prop 516, has been fetched from place 12's far corner, thirteen screens right of
    // the entry and two up).
    With(326, Meet("五時を過ぎたら、中庭", 18, 182, 208, 6, "")),
    With(516, Late(Visit("理科室の奥の煮干し", 12, 6, "111111111111122"))),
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
